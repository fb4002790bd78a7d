#include "platform/stage.h"

#include <algorithm>

namespace plat {

namespace {
int depthOf(const Clip* c) {
    int d = 0;
    for (; c; c = c->parent()) ++d;
    return d;
}
}  // namespace

// ---------------------------------------------------------------- damage

namespace {
double area(const Rect& r) { return r.empty() ? 0 : r.w * r.h; }
bool covers(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}
}  // namespace

bool Damage::absorbInto(int i) {
    bool grew = false;
    for (bool again = true; again;) {
        again = false;
        for (int j = 0; j < n_; ++j) {
            if (j == i) continue;
            Rect u = rects_[i].united(rects_[j]);
            if (area(u) > area(rects_[i]) + area(rects_[j]) + kMergeSlack) continue;
            rects_[i] = u;
            rects_[j] = rects_[--n_];
            if (i == n_) i = j;  // the last one moved into j
            again = grew = true;
            break;
        }
    }
    return grew;
}

void Damage::add(const Rect& r0) {
    if (all_) return;
    Rect r = r0.intersection({0, 0, Stage::kWidth, Stage::kHeight});
    if (r.empty()) return;
    for (int i = 0; i < n_; ++i)
        if (covers(rects_[i], r)) return;
    for (int i = 0; i < n_; ++i) {
        Rect u = rects_[i].united(r);
        if (area(u) <= area(rects_[i]) + area(r) + kMergeSlack) {
            rects_[i] = u;
            absorbInto(i);
            return;
        }
    }
    if (n_ < kMaxRects) {
        rects_[n_++] = r;
        return;
    }
    // Full: the rectangle joins the one it grows least.
    int best = 0;
    double growth = 0;
    for (int i = 0; i < n_; ++i) {
        double g = area(rects_[i].united(r)) - area(rects_[i]);
        if (i == 0 || g < growth) {
            best = i;
            growth = g;
        }
    }
    rects_[best] = rects_[best].united(r);
    absorbInto(best);
}

void Stage::addDamage(const Rect& stageArea) const {
    // What lies off the stage shows nowhere.
    if (stageArea.intersection({0, 0, kWidth, kHeight}).empty()) return;
    ++revision_;
    damage_.add(stageArea);
}

void Stage::noteChange(Clip* c, const Rect& before) {
    c->changeSlot_ = static_cast<int>(changed_.size());
    changed_.push_back({c, before});
}

void Stage::forgetChange(std::size_t i) const {
    changed_[i].clip->changeSlot_ = -1;
    if (i + 1 != changed_.size()) {
        changed_[i] = changed_.back();
        changed_[i].clip->changeSlot_ = static_cast<int>(i);
    }
    changed_.pop_back();
}

void Stage::noteLeaving(Clip* c) {
    const auto i = static_cast<std::size_t>(c->changeSlot_);
    addDamage(changed_[i].before);
    forgetChange(i);
}

void Stage::settle() const {
    if (changed_.empty()) return;
    for (const Changed& ch : changed_) {
        ch.clip->changeSlot_ = -1;
        addDamage(ch.before);
        addDamage(ch.clip->paintArea());
    }
    changed_.clear();
}

// ---------------------------------------------------------------- the stage

Stage::Stage(Clock& clock) : clock_(clock), tweens_(clock) {
    root_ = Clip::createEmpty("stage");
    root_->attachStage(this);
    changed_.reserve(256);
    playing_.reserve(256);
    retired_.reserve(256);
    pendingScripts_.reserve(64);
    pendingScratch_.reserve(64);
    enterFrame_.reserve(32);
    enterScratch_.reserve(32);
    handlerScratch_.reserve(16);
    pathScratch_.reserve(32);
    clock_.setTickHandler([this] { tick(); });
}

Stage::~Stage() {
    clock_.setTickHandler(nullptr);
    tweens_.killAll();
    // The display list goes with the stage; clips that outlive it are not changes of it.
    for (const Changed& ch : changed_) ch.clip->changeSlot_ = -1;
    changed_.clear();
}

void Stage::reset() {
    stopDrag();
    tweens_.killAll();
    while (root_->numChildren() > 0) root_->removeChild(*root_->childAt(root_->numChildren() - 1));
    for (auto& c : playing_) c->inPlayList = false;
    for (auto& c : pendingScripts_) c->inPendingList = false;
    for (auto& c : enterFrame_) c->inEnterList = false;
    // The tick walks the playing clips by plain pointer: those it may be advancing stay alive.
    if (inTick_)
        for (auto& c : playing_) retired_.push_back(std::move(c));
    playing_.clear();
    pendingScripts_.clear();
    enterFrame_.clear();
    stageListeners_.clear();
    pressTarget_.reset();
    down_ = false;
    touch();
}

void Stage::notePlaying(Clip* c, bool attached) {
    if (c->inPlayList) {
        if (attached) playOrderStale_ = true;
        return;
    }
    c->inPlayList = true;
    playing_.push_back(c->ref());
    playOrderStale_ = true;
}

void Stage::noteAttachedScript(Clip* c) {
    if (c->inPendingList) return;
    c->inPendingList = true;
    pendingScripts_.push_back(c->ref());
}

void Stage::noteEnterFrame(Clip* c, bool on) {
    if (!on || c->inEnterList) return;
    c->inEnterList = true;
    enterFrame_.push_back(c->ref());
}

void Stage::noteRemoved(Clip* c) {
    // A drag of a clip that left the stage ends; so does a pending tap on it.
    for (Clip* p = dragged_.get(); p; p = p->parent())
        if (p == c) { dragged_.reset(); break; }
    for (Clip* p = pressTarget_.get(); p; p = p->parent())
        if (p == c) { pressTarget_.reset(); break; }
}

bool Stage::scriptsPending() const {
    for (const auto& c : pendingScripts_)
        if (c->hasPendingScript()) return true;
    return false;
}

void Stage::tick() {
    inTick_ = true;
    // 1. Scripts attached to the frame being shown since the last tick.
    if (!pendingScripts_.empty()) {
        pendingScratch_.clear();
        for (auto& c : pendingScripts_) {
            c->inPendingList = false;
            pendingScratch_.emplace_back(std::move(c), 0);
        }
        pendingScripts_.clear();
        for (auto& pc : pendingScratch_) pc.first->runPendingScript();
        pendingScratch_.clear();
    }
    // 2. Playing clips advance, parents before children. Clips that start playing during this
    //    step wait for the next tick.
    if (!playing_.empty()) {
        playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                      [](const ClipRef& c) {
                                          bool keep = c->playing() && c->onStage();
                                          if (!keep) c->inPlayList = false;
                                          return !keep;
                                      }),
                       playing_.end());
        // Sorted again only when a clip joined or moved. Insertion sort by depth: stable,
        // allocation-free and linear on the nearly sorted list.
        if (playOrderStale_) {
            playOrderStale_ = false;
            for (std::size_t i = 1; i < playing_.size(); ++i) {
                int d = depthOf(playing_[i].get());
                std::size_t j = i;
                while (j > 0 && depthOf(playing_[j - 1].get()) > d) {
                    std::swap(playing_[j - 1], playing_[j]);
                    --j;
                }
            }
        }
        // The list holds every clip in it until the next tick (or a reset's retired_ does), so
        // plain pointers are safe; clips that start playing meanwhile join at the end and wait.
        std::size_t n = playing_.size();
        for (std::size_t i = 0; i < n && i < playing_.size(); ++i) {
            Clip* c = playing_[i].get();
            if (c->onStage()) c->advance();
        }
    }
    // 3. Per-frame listeners: the stage's, then the clips'.
    handlerScratch_.clear();
    for (const auto& l : stageListeners_)
        if (l.first == EventType::EnterFrame) handlerScratch_.push_back(l.second);
    for (std::size_t i = 0; i < handlerScratch_.size(); ++i) {
        if (!hasListener(EventType::EnterFrame, handlerScratch_[i])) continue;
        Event e;
        e.type = EventType::EnterFrame;
        e.stageX = mouseX_;
        e.stageY = mouseY_;
        handlerScratch_[i](e);
    }
    if (!enterFrame_.empty()) {
        enterFrame_.erase(std::remove_if(enterFrame_.begin(), enterFrame_.end(),
                                         [](const ClipRef& c) {
                                             bool keep = c->onStage() && c->hasListener(EventType::EnterFrame);
                                             if (!keep) c->inEnterList = false;
                                             return !keep;
                                         }),
                          enterFrame_.end());
        enterScratch_.assign(enterFrame_.begin(), enterFrame_.end());
        for (auto& c : enterScratch_) {
            if (!c->onStage()) continue;
            Event e;
            e.type = EventType::EnterFrame;
            e.target = c.get();
            e.stageX = mouseX_;
            e.stageY = mouseY_;
            c->dispatchHere(e);
        }
        enterScratch_.clear();
    }
    // 4. Tweens.
    tweens_.update();
    inTick_ = false;
    retired_.clear();
}

