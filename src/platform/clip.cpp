#include "platform/clip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/stage.h"

namespace plat {

namespace {
const std::string kEmpty;
const std::vector<Label> kNoLabels;
const ClipRef kNullClip;

const ClipRef* childNamed(const std::vector<ClipRef>& children, std::string_view name) {
    for (const auto& c : children)
        if (sameName(c->name(), name)) return &c;
    return nullptr;
}

double normaliseDegrees(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

bool inPolygon(const std::vector<Point>& pts, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double segDistance(const LineSeg& s, double x, double y) {
    double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - s.x1) * dx + (y - s.y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double px = s.x1 + t * dx - x, py = s.y1 + t * dy - y;
    return std::sqrt(px * px + py * py);
}

}  // namespace

Rect shapeBox(const ShapeArt& sh) {
    Rect r = sh.box;
    if (sh.kind == ShapeArt::Kind::Polygon && !sh.points.empty()) {
        double l = sh.points[0].x, t = sh.points[0].y, rr = l, bb = t;
        for (const auto& p : sh.points) {
            l = std::min(l, p.x); t = std::min(t, p.y);
            rr = std::max(rr, p.x); bb = std::max(bb, p.y);
        }
        r = {l, t, rr - l, bb - t};
    }
    if (sh.outlined) {
        double h = sh.outlineWidth / 2;
        r = {r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
    }
    return r;
}

namespace {

// Where a caption's text may show. It is centred in its box and may spill out of it: a word longer
// than the box is, lines wrapped at the spaces stack up. No glyph of the fonts is wider than 1.2
// times the size, nor a line taller than 1.3 times it.
Rect captionBox(const CaptionArt& c) {
    if (c.text.empty() || !(c.size > 0)) return {};
    std::size_t chars = 0, word = 0, longest = 0, newlines = 0, breaks = 0;
    for (unsigned char ch : c.text) {
        if ((ch & 0xc0) == 0x80) continue;  // the rest of a character
        ++chars;
        if (ch == ' ' || ch == '\n') {
            ++breaks;
            newlines += ch == '\n';
            word = 0;
        } else {
            longest = std::max(longest, ++word);
        }
    }
    const double em = c.size;
    double w = static_cast<double>(chars) * 1.2 * em, h = static_cast<double>(newlines + 1) * 1.3 * em;
    if (w > c.box.w && breaks > 0) {
        w = std::max(c.box.w, static_cast<double>(longest) * 1.2 * em);
        h = static_cast<double>(breaks + 1) * 1.3 * em;
    }
    return c.box.united({c.box.cx() - w / 2, c.box.cy() - h / 2, w, h});
}

// The rectangle grown by the reach of the outer glows.
Rect spread(const Rect& r, const std::vector<Glow>& glows) {
    if (r.empty()) return r;
    double gx = 0, gy = 0;
    for (const Glow& g : glows) {
        gx = std::max(gx, g.reachX());
        gy = std::max(gy, g.reachY());
    }
    return {r.x - gx, r.y - gy, r.w + 2 * gx, r.h + 2 * gy};
}

}  // namespace

bool shapeInside(const ShapeArt& sh, double x, double y) {
    const Rect& b = sh.box;
    switch (sh.kind) {
        case ShapeArt::Kind::Rect: return b.contains(x, y);
        case ShapeArt::Kind::Ellipse: {
            double rx = b.w / 2, ry = b.h / 2;
            if (rx <= 0 || ry <= 0) return false;
            double u = (x - b.cx()) / rx, v = (y - b.cy()) / ry;
            return u * u + v * v <= 1.0;
        }
        case ShapeArt::Kind::Polygon: return sh.points.size() >= 3 && inPolygon(sh.points, x, y);
    }
    return false;
}

bool shapeContains(const ShapeArt& sh, double x, double y, bool visibleOnly) {
    bool paints = sh.filled && (!visibleOnly || sh.fillAlpha > 0);
    if (paints && shapeInside(sh, x, y)) return true;
    if (sh.outlined && sh.outlineWidth > 0) {
        // The outline band: inside the shape grown by half the width, outside it shrunk by as much.
        Rect b = shapeBox(sh);
        if (!b.contains(x, y)) return false;
        if (sh.kind == ShapeArt::Kind::Polygon) return true;  // close enough for a thin outline
        double h = sh.outlineWidth / 2;
        Rect grown{sh.box.x - h, sh.box.y - h, sh.box.w + 2 * h, sh.box.h + 2 * h};
        Rect shrunk{sh.box.x + h, sh.box.y + h, sh.box.w - 2 * h, sh.box.h - 2 * h};
        if (sh.kind == ShapeArt::Kind::Rect) return grown.contains(x, y) && !shrunk.contains(x, y);
        auto inEllipse = [&](const Rect& e) {
            double rx = e.w / 2, ry = e.h / 2;
            if (rx <= 0 || ry <= 0) return false;
            double u = (x - e.cx()) / rx, v = (y - e.cy()) / ry;
            return u * u + v * v <= 1.0;
        };
        return inEllipse(grown) && !inEllipse(shrunk);
    }
    return false;
}

// ---------------------------------------------------------------- marking changes

// What lies between a clip and the stage: where its parent is drawn, and what the ancestors do to
// the clip's picture (a glow spreads it, a clipping rectangle cuts it), from the parent up.
struct Clip::Surroundings {
    static constexpr int kMaxDepth = 32;
    // Plain numbers, so that nothing is filled in before it is needed.
    struct Step {
        double gx, gy;            // spread by a glow
        bool cuts;
        double x, y, w, h;        // cut to this stage rectangle
    };
    bool shown = false;  // on the stage and every ancestor visible
    Matrix parent;       // the parent's stage matrix
    int n = 0;
    Step steps[kMaxDepth];  // from the top down; applied from the parent up

    Rect apply(Rect r) const {
        for (int i = n - 1; i >= 0 && !r.empty(); --i) {
            const Step& st = steps[i];
            r = {r.x - st.gx, r.y - st.gy, r.w + 2 * st.gx, r.h + 2 * st.gy};
            if (st.cuts) r = r.intersection({st.x, st.y, st.w, st.h});
        }
        return r;
    }
};

void Clip::surroundings(Surroundings* s) const {
    s->shown = false;
    s->n = 0;
    s->parent = Matrix{};
    if (!stage_) return;
    const Clip* up[Surroundings::kMaxDepth];
    int depth = 0;
    for (const Clip* p = parent_; p; p = p->parent_) {
        if (!p->visible_) return;
        if (depth == Surroundings::kMaxDepth) {
            // Deeper than anything the game builds: the long way round, without the cuts.
            s->parent = parent_->stageMatrix();
            s->shown = true;
            s->n = 0;
            return;
        }
        up[depth++] = p;
    }
    s->shown = true;
    Matrix m;
    for (int i = depth - 1; i >= 0; --i) {
        const Clip* p = up[i];
        m = m * p->localMatrix();
        if (p->filters_.empty() && !p->hasClipRect_) continue;
        Surroundings::Step& st = s->steps[s->n++];
        st.gx = st.gy = 0;
        for (const Glow& g : p->filters_) {
            st.gx = std::max(st.gx, g.reachX());
            st.gy = std::max(st.gy, g.reachY());
        }
        st.cuts = p->hasClipRect_;
        if (st.cuts) {
            Rect c = m.mapRect(p->clipRect_);
            st.x = c.x;
            st.y = c.y;
            st.w = c.w;
            st.h = c.h;
        }
    }
    s->parent = m;
}

Rect Clip::areaIn(const Surroundings& s) const {
    if (!s.shown || !visible_) return {};
    return s.apply(extentIn(s.parent * localMatrix(), true));
}

// A change of the picture costs a walk up to the stage; the clip's area is worked out only when
// the stage is asked where its picture changed (a frame that draws), once however often the
// clip changed meanwhile. The stage keeps, for each clip changed since it was last asked, the
// area the clip painted before its first change; asked, it marks that and the area the clip
// paints now. A clip whose ancestor is kept already needs nothing of its own: the ancestor's
// area held it before, and holds it now.
bool Clip::notePictureWalk() {
    // Every picture that holds this clip changes, shown or not: a glow kept from before has to be
    // made again.
    bool kept = false;
    for (Clip* p = this; p; p = p->parent_) {
        ++p->pictureRev_;
        kept = kept || p->changeSlot_ >= 0;
    }
    return stage_ && !kept;
}

void Clip::willChange() {
    if (notePictureWalk()) stage_->noteChange(this, paintArea());
}

void Clip::arrived() {
    if (notePictureWalk()) stage_->noteChange(this, Rect{});
}

template <class F>
void Clip::change(F&& f) {
    willChange();
    f();
}

// ---------------------------------------------------------------- creation

Clip::Clip(Token, SymbolRef symbol, std::string name) : symbol_(std::move(symbol)), name_(std::move(name)) {}

Clip::~Clip() {
    // Children someone still holds outlive us: they must not point back at freed memory.
    for (const auto& c : children_)
        if (c->parent_ == this) c->parent_ = nullptr;
}

ClipRef Clip::create(const SymbolRef& symbol, const std::string& name) {
#if defined(__GLIBCXX__)
    auto c = std::__make_shared<Clip, __gnu_cxx::_S_single>(Token{}, symbol, name);
#else
    auto c = std::make_shared<Clip>(Token{}, symbol, name);
#endif
    if (symbol) {
        c->scripts_.resize(static_cast<std::size_t>(std::max(1, symbol->frames)));
        c->timelineKids_.resize(symbol->children.size());
        if (symbol->hasClip) {
            c->hasClipRect_ = true;
            c->clipRect_ = symbol->clip;
        }
        c->syncChildren(0);
        c->playing_ = symbol->plays && symbol->frames > 1 && !symbol->stopsAt(1);
    } else {
        c->scripts_.resize(1);
    }
    return c;
}

ClipRef Clip::createEmpty(const std::string& name) { return create(nullptr, name); }

ClipRef Clip::createText(const TextFieldDef& def, const std::string& name) {
    auto c = create(nullptr, name);
    c->isText_ = true;
    c->textDef_ = def;
    c->text_ = def.text;
    return c;
}

const std::string& Clip::symbolName() const { return symbol_ ? symbol_->name : kEmpty; }

ClipRef Clip::instantiate(int i) {
    const Placement& p = symbol_->children[static_cast<std::size_t>(i)];
    ClipRef c = p.isText ? createText(p.text, p.name) : create(p.symbol, p.name);
    c->x_ = p.x;
    c->y_ = p.y;
    c->scaleX_ = p.scaleX;
    c->scaleY_ = p.scaleY;
    c->rotation_ = normaliseDegrees(p.rotation);
    c->alpha_ = p.alpha;
    c->visible_ = p.visible;
    c->placement_ = i;
    return c;
}

// ---------------------------------------------------------------- tree

const ClipRef& Clip::childAt(int i) const {
    if (i < 0 || i >= numChildren()) return kNullClip;
    return children_[static_cast<std::size_t>(i)];
}

ClipRef Clip::child(std::string_view name) const {
    const ClipRef* c = childNamed(children_, name);
    return c ? *c : nullptr;
}

Clip* Clip::childPtr(std::string_view name) const {
    const ClipRef* c = childNamed(children_, name);
    return c ? c->get() : nullptr;
}

ClipRef Clip::find(std::string_view p) {
    if (p.empty() || p == ".") return shared_from_this();
    // Walked by plain pointer: every clip on the way is held by its parent meanwhile.
    const ClipRef* cur = nullptr;
    const Clip* in = this;
    std::size_t pos = 0;
    while (pos <= p.size() && in) {
        std::size_t dot = p.find('.', pos);
        cur = childNamed(in->children_, p.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos));
        in = cur ? cur->get() : nullptr;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    return cur ? *cur : nullptr;
}

int Clip::childIndex(const Clip& c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &c) return static_cast<int>(i);
    return -1;
}

void Clip::addChild(const ClipRef& c) { addChildAt(c, -1); }

void Clip::addChildAt(const ClipRef& c, int index) {
    if (!c || c.get() == this) return;
    // A clip cannot hold one of its own ancestors.
    for (Clip* p = parent_; p; p = p->parent_)
        if (p == c.get()) return;
    ClipRef keep = c;
    if (Clip* from = c->parent_) {
        if (stage_ && c->stage_ == stage_) {
            // Moved within the stage: it never leaves it, so its pending script, a drag or a
            // press on it carry on.
            int i = from->childIndex(*c);
            c->willChange();
            from->children_.erase(from->children_.begin() + i);
            c->parent_ = nullptr;
            stage_->noteMoved();
        } else {
            from->removeChild(*c);
        }
    }
    insertChild(c, index);
}

void Clip::insertChild(const ClipRef& c, int index) {
    if (index < 0 || index > numChildren()) index = numChildren();
    children_.insert(children_.begin() + index, c);
    c->parent_ = this;
    if (stage_) c->attachStage(stage_);
    c->arrived();
    if (stage_) {
        // Added-to-stage goes to the added clip (the main clip waits for it).
        if (c->hasListener(EventType::AddedToStage)) {
            Event e;
            e.type = EventType::AddedToStage;
            e.target = c.get();
            c->dispatchHere(e);
        }
    }
}

void Clip::detachChild(std::size_t index) {
    ClipRef c = children_[index];
    c->willChange();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    c->parent_ = nullptr;
    if (c->stage_) {
        Stage* s = c->stage_;
        c->attachStage(nullptr);
        s->noteRemoved(c.get());
    }
}

void Clip::removeChild(const Clip& c) {
    int i = childIndex(c);
    if (i >= 0) detachChild(static_cast<std::size_t>(i));
}

void Clip::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void Clip::setChildIndex(const Clip& c, int index) {
    int i = childIndex(c);
    if (i < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == i) return;
    ClipRef keep = children_[static_cast<std::size_t>(i)];
    keep->willChange();
    children_.erase(children_.begin() + i);
    children_.insert(children_.begin() + index, keep);
}

void Clip::attachStage(Stage* s) {
    if (stage_ == s) return;
    // What it changed meanwhile is told before it goes: its new place is nowhere.
    if (stage_ && changeSlot_ >= 0) stage_->noteLeaving(this);
    if (stage_ && !s) {
        wasRemoved_ = true;
        pendingScript_ = false;
    }
    stage_ = s;
    if (s) {
        wasRemoved_ = false;
        if (playing_) s->notePlaying(this, true);
        if (hasListener(EventType::EnterFrame)) s->noteEnterFrame(this, true);
        if (pendingScript_) s->noteAttachedScript(this);
    }
    for (const auto& c : children_) c->attachStage(s);
}

// ---------------------------------------------------------------- timeline

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

const std::vector<Label>& Clip::labels() const { return symbol_ ? symbol_->labels : kNoLabels; }

const std::string& Clip::currentLabel() const {
    const std::string* best = &kEmpty;
    for (const auto& l : labels())
        if (l.frame <= frame_) best = &l.name;
    return *best;
}

int Clip::frameOf(std::string_view label) const { return symbol_ ? symbol_->frameOf(label) : 0; }

void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(std::string_view label) {
    int f = frameOf(label);
    if (f > 0) goTo(f, false);
}
void Clip::gotoAndPlay(std::string_view label) {
    int f = frameOf(label);
    if (f > 0) goTo(f, true);
}

void Clip::play() {
    if (totalFrames() <= 1) return;
    playing_ = true;
    if (stage_) stage_->notePlaying(this);
}

void Clip::stop() { playing_ = false; }

void Clip::nextFrame() {
    if (frame_ < totalFrames()) goTo(frame_ + 1, false);
    else playing_ = false;
}

void Clip::prevFrame() {
    if (frame_ > 1) goTo(frame_ - 1, false);
    else playing_ = false;
}

void Clip::goTo(int frame, bool play) {
    frame = std::clamp(frame, 1, totalFrames());
    // Sent to play from a stop of its timeline, the clip rests there as if it had played onto it.
    if (play && totalFrames() > 1 && !(frame != frame_ && symbol_ && symbol_->stopsAt(frame))) {
        playing_ = true;
        if (stage_) stage_->notePlaying(this);
    } else {
        playing_ = false;
    }
    if (frame == frame_) return;
    int old = frame_;
    showFrame(frame, old);
    runScript(frame_);
}

bool Clip::framesLookAlike(int a, int b) const {
    if (!symbol_) return true;
    auto in = [](int f, int first, int last) { return f >= first && f <= last; };
    for (const auto& l : symbol_->art)
        if (in(a, l.first, l.last) != in(b, l.first, l.last)) return false;
    for (const auto& p : symbol_->children)
        if (in(a, p.first, p.last) != in(b, p.first, p.last)) return false;
    return true;
}

void Clip::showFrame(int frame, int old) {
    if (framesLookAlike(old, frame)) {
        // The same art and the same children: the picture does not change.
        frame_ = frame;
        ++epoch_;
        return;
    }
    // The whole clip changes: the children that come and go with the frame lie inside it.
    willChange();
    frame_ = frame;
    ++epoch_;
    syncChildren(old);
}

void Clip::advance() {
    if (!playing_ || totalFrames() <= 1) return;
    int old = frame_;
    showFrame(frame_ < totalFrames() ? frame_ + 1 : 1, old);
    // A stop of the timeline: the clip rests here (its frame script still runs, and may play on).
    if (symbol_ && symbol_->stopsAt(frame_)) playing_ = false;
    runScript(frame_);
}

void Clip::syncChildren(int oldFrame) {
    if (!symbol_) return;
    const auto& ps = symbol_->children;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const Placement& p = ps[i];
        bool inNew = frame_ >= p.first && frame_ <= p.last;
        bool inOld = oldFrame > 0 && oldFrame >= p.first && oldFrame <= p.last;
        if (inNew == inOld) continue;
        ClipRef old = timelineKids_[i].lock();
        if (old && old->parent_ == this) removeChild(*old);
        timelineKids_[i].reset();
        if (!inNew) continue;
        ClipRef c = instantiate(static_cast<int>(i));
        // Keep the authored depth order among the timeline's own children. A child moved here
        // from another clip keeps the placement number it had there, which may lie past ours.
        // Whether a child is the one this clip's timeline made for its placement (compared by
        // what owns it, which needs no lock).
        auto madeHere = [this](const ClipRef& ch) {
            const auto& made = timelineKids_[static_cast<std::size_t>(ch->placement_)];
            return !made.owner_before(ch) && !ch.owner_before(made);
        };
        int at = -1;
        for (std::size_t k = 0; k < children_.size(); ++k) {
            const ClipRef& ch = children_[k];
            if (ch->placement_ > static_cast<int>(i) && static_cast<std::size_t>(ch->placement_) < timelineKids_.size() &&
                madeHere(ch)) {
                at = static_cast<int>(k);
                break;
            }
        }
        if (at < 0) {
            at = 0;
            for (std::size_t k = 0; k < children_.size(); ++k) {
                const ClipRef& ch = children_[k];
                if (ch->placement_ >= 0 && ch->placement_ < static_cast<int>(i) && madeHere(ch)) at = static_cast<int>(k) + 1;
            }
        }
        timelineKids_[i] = c;
        insertChild(c, at);
    }
}

void Clip::runScript(int frame) {
    if (wasRemoved_) return;
    if (frame < 1 || frame > static_cast<int>(scripts_.size())) return;
    std::shared_ptr<FrameScript> s = scripts_[static_cast<std::size_t>(frame - 1)];
    if (!s || !*s) return;
    ClipRef self = shared_from_this();  // the script may remove this clip
    (*s)();
}

void Clip::addFrameScript(int frame, FrameScript script) {
    if (frame < 1 || frame > static_cast<int>(scripts_.size())) return;
    auto& slot = scripts_[static_cast<std::size_t>(frame - 1)];
    if (!script) {
        slot.reset();
        return;
    }
    // A script that is not running right now is replaced in place.
    if (slot && slot.use_count() == 1) *slot = std::move(script);
    else slot = std::make_shared<FrameScript>(std::move(script));
    if (frame == frame_) {
        pendingScript_ = true;
        pendingEpoch_ = epoch_;
        if (stage_) stage_->noteAttachedScript(this);
    }
}

bool Clip::hasFrameScript(int frame) const {
    return frame >= 1 && frame <= static_cast<int>(scripts_.size()) && scripts_[static_cast<std::size_t>(frame - 1)];
}

void Clip::runPendingScript() {
    if (!pendingScript_) return;
    pendingScript_ = false;
    if (!stage_ || epoch_ != pendingEpoch_) return;
    runScript(frame_);
}

// ---------------------------------------------------------------- look

void Clip::setVisible(bool v) {
    if (v != visible_) change([&] { visible_ = v; });
}
void Clip::setX(double v) {
    if (v != x_) change([&] { x_ = v; });
}
void Clip::setY(double v) {
    if (v != y_) change([&] { y_ = v; });
}
void Clip::setPos(double x, double y) {
    if (x != x_ || y != y_) change([&] {
        x_ = x;
        y_ = y;
    });
}
void Clip::setScaleX(double v) {
    if (v != scaleX_) change([&] { scaleX_ = v; });
}
void Clip::setScaleY(double v) {
    if (v != scaleY_) change([&] { scaleY_ = v; });
}
void Clip::setRotation(double deg) {
    double r = normaliseDegrees(deg);
    if (r != rotation_) change([&] { rotation_ = r; });
}
void Clip::setAlpha(double a) {
    a = std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 1.0;
    if (a != alpha_) change([&] { alpha_ = a; });
}

Matrix Clip::localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }

Matrix Clip::stageMatrix() const {
    Matrix m = localMatrix();
    for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

void Clip::setClipRect(const Rect& r) {
    change([&] {
        hasClipRect_ = true;
        clipRect_ = r;
    });
}
void Clip::clearClipRect() {
    if (hasClipRect_) change([&] { hasClipRect_ = false; });
}

double Clip::field(std::string_view key, double fallback) const {
    for (const auto& f : fields_)
        if (sameName(f.first, key)) return f.second;
    return fallback;
}
bool Clip::hasField(std::string_view key) const {
    for (const auto& f : fields_)
        if (sameName(f.first, key)) return true;
    return false;
}
void Clip::setField(std::string_view key, double v) {
    for (auto& f : fields_)
        if (sameName(f.first, key)) { f.second = v; return; }
    fields_.emplace_back(std::string(key), v);
}

void Clip::setText(const std::string& t) {
    if (t == text_) return;
    change([&] {
        text_ = t;
        ++textRev_;
    });
}

void Clip::clearLines() {
    if (lines_.empty()) return;
    change([&] { lines_.clear(); });
}
void Clip::addLine(const LineSeg& seg) {
    willChange();
    lines_.push_back(seg);
}

void Clip::setFilters(std::vector<Glow> f) {
    change([&] { filters_ = std::move(f); });
}
void Clip::clearFilters() {
    if (filters_.empty()) return;
    change([&] { filters_.clear(); });
}

// ---------------------------------------------------------------- input

// What takes input, or shows the hand, changes without any change to the picture.
void Clip::setHandCursor(bool h) {
    if (h == handCursor_) return;
    handCursor_ = h;
    if (stage_) stage_->noteInputChanged();
}
void Clip::setMouseEnabled(bool e) {
    if (e == mouseEnabled_) return;
    mouseEnabled_ = e;
    if (stage_) stage_->noteInputChanged();
}
void Clip::setMouseChildren(bool e) {
    if (e == mouseChildren_) return;
    mouseChildren_ = e;
    if (stage_) stage_->noteInputChanged();
}

// ---------------------------------------------------------------- listeners

void Clip::addListener(EventType type, Handler h) {
    if (!h || hasListener(type, h)) return;
    listeners_.emplace_back(type, h);
    if (type == EventType::EnterFrame && stage_) stage_->noteEnterFrame(this, true);
}

void Clip::removeListener(EventType type, Handler h) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == type && it->second == h) {
            listeners_.erase(it);
            return;
        }
}

