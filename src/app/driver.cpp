/*
 * Plays a text script against the game on a headless platform and reports the first line that
 * fails. The script and its includes are first parsed into a tree of steps; then the platform and
 * the game are created, and the tree is run depth first, one command at a time. Commands put the
 * pointer on clips, advance the clock, switch simulated services or compare the game's state with
 * what the line expects. Each helper reports trouble through a Failure, whose code becomes the
 * exit code.
 */
#include "app/driver.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <ostream>
#include <sstream>
#include <vector>

#include "assets/loader.h"
#include "assets/start.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace escape {

namespace {

// Code 0 means no failure, 1 that the game was not in the state the line needs, and 2 that the
// script or its setup is wrong.
struct Failure {
    int code;
    std::string message;
};

// Splits a line into words; a word in double quotes may hold spaces ("\"" and "\\" escape).
std::vector<std::string> words(const std::string& line, bool& ok) {
    std::vector<std::string> out;
    ok = true;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // A # starts a comment only where a word would begin; inside a word, as in a#b, it is an
        // ordinary character.
        if (i >= line.size() || line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    // The character after a backslash is taken as it is, so an escaped quote does
                    // not close the word.
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) ok = false;
            // The opening quote stays on the stored word, so "5" and 5 remain distinct; unquote
            // removes it where only the text matters.
            out.push_back("\"" + w);  // marks a quoted word
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
            out.push_back(w);
        }
    }
    return out;
}

bool quoted(const std::string& w) { return !w.empty() && w[0] == '"'; }
std::string unquote(const std::string& w) { return quoted(w) ? w.substr(1) : w; }

// The whole word must be a number: 12ms is refused because strtod stops at the m, and inf and nan
// are refused by the isfinite test. A quoted word fails as well, because of its leading quote.
bool toNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

// An included script is read like the main one: a regular file, of bounded size.
bool readScript(const std::string& path, std::string& text) {
    // Going through readRegularFile with a size limit keeps an include from reading a device or a
    // huge file into memory.
    plat::FileRead r = plat::readRegularFile(path, plat::kMaxScriptBytes);
    if (!r.ok()) return false;
    text = std::move(r.text);
    return true;
}

// The most virtual time one `wait`, `frames` or `settle` may advance: a day. Longer is a mistyped
// line, and would hold the run up for minutes of real time.
constexpr double kMaxAdvanceMs = 24.0 * 60 * 60 * 1000;
// The same day counted in frames: milliseconds to seconds, times the clock's frame rate.
constexpr double kMaxAdvanceFrames = kMaxAdvanceMs / 1000 * plat::Clock::kFps;

// Ten digits let the limits print in full: the day's limit shows as 86400000, where the stream's
// default of six digits would give 8.64e+07.
std::string fmt(double v) {
    std::ostringstream o;
    o << std::setprecision(10) << v;
    return o.str();
}

// Holds one run of one script: parse fills the steps, exec walks them, and command carries out
// each line on platform_ and game_.
class Runner {
public:
    Runner(const DriverOptions& opt, const GameFactory& makeGame, std::ostream& out)
        : opt_(opt), makeGame_(makeGame), out_(out) {}

