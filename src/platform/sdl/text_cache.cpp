/*
 * Turns text and pictures into textures once and hands them out again on later requests. planText
 * and placeText work out size, wrap and position; TextCache::get looks a text up and, on a miss,
 * has ready resolve the font file, font open it at that size and renderTextSurface make the
 * picture that becomes a texture. Entries and fonts carry their time of last use, by which sweep
 * drops them. ImageCache keeps picture files in the same way, but without ageing.
 */
#include "platform/sdl/text_cache.h"

#include "platform/files.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <chrono>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

extern char** environ;

namespace plat::sdl {

namespace {
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A regular file, found without blocking (a FIFO given as the font must not hang the game).
bool readable(const std::string& path) { return !path.empty() && plat::isRegularFile(path); }

// Asks fc-match (run directly, no shell) for the file of the default sans-serif font. Gives up
// after a second rather than hold the program up.
std::string askFontconfig() {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child; the dup2 onto descriptor 1 makes a copy
    // without that flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char arg0[] = "fc-match", arg1[] = "-f", arg2[] = "%{file}", arg3[] = "sans-serif";
    char* argv[] = {arg0, arg1, arg2, arg3, nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go, or read would never report end of file and the loop would
    // wait out the full second.
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        char buf[512];
        for (;;) {
            // The remaining time is worked out anew each round, so neither signals nor output
            // arriving in drips can stretch the limit.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fds[0], POLLIN, 0};
            int r = poll(&p, 1, static_cast<int>(left.count()));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
            if (out.size() > 4096) break;
        }
        int status = 0;
        // Zero means the child is still running; it is killed and then waited for, so no zombie is
        // left.
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    close(fds[0]);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}
}  // namespace

// The child process is started only when both fixed paths fail. err is written only when nothing
// is found, so an unreadable configured path is otherwise replaced silently.
std::string findFontFile(const std::string& configured, std::string* err) {
    if (readable(configured)) return configured;
    if (readable(kDejaVu)) return kDejaVu;
    std::string fc = askFontconfig();
    if (readable(fc)) return fc;
    if (err) {
        *err = "no font found";
        if (!configured.empty()) *err += " (cannot read " + configured + ")";
        *err += "; install fonts-dejavu-core or set a font path";
    }
    return {};
}

// ---------------------------------------------------------------- text

namespace {
constexpr int kMaxTextPx = 400;  // larger text is drawn from a picture of this size, stretched
constexpr double kGutter = 2;     // a field's text starts this far inside its box
}  // namespace

// unit is the size of one rendered pixel in box coordinates. Size 10 at scale 2 gives px 20 and
// unit 0.5, so a field 104 wide wraps at (104 - 4) / 0.5 = 200 pixels. Size 300 at scale 2 is
// capped from 600 to 400, with unit 0.75. On false, plan is left untouched.
bool planText(double size, double scale, const Rect& box, bool field, TextPlan* plan) {
    if (!(size > 0) || !(scale > 0)) return false;
    int px = static_cast<int>(std::lround(size * scale));
    if (px < 2) return false;
    px = std::min(px, kMaxTextPx);
    plan->px = px;
    plan->unit = size / px;
    plan->wrap = 0;
    // A field never gets 0 here, because renderTextSurface takes 0 as no wrapping.
    if (field) plan->wrap = std::max(1, static_cast<int>((box.w - 2 * kGutter) / plan->unit));
    else if (box.w > 0) plan->wrap = static_cast<int>(box.w / plan->unit);
    return true;
}

// Text outside a field ignores align and is centred both ways, so whatever exceeds the box spills
// over equally on opposite sides.
Point placeText(const Rect& box, double tw, double th, bool field, TextAlign align) {
    if (!field) return {box.cx() - tw / 2, box.cy() - th / 2};
    double x = align == TextAlign::Left     ? box.x + kGutter
               : align == TextAlign::Center ? box.cx() - tw / 2
                                            : box.right() - kGutter - tw;
    return {x, box.y + kGutter};
}

SDL_Surface* renderTextSurface(TTF_Font* font, const std::string& text, int wrapPx, TextAlign align) {
    if (!font || text.empty()) return nullptr;
    // Lines break at the wrap width only where there is a space to break at; one long word
    // stays on its line (the field crops it) rather than being split.
    bool hasSpace = text.find(' ') != std::string::npos;
    // The font handle is shared by the texts of its size and keeps its last alignment, so this is
    // set before each render.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    Uint32 wrap = hasSpace && wrapPx > 0 ? static_cast<Uint32>(wrapPx) : 0;
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrap);
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), configured_(std::move(fontPath)) {}

// Fonts have to be closed before TTF_Quit, and destroying the textures needs the renderer, which
// must outlive this object.
TextCache::~TextCache() {
    clear();
    for (auto& f : fonts_) TTF_CloseFont(f.second.font);
    fonts_.clear();
    if (ttfInit_) TTF_Quit();
}

bool TextCache::ready() {
    if (!resolved_) {
        // Set before the attempt, so a failure is final and the search, which may wait on
        // fc-match, runs at most once.
        resolved_ = true;
        path_ = findFontFile(configured_, &error_);
        if (!path_.empty()) {
            if (TTF_Init() == 0) {
                ttfInit_ = true;
            } else {
                error_ = std::string("font engine failed: ") + TTF_GetError();
                path_.clear();
            }
        }
    }
    return ttfInit_ && !path_.empty();
}

TTF_Font* TextCache::font(int px, std::int64_t nowMs) {
    auto it = fonts_.find(px);
    if (it == fonts_.end()) {
        TTF_Font* f = TTF_OpenFont(path_.c_str(), px);
        if (!f) {
            error_ = "cannot open font " + path_ + ": " + TTF_GetError();
            return nullptr;
        }
        it = fonts_.emplace(px, Font{f, nowMs}).first;
    }
    it->second.lastMs = nowMs;
    return it->second.font;
}

const TextCache::Entry* TextCache::get(std::string_view text, int px, int wrapPx, TextAlign align,
                                       std::uint64_t draw, std::int64_t nowMs, int w, int h) {
    if (text.empty() || px <= 0) return nullptr;
    // Unless both are given, the text keeps its natural size; zeroing the pair lets such requests
    // share one key.
    if (w <= 0 || h <= 0) w = h = 0;
    KeyView kv{text, px, wrapPx, static_cast<int>(align), w, h};
    auto it = entries_.find(kv);
    if (it != entries_.end()) {
        it->second.lastDraw = draw;
        it->second.lastMs = nowMs;
        // Keep the font of this size from being swept while its text shows.
        auto f = fonts_.find(px);
        if (f != fonts_.end()) f->second.lastMs = nowMs;
        return it->second.texture ? &it->second : nullptr;
    }
    if (!ready()) return nullptr;
    TTF_Font* f = font(px, nowMs);
    if (!f) return nullptr;

    std::string s(text);
    Entry e;
    e.lastDraw = draw;
    e.lastMs = nowMs;
    SDL_Surface* surf = renderTextSurface(f, s, wrapPx, align);
    ++renders_;
    // After the check above, w > 0 implies h > 0. SDL_SoftStretchLinear needs both surfaces in the
    // same format; if it fails, surf ends up null and the text is stored as nothing.
    if (surf && w > 0 && (surf->w != w || surf->h != h)) {
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surf->format->format);
        if (to && SDL_SoftStretchLinear(surf, nullptr, to, nullptr) != 0) {
            SDL_FreeSurface(to);
            to = nullptr;
        }
        SDL_FreeSurface(surf);
        surf = to;
    }
    if (surf) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
        e.w = surf->w;
        e.h = surf->h;
        SDL_FreeSurface(surf);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    // A text that cannot be rendered (only spaces, say) is remembered too, as "nothing".
    auto ins = entries_.emplace(Key{std::move(s), px, wrapPx, static_cast<int>(align), w, h}, e).first;
    return ins->second.texture ? &ins->second : nullptr;
}

