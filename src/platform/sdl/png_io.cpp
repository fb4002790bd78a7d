// PNG files through libpng's simplified interface: screenshots out, art images in.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sdl/render.h"
#include "platform/sdl/text_cache.h"

namespace plat::sdl {

bool writePng(const Pixels& pixels, const std::string& path, std::string* err) {
    // The count must match exactly: the loop below fills as many pixels as rgb holds, while libpng
    // reads width times height of them.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgb.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height)) {
        if (err) *err = "no pixels to write";
        return false;
    }
    std::vector<unsigned char> bytes(pixels.rgb.size() * 3);
    for (std::size_t i = 0; i < pixels.rgb.size(); ++i) {
        std::uint32_t p = pixels.rgb[i];
        // Splits 0xRRGGBB into bytes in file order, the casts keeping the low 8 bits: 0x1e2a36
        // becomes 0x1e, 0x2a, 0x36.
        bytes[3 * i] = static_cast<unsigned char>(p >> 16);
        bytes[3 * i + 1] = static_cast<unsigned char>(p >> 8);
        bytes[3 * i + 2] = static_cast<unsigned char>(p);
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(pixels.width);
    img.height = static_cast<png_uint_32>(pixels.height);
    img.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&img, path.c_str(), 0, bytes.data(), 0, nullptr)) {
        if (err) *err = "cannot write " + path + ": " + img.message;
        png_image_free(&img);
        return false;
    }
    return true;
}

// Reads in two steps: the first parses the header and fills in the size, the second decodes into a
// buffer of that size. out is touched only after both succeed, so a failure leaves it as it was.
bool readPng(const std::string& path, Pixels* out, std::string* err) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        if (err) *err = "cannot read " + path + ": " + img.message;
        return false;
    }
    // Set after the header is read, since that step stores the file's own format here;
    // PNG_IMAGE_SIZE then counts three bytes a pixel.
    img.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(img));
    // With no background colour given, libpng blends transparent pixels onto what the buffer
    // holds, here zeros, so they darken towards black.
    if (!png_image_finish_read(&img, nullptr, bytes.data(), 0, nullptr)) {
        if (err) *err = "cannot decode " + path + ": " + img.message;
        png_image_free(&img);
        return false;
    }
    out->width = static_cast<int>(img.width);
    out->height = static_cast<int>(img.height);
    out->rgb.resize(static_cast<std::size_t>(img.width) * img.height);
    for (std::size_t i = 0; i < out->rgb.size(); ++i)
        out->rgb[i] = (std::uint32_t(bytes[3 * i]) << 16) | (std::uint32_t(bytes[3 * i + 1]) << 8) | bytes[3 * i + 2];
    return true;
}

// Returns a new surface that the caller must free, or nullptr on any failure, with no message.
SDL_Surface* loadPngSurface(const std::string& path) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return nullptr;
    // RGBA bytes in memory order, which is what SDL calls RGBA32 on every byte order.
    img.format = PNG_FORMAT_RGBA;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(img.width), static_cast<int>(img.height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        png_image_free(&img);
        return nullptr;
    }
    // Decodes straight into the surface. libpng counts the row stride in components, which are
    // single bytes in this format, so SDL's pitch fits unchanged, padding included.
    if (!png_image_finish_read(&img, nullptr, s->pixels, s->pitch, nullptr)) {
        png_image_free(&img);
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace plat::sdl