// ---------------------------------------------------------------- input

Clip* Stage::hitTarget(double x, double y) const {
    for (int i = root_->numChildren() - 1; i >= 0; --i) {
        Clip& c = *root_->childAt(i);
        if (Clip* t = c.findTarget(c.localMatrix(), x, y)) return t;
    }
    return nullptr;
}

void Stage::dispatchPointer(EventType type, Clip* target, double x, double y) {
    // The path is fixed before any handler runs; it ends at the stage's own listeners.
    pathScratch_.clear();
    for (Clip* c = target; c && c != root_.get(); c = c->parent()) pathScratch_.push_back(c->ref());
    Event e;
    e.type = type;
    e.target = target;
    e.stageX = x;
    e.stageY = y;
    // Handlers may start new dispatches (rarely); work on a private copy of the path.
    constexpr std::size_t kMaxDepth = 64;
    ClipRef path[kMaxDepth];
    std::size_t n = std::min(pathScratch_.size(), kMaxDepth);
    for (std::size_t i = 0; i < n; ++i) path[i] = pathScratch_[i];
    pathScratch_.clear();
    for (std::size_t i = 0; i < n; ++i) path[i]->dispatchHere(e);
    Handler snap[16];
    int k = 0;
    for (const auto& l : stageListeners_)
        if (l.first == type && k < 16) snap[k++] = l.second;
    for (int i = 0; i < k; ++i) {
        if (!hasListener(type, snap[i])) continue;
        e.currentTarget = nullptr;
        snap[i](e);
    }
}

