#pragma once
// The layout check: what a player sees of the authored clips, judged on the real display list,
// drawn in the renderer's order and hit-tested by the stage, screen by screen.
//
// A screen is the display list as the game shows it at one moment (a room, a close-up in one of
// its states, a window page, one of the shell's screens), with:
// - its area: what a player sees unobstructed, read from the shell's own clips: the stage less the
//   in-game bar above, the inventory panel to the right and the banner advertisement below, where
//   the screen shows them (a subject may have an area of its own: the bar's, the panel's);
// - its obstructions: the buttons that lie above the things judged (the scene's arrows and down
//   button);
// - its subjects: the clips judged.
//
// The rules, for every subject's art that is not hidden (under an opaque backdrop drawn later, over
// all of the area):
// - area: every visible shape and text (its glyphs) lies inside the area and under no
//   obstruction, except a backdrop: a filled rectangle, not turned, that covers all of the area (a
//   room's or close-up's background, a dialog's shade, the panel's ground) may reach under the bars;
// - tap: a tap at the centre of every tappable thing's visible bounds (where the driver taps)
//   reaches it or a clip inside it, by the stage's own hit test; the banner takes the taps that
//   land on it. A tappable thing is every named clip that draws a shape of its own (a hotspot's
//   look, a pickup, a button, a drop area, an inventory icon, any control of a close-up), and a
//   subject marked as a button, except a marker that the things put on it cover by design (see
//   marker() in the .cpp);
// - overlap: no two tappable things of a subject (neither inside the other) share any of the
//   stage, outlines included: things that touch look like one;
// - contrast: every text has a contrast of at least 4.5:1 (relative luminance, as WCAG defines
//   it) against what lies beneath it: the colour that the fills drawn before it compose over the
//   stage's white (with their opacity), at points a unit or two apart over all of its glyphs;
// - fit: every text's glyphs, laid out as the renderer lays them out (its font, its line breaks,
//   measured by plat::sdl::TextMeasure), lie inside its box;
// - covered: nothing drawn after a text (a fill, an outline, another text, the banner) paints over
//   any point of its glyphs;
// - frame: everything a framed clip (a window page, an in-room clip) shows lies inside its
//   backdrop, the filled rectangle it draws first;
// - size: every text is at least 10 units high (its font size times its placement's scale);
// - colour: an item picture (pickup, inventory icon, flying picture) whose name holds a colour word
//   is drawn in that colour (its largest fill, a card behind the rest left out), and a caption that
//   is a colour word alone (a dial's face) lies on that colour; colourWords() gives the words and
//   their ranges of hue, saturation and lightness;
// - ids: no text shows an internal number ("#23", "item 4") and no item picture a number at all
//   (the counted item's count is a text field, and allowed).
//
// Not judged: glows that code puts on clips (a light backdrop under a glowing part's caption keeps
// it readable), images (the clip tables have none), and frames between two labels of an animation.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/sdl/render.h"
#include "platform/stage.h"

namespace layout {

struct Defect {
    std::string screen;  // "level 2, close-up m5_1 at a3"
    std::string path;    // the clip's path from the main clip, and which text or shape
    std::string rule;    // area, frame, tap, overlap, contrast, fit, covered, size, colour, ids
    std::string detail;
    std::string text() const { return screen + ": " + path + ": " + rule + ": " + detail; }
};

// What lies beyond each edge of an area, for the messages: left, top, right, bottom.
using Beyond = std::array<std::string, 4>;

struct Subject {
    Subject(plat::ClipRef c, bool tappable = false) : clip(std::move(c)), taps(tappable) {}  // NOLINT: a clip is a subject
    Subject(plat::ClipRef c, plat::Rect own, Beyond b) : clip(std::move(c)), area(own), beyond(std::move(b)) {}

    plat::ClipRef clip;
    // Whether the clip itself is a tappable thing (a button); its named descendants are judged
    // as tappable things whatever this says.
    bool taps = false;
    // An area of its own (the in-game bar's, the inventory panel's); empty: the screen's.
    plat::Rect area;
    Beyond beyond;
};

struct Screen {
    std::string name;
    bool banner = false;                      // the banner advertisement shows
    plat::Rect area;                          // what a player sees unobstructed
    Beyond beyond = {"off the stage", "off the stage", "off the stage", "off the stage"};
    std::vector<plat::ClipRef> obstructions;  // buttons above the subjects
    std::vector<Subject> subjects;
    // Clips with a frame (a window page, an in-room clip): everything they show lies inside the
    // filled rectangle they draw first, their backdrop.
    std::vector<plat::ClipRef> frames;
};

// The colour words and the colours they name, by hue, saturation and lightness (HSL).
struct ColourWord {
    const char* word;
    bool (*holds)(double hue, double sat, double light);
};
const std::vector<ColourWord>& colourWords();
// The colour word a text holds as a whole word ("red gem": red), or null.
const ColourWord* colourIn(const std::string& text);
// WCAG's contrast ratio of two colours (0xRRGGBB), 1 to 21.
double contrast(std::uint32_t a, std::uint32_t b);

class Checker {
public:
    explicit Checker(plat::Stage& stage);
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;
    // Judges the screen as the stage shows it now; a defect already told (the same path, rule
    // and detail) is not told again.
    void check(const Screen& screen);
    // Called with every screen once it is judged, the stage showing it (to draw it, say).
    std::function<void(const Screen&)> onScreen;
    const std::vector<Defect>& defects() const { return defects_; }
    int screens() const { return screens_; }
    // The path of a clip from the main clip (the stage's first child), as the driver names it.
    static std::string pathOf(const plat::Clip& c);
    const std::string& fontError() const { return measure_.error(); }

private:
    struct Paint;
    void collect(const plat::Clip& clip, const plat::Matrix& parent, double parentAlpha, const plat::Rect& parentCut,
                 int subject);
    void add(const Screen& s, const std::string& path, const char* rule, const std::string& detail);
    std::uint32_t beneath(std::size_t text, double x, double y) const;

    plat::Stage& stage_;
    const Screen* screen_ = nullptr;  // the screen being judged
    plat::sdl::TextMeasure measure_;
    std::vector<Paint> paints_;
    std::vector<Defect> defects_;
    std::set<std::string> told_;
    int screens_ = 0;
};

}  // namespace layout
