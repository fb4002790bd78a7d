#pragma once
// The stage: the root of the display list, the frame tick, pointer input with hit testing and
// bubbling, per-frame and release listeners, dragging, and the input lock of the main clip.
#include <cstdint>
#include <vector>

#include "platform/clip.h"
#include "platform/clock.h"
#include "platform/tween.h"

namespace plat {

// The parts of the stage whose picture changed since the renderer last drew it, in stage units:
// a few rectangles, merged as they come so that there are never many.
class Damage {
public:
    static constexpr int kMaxRects = 8;
    // Two rectangles become one when their union adds no more than this much area (in square stage
    // units): redrawing a few more pixels is cheaper than walking the display list once more.
    static constexpr double kMergeSlack = 4000;

    void add(const Rect& r);
    void addAll() {
        all_ = true;
        n_ = 0;
    }
    void clear() {
        all_ = false;
        n_ = 0;
    }
    // The whole stage changed.
    bool all() const { return all_; }
    bool empty() const { return !all_ && n_ == 0; }
    int size() const { return n_; }
    const Rect& operator[](int i) const { return rects_[i]; }

private:
    bool absorbInto(int i);  // merges whatever rectangles may join rects_[i] into it
    Rect rects_[kMaxRects];
    int n_ = 0;
    bool all_ = false;
};

class Stage {
public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 480;

    explicit Stage(Clock& clock);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clock& clock() { return clock_; }
    Tweens& tweens() { return tweens_; }

    // The stage's own container; the main clip is its child.
    Clip& root() { return *root_; }
    const ClipRef& rootRef() const { return root_; }
    // Empties the display list and every listener (an app restart).
    void reset();

    // One frame: pending next-frame scripts, playing clips advance (parents before children),
    // per-frame listeners, tweens.
    void tick();
    // Whether the next tick has a next-frame script to run.
    bool scriptsPending() const;

    // --- pointer input, in stage units
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }
    bool pointerIsDown() const { return down_; }
    // The clip that would take a press at this point (null: only the stage).
    Clip* hitTarget(double x, double y) const;

    // Stage listeners: Press, Release, Tap (every pointer event ends here, also while the main
    // clip's input is off) and EnterFrame.
    void addListener(EventType type, Handler h);
    void removeListener(EventType type, Handler h);
    bool hasListener(EventType type, Handler h) const;

    // --- dragging: the clip's centre follows the pointer
    void startDrag(const ClipRef& clip);
    void stopDrag();
    const ClipRef& dragged() const { return dragged_; }

    // --- bookkeeping used by clips
    // A clip plays (attached: it came onto the stage playing, maybe at another depth).
    void notePlaying(Clip* c, bool attached = false);
    // A clip moved to another parent on the stage: the playing clips may need another order.
    void noteMoved() { playOrderStale_ = true; }
    // What takes input changed without a change of the picture.
    void noteInputChanged() { ++inputRevision_; }
    // Changes whenever a hit test may give another answer than before for the same point
    // (together with revision(), which changes with the picture).
    std::uint64_t inputRevision() const { return inputRevision_; }
    void noteAttachedScript(Clip* c);
    void noteEnterFrame(Clip* c, bool on);
    void noteRemoved(Clip* c);
    // A clip on the stage is about to change its picture (before: the area it paints now), or has
    // just come onto it (before: nothing). Its area now is worked out when the stage is next
    // asked for its revision or its damage.
    void noteChange(Clip* c, const Rect& before);
    // A clip noted as changed leaves the stage: where it was goes into the damage at once.
    void noteLeaving(Clip* c);
    // Something changed the picture of the whole stage.
    void touch() {
        ++revision_;
        damage_.addAll();
    }
    // Changes whenever anything visible changes (the renderer redraws only then).
    std::uint64_t revision() const {
        settle();
        return revision_;
    }
    // Where the picture changed since the damage was last cleared. One renderer, the one that
    // draws only what changed, clears it after each frame it draws; the epoch tells it whether
    // someone else cleared it meanwhile (then it cannot know what changed and draws everything).
    const Damage& damage() const {
        settle();
        return damage_;
    }
    void clearDamage() {
        settle();
        damage_.clear();
        ++damageEpoch_;
    }
    std::uint64_t damageEpoch() const { return damageEpoch_; }
    bool inTick() const { return inTick_; }

private:
    void dispatchPointer(EventType type, Clip* target, double x, double y);
    void followDrag();
    // The clips changed since the stage was last asked, marked where they were and where they
    // are. Asking changes nothing that can be seen: the revision and the damage only catch up.
    void settle() const;
    void addDamage(const Rect& stageArea) const;
    void forgetChange(std::size_t i) const;

    Clock& clock_;
    Tweens tweens_;
    ClipRef root_;
    // A clip changed since the stage was last asked and the area it painted before its first
    // change. Every clip here is on the stage (one that leaves is taken out), so alive.
    struct Changed {
        Clip* clip;
        Rect before;
    };
    mutable std::vector<Changed> changed_;
    mutable std::uint64_t revision_ = 1;
    mutable Damage damage_;
    std::uint64_t damageEpoch_ = 0;
    bool inTick_ = false;

    std::vector<ClipRef> playing_;  // parents before children when playOrderStale_ is false
    bool playOrderStale_ = false;
    std::uint64_t inputRevision_ = 0;
    std::vector<ClipRef> retired_;   // lists emptied by a reset during a tick, kept to its end
    std::vector<ClipRef> pendingScripts_;
    std::vector<std::pair<ClipRef, std::uint64_t>> pendingScratch_;
    std::vector<ClipRef> enterFrame_;
    std::vector<ClipRef> enterScratch_;
    std::vector<std::pair<EventType, Handler>> stageListeners_;
    std::vector<Handler> handlerScratch_;
    std::vector<ClipRef> pathScratch_;

    double mouseX_ = 0, mouseY_ = 0;
    bool down_ = false;
    ClipRef pressTarget_;
    ClipRef dragged_;
    double dragDx_ = 0, dragDy_ = 0;  // from the pointer to the clip's origin, in parent units
};

}  // namespace plat