    int run(const std::string& text, const std::string& name) {
        // The whole script, its included files and its blocks are read before the game starts,
        // so that a script error stops it before anything runs.
        files_.assign(1, {name, identity(name)});
        // Entry 0 is the main script. It is on the chain from the start, so an include that leads
        // back to it is caught as a cycle.
        chain_.assign(1, 0);
        std::vector<Step> steps;
        Failure bad{0, ""};
        // The game does not exist yet at this point, which is why fail checks game_ before
        // stopping it.
        if (!parse(text, 0, steps, bad)) return fail(files_[errFile_].name, errLine_, bad);

        plat::Platform::Options po;
        po.headless = true;
        po.saveDir = opt_.saveDir;
        po.settingsFile = opt_.settingsFile;
        po.assetsDir = opt_.assetsDir;
        po.extraAssetsDirs = opt_.extraAssetsDirs;
        std::string err;
        platform_ = assets::createPlatform(po, &err);
        if (!platform_) {
            out_ << name << ": " << err << "\n";
            return 2;
        }
        // Warnings go to the error stream and do not end the run.
        printWarnings(*platform_);
        game_ = makeGame_();
        // Checked before start, so a game whose clips are missing never runs, and there is nothing
        // to stop on this way out.
        if (std::string missing = missingClipsMessage(*platform_, *game_); !missing.empty()) {
            out_ << name << ": " << missing << "\n";
            return 2;
        }
        game_->start(*platform_);

        // A nonzero code comes from fail, which has already stopped the game, so stop is called
        // here only for a run that passed or quit by itself.
        if (int code = exec(steps)) return code;
        game_->stop();
        return 0;
    }

private:
    // One line of a script: a command, or a block holding the lines it runs (a `repeat N` … `end`,
    // or an included file, run once).
    struct Step {
        int file = 0;  // index into files_
        int line = 0;
        std::vector<std::string> words;  // the command; empty for a block
        // Stays 1 for an included file; a `repeat 0` block is parsed and checked like the others
        // but never run.
        long long times = 1;
        std::vector<Step> body;
    };
    struct File {
        std::string name;  // as the driver names it in its messages
        std::string key;   // the file itself, however it was reached
    };

    static std::string identity(const std::string& path) {
        std::error_code ec;
        // Resolves links and dot segments, so two spellings of one file give the same key. If the
        // file system reports an error, the path is only tidied as text.
        std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
        return ec ? std::filesystem::path(path).lexically_normal().string() : p.string();
    }

    // Reads the lines of one file into `out`, each `repeat` with its block up to the matching `end`
    // and each `include` with the lines of its file. False, with errFile_ and errLine_ naming the
    // line, at the first script error.
    bool parse(const std::string& text, int file, std::vector<Step>& out, Failure& f) {
        std::istringstream in(text);
        std::string line;
        int lineNo = 0;
        // Local to this call, so a `repeat` must be closed in the file that opened it.
        std::vector<Step> open;  // the blocks open at this line, innermost last
        // Looked up afresh at each call, because the place for the next step changes whenever a
        // block opens or closes.
        auto body = [&]() -> std::vector<Step>& { return open.empty() ? out : open.back().body; };
        while (std::getline(in, line)) {
            ++lineNo;
            // Set for each line, so after an include returns, the next line is again reported
            // under its own file. A failure inside the include leaves the inner file and line in
            // place.
            errFile_ = file;
            errLine_ = lineNo;
            bool ok = true;
            std::vector<std::string> w = words(line, ok);
            if (!ok) {
                f = {2, "unclosed quote"};
                return false;
            }
            // Blank and comment lines make no step, so a step without words can only be a block.
            if (w.empty()) continue;
            Step s;
            s.file = file;
            s.line = lineNo;
            if (w[0] == "repeat") {
                double n = 0;
                if (!needArgs(w, 2, f) || !number(w[1], n, f)) return false;
                // Zero is allowed. With number's limit of a billion, the count fits the cast
                // below.
                if (n < 0 || n != std::floor(n)) {
                    f = {2, "repeat takes a whole number"};
                    return false;
                }
                s.times = static_cast<long long>(n);
                open.push_back(std::move(s));
            } else if (w[0] == "end") {
                if (!needArgs(w, 1, f)) return false;
                if (open.empty()) {
                    f = {2, "'end' without a 'repeat'"};
                    return false;
                }
                Step block = std::move(open.back());
                // The block is taken off before body() is called, so it lands in the block around
                // it. For an inner `repeat 3` inside `repeat 2`, the first `end` puts the inner
                // block into the outer one, and the second puts the outer one into `out`.
                open.pop_back();
                body().push_back(std::move(block));
            } else if (w[0] == "include") {
                if (!needArgs(w, 2, f) || !include(unquote(w[1]), s, f)) return false;
                body().push_back(std::move(s));
            } else {
                s.words = std::move(w);
                body().push_back(std::move(s));
            }
        }
        if (!open.empty()) {
            // The last line read may belong to an included file or be far below, so the error is
            // pointed back at the innermost open `repeat`.
            errFile_ = file;
            errLine_ = open.back().line;
            f = {2, "'repeat' without an 'end'"};
            return false;
        }
        return true;
    }

