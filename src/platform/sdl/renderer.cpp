// The renderer: walks the display list parents first, children in depth order. A rectangle that
// stays axis-aligned is one filled rectangle; the rest of the art, the text, the drawn lines and
// the inner glows become triangles for SDL_RenderGeometry, mapped through the clip's full matrix
// and the stretch of the stage to the output. An outer glow is drawn once into a texture of its
// own, kept until its clip's picture changes, and laid under the clip each frame.
//
// A frame redraws only the parts of the output whose picture changed (the stage's damage, and
// the overlays that came or went), each on its own: the display list is drawn clipped to it,
// leaving out everything that an opaque rectangle drawn later covers there entirely.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "platform/sdl/render.h"
#include "platform/sdl/tessellate.h"
#include "platform/sdl/text_cache.h"

namespace plat::sdl {

namespace {
constexpr std::int64_t kSweepEveryMs = 1000;  // at most this long between looks for unused text

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Uint8 toByte(double a) {
    if (!(a > 0)) return 0;
    if (a >= 1) return 255;
    return static_cast<Uint8>(std::lround(a * 255));
}

SDL_Color color(std::uint32_t rgb, Uint8 a) {
    return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), a};
}

// Length of the images of the unit x and y vectors.
double axisX(const Matrix& m) { return std::hypot(m.a, m.b); }
double axisY(const Matrix& m) { return std::hypot(m.c, m.d); }

Rect shapeBounds(const ShapeArt& sh) {
    Rect r = sh.box;
    if (sh.kind == ShapeArt::Kind::Polygon && !sh.points.empty()) {
        double l = sh.points[0].x, t = sh.points[0].y, rr = l, bb = t;
        for (const auto& p : sh.points) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            rr = std::max(rr, p.x);
            bb = std::max(bb, p.y);
        }
        r = {l, t, rr - l, bb - t};
    }
    if (sh.outlined) {
        double h = sh.outlineWidth / 2 + 1;
        r = {r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
    }
    return r;
}