bool Clip::hasListener(EventType type, Handler h) const {
    for (const auto& l : listeners_)
        if (l.first == type && l.second == h) return true;
    return false;
}

bool Clip::hasListener(EventType type) const {
    for (const auto& l : listeners_)
        if (l.first == type) return true;
    return false;
}

void Clip::dispatchHere(Event& e) {
    // Handlers registered when the dispatch starts run, even if one removes another.
    constexpr int kMax = 16;
    Handler snap[kMax];
    int n = 0;
    for (const auto& l : listeners_)
        if (l.first == e.type && n < kMax) snap[n++] = l.second;
    if (n == 0) return;
    ClipRef self = shared_from_this();
    for (int i = 0; i < n; ++i) {
        e.currentTarget = this;
        snap[i](e);
    }
}

// ---------------------------------------------------------------- geometry

Rect Clip::extentIn(const Matrix& m, bool painted) const {
    Rect r;
    forEachArtLayer([&](const ArtLayer& l) {
        for (const auto& sh : l.shapes) r = r.united(m.mapRect(shapeBox(sh)));
        if (!l.image.empty()) r = r.united(m.mapRect(l.imageBox));
        if (painted)
            for (const auto& cap : l.captions) r = r.united(m.mapRect(captionBox(cap)));
    });
    if (isText_) r = r.united(m.mapRect(textDef_.box));
    for (const auto& s : lines_) {
        double h = s.width / 2;
        Rect b{std::min(s.x1, s.x2) - h, std::min(s.y1, s.y2) - h, std::fabs(s.x2 - s.x1) + 2 * h,
               std::fabs(s.y2 - s.y1) + 2 * h};
        r = r.united(m.mapRect(b));
    }
    for (const auto& c : children_)
        if (c->visible_) r = r.united(c->extentIn(m * c->localMatrix(), painted));
    if (painted) r = spread(r, filters_);
    if (hasClipRect_) r = r.intersection(m.mapRect(clipRect_));
    return r;
}

