#pragma once
// Clips: instances of symbols on the display list, with their timelines, children, transform,
// fields, text, drawn lines, filters and input handlers.
//
// Timeline rules:
// - A child that the symbol places on a span of frames lives while the clip stays inside the span;
//   each time the clip enters the span from outside, the child is created anew at its first frame.
// - One frame script per frame; attaching replaces the one before. Attaching to the frame being
//   shown runs the script once on the next tick, if the clip still shows that frame (it has not
//   moved meanwhile) and is still on the stage.
// - Moving to another frame runs that frame's script before the move returns, after the frame's
//   children exist. Moving to the frame shown runs nothing. A playing clip that passes its last
//   frame goes on at frame 1 and runs its script.
// - A symbol's stops are frames its timeline rests on: a playing clip that gets to one (playing on,
//   or sent there to play) stops on it before its frame script runs, which may play it on again.
//   A new instance of a playing symbol whose frame 1 is a stop starts stopped.
// - A clip removed from the stage stays valid while anything holds it: every operation on it is
//   harmless, it overlaps nothing, takes no input and its pending scripts do not run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/symbol.h"

namespace plat {

class Clip;
class Stage;

// Clips live on the game's thread alone, so their handles count references without atomic
// operations (libstdc++'s single-threaded policy): another thread in the program, such as the
// store writer, then costs the frames nothing. Elsewhere the standard handles serve.
#if defined(__GLIBCXX__)
using ClipRef = std::__shared_ptr<Clip, __gnu_cxx::_S_single>;
using WeakClip = std::__weak_ptr<Clip, __gnu_cxx::_S_single>;
using SharedClip = std::__enable_shared_from_this<Clip, __gnu_cxx::_S_single>;
#else
using ClipRef = std::shared_ptr<Clip>;
using WeakClip = std::weak_ptr<Clip>;
using SharedClip = std::enable_shared_from_this<Clip>;
#endif

enum class EventType { Press, Release, Tap, EnterFrame, AddedToStage };

struct Event {
    EventType type = EventType::Tap;
    Clip* target = nullptr;         // where the event began (null: the stage itself)
    Clip* currentTarget = nullptr;  // whose handler runs now (null: a stage listener)
    double stageX = 0, stageY = 0;
};

// A handler is a function, or a function with a context value that it is called with (one
// function can then serve many controls: the context says which). Two handlers are the same when
// both the function and the context are: giving a clip the same handler twice leaves one.
// Trivially copyable, so a dispatch can snapshot its handlers without allocating.
class Handler {
public:
    using Plain = void (*)(Event&);
    using WithContext = void (*)(Event&, const void* context);

    constexpr Handler() = default;
    constexpr Handler(std::nullptr_t) {}
    constexpr Handler(Plain f) : plain_(f) {}  // NOLINT: a plain function is a handler
    constexpr Handler(WithContext f, const void* context) : withContext_(f), context_(context) {}

    explicit constexpr operator bool() const { return plain_ || withContext_; }
    const void* context() const { return context_; }
    void operator()(Event& e) const {
        if (plain_) plain_(e);
        else if (withContext_) withContext_(e, context_);
    }
    friend constexpr bool operator==(const Handler& a, const Handler& b) {
        return a.plain_ == b.plain_ && a.withContext_ == b.withContext_ && a.context_ == b.context_;
    }
    friend constexpr bool operator!=(const Handler& a, const Handler& b) { return !(a == b); }

private:
    Plain plain_ = nullptr;
    WithContext withContext_ = nullptr;
    const void* context_ = nullptr;
};
using FrameScript = std::function<void()>;

// A reference to a clip that someone else owns (the display list, a level's scene): it reads as
// null once the clip is freed, so a clip of a scene no longer shown is never acted on. Reads give
// a shared handle that keeps the clip alive for the expression or the variable that holds it.
class WeakClipRef {
public:
    WeakClipRef() = default;
    WeakClipRef(std::nullptr_t) {}
    WeakClipRef(const ClipRef& c) : ref_(c) {}  // NOLINT: taking a clip is assignment
    WeakClipRef& operator=(const ClipRef& c) { ref_ = c; return *this; }
    WeakClipRef& operator=(std::nullptr_t) { ref_.reset(); return *this; }

    ClipRef lock() const { return ref_.lock(); }
    operator ClipRef() const { return ref_.lock(); }  // NOLINT: reads as the clip
    ClipRef operator->() const { return ref_.lock(); }
    explicit operator bool() const { return !ref_.expired(); }
    void reset() { ref_.reset(); }

