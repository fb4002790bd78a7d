// Rendering with no display: SDL's software renderer on a surface in memory. Neither SDL video
// nor any other SDL subsystem is initialised for it.
#include <SDL.h>

#include "platform/sdl/render.h"

namespace plat::sdl {

// Sizes below 1 are raised to 1. When SDL fails, renderer_ stays null, so ok() is false and error_
// says why; what was made up to then is still freed by the destructor.
SoftwareCanvas::SoftwareCanvas(int width, int height, RenderSettings settings)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error_ = std::string("cannot make a surface: ") + SDL_GetError();
        return;
    }
    surface_ = s;
    sdl_ = SDL_CreateSoftwareRenderer(s);
    if (!sdl_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, std::move(settings));
}

// Taken down in the reverse order of making: the SDL renderer draws into the surface, so the
// surface goes last.
SoftwareCanvas::~SoftwareCanvas() {
    renderer_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}

bool SoftwareCanvas::render(Stage& stage, const OverlayState& overlays, bool force) {
    if (!renderer_) return false;
    bool drew = renderer_->draw(stage, overlays, force);
    if (drew) SDL_RenderFlush(sdl_);  // the surface holds the frame only once the queue has run
    return drew;
}

std::uint32_t SoftwareCanvas::pixel(int x, int y) const {
    auto* s = static_cast<SDL_Surface*>(surface_);
    if (!s || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // The pitch counts bytes and may include padding, so the row is found through a byte pointer
    // before it is read as 32-bit pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    // Drops the alpha byte of ARGB8888: 0xff1e2a36 gives 0x1e2a36.
    return row[x] & 0xffffffu;
}

// Without a surface the result is 0 by 0 with no pixels, which writePng refuses, so savePng then
// fails with a message.
void SoftwareCanvas::copyPixels(Pixels* out) const {
    auto* s = static_cast<SDL_Surface*>(surface_);
    out->width = s ? width_ : 0;
    out->height = s ? height_ : 0;
    out->rgb.resize(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->height));
    if (!s) return;
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        std::uint32_t* dst = out->rgb.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) dst[x] = row[x] & 0xffffffu;
    }
}

bool SoftwareCanvas::savePng(const std::string& path, std::string* err) const {
    Pixels p;
    copyPixels(&p);
    return writePng(p, path, err);
}

bool renderToPixels(Stage& stage, const OverlayState& overlays, int width, int height, Pixels* out, std::string* err,
                    const RenderSettings& settings) {
    SoftwareCanvas canvas(width, height, settings);
    if (!canvas.ok()) {
        if (err) *err = canvas.error();
        return false;
    }
    // Forced, because a forced draw leaves the stage's damage uncleared: a window's renderer
    // showing the same stage can still redraw just the changed parts afterwards.
    canvas.render(stage, overlays, true);
    canvas.copyPixels(out);
    return true;
}

// The output has the stage's own size, so the stretch is 1 both ways. When the canvas cannot be
// made, no file is written.
bool renderToPng(Stage& stage, const OverlayState& overlays, const std::string& path, std::string* err,
                 const RenderSettings& settings) {
    SoftwareCanvas canvas(static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight), settings);
    if (!canvas.ok()) {
        if (err) *err = canvas.error();
        return false;
    }
    canvas.render(stage, overlays, true);
    return canvas.savePng(path, err);
}

}  // namespace plat::sdl