Rect Clip::localBounds() const { return extentIn(Matrix{}, false); }

Rect Clip::paintArea() const {
    Surroundings s;
    surroundings(&s);
    return areaIn(s);
}

Rect Clip::stageBounds() const {
    if (!stage_) return {};
    Rect r = extentIn(stageMatrix(), false);
    // What an ancestor's clipping rectangle cuts away is not part of the visible bounds.
    for (const Clip* p = parent_; p && !r.empty(); p = p->parent_)
        if (p->hasClipRect_) r = r.intersection(p->stageMatrix().mapRect(p->clipRect_));
    return r;
}

bool Clip::ownArtContains(double lx, double ly, bool visibleOnly) const {
    bool hit = false;
    forEachArtLayer([&](const ArtLayer& l) {
        if (hit) return;
        for (const auto& sh : l.shapes)
            if (shapeContains(sh, lx, ly, visibleOnly)) { hit = true; return; }
        if (!l.image.empty() && l.imageBox.contains(lx, ly)) hit = true;
    });
    if (hit) return true;
    for (const auto& s : lines_)
        if (segDistance(s, lx, ly) <= s.width / 2 && (!visibleOnly || s.alpha > 0)) return true;
    return false;
}

bool Clip::artAtM(const Matrix& m, double sx, double sy, bool visibleOnly) const {
    if (!visible_) return false;
    if (visibleOnly && alpha_ <= 0) return false;
    // Scaled to nothing: no art shows, and the inverse would send every point to the origin.
    if (!m.invertible()) return false;
    Point lp = m.inverse().apply(sx, sy);
    if (hasClipRect_ && !clipRect_.contains(lp.x, lp.y)) return false;
    if (ownArtContains(lp.x, lp.y, visibleOnly)) return true;
    for (const auto& c : children_)
        if (c->artAtM(m * c->localMatrix(), sx, sy, visibleOnly)) return true;
    return false;
}