    friend bool operator==(const WeakClipRef& a, const ClipRef& b) { return a.lock() == b; }
    friend bool operator==(const ClipRef& a, const WeakClipRef& b) { return a == b.lock(); }
    friend bool operator==(const WeakClipRef& a, const WeakClipRef& b) { return a.lock() == b.lock(); }
    friend bool operator!=(const WeakClipRef& a, const ClipRef& b) { return !(a == b); }
    friend bool operator!=(const ClipRef& a, const WeakClipRef& b) { return !(a == b); }
    friend bool operator==(const WeakClipRef& a, std::nullptr_t) { return !a; }
    friend bool operator!=(const WeakClipRef& a, std::nullptr_t) { return static_cast<bool>(a); }

private:
    WeakClip ref_;
};

struct Glow {
    std::uint32_t color = 0xff0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
    bool inner = false, knockout = false;

    // How far an outer glow spreads beyond the art, in stage units (an inner one stays inside).
    double reachX() const { return inner || !(blurX > 0) ? 0 : blurX * 0.6; }
    double reachY() const { return inner || !(blurY > 0) ? 0 : blurY * 0.6; }
};

struct LineSeg {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 1;
    std::uint32_t color = 0;
    double alpha = 1;
};

class Clip : public SharedClip {
    struct Token {};

public:
    // A new instance of a symbol on its frame 1 (playing when the symbol says so).
    static ClipRef create(const SymbolRef& symbol, const std::string& name = "");
    // A new empty clip (one frame, no art), as code makes for drawn lines.
    static ClipRef createEmpty(const std::string& name = "");
    static ClipRef createText(const TextFieldDef& def, const std::string& name = "");

    Clip(Token, SymbolRef symbol, std::string name);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- identity
    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    const Symbol* symbol() const { return symbol_.get(); }
    const std::string& symbolName() const;
    ClipRef ref() { return shared_from_this(); }

    // --- tree
    Clip* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    const ClipRef& childAt(int i) const;
    // First child of that name (null if none).
    ClipRef child(std::string_view name) const;
    Clip* childPtr(std::string_view name) const;
    // Follows a dotted path of child names ("" or "." is this clip).
    ClipRef find(std::string_view dottedPath);
    int childIndex(const Clip& c) const;  // -1 if not a child
    void addChild(const ClipRef& c);      // on top; moves it from its old parent
    void addChildAt(const ClipRef& c, int index);
    void removeChild(const Clip& c);
    void removeFromParent();
    void setChildIndex(const Clip& c, int index);
    void raiseToTop(const Clip& c) { setChildIndex(c, numChildren() - 1); }
    const std::vector<ClipRef>& children() const { return children_; }

    // --- timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool playing() const { return playing_; }
    // The last label at or before the current frame ("" if none).
    const std::string& currentLabel() const;
    const std::vector<Label>& labels() const;
    int frameOf(std::string_view label) const;  // 0 if the clip has no such label
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();
    // Attach (or with an empty script, detach) the script of a frame.
    void addFrameScript(int frame, FrameScript script);
    bool hasFrameScript(int frame) const;
    // Advance one frame if playing (called by the stage's tick).
    void advance();

    // --- transform and look
    bool visible() const { return visible_; }
    void setVisible(bool v);
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    // Degrees, clockwise positive, kept within -180 to 180.
    double rotation() const { return rotation_; }
    void setRotation(double deg);
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    Matrix localMatrix() const;
    Matrix stageMatrix() const;  // local to stage coordinates

    // Clipping rectangle in the clip's own coordinates: it and its children show and take
    // input only inside it.
    bool hasClipRect() const { return hasClipRect_; }
    const Rect& clipRect() const { return clipRect_; }
    void setClipRect(const Rect& r);
    void clearClipRect();

    // --- named number fields (num, pid, ind, id, dx, ...)
    double field(std::string_view key, double fallback = 0) const;
    bool hasField(std::string_view key) const;
    void setField(std::string_view key, double v);

    // --- text fields
    bool isText() const { return isText_; }
    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    const TextFieldDef& textDef() const { return textDef_; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool s) { selectable_ = s; }
    std::uint64_t textRevision() const { return textRev_; }

    // --- drawn lines (the clip's own graphics)
    void clearLines();
    void addLine(const LineSeg& seg);
    const std::vector<LineSeg>& lines() const { return lines_; }

    // --- filters
    const std::vector<Glow>& filters() const { return filters_; }
    void setFilters(std::vector<Glow> f);
    void clearFilters();

    // --- input
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool h);
    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseEnabled(bool e);
    void setMouseChildren(bool e);
    // Whether the clip and its children take input: both switches at once.
    void setTakesInput(bool on) {
        setMouseEnabled(on);
        setMouseChildren(on);
    }
    void addListener(EventType type, Handler h);
    void removeListener(EventType type, Handler h);
    bool hasListener(EventType type, Handler h) const;
    bool hasListener(EventType type) const;
    // Tap or press handler present (the driver's "armed").
    bool armed() const { return hasListener(EventType::Tap) || hasListener(EventType::Press); }
    // Runs this clip's handlers of e.type (e.currentTarget is set to this clip).
    void dispatchHere(Event& e);