// Text used in the current draw stays whatever its age. With idleMs 5000, one last used at 1000 in
// an earlier draw goes at 6000. Fonts go by time alone, since finished textures no longer need
// them and font reopens one on demand.
void TextCache::sweep(std::uint64_t draw, std::int64_t nowMs, std::int64_t idleMs) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastDraw != draw && nowMs - it->second.lastMs >= idleMs) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (nowMs - it->second.lastMs >= idleMs) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::clear() {
    for (auto& e : entries_)
        if (e.second.texture) SDL_DestroyTexture(e.second.texture);
    entries_.clear();
}

// ---------------------------------------------------------------- images

const ImageCache::Entry& ImageCache::get(const std::string& path) {
    // The key is the path as given, not the joined one. A failed load is stored too, with a null
    // texture, so a file that appears later is not seen until clear.
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second;
    std::string full = path;
    if (!dir_.empty() && !path.empty() && path[0] != '/') full = dir_ + "/" + path;
    Entry e;
    SDL_Surface* surf = nullptr;
    unsigned char sig[8] = {0};
    if (std::FILE* f = std::fopen(full.c_str(), "rb")) {
        std::size_t n = std::fread(sig, 1, sizeof sig, f);
        std::fclose(f);
        static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // The loader is chosen by content, not by file extension; a file shorter than 8 bytes goes
        // to the BMP loader.
        bool png = n == 8 && std::equal(sig, sig + 8, kPng);
        surf = png ? loadPngSurface(full) : SDL_LoadBMP(full.c_str());
    }
    if (surf) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
        // The size is set even if the texture could not be made, so callers must test texture, not
        // w and h.
        e.w = surf->w;
        e.h = surf->h;
        SDL_FreeSurface(surf);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        }
    }
    return entries_.emplace(path, e).first->second;
}

void ImageCache::clear() {
    for (auto& e : entries_)
        if (e.second.texture) SDL_DestroyTexture(e.second.texture);
    entries_.clear();
}

}  // namespace plat::sdl
