// Text measured as the renderer lays it out for an output of the stage's size: sized and placed by
// the renderer's own plan (planText, placeText), its lines broken by the call that makes the text's
// texture (renderTextSurface).
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/sdl/render.h"
#include "platform/sdl/text_cache.h"

namespace plat::sdl {

// Measures text by rendering it through the renderer's own path and scanning the result for
// covered pixels. Both public calls end in layout(), which plans a pixel size, gets a picture from
// the cache or renders it, then scales its pixel figures back to local units. Fonts and pictures
// are kept until destruction, failures included, so repeated questions cost only a lookup.
struct TextMeasure::Impl {
    std::string configured, path, error;
    bool resolved = false, ttfInit = false;
    std::map<int, TTF_Font*> fonts;

    ~Impl() {
        // Fonts have to be closed while the library is still running, so this comes before
        // TTF_Quit.
        for (auto& f : fonts) TTF_CloseFont(f.second);
        if (ttfInit) TTF_Quit();
    }

    TTF_Font* font(int px) {
        if (!resolved) {
            // Set before the search, so a failed search or start-up is not repeated: later calls
            // return null.
            resolved = true;
            path = findFontFile(configured, &error);
            if (!path.empty()) {
                if (TTF_Init() == 0) ttfInit = true;
                else error = std::string("font engine failed: ") + TTF_GetError();
            }
        }
        if (!ttfInit || path.empty()) return nullptr;
        auto it = fonts.find(px);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        if (!f) error = "cannot open font " + path + ": " + TTF_GetError();
        // A null font is stored too, so a size that fails to open is tried only once.
        return fonts.emplace(px, f).first->second;
    }

    // The texture's size in pixels and the box of its covered pixels (0 by 0: nothing drawn).
    struct Picture {
        int w = 0, h = 0;
        SDL_Rect ink{0, 0, 0, 0};
    };
    std::map<std::tuple<std::string, int, int, int>, Picture> pictures;

    const Picture& picture(const std::string& text, int px, int wrap, TextAlign align) {
        auto key = std::make_tuple(text, px, wrap, static_cast<int>(align));
        auto it = pictures.find(key);
        if (it != pictures.end()) return it->second;
        // If rendering fails, this stays 0 by 0 and is cached like any other result.
        Picture pic;
        if (SDL_Surface* s = renderTextSurface(font(px), text, wrap, align)) {
            pic.w = s->w;
            pic.h = s->h;
            if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
                // The bounds start inside out, so the first covered pixel sets all four; x1 still
                // at -1 means none was found.
                int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
                SDL_LockSurface(argb);
                for (int y = 0; y < argb->h; ++y) {
                    // Rows are stepped by pitch, in bytes, since a row may be padded beyond its
                    // pixels.
                    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                    for (int x = 0; x < argb->w; ++x)
                        if (row[x] >> 24) {
                            x0 = std::min(x0, x);
                            x1 = std::max(x1, x);
                            y0 = std::min(y0, y);
                            y1 = std::max(y1, y);
                        }
                }
                SDL_UnlockSurface(argb);
                // Both ends are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
                if (x1 >= 0) pic.ink = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
                SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(s);
        }
        return pictures.emplace(key, pic).first->second;
    }

    Layout layout(const std::string& text, const Rect& box, double size, double scale, bool field, TextAlign align) {
        TextPlan plan;
        if (text.empty() || !planText(size, scale, box, field, &plan)) return {};
        const Picture& pic = picture(text, plan.px, plan.wrap, align);
        // Text with no covered pixels, such as only spaces, gives the default Layout even though
        // its picture has a size.
        if (pic.w <= 0 || pic.h <= 0 || pic.ink.w <= 0) return {};
        const double k = plan.unit;
        const Point at = placeText(box, pic.w * k, pic.h * k, field, align);
        Layout out;
        out.laid = {at.x, at.y, pic.w * k, pic.h * k};
        // With k 0.5, a corner at x 100 and ink starting at pixel 4, 70 wide, the ink lies at 102
        // and is 35 wide.
        out.ink = {at.x + pic.ink.x * k, at.y + pic.ink.y * k, pic.ink.w * k, pic.ink.h * k};
        return out;
    }
};

TextMeasure::TextMeasure(std::string fontPath) : impl_(std::make_unique<Impl>()) {
    impl_->configured = std::move(fontPath);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TextMeasure::~TextMeasure() = default;

TextMeasure::Layout TextMeasure::caption(const std::string& text, const Rect& box, double size, double scale) {
    return impl_->layout(text, box, size, scale, false, TextAlign::Center);
}

TextMeasure::Layout TextMeasure::field(const std::string& text, const Rect& box, double size, const std::string& align,
                        double scale) {
    // The match is exact and case-sensitive; any other string, even an empty one, means left.
    TextAlign a = align == "center" || align == "centre" ? TextAlign::Center
                  : align == "right"                    ? TextAlign::Right
                                                        : TextAlign::Left;
    return impl_->layout(text, box, size, scale, true, a);
}

// The font is looked up during measuring, so a missing one is not reported before then; a later
// failure replaces the earlier message.
const std::string& TextMeasure::error() const { return impl_->error; }

}  // namespace plat::sdl