    // --- geometry
    // The art of the current frame (layers whose span holds it).
    template <class F>
    void forEachArtLayer(F&& f) const {
        if (!symbol_) return;
        for (const auto& l : symbol_->art)
            if (frame_ >= l.first && frame_ <= l.last) f(l);
    }
    // Bounds of the clip's own art and its visible children, in its own coordinates.
    Rect localBounds() const;
    // The same in stage coordinates, cut to the ancestors' clipping rectangles (empty when off stage).
    Rect stageBounds() const;
    // Whether the clip's own visible art (not children) covers a point given in local coordinates.
    bool ownArtContains(double lx, double ly, bool visibleOnly) const;
    // Whether the clip or a visible descendant has visible art at a stage point.
    bool artAt(double sx, double sy, bool visibleOnly) const;
    // Bounding-box overlap in stage coordinates. False when either is off stage; a hidden clip still
    // has its bounds (authored overlap zones may be hidden).
    bool hitTestObject(const Clip& other) const;
    // Pixel-exact overlap of the two clips' visible art, sampled on the stage's unit grid.
    bool hitTestPixels(const Clip& other) const;
    // Visible on stage: it and all its ancestors visible, and on stage.
    bool visibleOnStage() const;
    // The stage area that the clip's picture may cover: its art with its captions' text, its
    // children, the glows that spread it (its own and its ancestors'), cut to the clipping
    // rectangles. Empty when it is not shown.
    Rect paintArea() const;
    // What the clip paints when drawn under m: its art with its captions' text, its visible
    // children and its glows, cut to its clipping rectangle.
    Rect paintBoundsIn(const Matrix& m) const { return extentIn(m, true); }
    // Changes whenever the picture of the clip or of a child changes (whether shown or not).
    std::uint64_t pictureRevision() const { return pictureRev_; }

    // Stage bookkeeping (called by Stage and by the tree operations).
    void attachStage(Stage* s);
    std::uint64_t frameEpoch() const { return epoch_; }
    bool inPlayList = false;
    bool inEnterList = false;
    bool inPendingList = false;
    int placementIndex() const { return placement_; }
    // Runs the pending next-frame script if it is still due (called by the stage's tick).
    void runPendingScript();
    // A next-frame script that the next tick will run: attached to the frame shown, the clip still
    // on that frame and on the stage.
    bool hasPendingScript() const { return pendingScript_ && stage_ && epoch_ == pendingEpoch_; }

private:
    void goTo(int frame, bool play);
    void showFrame(int frame, int oldFrame);
    // The two frames show the same art layers and hold the same children.
    bool framesLookAlike(int a, int b) const;
    void syncChildren(int oldFrame);
    ClipRef instantiate(int placementIndex);
    void runScript(int frame);
    // Tells the stage that the clip's picture is about to change (willChange; change(f) does so
    // and then f), or that the clip has just come onto the stage (arrived). Surroundings: what
    // lies between the clip and the stage.
    struct Surroundings;
    void surroundings(Surroundings* s) const;
    Rect areaIn(const Surroundings& s) const;
    bool notePictureWalk();
    void willChange();
    void arrived();
    template <class F>
    void change(F&& f);
    void insertChild(const ClipRef& c, int index);
    void detachChild(std::size_t index);
    // Bounds of the art and the visible children under m; painted: also where captions and glows
    // may paint.
    Rect extentIn(const Matrix& m, bool painted) const;
    bool artAtM(const Matrix& m, double sx, double sy, bool visibleOnly) const;
    friend class Stage;
    Clip* findTarget(const Matrix& m, double sx, double sy);

    SymbolRef symbol_;
    std::string name_;
    Clip* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<ClipRef> children_;
    std::vector<WeakClip> timelineKids_;  // per placement: the instance it made
    int placement_ = -1;               // which placement of the parent made this clip

    int frame_ = 1;
    bool playing_ = false;
    std::uint64_t epoch_ = 0;
    // index frame-1; shared so that a script that replaces itself while it runs stays alive
    std::vector<std::shared_ptr<FrameScript>> scripts_;
    bool pendingScript_ = false;        // attached to the shown frame: runs on the next tick
    std::uint64_t pendingEpoch_ = 0;
    bool wasRemoved_ = false;           // taken off the stage: its frame scripts no longer run
    int changeSlot_ = -1;               // where the stage keeps its change since it was last asked
    std::uint64_t pictureRev_ = 0;

    bool visible_ = true;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool hasClipRect_ = false;
    Rect clipRect_;

    std::vector<std::pair<std::string, double>> fields_;

    bool isText_ = false;
    TextFieldDef textDef_;
    std::string text_;
    bool selectable_ = true;
    std::uint64_t textRev_ = 0;

    std::vector<LineSeg> lines_;
    std::vector<Glow> filters_;

    bool handCursor_ = false;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    std::vector<std::pair<EventType, Handler>> listeners_;
};

}  // namespace plat