// Output pixels whose centres lie in the rectangle.
SDL_Rect pixelRect(const Rect& r) {
    auto clampd = [](double v) { return std::clamp(v, -1.0e7, 1.0e7); };
    int x0 = static_cast<int>(std::lround(clampd(r.x))), y0 = static_cast<int>(std::lround(clampd(r.y)));
    int x1 = static_cast<int>(std::lround(clampd(r.right()))), y1 = static_cast<int>(std::lround(clampd(r.bottom())));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

struct OverlayKey {
    bool banner = false, interstitial = false, video = false;
    int interstitialLeft = 0, videoLeft = 0;
    bool operator==(const OverlayKey& o) const {
        return banner == o.banner && interstitial == o.interstitial && video == o.video &&
               interstitialLeft == o.interstitialLeft && videoLeft == o.videoLeft;
    }
    bool operator!=(const OverlayKey& o) const { return !(*this == o); }
};

int secondsShown(double left) {
    if (!(left > 0)) return 0;
    return static_cast<int>(std::ceil(left - 1e-9));
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// What a glow texture was made from: it is made again when any of it changes.
struct GlowKey {
    std::uint64_t picture = 0;  // the clip's picture revision
    Matrix m;                   // where the clip is drawn
    double alpha = 0;           // the alpha it is drawn with
    Glow glow;
    double scaleX = 0, scaleY = 0;
    SDL_Rect area{0, 0, 0, 0};  // the texture's place on the output

    bool operator==(const GlowKey& o) const {
        const Glow &g = glow, &h = o.glow;
        return picture == o.picture && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c && m.d == o.m.d &&
               m.tx == o.m.tx && m.ty == o.m.ty && alpha == o.alpha && g.color == h.color && g.alpha == h.alpha &&
               g.blurX == h.blurX && g.blurY == h.blurY && g.strength == h.strength && g.inner == h.inner &&
               scaleX == o.scaleX && scaleY == o.scaleY && sameRect(area, o.area);
    }
};

OverlayKey keyOf(const OverlayState& o) {
    OverlayKey k;
    k.banner = o.banner;
    k.interstitial = o.interstitial;
    k.video = o.video;
    k.interstitialLeft = o.interstitial ? secondsShown(o.interstitialSecondsLeft) : 0;
    k.videoLeft = o.video ? secondsShown(o.videoSecondsLeft) : 0;
    return k;
}
}  // namespace

bool inBanner(const OverlayState& o, double, double stageY) {
    return o.banner && stageY >= Stage::kHeight - kBannerHeight;
}

std::string countdownText(double secondsLeft) { return "Ad closes in " + std::to_string(secondsShown(secondsLeft)); }

struct Renderer::Impl {
    Impl(SDL_Renderer* r, RenderSettings s)
        : sdl(r), settings(std::move(s)), text(r, settings.fontPath), images(r, settings.assetDir) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(r, &info) == 0) software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        verts.reserve(4096);
        indices.reserve(8192);
        mesh.points.reserve(512);
        mesh.indices.reserve(1536);
        glows.reserve(8);
    }
    ~Impl() {
        dropGlows();
        if (frameTarget) SDL_DestroyTexture(frameTarget);
    }

    // ------------------------------------------------------------ batching

    void batch(SDL_Texture* tex, SDL_BlendMode blend) {
        if (tex != batchTex || blend != batchBlend) flush();
        batchTex = tex;
        batchBlend = blend;
    }

    void flush() {
        if (indices.empty()) return;
        if (!batchTex) SDL_SetRenderDrawBlendMode(sdl, batchBlend);
        SDL_RenderGeometry(sdl, batchTex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
        stats.trianglesLastFrame += indices.size() / 3;
        ++stats.drawCallsLastFrame;
        verts.clear();
        indices.clear();
    }

    // Clipping rectangles are in the coordinates of the current target (see shiftX).
    void useClip(const SDL_Rect& r) {
        if (clipSet && sameRect(r, clip)) return;
        flush();
        SDL_RenderSetClipRect(sdl, &r);
        clip = r;
        clipSet = true;
    }

    // Whether a local box, once mapped, can show inside the current clip.
    bool showsIn(const Rect& local, const Matrix& m, const SDL_Rect& c) const {
        Rect b = m.mapRect(local);
        double pad = silhouette ? 1 : 0;
        b = {b.x + offX - shiftX - pad, b.y + offY - shiftY - pad, b.w + 2 * pad, b.h + 2 * pad};
        return b.right() > c.x && b.x < c.x + c.w && b.bottom() > c.y && b.y < c.y + c.h;
    }

    // A point of the output as a vertex of the current target.
    SDL_FPoint vertex(const Point& q) const {
        return {static_cast<float>(q.x + offX) - static_cast<float>(shiftX),
                static_cast<float>(q.y + offY) - static_cast<float>(shiftY)};
    }

    // The colour a piece is drawn in: its own, or the glow's while drawing a glow.
    SDL_Color paint(std::uint32_t rgb, double alpha) const {
        SDL_Color col = silhouette ? glowColor : color(rgb, 255);
        col.a = toByte(silhouette ? alpha * glowAlpha : alpha);
        return col;
    }

    // The mesh, mapped through m, in one colour.
    void emit(const Matrix& m, std::uint32_t rgb, double alpha) {
        if (mesh.indices.empty()) return;
        SDL_Color col = paint(rgb, alpha);
        Uint8 a = col.a;
        if (a == 0) return;
        // Opaque triangles skip blending on the software renderer, which is much faster there.
        batch(nullptr, a == 255 && software ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        int base = static_cast<int>(verts.size());
        for (const Point& p : mesh.points) verts.push_back(SDL_Vertex{vertex(m.apply(p.x, p.y)), col, {0, 0}});
        for (int i : mesh.indices) indices.push_back(base + i);
    }

    // Where a filled rectangle goes: its corners as the triangles would have them.
    bool boxCorners(const Rect& r, const Matrix& m, SDL_FRect* f) const {
        if (r.empty()) return false;
        SDL_FPoint p = vertex(m.apply(r.x, r.y)), q = vertex(m.apply(r.right(), r.bottom()));
        if (q.x < p.x) std::swap(p.x, q.x);
        if (q.y < p.y) std::swap(p.y, q.y);
        if (!(q.x > p.x) || !(q.y > p.y)) return false;
        *f = SDL_FRect{p.x, p.y, q.x - p.x, q.y - p.y};
        return true;
    }

    // Output pixels that a filled rectangle surely fills. The software renderer fills from the
    // whole part of its corner as many pixels as the whole part of its size; a graphics card fills
    // the pixels whose centres lie inside. Those both ways fill are sure.
    static SDL_Rect filledPixels(const SDL_FRect& f) {
        auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1.0e7, 1.0e7)); };
        auto centred = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1.0e7, 1.0e7) - 0.5)); };
        int sx0 = whole(f.x), sy0 = whole(f.y);
        int sx1 = sx0 + std::max(whole(f.w), 1), sy1 = sy0 + std::max(whole(f.h), 1);
        int x0 = std::max(sx0, centred(f.x)), y0 = std::max(sy0, centred(f.y));
        int x1 = std::min(sx1, centred(static_cast<double>(f.x) + f.w));
        int y1 = std::min(sy1, centred(static_cast<double>(f.y) + f.h));
        return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // A rectangle whose image stays axis-aligned (m neither turns nor skews it) as one filled
    // rectangle: far cheaper than triangles on the software renderer, opaque ones most of all.
    // SDL covers the same pixels with it as with the two triangles of the rectangle.
    void fillBox(const Rect& r, const Matrix& m, std::uint32_t rgb, double alpha) {
        SDL_Color col = paint(rgb, alpha);
        Uint8 a = col.a;
        SDL_FRect f;
        if (a == 0 || !boxCorners(r, m, &f)) return;
        flush();
        SDL_SetRenderDrawBlendMode(sdl, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, col.r, col.g, col.b, a);
        SDL_RenderFillRectF(sdl, &f);
        ++stats.drawCallsLastFrame;
    }

    static bool keepsAxes(const Matrix& m) { return m.b == 0 && m.c == 0; }

    // A textured quad: the local rectangle r shows the texture's part (u0,v0)-(u1,v1).
    void quad(SDL_Texture* tex, const Rect& r, double u0, double v0, double u1, double v1, const Matrix& m,
              std::uint32_t rgb, double alpha) {
        SDL_Color col = paint(rgb, alpha);
        if (col.a == 0) return;
        batch(tex, SDL_BLENDMODE_BLEND);
        int base = static_cast<int>(verts.size());
        auto put = [&](double x, double y, double u, double v) {
            verts.push_back(SDL_Vertex{vertex(m.apply(x, y)), col, {static_cast<float>(u), static_cast<float>(v)}});
        };
        put(r.x, r.y, u0, v0);
        put(r.right(), r.y, u1, v0);
        put(r.right(), r.bottom(), u1, v1);
        put(r.x, r.bottom(), u0, v1);
        const int q[6] = {0, 1, 2, 0, 2, 3};
        for (int i : q) indices.push_back(base + i);
    }
    // ------------------------------------------------------------ pieces of art

    void drawShape(const ShapeArt& sh, const Matrix& m, double alpha, const SDL_Rect& c) {
        if (!showsIn(shapeBounds(sh), m, c)) return;
        double radiusPx = std::max(sh.box.w, sh.box.h) / 2 * std::max(axisX(m), axisY(m));
        int sides = ellipseSides(radiusPx);
        if (sh.filled && sh.fillAlpha > 0 && sh.kind == ShapeArt::Kind::Rect && keepsAxes(m)) {
            fillBox(sh.box, m, sh.fill, alpha * sh.fillAlpha);
        } else if (sh.filled && sh.fillAlpha > 0) {
            mesh.clear();
            switch (sh.kind) {
                case ShapeArt::Kind::Rect: tess.fillRect(mesh, sh.box); break;
                case ShapeArt::Kind::Ellipse: tess.fillEllipse(mesh, sh.box, sides); break;
                case ShapeArt::Kind::Polygon: tess.fillPolygon(mesh, sh.points); break;
            }
            emit(m, sh.fill, alpha * sh.fillAlpha);
        }
        if (sh.outlined && sh.outlineWidth > 0) {
            // Never thinner than one output pixel, or it would vanish.
            double minAxis = std::min(axisX(m), axisY(m));
            double w = minAxis > 0 ? std::max(sh.outlineWidth, 1.0 / minAxis) : sh.outlineWidth;
            double h = w / 2;
            mesh.clear();
            switch (sh.kind) {
                case ShapeArt::Kind::Rect: tess.bandRect(mesh, sh.box, h, -h); break;
                case ShapeArt::Kind::Ellipse: tess.bandEllipse(mesh, sh.box, h, -h, sides); break;
                case ShapeArt::Kind::Polygon:
                    if (sh.points.size() == 2)
                        tess.segment(mesh, sh.points[0], sh.points[1], w, 0);
                    else
                        tess.bandPolygon(mesh, sh.points, h, -h);
                    break;
            }
            emit(m, sh.outline, alpha);
        }
    }

    void drawLine(const LineSeg& s, const Matrix& m, double alpha, const SDL_Rect& c) {
        double minAxis = std::min(axisX(m), axisY(m));
        double w = minAxis > 0 ? std::max(s.width, 1.0 / minAxis) : s.width;
        double h = w / 2;
        Rect b{std::min(s.x1, s.x2) - h, std::min(s.y1, s.y2) - h, std::fabs(s.x2 - s.x1) + w, std::fabs(s.y2 - s.y1) + w};
        if (!showsIn(b, m, c)) return;
        double px = w * std::max(axisX(m), axisY(m));
        int caps = px < 2.5 ? 0 : std::clamp(static_cast<int>(px / 2), 3, 16);
        mesh.clear();
        tess.segment(mesh, {s.x1, s.y1}, {s.x2, s.y2}, w, caps);
        emit(m, s.color, alpha * s.alpha);
    }

    void drawImage(const ArtLayer& l, const Matrix& m, double alpha, const SDL_Rect& c) {
        if (l.imageBox.empty() || !showsIn(l.imageBox, m, c)) return;
        if (silhouette) {
            if (keepsAxes(m)) {
                fillBox(l.imageBox, m, 0, alpha);
                return;
            }
            mesh.clear();
            tess.fillRect(mesh, l.imageBox);
            emit(m, 0, alpha);
            return;
        }
        const ImageCache::Entry& img = images.get(l.image);
        if (!img.texture) return;
        quad(img.texture, l.imageBox, 0, 0, 1, 1, m, 0xffffff, alpha);
    }

    // A text in its box: a field starts at the top of its box (two units in) and is cropped to
    // it; a caption is centred in its box both ways.
    void drawText(std::string_view str, const Rect& box, double size, std::uint32_t rgb, TextAlign align,
                  bool field, const Matrix& m, double alpha, const SDL_Rect& c) {
        if (str.empty() || !(size > 0)) return;
        if (field && !showsIn(box, m, c)) return;
        TextPlan plan;
        if (!planText(size, axisY(m), box, field, &plan)) return;
        const TextCache::Entry* e = text.get(str, plan.px, plan.wrap, align, drawIndex, frameMs);
        if (!e) return;
        const double k = plan.unit;  // local units per texture pixel
        double tw = e->w * k, th = e->h * k;
        // On the software renderer an upright text shown at another size than its texture's is
        // stretched once into a texture of exactly that size and copied texel for texel. Left to
        // the renderer, the scaled copy would be sampled from where the clipping rectangle cuts
        // it, and a frame drawn in regions would differ from the full frame along their edges.
        bool stretched = false;
        if (software && keepsAxes(m) && m.a > 0 && m.d > 0) {
            const double sx = m.a * k, sy = m.d * k;  // output pixels per texel
            constexpr double kSame = 1e-9;
            if (std::fabs(sx - 1) > kSame || std::fabs(sy - 1) > kSame) {
                const int w = std::max(1, static_cast<int>(std::lround(e->w * sx)));
                const int h = std::max(1, static_cast<int>(std::lround(e->h * sy)));
                e = text.get(str, plan.px, plan.wrap, align, drawIndex, frameMs, w, h);
                if (!e) return;
                tw = w / m.a;
                th = h / m.d;
                stretched = true;
            }
        }
        const Point at = placeText(box, tw, th, field, align);
        const double x0 = at.x, y0 = at.y;
        Rect r{x0, y0, tw, th};
        if (field) r = r.intersection(box);
        if (r.empty()) return;
        if (!field && !showsIn(r, m, c)) return;
        auto uv = [](double v) { return std::clamp(v, 0.0, 1.0); };
        double u0 = uv((r.x - x0) / tw), v0 = uv((r.y - y0) / th);
        double u1 = uv((r.right() - x0) / tw), v1 = uv((r.bottom() - y0) / th);
        if (stretched) {
            copyTexels(*e, u0, v0, u1, v1, m.apply(x0, y0), rgb, alpha);
            return;
        }
        if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0) {
            // Not turned: start on a whole output pixel, so the glyphs are not smeared across two.
            Point o = m.apply(r.x, r.y);
            r.x += (std::round(o.x + offX) - (o.x + offX)) / m.a;
            r.y += (std::round(o.y + offY) - (o.y + offY)) / m.d;
        }
        quad(e->texture, r, u0, v0, u1, v1, m, rgb, alpha);
    }

    // The part (u0,v0)-(u1,v1) of a text's texture, cropped on whole texels, copied texel for
    // texel with the texture's corner at the output point o (placed on a whole pixel).
    void copyTexels(const TextCache::Entry& e, double u0, double v0, double u1, double v1, const Point& o,
                    std::uint32_t rgb, double alpha) {
        SDL_Color col = paint(rgb, alpha);
        if (col.a == 0) return;
        const int x0 = static_cast<int>(std::lround(u0 * e.w)), x1 = static_cast<int>(std::lround(u1 * e.w));
        const int y0 = static_cast<int>(std::lround(v0 * e.h)), y1 = static_cast<int>(std::lround(v1 * e.h));
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
        const SDL_Rect dst{static_cast<int>(std::lround(o.x + offX)) - shiftX + x0,
                           static_cast<int>(std::lround(o.y + offY)) - shiftY + y0, src.w, src.h};
        flush();
        SDL_SetTextureColorMod(e.texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(e.texture, col.a);
        SDL_RenderCopy(sdl, e.texture, &src, &dst);
        SDL_SetTextureColorMod(e.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(e.texture, 255);
        ++stats.drawCallsLastFrame;
    }

    static TextAlign alignOf(const std::string& a) {
        if (a == "center" || a == "centre") return TextAlign::Center;
        if (a == "right") return TextAlign::Right;
        return TextAlign::Left;
    }

    void drawOwn(const Clip& clip, const Matrix& m, double alpha, const SDL_Rect& c) {
        clip.forEachArtLayer([&](const ArtLayer& l) {
            if (!l.image.empty() && !skipping) drawImage(l, m, alpha, c);
            for (const auto& sh : l.shapes) {
                if (skipping) {
                    // Under the cover nothing shows: the drawing starts with the cover itself.
                    if (&clip != coverClip || &sh != coverShape) continue;
                    skipping = false;
                }
                drawShape(sh, m, alpha, c);
            }
            if (skipping) return;
            for (const auto& cap : l.captions)
                drawText(cap.text, cap.box, cap.size, cap.color, TextAlign::Center, false, m, alpha, c);
        });
        if (skipping) return;
        if (clip.isText()) {
            const TextFieldDef& d = clip.textDef();
            drawText(clip.text(), d.box, d.size, d.color, alignOf(d.align), true, m, alpha, c);
        }
        for (const auto& s : clip.lines()) drawLine(s, m, alpha, c);
    }

    // ------------------------------------------------------------ glows

    // The copies of an outer glow: the clip's art in the glow colour, moved around a circle out
    // to the blur distance. Near the edge many copies overlap and the glow is strong; towards the
    // blur distance fewer do and it fades.
    struct Spread {
        double rx = 0, ry = 0, per = 0;
        int rings = 0, dirs = 0;
    };
    bool spreadOf(const Glow& g, Spread* s) const {
        // The blur spreads the art by about half its size each way; the strength pushes the
        // visible edge a little further out.
        s->rx = g.reachX() * scaleX;
        s->ry = g.reachY() * scaleY;
        double reach = std::max(s->rx, s->ry);
        if (reach < 0.5 || !(g.alpha > 0) || !(g.strength > 0)) return false;
        s->rings = std::clamp(static_cast<int>(std::lround(reach / 2)), 1, 3);
        s->dirs = reach > 8 ? 12 : 8;
        s->per = std::clamp(g.alpha * std::min(g.strength, 8.0) / 5, 0.02, 1.0);
        return true;
    }

    void drawCopies(const Clip& clip, const Matrix& parent, double alpha, const SDL_Rect& c, const Glow& g,
                    const Spread& sp, int depth) {
        silhouette = true;
        glowColor = color(g.color, 255);
        for (int ring = sp.rings; ring >= 1; --ring) {
            double f = static_cast<double>(ring) / sp.rings;
            // Outer rings a little fainter, for a softer end.
            glowAlpha = sp.per * (1.0 - 0.4 * (f - 1.0 / sp.rings));
            for (int d = 0; d < sp.dirs; ++d) {
                double t = 2 * M_PI * (d + 0.5 * (ring % 2)) / sp.dirs;
                offX = static_cast<float>(std::cos(t) * sp.rx * f);
                offY = static_cast<float>(std::sin(t) * sp.ry * f);
                drawTree(clip, parent, alpha, c, depth);
            }
        }
        silhouette = false;
        offX = offY = 0;
    }

    // The texture of one outer glow (the index-th filter) of a clip.
    struct GlowCache {
        decltype(std::declval<const Clip&>().weak_from_this()) owner;  // (the clip handles' own weak kind)
        const Clip* clip = nullptr;
        int index = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        GlowKey key;
        bool made = false;
        std::uint64_t lastDraw = 0;
        std::int64_t lastMs = 0;
    };

    GlowCache* glowCacheOf(const Clip& clip, int index) {
        for (auto& e : glows)
            if (e.clip == &clip && e.index == index && !e.owner.expired()) return &e;
        GlowCache* e = nullptr;
        for (auto& old : glows)
            if (old.owner.expired()) e = &old;
        if (!e) {
            glows.emplace_back();
            e = &glows.back();
        }
        e->owner = clip.weak_from_this();
        e->clip = &clip;
        e->index = index;
        e->made = false;
        return e;
    }

    void dropGlows() {
        for (auto& e : glows)
            if (e.texture) SDL_DestroyTexture(e.texture);
        glows.clear();
    }

    void sweepGlows(std::int64_t idleMs) {
        for (std::size_t i = 0; i < glows.size();) {
            GlowCache& e = glows[i];
            if (e.owner.expired() || (e.lastDraw != drawIndex && frameMs - e.lastMs >= idleMs)) {
                if (e.texture) SDL_DestroyTexture(e.texture);
                e = glows.back();
                glows.pop_back();
            } else {
                ++i;
            }
        }
    }

    // Makes the glow's texture: every copy drawn into it once, over the glow colour with nothing
    // covered. Laid over the output it gives what the copies drawn there one by one give.
    bool makeGlow(GlowCache& e, const Clip& clip, const Matrix& parent, double alpha, const Glow& g,
                  const Spread& sp, int depth) {
        const SDL_Rect& area = e.key.area;
        if (!e.texture || e.w != area.w || e.h != area.h) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            e.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
            e.w = area.w;
            e.h = area.h;
            if (!e.texture) return false;
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        flush();
        SDL_Texture* back = SDL_GetRenderTarget(sdl);
        if (SDL_SetRenderTarget(sdl, e.texture) != 0) return false;
        clipSet = false;
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_Color col = color(g.color, 0);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, col.r, col.g, col.b, 0);
        SDL_RenderClear(sdl);
        int sx = shiftX, sy = shiftY;
        shiftX = area.x;
        shiftY = area.y;
        drawCopies(clip, parent, alpha, SDL_Rect{0, 0, area.w, area.h}, g, sp, depth);
        flush();
        shiftX = sx;
        shiftY = sy;
        SDL_SetRenderTarget(sdl, back);
        clipSet = false;
        ++stats.glowRenders;
        return true;
    }

    void drawOuterGlow(const Clip& clip, const Matrix& parent, double alpha, const SDL_Rect& c, const Glow& g,
                       int index, int depth) {
        Spread sp;
        if (!spreadOf(g, &sp)) return;
        Matrix m = parent * clip.localMatrix();
        // Where the copies can reach, on the output.
        Rect b = clip.paintBoundsIn(m);
        if (b.empty()) return;
        auto clampd = [](double v) { return std::clamp(v, -1.0e7, 1.0e7); };
        SDL_Rect reach{static_cast<int>(std::floor(clampd(b.x - sp.rx - 2))),
                       static_cast<int>(std::floor(clampd(b.y - sp.ry - 2))), 0, 0};
        reach.w = static_cast<int>(std::ceil(clampd(b.right() + sp.rx + 2))) - reach.x;
        reach.h = static_cast<int>(std::ceil(clampd(b.bottom() + sp.ry + 2))) - reach.y;
        SDL_Rect out{0, 0, outW, outH}, area, shown;
        SDL_Rect onTarget{c.x + shiftX, c.y + shiftY, c.w, c.h};
        if (!SDL_IntersectRect(&reach, &out, &area) || !SDL_IntersectRect(&area, &onTarget, &shown)) return;
        GlowKey key;
        key.picture = clip.pictureRevision();
        key.m = m;
        key.alpha = alpha;
        key.glow = g;
        key.scaleX = scaleX;
        key.scaleY = scaleY;
        key.area = area;
        GlowCache* e = glowCacheOf(clip, index);
        e->lastDraw = drawIndex;
        e->lastMs = frameMs;
        if (!e->made || !(e->key == key)) {
            e->key = key;
            e->made = makeGlow(*e, clip, parent, alpha, g, sp, depth);
        }
        if (!e->made) {
            // No texture to draw into: the copies go straight to the output.
            drawCopies(clip, parent, alpha, c, g, sp, depth);
            return;
        }
        useClip(c);
        flush();
        SDL_Rect dst{area.x - shiftX, area.y - shiftY, area.w, area.h};
        SDL_RenderCopy(sdl, e->texture, nullptr, &dst);
        ++stats.drawCallsLastFrame;
    }

    // An inner glow: bands of the glow colour along the inside edges of the clip's shapes.
    void innerBands(const Clip& clip, const Matrix& m, double alpha, const SDL_Rect& c, double depthStage, int rings) {
        if (!clip.visible()) return;
        double a = alpha * clip.alpha();
        if (a <= 0) return;
        double toLocal = std::sqrt(std::fabs(scaleX * scaleY)) / std::max(1e-9, std::sqrt(std::fabs(m.det())));
        double depth = depthStage * toLocal;
        clip.forEachArtLayer([&](const ArtLayer& l) {
            for (const auto& sh : l.shapes) {
                if (!sh.filled || !showsIn(shapeBounds(sh), m, c)) continue;
                double radiusPx = std::max(sh.box.w, sh.box.h) / 2 * std::max(axisX(m), axisY(m));
                for (int ring = 1; ring <= rings; ++ring) {
                    double d = depth * ring / rings;
                    mesh.clear();
                    switch (sh.kind) {
                        case ShapeArt::Kind::Rect: tess.bandRect(mesh, sh.box, 0, -d); break;
                        case ShapeArt::Kind::Ellipse: tess.bandEllipse(mesh, sh.box, 0, -d, ellipseSides(radiusPx)); break;
                        case ShapeArt::Kind::Polygon: tess.bandPolygon(mesh, sh.points, 0, -d); break;
                    }
                    emit(m, 0, a);
                }
            }
            if (!l.image.empty() && !l.imageBox.empty()) {
                for (int ring = 1; ring <= rings; ++ring) {
                    mesh.clear();
                    tess.bandRect(mesh, l.imageBox, 0, -depth * ring / rings);
                    emit(m, 0, a);
                }
            }
        });
        for (const auto& ch : clip.children()) innerBands(*ch, m * ch->localMatrix(), a, c, depthStage, rings);
    }

    void drawInnerGlow(const Clip& clip, const Matrix& m, double alpha, const SDL_Rect& c, const Glow& g) {
        double depth = std::max(g.blurX, g.blurY) / 2;
        double reachPx = depth * std::max(scaleX, scaleY);
        if (reachPx < 0.5 || !(g.alpha > 0) || !(g.strength > 0)) return;
        int rings = std::clamp(static_cast<int>(std::lround(reachPx / 2)), 1, 4);
        silhouette = true;
        glowColor = color(g.color, 255);
        glowAlpha = std::clamp(g.alpha * std::min(g.strength, 8.0) / (2.0 * rings), 0.02, 1.0);
        // The clip's own alpha is applied inside innerBands, as in drawTree.
        innerBands(clip, m * clip.localMatrix(), alpha, c, depth, rings);
        silhouette = false;
    }

    // ------------------------------------------------------------ the tree

    // Where a clip drawn under m may paint: its parent's clip, cut by its own clipping
    // rectangle. False when nothing is left.
    bool clipOf(const Clip& clip, const Matrix& m, const SDL_Rect& parentClip, SDL_Rect* c) const {
        *c = parentClip;
        if (!clip.hasClipRect()) return true;
        SDL_Rect own = pixelRect(m.mapRect(clip.clipRect()));
        own.x -= shiftX;
        own.y -= shiftY;
        return SDL_IntersectRect(&parentClip, &own, c);
    }

    void drawTree(const Clip& clip, const Matrix& parent, double parentAlpha, const SDL_Rect& parentClip, int depth) {
        if (!clip.visible()) return;
        // Under the cover: only the way down to the cover itself is walked.
        if (skipping && (depth >= coverDepth || coverPath[depth] != &clip)) return;
        double alpha = parentAlpha * clip.alpha();
        if (toByte(alpha) == 0) return;
        Matrix m = parent * clip.localMatrix();
        SDL_Rect c;
        if (!clipOf(clip, m, parentClip, &c)) return;
        if (!silhouette && !skipping)
            for (std::size_t i = 0; i < clip.filters().size(); ++i)
                if (!clip.filters()[i].inner)
                    drawOuterGlow(clip, parent, parentAlpha, parentClip, clip.filters()[i], static_cast<int>(i), depth);
        useClip(c);
        drawOwn(clip, m, alpha, c);
        for (const auto& ch : clip.children()) drawTree(*ch, m, alpha, c, depth + 1);
        if (!silhouette && !skipping && !clip.filters().empty()) {
            useClip(c);
            for (const Glow& g : clip.filters())
                if (g.inner) drawInnerGlow(clip, parent, parentAlpha, c, g);
        }
    }

    // ------------------------------------------------------------ what covers a region

    // The last opaque filled rectangle, in drawing order, that covers all of the region: nothing
    // drawn before it can show there. Walks the display list as drawTree does.
    void findCover(const Clip& clip, const Matrix& parent, double parentAlpha, const SDL_Rect& parentClip,
                   const SDL_Rect& region, int depth) {
        if (!clip.visible() || depth >= kMaxDepth) return;
        double alpha = parentAlpha * clip.alpha();
        if (toByte(alpha) == 0) return;
        Matrix m = parent * clip.localMatrix();
        SDL_Rect c;
        if (!clipOf(clip, m, parentClip, &c)) return;
        // Whatever this clip draws is cut to c: if c leaves part of the region out, nothing in
        // here covers all of it.
        if (!holds(c, region)) return;
        pathScratch[depth] = &clip;
        if (toByte(alpha) == 255 && keepsAxes(m)) {
            clip.forEachArtLayer([&](const ArtLayer& l) {
                for (const auto& sh : l.shapes) {
                    SDL_FRect f;
                    if (sh.kind != ShapeArt::Kind::Rect || !sh.filled || toByte(alpha * sh.fillAlpha) != 255 ||
                        !boxCorners(sh.box, m, &f) || !holds(filledPixels(f), region))
                        continue;
                    coverClip = &clip;
                    coverShape = &sh;
                    coverDepth = depth + 1;
                    std::copy(pathScratch, pathScratch + coverDepth, coverPath);
                }
            });
        }
        for (const auto& ch : clip.children()) findCover(*ch, m, alpha, c, region, depth + 1);
    }

    // ------------------------------------------------------------ overlays

    void fill(const Rect& r, std::uint32_t rgb, double alpha, const Matrix& m) { fillBox(r, m, rgb, alpha); }

    void caption(std::string_view s, const Rect& box, double size, std::uint32_t rgb, const Matrix& m,
                 const SDL_Rect& c) {
        drawText(s, box, size, rgb, TextAlign::Center, false, m, 1.0, c);
    }

    void drawOverlays(const OverlayState& o, const Matrix& m, const SDL_Rect& c) {
        useClip(c);
        const double W = Stage::kWidth, H = Stage::kHeight;
        if (o.banner) {
            Rect strip{0, H - kBannerHeight, W, kBannerHeight};
            fill(strip, 0x1e2a36, 1.0, m);
            fill({0, strip.y, W, 1}, 0x5d7287, 1.0, m);
            fill({8, strip.y + 14, 30, 22}, 0xf0c040, 1.0, m);
            caption("AD", {8, strip.y + 14, 30, 22}, 13, 0x1e2a36, m, c);
            caption("Advertisement", strip, 18, 0xffffff, m, c);
        }
        auto fullScreen = [&](const char* title, double secondsLeft, std::uint32_t back, std::uint32_t panel) {
            fill({0, 0, W, H}, back, 0.96, m);
            fill({120, 70, W - 240, H - 170}, panel, 1.0, m);
            caption(title, {120, 70, W - 240, H - 170}, 34, 0xffffff, m, c);
            std::string count = countdownText(secondsLeft);
            caption(count, {0, H - 80, W, 50}, 22, 0xffffff, m, c);
        };
        if (o.interstitial) fullScreen("Advertisement", o.interstitialSecondsLeft, 0x0c1014, 0x2d4a66);
        if (o.video) {
            fullScreen("Video advertisement", o.videoSecondsLeft, 0x000000, 0x3a2d54);
            mesh.clear();
            std::vector<Point>& tri = playMark;
            tri.assign({{W / 2 - 18, H / 2 + 40}, {W / 2 + 22, H / 2 + 62}, {W / 2 - 18, H / 2 + 84}});
            tess.fillPolygon(mesh, tri);
            emit(m, 0xffffff, 0.9);
        }
    }

    // ------------------------------------------------------------ the frame

    bool needsDraw(const Stage& stage, const OverlayState& o) const {
        if (dirty || &stage != drawnStage || stage.revision() != drawnRevision || keyOf(o) != drawnOverlay) return true;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        return w != drawnW || h != drawnH;
    }

    // A stage rectangle as the output pixels it touches, with a margin for what rounds outwards
    // (outlines and lines never thinner than a pixel, text placed on whole pixels).
    SDL_Rect outputRect(const Rect& r) const {
        constexpr int kMargin = 2;
        int x0 = static_cast<int>(std::floor(r.x * scaleX)) - kMargin, y0 = static_cast<int>(std::floor(r.y * scaleY)) - kMargin;
        int x1 = static_cast<int>(std::ceil(r.right() * scaleX)) + kMargin;
        int y1 = static_cast<int>(std::ceil(r.bottom() * scaleY)) + kMargin;
        SDL_Rect a{x0, y0, x1 - x0, y1 - y0}, out{0, 0, outW, outH}, in;
        if (!SDL_IntersectRect(&a, &out, &in)) return SDL_Rect{0, 0, 0, 0};
        return in;
    }

    void addRegion(SDL_Rect r) {
        if (r.w <= 0 || r.h <= 0) return;
        // Regions that meet are drawn as one: each is drawn from the background up.
        for (bool merged = true; merged;) {
            merged = false;
            for (int i = 0; i < nRegions; ++i)
                if (SDL_HasIntersection(&regions[i], &r)) {
                    SDL_UnionRect(&regions[i], &r, &r);
                    regions[i] = regions[--nRegions];
                    merged = true;
                    break;
                }
        }
        if (nRegions < kMaxRegions) {
            regions[nRegions++] = r;
        } else {
            SDL_UnionRect(&regions[0], &r, &regions[0]);
        }
    }

    // Which parts of the output to draw. False when none.
    bool planRegions(const Stage& stage, const OverlayState& o, bool full) {
        nRegions = 0;
        const Damage& dmg = stage.damage();
        OverlayKey k = keyOf(o);
        if (full || dmg.all() || k.interstitial != drawnOverlay.interstitial || k.video != drawnOverlay.video ||
            k.interstitialLeft != drawnOverlay.interstitialLeft || k.videoLeft != drawnOverlay.videoLeft) {
            regions[nRegions++] = SDL_Rect{0, 0, outW, outH};
            return true;
        }
        for (int i = 0; i < dmg.size(); ++i) addRegion(outputRect(dmg[i]));
        if (k.banner != drawnOverlay.banner)
            addRegion(outputRect({0, Stage::kHeight - kBannerHeight, Stage::kWidth, kBannerHeight}));
        return nRegions > 0;
    }

    void drawRegion(Stage& stage, const OverlayState& o, const Matrix& stretch, const SDL_Rect& r) {
        coverClip = nullptr;
        coverShape = nullptr;
        coverDepth = 0;
        findCover(stage.root(), stretch, 1.0, r, r, 0);
        useClip(r);
        if (!coverClip) {
            std::uint32_t bg = settings.background;
            flush();
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(bg >> 16), static_cast<Uint8>(bg >> 8), static_cast<Uint8>(bg), 255);
            SDL_RenderFillRect(sdl, &r);
        }
        skipping = coverClip != nullptr;
        drawTree(stage.root(), stretch, 1.0, r, 0);
        skipping = false;
        drawOverlays(o, stretch, r);
        flush();
        stats.pixelsLastFrame += static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h);
    }

    // Outputs that do not keep their picture from one frame to the next (a window's back buffer
    // on a graphics card) are drawn through a texture that does; false when there is none.
    bool frameKept(int w, int h) {
        if (software) return true;
        if (frameTarget && (frameW != w || frameH != h)) {
            SDL_DestroyTexture(frameTarget);
            frameTarget = nullptr;
        }
        if (!frameTarget && SDL_RenderTargetSupported(sdl)) {
            frameTarget = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            frameW = w;
            frameH = h;
            frameFresh = true;
        }
        return frameTarget != nullptr;
    }

    bool draw(Stage& stage, const OverlayState& o, bool force) {
        if (!force && !needsDraw(stage, o)) return false;
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        bool kept = frameKept(w, h);
        // Only what changed since this renderer last drew, if it knows: it drew this stage at
        // this size, nobody else has taken the stage's damage since, and its picture is still there.
        bool full = force || dirty || !kept || frameFresh || &stage != drawnStage || w != drawnW || h != drawnH ||
                    stage.damageEpoch() != drawnEpoch;
        outW = w;
        outH = h;
        scaleX = w / Stage::kWidth;
        scaleY = h / Stage::kHeight;
        bool any = planRegions(stage, o, full);
        if (any) {
            ++drawIndex;
            frameMs = nowMs();
            stats.trianglesLastFrame = 0;
            stats.drawCallsLastFrame = 0;
            stats.pixelsLastFrame = 0;
            silhouette = false;
            offX = offY = 0;
            shiftX = shiftY = 0;
            if (frameTarget) SDL_SetRenderTarget(sdl, frameTarget);
            clipSet = false;
            Matrix stretch{scaleX, 0, 0, scaleY, 0, 0};
            for (int i = 0; i < nRegions; ++i) drawRegion(stage, o, stretch, regions[i]);
            SDL_RenderSetClipRect(sdl, nullptr);
            clipSet = false;
            if (frameTarget) {
                SDL_SetRenderTarget(sdl, nullptr);
                SDL_SetTextureBlendMode(frameTarget, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(sdl, frameTarget, nullptr, nullptr);
            }
            frameFresh = false;
            std::int64_t idle = std::max(0, settings.textIdleMs);
            if (frameMs - lastSweepMs >= std::min(kSweepEveryMs, idle)) {
                lastSweepMs = frameMs;
                text.sweep(drawIndex, frameMs, idle);
                sweepGlows(idle);
            }
            ++stats.framesDrawn;
            stats.textRenders = text.renders();
            stats.textCached = text.size();
        }
        // A forced frame (a screenshot) leaves the damage to the renderer that follows it.
        if (!force) {
            stage.clearDamage();
            drawnEpoch = stage.damageEpoch();
            drawnStage = &stage;
            drawnRevision = stage.revision();
            drawnOverlay = keyOf(o);
            drawnW = w;
            drawnH = h;
            dirty = false;
        }
        return any;
    }

    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxRegions = Damage::kMaxRects + 2;

    SDL_Renderer* sdl;
    RenderSettings settings;
    bool software = false;
    TextCache text;
    ImageCache images;
    Tessellator tess;
    Mesh mesh;
    std::vector<Point> playMark;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    SDL_Texture* batchTex = nullptr;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    SDL_Rect clip{0, 0, 0, 0};
    bool clipSet = false;
    int outW = 0, outH = 0;
    double scaleX = 1, scaleY = 1;

    // While drawing a glow: every piece is drawn in the glow colour, moved by (offX, offY).
    bool silhouette = false;
    SDL_Color glowColor{0, 0, 0, 255};
    double glowAlpha = 1;
    float offX = 0, offY = 0;
    // Where the current target's origin lies on the output (a glow's texture: its corner).
    int shiftX = 0, shiftY = 0;
    std::vector<GlowCache> glows;

    // The regions of this frame, and what covers the one being drawn.
    SDL_Rect regions[kMaxRegions];
    int nRegions = 0;
    const Clip* coverClip = nullptr;
    const ShapeArt* coverShape = nullptr;
    const Clip* coverPath[kMaxDepth] = {};
    const Clip* pathScratch[kMaxDepth] = {};
    int coverDepth = 0;
    bool skipping = false;

    SDL_Texture* frameTarget = nullptr;
    int frameW = 0, frameH = 0;
    bool frameFresh = false;

    const Stage* drawnStage = nullptr;
    std::uint64_t drawnRevision = 0;
    std::uint64_t drawnEpoch = 0;
    OverlayKey drawnOverlay;
    int drawnW = -1, drawnH = -1;
    bool dirty = true;
    std::uint64_t drawIndex = 0;
    std::int64_t frameMs = 0;
    std::int64_t lastSweepMs = 0;
    RenderStats stats;
};

Renderer::Renderer(SDL_Renderer* target, RenderSettings settings)
    : impl_(std::make_unique<Impl>(target, std::move(settings))) {}

Renderer::~Renderer() = default;

bool Renderer::needsDraw(const Stage& stage, const OverlayState& overlays) const {
    return impl_->needsDraw(stage, overlays);
}

bool Renderer::draw(Stage& stage, const OverlayState& overlays, bool force) {
    return impl_->draw(stage, overlays, force);
}

void Renderer::invalidate() { impl_->dirty = true; }

void Renderer::targetsReset() {
    // What was drawn into textures is gone: the frame kept between frames and the glows.
    impl_->dirty = true;
    impl_->frameFresh = true;
    for (auto& e : impl_->glows) e.made = false;
}

void Renderer::releaseTextures() {
    impl_->flush();
    impl_->text.clear();
    impl_->images.clear();
    impl_->dropGlows();
    if (impl_->frameTarget) SDL_DestroyTexture(impl_->frameTarget);
    impl_->frameTarget = nullptr;
    impl_->dirty = true;
}

const RenderStats& Renderer::stats() const { return impl_->stats; }

const std::string& Renderer::fontError() const { return impl_->text.error(); }

}  // namespace plat::sdl
