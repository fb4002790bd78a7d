#pragma once
// The stage: the root of the display list, the frame tick, pointer input with hit testing and
// bubbling, per-frame and release listeners, dragging, and the input lock of the main clip.
#include <cstdint>
#include <vector>

#include "platform/clip.h"
#include "platform/clock.h"
#include "platform/tween.h"

namespace plat {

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
    void notePlaying(Clip* c);
    void noteAttachedScript(Clip* c);
    void noteEnterFrame(Clip* c, bool on);
    void noteRemoved(Clip* c);
    void touch() { ++revision_; }
    // Changes whenever anything visible changes (the renderer redraws only then).
    std::uint64_t revision() const { return revision_; }
    bool inTick() const { return inTick_; }

private:
    void dispatchPointer(EventType type, Clip* target, double x, double y);
    void followDrag();

    Clock& clock_;
    Tweens tweens_;
    ClipRef root_;
    std::uint64_t revision_ = 1;
    bool inTick_ = false;

    std::vector<ClipRef> playing_;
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