bool Clip::artAt(double sx, double sy, bool visibleOnly) const {
    if (!stage_) return false;
    return artAtM(stageMatrix(), sx, sy, visibleOnly);
}

bool Clip::visibleOnStage() const {
    if (!stage_) return false;
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool Clip::hitTestObject(const Clip& other) const {
    if (!stage_ || !other.stage_) return false;
    return stageBounds().intersects(other.stageBounds());
}

bool Clip::hitTestPixels(const Clip& other) const {
    if (!visibleOnStage() || !other.visibleOnStage()) return false;
    Rect r = stageBounds().intersection(other.stageBounds());
    if (r.empty()) return false;
    Matrix ma = stageMatrix(), mb = other.stageMatrix();
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.right()));
    int y0 = static_cast<int>(std::floor(r.y)), y1 = static_cast<int>(std::ceil(r.bottom()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            double sx = x + 0.5, sy = y + 0.5;
            if (!r.contains(sx, sy)) continue;
            if (artAtM(ma, sx, sy, true) && other.artAtM(mb, sx, sy, true)) return true;
        }
    return false;
}

Clip* Clip::findTarget(const Matrix& m, double sx, double sy) {
    if (!visible_ || !m.invertible()) return nullptr;  // hidden, or scaled to nothing
    Point lp = m.inverse().apply(sx, sy);
    if (hasClipRect_ && !clipRect_.contains(lp.x, lp.y)) return nullptr;
    if (!mouseChildren_) {
        if (mouseEnabled_ && artAtM(m, sx, sy, false)) return this;
        return nullptr;
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Clip& c = **it;
        if (c.isText_) continue;  // text fields take no input
        if (Clip* t = c.findTarget(m * c.localMatrix(), sx, sy)) return t;
    }
    if (mouseEnabled_ && ownArtContains(lp.x, lp.y, false)) return this;
    return nullptr;
}

}  // namespace plat
