/*
 * Runs timed property changes on clips from a pool of records whose slots are reused once a tween
 * ends or is dropped. Starting a tween takes properties away from older ones on the same clip,
 * fills a slot and books an end event on the clock. Frame updates write only in-between values;
 * the booked event writes the final ones and then calls the completion callback.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

namespace plat {

double applyEase(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        // Fast start, slow finish: t = 0.5 gives 0.75, so a move from 100 to 200 is already at 175
        // halfway.
        case Ease::QuadOut: return t * (2 - t);
        case Ease::SineIn: return 1 - std::cos(t * M_PI / 2);
        case Ease::Linear: return t;
    }
    return t;
}

Tweens::Tweens(Clock& clock) : clock_(clock) { recs_.reserve(16); }

double Tweens::get(const Clip& c, Prop p) {
    switch (p) {
        case Prop::X: return c.x();
        case Prop::Y: return c.y();
        case Prop::ScaleX: return c.scaleX();
        case Prop::ScaleY: return c.scaleY();
        case Prop::Rotation: return c.rotation();
        case Prop::Alpha: return c.alpha();
    }
    return 0;
}

void Tweens::set(Clip& c, Prop p, double v) {
    switch (p) {
        case Prop::X: c.setX(v); break;
        case Prop::Y: c.setY(v); break;
        case Prop::ScaleX: c.setScaleX(v); break;
        case Prop::ScaleY: c.setScaleY(v); break;
        case Prop::Rotation: c.setRotation(v); break;
        case Prop::Alpha: c.setAlpha(v); break;
    }
}

Tweens::Rec* Tweens::findRec(Id id) {
    for (auto& r : recs_)
        if (r.alive && r.id == id) return &r;
    return nullptr;
}

Tweens::Id Tweens::to(const ClipRef& clip, double durationMs, std::initializer_list<std::pair<Prop, double>> targets,
                      Ease ease, Done done) {
    if (!clip) return 0;
    // The newest tween of a property wins.
    for (auto& r : recs_) {
        if (!r.alive || r.clip != clip) continue;
        for (int i = 0; i < r.count; ++i) {
            if (!r.tracks[i].live) continue;
            for (const auto& t : targets)
                if (t.first == r.tracks[i].prop) {
                    r.tracks[i].live = false;
                    r.liveCount--;
                    break;  // a property named twice is still one track
                }
        }
        if (r.liveCount == 0) {
            // Only a tween with no live track left loses its end event. If one driving X and Y
            // loses X, liveCount goes from 2 to 1 and its callback still runs at its end.
            clock_.clear(r.endEvent);
            r.alive = false;
            r.clip.reset();
            r.done = nullptr;
        }
    }
    Rec* slot = nullptr;
    for (auto& r : recs_)
        if (!r.alive) { slot = &r; break; }
    if (!slot) {
        recs_.emplace_back();
        slot = &recs_.back();
    }
    Rec& r = *slot;
    r.id = nextId_++;
    r.clip = clip;
    r.start = clock_.now();
    // Rounds to the nearest microsecond: 16.6667 ms becomes 16667. A negative duration counts as
    // zero, so the end equals the start.
    r.end = r.start + static_cast<Micros>(std::max(0.0, durationMs) * 1000.0 + 0.5);
    r.ease = ease;
    r.count = 0;
    for (const auto& t : targets) {
        if (r.count == kMaxProps) break;
        // The start value is the clip's current one, so a tween that replaces another carries on
        // from where the property stands.
        r.tracks[r.count++] = {t.first, get(*clip, t.first), t.second, true};
    }
    r.liveCount = r.count;
    r.done = std::move(done);
    r.alive = true;
    Id id = r.id;
    // The event holds the id, not a pointer, because recs_ may reallocate and a slot may pass to
    // another tween.
    r.endEvent = clock_.at(r.end, [this, id] { finish(id); });
    return id;
}

void Tweens::update() {
    Micros now = clock_.now();
    for (auto& r : recs_) {
        // From the end time on, the values are left to finish().
        if (!r.alive || now >= r.end) continue;
        double t = r.end > r.start ? double(now - r.start) / double(r.end - r.start) : 1.0;
        double k = applyEase(r.ease, t);
        for (int i = 0; i < r.count; ++i) {
            const Track& tr = r.tracks[i];
            if (tr.live) set(*r.clip, tr.prop, tr.from + (tr.to - tr.from) * k);
        }
    }
}

void Tweens::finish(Id id) {
    Rec* r = findRec(id);
    if (!r) return;
    // The clip and callback are moved out first: the callback may call to(), which can reuse this
    // slot or reallocate recs_ and leave r dangling.
    ClipRef clip = std::move(r->clip);
    Done done = std::move(r->done);
    for (int i = 0; i < r->count; ++i)
        if (r->tracks[i].live) set(*clip, r->tracks[i].prop, r->tracks[i].to);
    r->alive = false;
    r->done = nullptr;
    if (done) done(clip);
}

void Tweens::killOf(const Clip& clip) {
    for (auto& r : recs_)
        if (r.alive && r.clip.get() == &clip) {
            clock_.clear(r.endEvent);
            r.alive = false;
            r.clip.reset();
            r.done = nullptr;
        }
}

void Tweens::killAll() {
    for (auto& r : recs_)
        if (r.alive) {
            clock_.clear(r.endEvent);
            r.alive = false;
            r.clip.reset();
            r.done = nullptr;
        }
}

int Tweens::active() const {
    int n = 0;
    for (const auto& r : recs_)
        if (r.alive) ++n;
    return n;
}

}  // namespace plat
