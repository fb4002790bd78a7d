#pragma once
// Property tweens of a clip over a duration. A tween updates on every frame tick; its end is an
// event on the clock at its exact end time, where the exact end values are set and the completion
// callback runs. The last tween started on a property wins: an earlier tween of the same clip
// stops driving that property, and one left with no properties is dropped without completing.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "platform/clock.h"

namespace plat {

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };
enum class Ease { QuadOut, SineIn, Linear };

double applyEase(Ease e, double t);

class Tweens {
public:
    using Done = std::function<void(const ClipRef&)>;
    using Id = std::uint64_t;

    explicit Tweens(Clock& clock);

    // Starts a tween of the given properties to their target values over durationMs.
    Id to(const ClipRef& clip, double durationMs, std::initializer_list<std::pair<Prop, double>> targets,
          Ease ease = Ease::QuadOut, Done done = {});
    // Called on every frame tick: sets every running property to its eased value.
    void update();
    // Stops every tween of a clip without completing them.
    void killOf(const Clip& clip);
    void killAll();
    int active() const;

private:
    static constexpr int kMaxProps = 6;
    struct Track {
        Prop prop;
        double from, to;
        bool live;
    };
    struct Rec {
        Id id = 0;
        ClipRef clip;
        Micros start = 0, end = 0;
        Ease ease = Ease::QuadOut;
        Track tracks[kMaxProps];
        int count = 0;
        int liveCount = 0;
        Done done;
        Clock::Handle endEvent = 0;
        bool alive = false;
    };
    static double get(const Clip& c, Prop p);
    static void set(Clip& c, Prop p, double v);
    void finish(Id id);
    Rec* findRec(Id id);

    Clock& clock_;
    std::vector<Rec> recs_;
    Id nextId_ = 1;
};

}  // namespace plat