void Stage::pointerDown(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    down_ = true;
    Clip* t = hitTarget(x, y);
    pressTarget_ = t ? t->ref() : nullptr;
    dispatchPointer(EventType::Press, t, x, y);
}

void Stage::pointerMove(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    followDrag();
}

void Stage::pointerUp(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    followDrag();
    bool wasDown = down_;
    down_ = false;
    Clip* t = hitTarget(x, y);
    ClipRef pressed = std::move(pressTarget_);
    pressTarget_.reset();
    ClipRef keep = t ? t->ref() : nullptr;
    dispatchPointer(EventType::Release, t, x, y);
    // A tap is a press and a release on the same clip.
    if (wasDown && t && pressed.get() == t && t->onStage()) dispatchPointer(EventType::Tap, t, x, y);
}

void Stage::addListener(EventType type, Handler h) {
    if (!h || hasListener(type, h)) return;
    stageListeners_.emplace_back(type, h);
}

void Stage::removeListener(EventType type, Handler h) {
    for (auto it = stageListeners_.begin(); it != stageListeners_.end(); ++it)
        if (it->first == type && it->second == h) {
            stageListeners_.erase(it);
            return;
        }
}

bool Stage::hasListener(EventType type, Handler h) const {
    for (const auto& l : stageListeners_)
        if (l.first == type && l.second == h) return true;
    return false;
}

// ---------------------------------------------------------------- dragging

void Stage::startDrag(const ClipRef& clip) {
    if (!clip || !clip->onStage()) return;
    dragged_ = clip;
    // The centre of the clip's bounds goes to the pointer and stays there.
    Rect lb = clip->localBounds();
    Matrix lm = clip->localMatrix();
    Point centreInParent = lb.empty() ? Point{clip->x(), clip->y()} : lm.apply(lb.cx(), lb.cy());
    dragDx_ = clip->x() - centreInParent.x;
    dragDy_ = clip->y() - centreInParent.y;
    followDrag();
}

void Stage::stopDrag() { dragged_.reset(); }

void Stage::followDrag() {
    if (!dragged_) return;
    if (!dragged_->onStage()) {
        dragged_.reset();
        return;
    }
    Matrix toParent;
    if (Clip* p = dragged_->parent()) toParent = p->stageMatrix().inverse();
    Point pp = toParent.apply(mouseX_, mouseY_);
    dragged_->setPos(pp.x + dragDx_, pp.y + dragDy_);
}

}  // namespace plat
