#pragma once
// Fonts and the cache of rendered text for the renderer (internal to this folder).
//
// Text is rendered once in white at the pixel size it is shown at and kept as a texture; the
// renderer tints it with the text's colour when drawing, so a colour change (or a glow) needs no
// new texture. Entries are keyed by the text itself, its pixel size, wrap width and alignment, and
// the size it is stretched to (if any); those not drawn for a while are freed.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/geometry.h"

namespace plat::sdl {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// Where the font comes from: the configured path if it opens, else DejaVu Sans where Debian puts
// it, else the file fc-match names for "sans-serif". Empty when there is none.
std::string findFontFile(const std::string& configured, std::string* err);

// How the renderer draws a text of `size` local units under a placement that enlarges it by
// `scale` (the output's pixels per local unit): the font's pixel size, the local units that a pixel
// of its picture covers, and the width in pixels at which its lines break (a caption's at its box's
// width, a field's at its box's width less a gutter each side; 0: only at newlines). False when
// it is too small to draw.
struct TextPlan {
    int px = 0;
    double unit = 1;
    int wrap = 0;
};
bool planText(double size, double scale, const Rect& box, bool field, TextPlan* plan);
// Where the picture of a text, tw by th local units, goes in its box: its top left corner. A
// caption is centred both ways; a field starts at the top of its box, a gutter in, and is aligned
// within the box less the gutters.
Point placeText(const Rect& box, double tw, double th, bool field, TextAlign align);

// A text in white, as the renderer draws it: lines broken at wrapPx (0: only at newlines) where
// there is a space to break at, aligned within the text's width. Null when it cannot be rendered;
// the caller frees the surface.
SDL_Surface* renderTextSurface(TTF_Font* font, const std::string& text, int wrapPx, TextAlign align);

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastDraw = 0;
        std::int64_t lastMs = 0;
    };

    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text, built on first use. Null when it cannot be drawn (empty text, no
    // font). wrapPx 0: lines break only at newlines. With a size (w, h), the text rendered at px is
    // stretched, smoothly and once, to exactly that many pixels.
    const Entry* get(std::string_view text, int px, int wrapPx, TextAlign align, std::uint64_t draw, std::int64_t nowMs,
                     int w = 0, int h = 0);
    // Frees what has not been drawn for idleMs and was not drawn in this draw.
    void sweep(std::uint64_t draw, std::int64_t nowMs, std::int64_t idleMs);
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::uint64_t renders() const { return renders_; }
    const std::string& error() const { return error_; }

private:
    struct KeyView {
        std::string_view text;
        int px, wrap, align, w, h;
    };
    struct Key {
        std::string text;
        int px, wrap, align, w, h;
    };
    static auto tie(const Key& k) { return std::make_tuple(std::string_view(k.text), k.px, k.wrap, k.align, k.w, k.h); }
    static auto tie(const KeyView& k) { return std::make_tuple(k.text, k.px, k.wrap, k.align, k.w, k.h); }
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const { return tie(a) < tie(b); }
    };
    struct Font {
        TTF_Font* font = nullptr;
        std::int64_t lastMs = 0;
    };

    TTF_Font* font(int px, std::int64_t nowMs);
    bool ready();

    SDL_Renderer* renderer_;
    std::string configured_;
    std::string path_;
    bool resolved_ = false;
    bool ttfInit_ = false;
    std::string error_;
    std::map<int, Font> fonts_;
    std::map<Key, Entry, Less> entries_;
    std::uint64_t renders_ = 0;
};

// Images of the art, loaded once by path (PNG through libpng, anything else as BMP).
class ImageCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: it could not be loaded (not tried again)
        int w = 0, h = 0;
    };
    ImageCache(SDL_Renderer* renderer, std::string dir) : renderer_(renderer), dir_(std::move(dir)) {}
    ~ImageCache() { clear(); }
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    const Entry& get(const std::string& path);
    void clear();

private:
    SDL_Renderer* renderer_;
    std::string dir_;
    std::map<std::string, Entry, std::less<>> entries_;
};

// A PNG file as a 32-bit ARGB surface (the caller frees it), or null.
SDL_Surface* loadPngSurface(const std::string& path);

}  // namespace plat::sdl