    // Reads the file an `include` names, relative to the including script, into the step's body.
    bool include(const std::string& path, Step& s, Failure& f) {
        // Relative to the script holding the `include`, not to the working directory; an absolute
        // path replaces the directory.
        std::string name = (std::filesystem::path(files_[s.file].name).parent_path() / path).lexically_normal().string();
        std::string key = identity(name);
        // Only files still being read count. One script may be included several times in a row,
        // but a file that includes itself, directly or through others, would never end.
        for (int i : chain_) {
            if (files_[i].key != key) continue;
            std::string cycle;
            for (int j : chain_) cycle += files_[j].name + " -> ";
            f = {2, "include cycle: " + cycle + name};
            return false;
        }
        std::string text;
        if (!readScript(name, text)) {
            f = {2, "cannot read the included script " + name};
            return false;
        }
        int file = static_cast<int>(files_.size());
        // Steps refer to files by index, which stays right when this vector grows and moves its
        // entries. A file included twice gets two entries.
        files_.push_back({name, key});
        chain_.push_back(file);
        bool ok = parse(text, file, s.body, f);
        // Taken off on failure as well, so the chain matches the nesting of the parse calls.
        chain_.pop_back();
        return ok;
    }

    // Runs the steps in order: 0 when every line passed or the game quit by itself, else the exit
    // code of the first failure.
    int exec(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.words.empty()) {
                // quit_ is tested before each round, so a quit inside a nested block also ends the
                // loops around it.
                for (long long i = 0; i < s.times && !quit_; ++i)
                    if (int code = exec(s.body)) return code;
            } else {
                Failure f{0, ""};
                if (opt_.observer) opt_.observer->lineStarts(files_[s.file].name, s.line, s.words);
                command(s.words, f);
                // Called even when the command failed, so each lineStarts has its lineEnds.
                if (opt_.observer) opt_.observer->lineEnds();
                if (f.code != 0) return fail(files_[s.file].name, s.line, f);
                // The game quit by itself; nothing after this line can run.
                quit_ = platform_->app.quitRequested();
            }
            if (quit_) break;
        }
        return 0;
    }

    // Prints file:line: message, stops the game if there is one and returns the failure's code.
    int fail(const std::string& name, int lineNo, const Failure& f) {
        out_ << name << ":" << lineNo << ": " << f.message << "\n";
        if (game_) game_->stop();
        return f.code;
    }

    // Clip paths in a script start from the stage root's first child. Null while the root has no
    // children, so resolve finds nothing then.
    plat::Clip* mainClip() {
        plat::Clip& root = platform_->stage.root();
        return root.numChildren() > 0 ? root.childAt(0).get() : nullptr;
    }

    plat::ClipRef resolve(const std::string& path) {
        plat::Clip* m = mainClip();
        if (!m) return nullptr;
        return m->find(path);
    }

    // Both switches on the main clip must be on, and without a main clip input counts as off.
    bool inputOn() {
        plat::Clip* m = mainClip();
        return m && m->mouseEnabled() && m->mouseChildren();
    }

    // A clip the pointer can be put on: present and visible.
    bool target(const std::string& path, plat::Point& at, Failure& f) {
        plat::ClipRef c = resolve(path);
        if (!c) {
            // A path that leads nowhere is a script error, code 2. A clip that exists but is
            // hidden or has no area is a failed expectation, code 1.
            f = {2, "unknown clip path " + path};
            return false;
        }
        if (!c->visibleOnStage()) {
            f = {1, "expected " + path + " visible, found hidden"};
            return false;
        }
        plat::Rect b = c->stageBounds();
        if (b.empty()) {
            f = {1, "expected " + path + " to have visible bounds, found none"};
            return false;
        }
        // The pointer goes to the middle of the clip's bounds on the stage.
        at = {b.cx(), b.cy()};
        return true;
    }

    // `n` counts the command word too, so the message gives one less: a bare `tap` is told that it
    // takes 1 argument.
    bool needArgs(const std::vector<std::string>& w, std::size_t n, Failure& f) {
        if (w.size() != n) {
            f = {2, "'" + w[0] + "' takes " + std::to_string(n - 1) + " argument(s)"};
            return false;
        }
        return true;
    }

    bool number(const std::string& s, double& v, Failure& f) {
        // Times, frame counts and ids are far below a billion; anything larger is a mistyped line.
        if (!toNumber(s, v) || std::fabs(v) > 1e9) {
            f = {2, "not a number in range: " + s};
            return false;
        }
        return true;
    }

    // Checks are chained with &&, so the first one to fail fills `f` and the action after it is
    // skipped.
    void command(const std::vector<std::string>& w, Failure& f) {
        const std::string& cmd = w[0];
        plat::Clock& clock = platform_->clock;
        plat::Stage& stage = platform_->stage;
        double a = 0, b = 0;
        plat::Point p;
        if (cmd == "wait") {
            if (needArgs(w, 2, f) && number(w[1], a, f)) {
                if (a < 0 || a > kMaxAdvanceMs) f = {2, "wait takes a time from 0 to " + fmt(kMaxAdvanceMs) + " ms (a day)"};
                else clock.advanceMs(a);
            }
        } else if (cmd == "frames") {
            if (needArgs(w, 2, f) && number(w[1], a, f)) {
                if (a < 0 || a != std::floor(a) || a > kMaxAdvanceFrames)
                    f = {2, "frames takes a whole number from 0 to " + fmt(kMaxAdvanceFrames) + " (a day)"};
                else clock.advanceFrames(static_cast<int>(a));
            }
        } else if (cmd == "settle") {
            // Ten seconds of virtual time unless the line gives its own limit.
            double limit = 10000;
            if (w.size() > 2) f = {2, "'settle' takes at most 1 argument"};
            else if (w.size() == 2 && !number(w[1], limit, f)) return;
            else if (limit < 0 || limit > kMaxAdvanceMs) f = {2, "settle takes a time from 0 to " + fmt(kMaxAdvanceMs) + " ms (a day)"};
            else settle(limit, f);
        } else if (cmd == "tap") {
            if (needArgs(w, 2, f) && target(w[1], p, f)) {
                // Press and release follow each other with no frame between them.
                stage.pointerDown(p.x, p.y);
                stage.pointerUp(p.x, p.y);
            }
        } else if (cmd == "press") {
            if (needArgs(w, 2, f) && target(w[1], p, f)) stage.pointerDown(p.x, p.y);
        } else if (cmd == "moveto") {
            if (needArgs(w, 2, f) && target(w[1], p, f)) stage.pointerMove(p.x, p.y);
        } else if (cmd == "release") {
            // Lets go wherever the last press or move left the pointer, so `press`, `moveto` and
            // `release` together make a drag by hand.
            if (needArgs(w, 1, f)) stage.pointerUp(stage.mouseX(), stage.mouseY());
        } else if (cmd == "tapat" || cmd == "pressat" || cmd == "moveat") {
            if (needArgs(w, 3, f) && number(w[1], a, f) && number(w[2], b, f)) {
                if (cmd == "tapat") {
                    stage.pointerDown(a, b);
                    stage.pointerUp(a, b);
                } else if (cmd == "pressat") {
                    stage.pointerDown(a, b);
                } else {
                    stage.pointerMove(a, b);
                }
            }
        } else if (cmd == "drag") {
            plat::Point to;
            if (needArgs(w, 3, f) && target(w[1], p, f)) {
                // Before the press, the target only has to exist; it may still be hidden, because
                // its visibility is tested after the press.
                plat::ClipRef t = resolve(w[2]);
                if (!t) {
                    f = {2, "unknown clip path " + w[2]};
                    return;
                }
                stage.pointerDown(p.x, p.y);
                // The target is measured after the press: the press may open or move things.
                if (!target(w[2], to, f)) return;
                stage.pointerMove(to.x, to.y);
                // Fifteen frames with the pointer held over the target let frame-driven code see
                // the drag before the release, and one more frame follows it.
                clock.advanceFrames(15);
                stage.pointerUp(stage.mouseX(), stage.mouseY());
                clock.advanceFrames(1);
            }
        } else if (cmd == "expect") {
            expect(w, f);
        } else if (cmd == "app") {
            if (!needArgs(w, 2, f)) return;
            if (w[1] == "deactivate") {
                platform_->app.fireDeactivate();
            } else if (w[1] == "activate") {
                platform_->app.fireActivate();
                platform_->app.fireStageActivate();
            } else if (w[1] == "restart") {
                restart();
            } else {
                f = {2, "unknown app command " + w[1]};
            }
        } else if (cmd == "network") {
            if (!needArgs(w, 2, f)) return;
            if (w[1] == "off") platform_->simNetwork()->setAllDown();
            else if (w[1] == "on") platform_->simNetwork()->bringOneUp();
            else f = {2, "network takes on or off"};
        } else if (cmd == "ads") {
            ads(w, f);
        } else if (cmd == "screenshot") {
            if (!needArgs(w, 2, f)) return;
            std::string err;
            if (!opt_.screenshot) f = {2, "screenshots are not available in this build"};
            else if (!opt_.screenshot(stage, platform_->overlays(), unquote(w[1]), &err))
                f = {2, "screenshot failed: " + err};
        } else if (cmd == "dump") {
            if (w.size() > 2) {
                f = {2, "'dump' takes at most 1 argument"};
                return;
            }
            // Without a path, the dump starts at the main clip.
            plat::ClipRef c = w.size() == 2 ? resolve(w[1]) : (mainClip() ? mainClip()->ref() : nullptr);
            if (!c) {
                f = {2, "unknown clip path " + (w.size() == 2 ? w[1] : std::string("."))};
                return;
            }
            dump(*c, 0);
        } else {
            f = {2, "unknown command " + cmd};
        }
    }

    // Settled means four things at once: input on, no tween active, no one-shot delay pending and
    // no script waiting for the next frame. Time advances frame by frame until that holds or the
    // limit is reached.
    void settle(double limitMs, Failure& f) {
        plat::Clock& clock = platform_->clock;
        // The clock counts in microseconds, so 10000 ms becomes 10000000.
        plat::Micros end = clock.now() + static_cast<plat::Micros>(limitMs * 1000);
        for (;;) {
            if (inputOn() && platform_->stage.tweens().active() == 0 && clock.pendingOneShots() == 0 &&
                !platform_->stage.scriptsPending())
                return;
            // Tested after the settled check, so a game that settles on the very last frame
            // passes, and `settle 0` checks once without moving the clock.
            if (clock.now() >= end) {
                std::string what = !inputOn() ? "input off"
                                   : platform_->stage.tweens().active() ? "a tween running"
                                   : clock.pendingOneShots()            ? "a delay pending"
                                                                         : "a next-frame script pending";
                f = {1, "expected the game to settle within " + fmt(limitMs) + " ms, found " + what};
                return;
            }
            clock.advanceFrames(1);
        }
    }

    // `inventory`, `step` and `input` are recognised before clip paths, so a path spelled exactly
    // like one of them cannot be tested here.
    void expect(const std::vector<std::string>& w, Failure& f) {
        if (w.size() < 2) {
            f = {2, "expect what?"};
            return;
        }
        if (w[1] == "inventory") {
            std::vector<int> want;
            // The ids are compared in order as well as in number. With no ids, the line expects an
            // empty inventory.
            for (std::size_t i = 2; i < w.size(); ++i) {
                double v;
                if (!number(w[i], v, f)) return;
                want.push_back(static_cast<int>(v));
            }
            std::vector<int> have;
            bool loaded = game_->inventory(have);
            // Having no level loaded is reported in its own words, so that it is not mistaken for
            // an empty inventory.
            if (!loaded && !want.empty()) {
                f = {1, "expected inventory " + list(want) + ", found no level loaded"};
            } else if (have != want) {
                f = {1, "expected inventory " + list(want) + ", found " + list(have)};
            }
            return;
        }
        if (w[1] == "step") {
            double n;
            if (!needArgs(w, 4, f) || !number(w[2], n, f)) return;
            if (w[3] != "set" && w[3] != "unset") {
                f = {2, "expect step N set|unset"};
                return;
            }
            // An empty result means the game knows no such step, and that fails for `unset` as
            // well as for `set`.
            std::optional<bool> s = game_->step(static_cast<int>(n));
            if (!s) {
                f = {1, "expected step " + w[2] + " " + w[3] + ", found no such step"};
            } else if (*s != (w[3] == "set")) {
                f = {1, "expected step " + w[2] + " " + w[3] + ", found " + (*s ? "set" : "unset")};
            }
            return;
        }
        if (w[1] == "input") {
            if (!needArgs(w, 3, f)) return;
            if (w[2] != "on" && w[2] != "off") {
                f = {2, "expect input on|off"};
                return;
            }
            bool want = w[2] == "on";
            if (inputOn() != want) f = {1, std::string("expected input ") + w[2] + ", found " + (want ? "off" : "on")};
            return;
        }
        if (w.size() < 3) {
            f = {2, "expect PATH what?"};
            return;
        }
        const std::string& path = w[1];
        const std::string& what = w[2];
        // The line's own shape is checked before the clip is looked at: a malformed line is a
        // script error wherever its clip stands.
        const bool oneWord = what == "absent" || what == "visible" || what == "hidden" || what == "armed" ||
                             what == "unarmed";
        const bool withValue = what == "frame" || what == "label" || what == "text";
        if (!oneWord && !withValue) {
            f = {2, "unknown expectation " + what};
            return;
        }
        if (!needArgs(w, oneWord ? 3 : 4, f)) return;
        double n = 0;
        if (what == "frame" && !number(w[3], n, f)) return;
        if (what == "text" && !quoted(w[3])) {
            f = {2, "expect PATH text \"T\" needs the text in double quotes"};
            return;
        }
        plat::ClipRef c = resolve(path);
        // Unlike in `tap`, an unknown path is no script error here: it counts as absent, just like
        // a clip that is not on the stage.
        bool present = c && c->onStage();
        auto found = [&]() -> std::string {
            if (!present) return "absent";
            return c->visibleOnStage() ? "visible" : "hidden";
        };
        if (what == "absent" || what == "visible" || what == "hidden") {
            // The three states exclude each other, so `hidden` fails for an absent clip.
            if (found() != what) f = {1, "expected " + path + " " + what + ", found " + found()};
            return;
        }
        // The remaining checks read the clip itself, so from here on it must be on the stage.
        if (!present) {
            f = {1, "expected " + path + " " + what + ", found it absent"};
            return;
        }
        if (what == "frame") {
            if (c->currentFrame() != static_cast<int>(n))
                f = {1, "expected " + path + " frame " + w[3] + ", found frame " + std::to_string(c->currentFrame())};
        } else if (what == "label") {
            std::string want = unquote(w[3]);
            if (c->currentLabel() != want)
                f = {1, "expected " + path + " label " + want + ", found label " +
                            (c->currentLabel().empty() ? std::string("(none)") : c->currentLabel())};
        } else if (what == "armed" || what == "unarmed") {
            if (c->armed() != (what == "armed"))
                f = {1, "expected " + path + " " + what + ", found " + (c->armed() ? "armed" : "unarmed")};
        } else if (what == "text") {
            std::string want = unquote(w[3]);
            // A clip that is no text field fails with its own message, even when the expected text
            // is empty.
            if (!c->isText()) f = {1, "expected " + path + " text \"" + want + "\", found no text field"};
            else if (c->text() != want)
                f = {1, "expected " + path + " text \"" + want + "\", found \"" + c->text() + "\""};
        }
    }

    // Sets how the simulated ad services answer later requests. A wrong word is a script error and
    // changes no mode.
    void ads(const std::vector<std::string>& w, Failure& f) {
        if (!needArgs(w, 3, f)) return;
        plat::Services& s = *platform_->services;
        if (w[1] == "video") {
            if (w[2] == "fill") s.setVideoMode(plat::VideoMode::Fill);
            else if (w[2] == "nofill") s.setVideoMode(plat::VideoMode::NoFill);
            else if (w[2] == "unsupported") s.setVideoMode(plat::VideoMode::Unsupported);
            else f = {2, "ads video fill|nofill|unsupported"};
        } else if (w[1] == "interstitial") {
            if (w[2] == "ready") s.setInterstitialMode(plat::InterstitialMode::Ready);
            else if (w[2] == "fail") s.setInterstitialMode(plat::InterstitialMode::Fail);
            else f = {2, "ads interstitial ready|fail"};
        } else {
            f = {2, "ads video|interstitial ..."};
        }
    }

    // Starts a fresh game on the restarted platform. The new game comes from the same factory as
    // the first, so nothing held in the old game object carries over.
    void restart() {
        // The process is killed: nothing is saved, every piece of memory is gone.
        game_->stop();
        platform_->restart();
        game_ = makeGame_();
        game_->start(*platform_);
    }

    static std::string list(const std::vector<int>& v) {
        if (v.empty()) return "(empty)";
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + std::to_string(v[i]);
        return s;
    }

    // Prints the clip and then its children, parents first and two spaces deeper per level, with
    // hidden clips included.
    void dump(const plat::Clip& c, int depth) {
        plat::Rect b = c.stageBounds();
        out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (c.name().empty() ? "(unnamed)" : c.name())
             << " [" << (c.isText() ? "text" : c.symbolName()) << "] frame " << c.currentFrame();
        if (!c.currentLabel().empty()) out_ << " label " << c.currentLabel();
        out_ << (c.visible() ? " visible" : " hidden");
        if (c.armed()) out_ << " armed";
        if (c.isText()) out_ << " \"" << c.text() << "\"";
        out_ << " bounds " << fmt(b.x) << "," << fmt(b.y) << " " << fmt(b.w) << "x" << fmt(b.h) << "\n";
        for (const auto& k : c.children()) dump(*k, depth + 1);
    }

    // The options, the factory and the stream are references, so the caller must keep them alive
    // for the whole run.
    const DriverOptions& opt_;
    const GameFactory& makeGame_;
    std::ostream& out_;
    std::unique_ptr<plat::Platform> platform_;
    // Declared after platform_ and therefore destroyed before it, so the platform the game was
    // started on outlives it.
    std::unique_ptr<plat::Game> game_;
    std::vector<File> files_;  // the script and the files it includes, in the order read
    std::vector<int> chain_;   // the files being read now, outermost first
    int errFile_ = 0, errLine_ = 0;
    bool quit_ = false;
};

}  // namespace

