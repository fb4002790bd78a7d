#pragma once
// Drawing the stage: the display list, then the advertisement overlays, stretched from the
// 800x480 stage to whatever size the output has (proportions are not kept).
//
// The same Renderer draws into the window and, through SoftwareCanvas, into an in-memory
// surface with no display at all (screenshots, tests, the benchmark). This header does not
// include SDL; only the .cpp files of this folder do.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/overlay.h"
#include "platform/stage.h"

struct SDL_Renderer;

namespace plat::sdl {

// What the advertisement services are showing, as the window asks its host every frame.
using plat::OverlayState;

// Height of the banner strip, in stage units, and whether a stage point lies on it.
constexpr double kBannerHeight = 50;
bool inBanner(const OverlayState& o, double stageX, double stageY);
// Whether an overlay covers the whole window and takes every pointer event.
inline bool overlayTakesInput(const OverlayState& o) { return o.interstitial || o.video; }
// The countdown caption of a full-window advertisement ("Ad closes in 3").
std::string countdownText(double secondsLeft);

struct RenderSettings {
    std::string fontPath;         // a TrueType font; empty: DejaVu Sans, else what fc-match names
    std::string assetDir;         // where image paths of the art are relative to
    std::uint32_t background = 0xffffff;  // 0xRRGGBB behind everything
    int textIdleMs = 5000;        // a text texture not drawn for this long is freed
};

struct RenderStats {
    std::uint64_t framesDrawn = 0;    // draws that did paint (not the skipped ones)
    std::uint64_t textRenders = 0;    // text textures built (a cache miss each)
    std::size_t textCached = 0;       // text textures held now
    std::size_t trianglesLastFrame = 0;
    std::size_t drawCallsLastFrame = 0;
    std::size_t pixelsLastFrame = 0;  // output pixels redrawn by the last frame that painted
    std::uint64_t glowRenders = 0;    // glow textures made (once per change of the glowing clip)
};

class Renderer {
public:
    // Draws through an SDL renderer that the caller owns and keeps alive longer than this.
    explicit Renderer(SDL_Renderer* target, RenderSettings settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Whether the next draw would paint anything: the stage or the overlays changed, the
    // output was resized, or invalidate() was called.
    bool needsDraw(const Stage& stage, const OverlayState& overlays) const;
    // Paints what changed of the stage and the overlays since the last draw (the stage's damage,
    // which it then clears), or all of it when that is not known. Force paints all of it and
    // leaves the damage alone (a screenshot on a canvas of its own). Returns whether it painted;
    // the caller presents the frame only then.
    bool draw(Stage& stage, const OverlayState& overlays, bool force = false);
    // The next draw paints all of the output even if nothing changed (the window was exposed, say).
    void invalidate();
    // The textures drawn into lost their pictures (SDL reset its render targets): all of it is
    // drawn again, glows included.
    void targetsReset();
    // Frees every texture (the renderer lost them, or is about to go).
    void releaseTextures();

    const RenderStats& stats() const;
    // Why text cannot be drawn (no usable font), or "" when all is well.
    const std::string& fontError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Pixels read back from a software rendering: 0xRRGGBB, row by row.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

bool writePng(const Pixels& pixels, const std::string& path, std::string* err);
// Reads a PNG into 0xRRGGBB pixels (alpha dropped); used for checking what was written.
bool readPng(const std::string& path, Pixels* out, std::string* err);

// Where the renderer puts a text, measured with its own font and line breaking, for an output of
// the stage's own size (a stage unit a pixel): what a player sees in an 800x480 window. Needs no
// display and no SDL video.
class TextMeasure {
public:
    explicit TextMeasure(std::string fontPath = {});
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Where a text lies, in the coordinates of its box, before any cropping: `laid` is the text's
    // picture as the renderer places it (a caption's centred in its box both ways, its lines
    // broken at the box's width; a field's from the top of its box two units in, aligned within
    // the box less those two units each side, lines broken there), `ink` the part of it that its
    // glyphs cover. Both empty when nothing would be drawn (an empty text, a size too small, no
    // font). `scale` is how much the clip's placement enlarges the text (the renderer picks the
    // font's pixel size by it).
    struct Layout {
        Rect laid, ink;
    };
    Layout caption(const std::string& text, const Rect& box, double size, double scale = 1);
    Layout field(const std::string& text, const Rect& box, double size, const std::string& align, double scale = 1);
    // Why nothing can be measured (no usable font), or "" when all is well.
    const std::string& error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A software renderer on an in-memory surface: needs no display and no SDL video.
class SoftwareCanvas {
public:
    explicit SoftwareCanvas(int width = 800, int height = 480, RenderSettings settings = {});
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Renders the stage (only when something changed, unless force). Returns whether it painted.
    bool render(Stage& stage, const OverlayState& overlays = {}, bool force = true);
    std::uint32_t pixel(int x, int y) const;  // 0xRRGGBB; 0 outside
    void copyPixels(Pixels* out) const;
    bool savePng(const std::string& path, std::string* err) const;
    Renderer& renderer() { return *renderer_; }

private:
    int width_, height_;
    void* surface_ = nullptr;  // SDL_Surface
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

// One frame of the stage into a PNG file, 800x480, with no display needed.
bool renderToPng(Stage& stage, const OverlayState& overlays, const std::string& path, std::string* err,
                 const RenderSettings& settings = {});
// One frame at any output size, read back as pixels.
bool renderToPixels(Stage& stage, const OverlayState& overlays, int width, int height, Pixels* out,
                    std::string* err, const RenderSettings& settings = {});

}  // namespace plat::sdl