// Lists all the missing needs in one message, separated by semicolons. An empty string means
// nothing is missing.
std::string missingClipsMessage(const plat::Platform& p, const plat::Game& game) {
    const std::vector<std::string> missing = assets::missingNeeds(p.library, game.needs());
    if (missing.empty()) return {};
    std::string text = "the clip tables in " + p.options().assetsDir + " lack what the game names: ";
    for (std::size_t i = 0; i < missing.size(); ++i) text += (i ? "; " : "") + missing[i];
    return text;
}

void printWarnings(const plat::Platform& p) {
    for (const std::string& w : p.warnings) std::cerr << "escape: " << w << "\n";
}

// The name is used in messages and as the starting point for relative includes, so it should be
// the path the text came from.
int runScriptText(const std::string& text, const std::string& scriptName, const DriverOptions& opt,
                  const GameFactory& makeGame, std::ostream& out) {
    Runner r(opt, makeGame, out);
    return r.run(text, scriptName);
}

int runScript(const DriverOptions& opt, const GameFactory& makeGame, std::ostream& out) {
    plat::FileRead r = plat::readRegularFile(opt.script, plat::kMaxScriptBytes);
    if (!r.ok()) {
        out << opt.script << ": cannot read the script: it " << r.reason << "\n";
        // The same code as for a script error, since nothing has been run.
        return 2;
    }
    return runScriptText(r.text, opt.script, opt, makeGame, out);
}

}  // namespace escape
