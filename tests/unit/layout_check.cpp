/*
 * Judges how a screen looks and answers taps, by turning the stage's clip tree into a flat list of
 * painted things and measuring that list. Checker::check() calls collect(), which walks the tree
 * in drawing order and stores one Paint per shape, caption or text field, so a higher index in
 * paints_ means drawn later. The rules for areas, frames, texts, item pictures and taps then run
 * over that list, and the tap rule also asks the stage what a tap hits. Defects go through add(),
 * which drops repeats and gathers the rest in defects_. The helpers at the top supply colour
 * arithmetic, name patterns and tolerances. Because the rules lean on indexes into paints_, the
 * list must not be reordered between collect() and the end of check().
 */
#include "layout_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <regex>

namespace layout {

using plat::Clip;
using plat::Matrix;
using plat::Rect;
using plat::ShapeArt;

namespace {

constexpr double kEps = 0.5;         // stage units a thing may pass an edge by (half an outline)
// Least ratio a text may have at its worst sample point, on the scale of contrast(), which runs
// from 1 (same luminance) to 21 (black on white).
constexpr double kMinContrast = 4.5;
constexpr double kMinTextSize = 10;  // font size, in stage units, after the placement's scale
constexpr std::uint32_t kStageColour = 0xffffff;  // the renderer's background behind everything

// ---------------------------------------------------------------- colours

double channel(std::uint32_t c, int shift) { return ((c >> shift) & 0xff) / 255.0; }

// Relative luminance, 0 for black to 1 for white. The sRGB channels are made linear before
// weighting, since the ratio in contrast() is meant for linear light.
double luminance(std::uint32_t c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(channel(c, 16)) + 0.7152 * lin(channel(c, 8)) + 0.0722 * lin(channel(c, 0));
}

// Paints one colour over another, channel by channel, with a as the opacity of the upper one.
// Black over white at 0.5 gives 127.5 per channel, rounded to 128, so #808080.
std::uint32_t mix(std::uint32_t under, std::uint32_t over, double a) {
    // Keeps each blended channel within 0 to 255; a larger value would spill into the neighbouring
    // channel when shifted into place.
    a = std::clamp(a, 0.0, 1.0);
    std::uint32_t out = 0;
    for (int s : {16, 8, 0}) {
        double v = ((under >> s) & 0xff) * (1 - a) + ((over >> s) & 0xff) * a;
        out |= static_cast<std::uint32_t>(std::lround(v)) << s;
    }
    return out;
}

// Hue in degrees from 0 up to 360, saturation and lightness 0 to 1, the ranges the colour words
// expect. For #ff8000 the red channel is greatest, so the hue is 60 * 0.502, about 30, with
// saturation 1 and lightness 0.5: orange.
void hsl(std::uint32_t c, double* h, double* s, double* l) {
    double r = channel(c, 16), g = channel(c, 8), b = channel(c, 0);
    // A grey has d == 0 and gets hue and saturation 0 without dividing. With d above 0 the
    // lightness lies strictly between 0 and 1, so the divisor of the saturation is not zero
    // either.
    double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    *l = (mx + mn) / 2;
    *s = d == 0 ? 0 : d / (1 - std::fabs(2 * *l - 1));
    // In the red case below, adding 6 before fmod keeps the hue from going negative when blue
    // exceeds green: a hue of -10 becomes 350.
    if (d == 0) *h = 0;
    else if (mx == r) *h = 60 * std::fmod((g - b) / d + 6, 6);
    else if (mx == g) *h = 60 * ((b - r) / d + 2);
    else *h = 60 * ((r - g) / d + 4);
}

std::string hex(std::uint32_t c) {
    // Exactly the hash sign, six digits and the terminating null; the mask on the next statement
    // keeps it to six digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", c & 0xffffff);
    return buf;
}

std::string fixed(double v, int digits = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string rectText(const Rect& r) {
    return "(" + fixed(r.x, 0) + ", " + fixed(r.y, 0) + ", " + fixed(r.w, 0) + " by " + fixed(r.h, 0) + ")";
}

// The range includes from and excludes to, and wraps through 0 when from is greater: 345 to 15
// takes 350 and 10 but not 15.
bool hueIn(double h, double from, double to) { return from <= to ? h >= from && h < to : h >= from || h < to; }
// Leaves out colours too grey, too dark or too light for their hue to count as a colour.
bool chromatic(double s, double l) { return s >= 0.3 && l >= 0.12 && l <= 0.9; }

// ---------------------------------------------------------------- shapes

double shapeArea(const ShapeArt& sh) {
    switch (sh.kind) {
        case ShapeArt::Kind::Rect: return sh.box.w * sh.box.h;
        case ShapeArt::Kind::Ellipse: return M_PI / 4 * sh.box.w * sh.box.h;
        // Shoelace sum over the edges, with j trailing i and starting at the last point to close
        // the outline. The sign depends on the winding, hence the fabs. With no points the loop
        // does not run and the area is 0.
        case ShapeArt::Kind::Polygon: {
            double a = 0;
            for (std::size_t i = 0, j = sh.points.size() - 1; i < sh.points.size(); j = i++)
                a += (sh.points[j].x + sh.points[i].x) * (sh.points[j].y - sh.points[i].y);
            return std::fabs(a) / 2;
        }
    }
    return 0;
}

// Whether one rectangle lies within another, letting each side stick out by up to kEps.
bool holds(const Rect& outer, const Rect& in) {
    return in.x >= outer.x - kEps && in.y >= outer.y - kEps && in.right() <= outer.right() + kEps &&
           in.bottom() <= outer.bottom() + kEps;
}

// Vertical scale of a placement. Taking the length of both parts keeps it right for a turned clip,
// where d alone would shrink towards 0.
double axisY(const Matrix& m) { return std::hypot(m.c, m.d); }

// Climbs from c towards the root looking for a. A null c gives false, which the tap rule relies on
// when a tap hits nothing.
bool isAncestorOrSelf(const Clip* a, const Clip* c) {
    for (; c; c = c->parent())
        if (c == a) return true;
    return false;
}

// ---------------------------------------------------------------- names

bool digitsFrom(const std::string& s, std::size_t i) {
    // An empty tail is not a number, so a bare "md" or "obj3_" is refused.
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// An item's picture, by the names the clip tables give them: a pickup obj<k>_<copy>, an icon md<k>
// of the inventory page, the flying picture called<n>.
bool itemPicture(const Clip& c) {
    const std::string& n = c.name();
    if (n.rfind("obj", 0) == 0) {
        std::size_t u = n.find('_');
        // For "obj12_0" the underscore is at 5, and both "12" and "0" must be all digits.
        // Requiring u > 3 refuses "obj_0", which has no number before the underscore.
        return u != std::string::npos && u > 3 && digitsFrom(n.substr(0, u), 3) && digitsFrom(n, u + 1);
    }
    if (n.rfind("md", 0) == 0) return digitsFrom(n, 2);
    if (n.rfind("called", 0) == 0) return digitsFrom(n, 6);
    return false;
}

// The nearest picture at or above the clip, so a caption deep inside an icon still counts as part
// of that icon.
const Clip* pictureOf(const Clip* c) {
    for (; c; c = c->parent())
        if (itemPicture(*c)) return c;
    return nullptr;
}

// A marker: a named clip that only shows where something goes or stands, which the things put
// on it cover by design, so that it takes no taps of its own: the inventory's places (the icons
// lie on them), the floor of a sliding grid (its pieces stand on it), the spots of a puzzle's
// pieces (a ball on its home); and a maze's walls, which a piece is dragged past. By the part it
// shows: its symbol's name, after the level's prefix ("Level1_slot").
bool marker(const Clip& c) {
    const std::string& symbol = c.symbolName();
    for (const char* m : {"slot", "cell", "goal", "block", "spot", "wall_h", "wall_v"}) {
        std::string part = std::string("_") + m;
        // Either the whole name is the part or it ends in an underscore and the part, so
        // "Level1_slot" matches while "Level1_slots" does not. The size test keeps the subtraction
        // from wrapping on short names.
        if (symbol == m || (symbol.size() > part.size() && symbol.compare(symbol.size() - part.size(), part.size(), part) == 0))
            return true;
    }
    return false;
}

std::string lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

// ---------------------------------------------------------------- colour words

const std::vector<ColourWord>& colourWords() {
    // Hue in degrees, saturation and lightness 0..1. Pink is a light red or a red-purple; brown a
    // dark orange; gold a deep yellow; the greys have next to no saturation.
    static const std::vector<ColourWord> words = {
        {"red", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 345, 15) && l <= 0.68; }},
        {"pink", [](double h, double s, double l) {
             // Two separate bands: red-purples from 300 to 345 when not too dark, and hues around
             // red only when lighter than 0.68, the lightness at which "red" stops.
             return chromatic(s, l) && ((hueIn(h, 300, 345) && l >= 0.45) || (hueIn(h, 330, 20) && l > 0.68));
         }},
        {"orange", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 15, 45) && l >= 0.45; }},
        {"brown", [](double h, double s, double l) { return s >= 0.2 && hueIn(h, 5, 50) && l >= 0.1 && l < 0.45; }},
        {"yellow", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 45, 70) && l >= 0.4; }},
        {"gold", [](double h, double s, double l) { return s >= 0.4 && hueIn(h, 35, 60) && l >= 0.3 && l <= 0.75; }},
        {"green", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 70, 165); }},
        {"teal", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 160, 200) && l <= 0.6; }},
        {"cyan", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 170, 200) && l >= 0.4; }},
        {"blue", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 195, 255); }},
        {"purple", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 250, 300); }},
        {"violet", [](double h, double s, double l) { return chromatic(s, l) && hueIn(h, 250, 300); }},
        {"white", [](double, double s, double l) { return l >= 0.9 && (s <= 0.3 || l >= 0.96); }},
        {"black", [](double, double, double l) { return l <= 0.15; }},
        {"grey", [](double, double s, double l) { return s <= 0.15 && l > 0.15 && l < 0.9; }},
        {"gray", [](double, double s, double l) { return s <= 0.15 && l > 0.15 && l < 0.9; }},
        {"silver", [](double, double s, double l) { return s <= 0.15 && l >= 0.55 && l < 0.9; }},
    };
    return words;
}

// Finds a colour word standing alone in the text, in any letter case. The order of colourWords()
// decides, not the order in the text: "white and red" yields red. The pointer goes into a static
// list, so it stays valid.
const ColourWord* colourIn(const std::string& text) {
    std::string t = lower(text);
    for (const ColourWord& w : colourWords()) {
        std::string word = w.word;
        // Goes on to later occurrences when one fails the boundary test: in "bored red" the first
        // match is inside a word and the second one counts.
        for (std::size_t at = t.find(word); at != std::string::npos; at = t.find(word, at + 1)) {
            bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(t[at - 1]));
            std::size_t end = at + word.size();
            bool endOk = end >= t.size() || !std::isalpha(static_cast<unsigned char>(t[end]));
            if (startOk && endOk) return &w;
        }
    }
    return nullptr;
}

// Symmetric in its arguments, as the lighter always goes on top. Black against white gives 1.05 /
// 0.05 = 21.
double contrast(std::uint32_t a, std::uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
// A name for messages only. The word ranges overlap and the first in the list wins, so a
// mid-lightness colour of hue 180 is called teal, although cyan would hold too.
std::string colourName(std::uint32_t c) {
    double h, s, l;
    hsl(c, &h, &s, &l);
    for (const ColourWord& w : colourWords())
        if (w.holds(h, s, l)) return w.word;
    return "no named colour";
}
}  // namespace

// ---------------------------------------------------------------- the paint list

struct Checker::Paint {
    const Clip* clip = nullptr;
    // Index into Screen::subjects, or -1 outside all of them. Paints with -1 are not judged by the
    // area and text rules but still act as background and cover.
    int subject = -1;
    bool isText = false;
    // True for a clip's own text field, false for a caption in its art. Only captions contribute
    // to the name of an item's picture.
    bool field = false;
    // Null for a text; otherwise it points at the shape in the clip's art and is not owned here.
    const ShapeArt* shape = nullptr;
    // m takes the clip's coordinates to the stage; inv takes a stage point back, for testing it
    // against the untransformed shape.
    Matrix m, inv;
    double alpha = 1;
    Rect cut;     // what the clipping rectangles leave, on stage
    Rect bounds;  // where it paints, on stage, cut
    // a text
    std::string text, align;
    double size = 0;
    std::uint32_t colour = 0;
    // laid may stick out of box; the fit rule compares the two, so it must stay uncut.
    Rect box, laid;  // in the clip's coordinates: its box, and what its glyphs cover as laid out in it
    std::string what;
    // Set by check() once the whole list exists, because only later paints can hide earlier ones.
    bool hidden = false;

    bool fills() const { return shape && shape->filled && shape->fillAlpha * alpha > 0; }
    // The small allowance covers rounding in the product of opacities down the tree.
    bool opaque() const { return shape && shape->filled && shape->fillAlpha * alpha >= 1 - 1e-9; }
    // Whether it paints the stage point.
    bool paintsAt(double x, double y) const {
        if (!cut.contains(x, y) || !bounds.contains(x, y)) return false;
        // A text counts as painting the whole of its bounds, not just its glyphs.
        if (isText) return true;
        plat::Point p = inv.apply(x, y);
        return plat::shapeContains(*shape, p.x, p.y, true);
    }
};

Checker::Checker(plat::Stage& stage) : stage_(stage) {}
// Defined here, after Paint, because destroying the paint list needs the complete type.
Checker::~Checker() = default;

// Names from below the main clip down to c, joined by dots. The climb gathers them leaf first, so
// they are written out in reverse; an unnamed clip appears as its symbol's name in parentheses.
std::string Checker::pathOf(const Clip& c) {
    std::vector<const Clip*> chain;
    // Up to the main clip, the stage's child: its path is ".".
    for (const Clip* p = &c; p && p->parent() && p->parent()->parent(); p = p->parent()) chain.push_back(p);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += ".";
        out += (*it)->name().empty() ? "(" + (*it)->symbolName() + ")" : (*it)->name();
    }
    return out.empty() ? "." : out;
}

// Appends the paints of a clip and its descendants, handing down the placement, opacity, cut and
// subject. The clip's own art comes first, then its text, then its children, so the index in
// paints_ is the drawing order that beneath() and the covered rule depend on.
void Checker::collect(const Clip& clip, const Matrix& parent, double parentAlpha, const Rect& parentCut, int subject) {
    // A clip that is itself a subject takes over from the one inherited, so a nested subject
    // claims its own subtree.
    for (std::size_t i = 0; screen_ && i < screen_->subjects.size(); ++i)
        if (screen_->subjects[i].clip.get() == &clip) subject = static_cast<int>(i);
    if (!clip.visible()) return;
    double alpha = parentAlpha * clip.alpha();
    // Opacity multiplies down the tree, so nothing below a fully transparent clip can show and the
    // whole subtree is skipped.
    if (!(alpha > 0)) return;
    Matrix m = parent * clip.localMatrix();
    Rect cut = parentCut;
    if (clip.hasClipRect()) cut = cut.intersection(m.mapRect(clip.clipRect()));
    if (cut.empty()) return;
    auto base = [&] {
        Paint p;
        p.clip = &clip;
        p.subject = subject;
        p.m = m;
        p.inv = m.inverse();
        p.alpha = alpha;
        p.cut = cut;
        return p;
    };
    int layer = 0;
    clip.forEachArtLayer([&](const plat::ArtLayer& l) {
        for (std::size_t i = 0; i < l.shapes.size(); ++i) {
            const ShapeArt& sh = l.shapes[i];
            Paint p = base();
            p.shape = &sh;
            // An outline without a fill is kept, as it still occupies space and can cover a text.
            // A shape with neither paints nothing.
            if (!p.fills() && !(sh.outlined && sh.outlineWidth > 0)) continue;
            p.bounds = m.mapRect(plat::shapeBox(sh)).intersection(cut);
            static const char* kinds[] = {"rect", "ellipse", "polygon"};
            p.what = std::string(kinds[static_cast<int>(sh.kind)]) + " " + hex(sh.fill) + " (art layer " +
                     std::to_string(layer) + ", shape " + std::to_string(i) + ")";
            paints_.push_back(std::move(p));
        }
        for (const auto& cap : l.captions) {
            Paint p = base();
            p.isText = true;
            p.text = cap.text;
            p.size = cap.size;
            p.colour = cap.color;
            p.box = cap.box;
            // Measured with the vertical scale of the placement, so the result follows the size at
            // which the text is drawn.
            p.laid = measure_.caption(cap.text, cap.box, cap.size, axisY(m)).ink;
            if (p.laid.empty()) continue;
            p.bounds = m.mapRect(p.laid).intersection(cut);
            p.what = "caption \"" + cap.text + "\"";
            paints_.push_back(std::move(p));
        }
        ++layer;
    });
    if (clip.isText() && !clip.text().empty()) {
        const plat::TextFieldDef& d = clip.textDef();
        Paint p = base();
        p.isText = true;
        p.field = true;
        p.text = clip.text();
        p.size = d.size;
        p.colour = d.color;
        p.align = d.align;
        p.box = d.box;
        p.laid = measure_.field(p.text, d.box, d.size, d.align, axisY(m)).ink;
        if (!p.laid.empty()) {
            // A field's glyphs are cut at its box here, unlike a caption's. p.laid keeps the full
            // extent, so the fit rule still notices the overflow.
            p.bounds = m.mapRect(p.laid.intersection(d.box)).intersection(cut);
            p.what = "text \"" + p.text + "\"";
            paints_.push_back(std::move(p));
        }
    }
    for (const auto& ch : clip.children()) collect(*ch, m, alpha, cut, subject);
}

// ---------------------------------------------------------------- the rules

void Checker::add(const Screen& s, const std::string& path, const char* rule, const std::string& detail) {
    // The key leaves out the screen's name, and check() does not clear told_. A defect seen on
    // several screens is therefore recorded once, under the first of them.
    std::string key = path + "|" + rule + "|" + detail;
    if (!told_.insert(key).second) return;
    defects_.push_back({s.name, path, rule, detail});
}

// The colour under a text at one stage point: starting from the stage's background, each filled
// shape drawn before index text is blended on in order. Other texts and outlines are left out.
std::uint32_t Checker::beneath(std::size_t text, double x, double y) const {
    std::uint32_t c = kStageColour;
    for (std::size_t i = 0; i < text; ++i) {
        const Paint& p = paints_[i];
        if (p.isText || !p.fills() || !p.cut.contains(x, y) || !p.bounds.contains(x, y)) continue;
        plat::Point lp = p.inv.apply(x, y);
        if (plat::shapeInside(*p.shape, lp.x, lp.y)) c = mix(c, p.shape->fill, p.shape->fillAlpha * p.alpha);
    }
    return c;
}

void Checker::check(const Screen& s) {
    ++screens_;
    paints_.clear();
    Rect whole{0, 0, plat::Stage::kWidth, plat::Stage::kHeight};
    // Set just for the walk, so that collect() can look up subjects without another parameter, and
    // cleared afterwards so no pointer to the caller's screen is kept.
    screen_ = &s;
    collect(stage_.root(), Matrix{}, 1.0, whole, -1);
    screen_ = nullptr;

    // Backdrops: filled rectangles, not turned, that cover all of an area (the screen's, or the
    // subject's own). What an opaque one over all of the screen's area covers is hidden: a player
    // never sees it.
    std::vector<bool> backdrop(paints_.size(), false);
    // Ends as the topmost opaque backdrop. It is 0 both when there is none and when it is the
    // first paint; in either case nothing lies below to hide.
    std::size_t lastOpaque = 0;
    for (std::size_t i = 0; i < paints_.size(); ++i) {
        const Paint& p = paints_[i];
        // A turned rectangle is refused because its upright bounds would include corners that it
        // does not paint.
        if (p.isText || !p.fills() || p.shape->kind != ShapeArt::Kind::Rect || p.m.b != 0 || p.m.c != 0) continue;
        const Rect& own = p.subject >= 0 ? s.subjects[static_cast<std::size_t>(p.subject)].area : Rect{};
        bool full = holds(p.bounds, s.area);
        // Covering only the subject's own area exempts the paint from the area rule but hides
        // nothing; hiding takes an opaque rectangle over the screen's area.
        backdrop[i] = full || (!own.empty() && holds(p.bounds, own));
        if (full && p.opaque()) lastOpaque = i;
    }
    for (std::size_t i = 0; i < lastOpaque; ++i) paints_[i].hidden = true;

    const Rect banner{0, plat::Stage::kHeight - plat::sdl::kBannerHeight, plat::Stage::kWidth,
                      plat::sdl::kBannerHeight};

    // ---- area
    for (std::size_t i = 0; i < paints_.size(); ++i) {
        const Paint& p = paints_[i];
        if (p.subject < 0 || p.hidden || backdrop[i] || p.bounds.empty()) continue;
        const Subject& sub = s.subjects[static_cast<std::size_t>(p.subject)];
        // A subject without an area of its own is held to the screen's, with the screen's words
        // for what lies past each edge. Those words are indexed left, top, right, bottom.
        const Rect& a = sub.area.empty() ? s.area : sub.area;
        const Beyond& beyond = sub.area.empty() ? s.beyond : sub.beyond;
        std::string path = pathOf(*p.clip) + " " + p.what;
        const Rect& b = p.bounds;
        if (b.x < a.x - kEps) add(s, path, "area", "reaches " + beyond[0] + ": " + rectText(b));
        if (b.y < a.y - kEps) add(s, path, "area", "reaches " + beyond[1] + ": " + rectText(b));
        if (b.right() > a.right() + kEps) add(s, path, "area", "reaches " + beyond[2] + ": " + rectText(b));
        if (b.bottom() > a.bottom() + kEps) add(s, path, "area", "reaches " + beyond[3] + ": " + rectText(b));
        if (!sub.area.empty()) continue;
        for (const plat::ClipRef& o : s.obstructions) {
            // An obstruction's own parts are skipped, or it would be reported as lying under
            // itself.
            if (!o || !o->visibleOnStage() || isAncestorOrSelf(o.get(), p.clip)) continue;
            Rect over = o->stageBounds().intersection(b);
            if (over.w > kEps && over.h > kEps)
                add(s, path, "area", "lies under " + pathOf(*o) + ": " + rectText(b));
        }
    }

    // ---- frames
    for (const plat::ClipRef& f : s.frames) {
        if (!f || !f->visibleOnStage()) continue;
        const Paint* back = nullptr;
        for (const Paint& p : paints_)
            if (p.clip == f.get() && !p.isText) {
                // Only the frame's first shape is considered. If that is not a filled rectangle,
                // the loop stops with null and the frame is not checked.
                back = p.fills() && p.shape->kind == ShapeArt::Kind::Rect ? &p : nullptr;
                break;
            }
        if (!back || back->hidden) continue;
        for (const Paint& p : paints_) {
            // Takes in everything at or below the frame's clip, apart from the background
            // rectangle itself.
            if (&p == back || p.hidden || p.bounds.empty() || !isAncestorOrSelf(f.get(), p.clip)) continue;
            if (!holds(back->bounds, p.bounds))
                add(s, pathOf(*p.clip) + " " + p.what, "frame", "reaches out of " + pathOf(*f) + " " + rectText(back->bounds) +
                                                                  ": " + rectText(p.bounds));
        }
    }

    // ---- texts: contrast, fit, covered, ids
    static const std::regex kId(R"((#\s*\d)|(\bitem\s+\d))", std::regex::icase);
    for (std::size_t t = 0; t < paints_.size(); ++t) {
        const Paint& p = paints_[t];
        if (p.subject < 0 || p.hidden || !p.isText) continue;
        std::string path = pathOf(*p.clip) + " " + p.what;
        // Size: big enough to read on a stage the size of the window.
        const double shown = p.size * axisY(p.m);
        // A font of size 16 in a clip scaled by 0.5 is drawn 8 units high and is reported. The
        // tiny allowance keeps rounding from failing a text of exactly the least size.
        if (shown < kMinTextSize - 1e-9) add(s, path, "size", "drawn " + fixed(shown) + " units high, under " + fixed(kMinTextSize, 0));
        // Fit: laid out as the renderer lays it out, the glyphs stay in the text's box.
        if (!holds(p.box, p.laid))
            add(s, path, "fit", "its glyphs cover " + rectText(p.laid) + ", its box is " + rectText(p.box));
        // Ids.
        if (std::regex_search(p.text, kId)) add(s, path, "ids", "shows an internal number");
        else if (!p.field && pictureOf(p.clip) &&
                 std::any_of(p.text.begin(), p.text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
            add(s, path, "ids", "an item's picture shows a number");
        // Size, fit and ids are judged even when the text is cut away entirely; the rules from
        // here on need a visible area to sample.
        if (p.bounds.empty()) continue;
        // Sample points over the text: about two units apart, at least five each way.
        const Rect& b = p.bounds;
        // A text 100 units wide gets 50 columns. One 6 wide is raised from 3 to 5, and one 600
        // wide is held to 200, with the points then 3 units apart.
        int nx = std::clamp(static_cast<int>(b.w / 2), 5, 200), ny = std::clamp(static_cast<int>(b.h / 2), 5, 60);
        std::vector<plat::Point> pts;
        pts.reserve(static_cast<std::size_t>(nx * ny));
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) pts.push_back({b.x + (i + 0.5) * b.w / nx, b.y + (j + 0.5) * b.h / ny});
        // Contrast against what lies beneath, at every point.
        double worst = 21;
        std::uint32_t worstUnder = 0, worstText = p.colour;
        for (const plat::Point& q : pts) {
            std::uint32_t under = beneath(t, q.x, q.y);
            // A translucent text takes on part of what lies beneath it, so the colour seen is
            // worked out afresh at each point before comparing.
            std::uint32_t ink = mix(under, p.colour, p.alpha);
            double r = contrast(ink, under);
            if (r < worst) {
                worst = r;
                worstUnder = under;
                worstText = ink;
            }
        }
        if (worst < kMinContrast)
            add(s, path, "contrast", fixed(worst, 2) + ":1, " + hex(worstText) + " on " + hex(worstUnder));
        // Covered: anything drawn after it that paints over part of it.
        bool covered = false;
        // Only paints after the text can cover it. One hit is enough, so a text is reported with
        // the first thing that covers it.
        for (std::size_t j = t + 1; j < paints_.size() && !covered; ++j) {
            const Paint& o = paints_[j];
            if (!o.bounds.intersects(b)) continue;
            for (const plat::Point& q : pts)
                if (o.paintsAt(q.x, q.y)) {
                    add(s, path, "covered", "by " + pathOf(*o.clip) + " " + o.what);
                    covered = true;
                    break;
                }
        }
        // The banner is not in the paint list, so it needs its own test; it is skipped when the
        // text has already been reported as covered.
        if (!covered && s.banner && banner.intersects(b)) add(s, path, "covered", "by the banner advertisement");
        // A caption that is a colour word alone names the colour beneath it.
        std::string word = lower(p.text);
        for (const ColourWord& cw : colourWords()) {
            // The whole text must be the word: "Red" is tested against what lies under its centre,
            // while "Red key" is left alone here.
            if (word != cw.word) continue;
            std::uint32_t under = beneath(t, b.cx(), b.cy());
            double h, sat, l;
            hsl(under, &h, &sat, &l);
            if (!cw.holds(h, sat, l))
                add(s, path, "colour", "names " + std::string(cw.word) + ", drawn on " + hex(under) + " (" +
                                           colourName(under) + ")");
        }
    }

    // ---- item pictures: the colour their name gives
    for (std::size_t k = 0; k < s.subjects.size(); ++k) {
        std::vector<const Clip*> pictures;
        // Walks the subject's visible clips with an explicit stack. The search continues inside a
        // picture, so one nested in another is judged as well.
        std::vector<const Clip*> todo{s.subjects[k].clip.get()};
        while (!todo.empty()) {
            const Clip* c = todo.back();
            todo.pop_back();
            if (!c || !c->visible()) continue;
            if (itemPicture(*c)) pictures.push_back(c);
            for (const auto& ch : c->children()) todo.push_back(ch.get());
        }
        for (const Clip* pic : pictures) {
            std::string name;
            std::vector<const Paint*> shapes;
            for (const Paint& p : paints_) {
                if (p.hidden || !isAncestorOrSelf(pic, p.clip)) continue;
                // Captions are joined with spaces into the picture's name. Fields are left out, so
                // a counter on an icon does not become part of it.
                if (p.isText && !p.field) name += (name.empty() ? "" : " ") + p.text;
                else if (!p.isText && p.fills()) shapes.push_back(&p);
            }
            const ColourWord* cw = colourIn(name);
            if (!cw || shapes.empty()) continue;
            // The picture's colour: its largest filled shape, leaving out a card (a rectangle that
            // holds every other shape of the picture).
            const Paint* main = nullptr;
            double best = -1;
            for (const Paint* p : shapes) {
                // A lone rectangle is not a card, since it is then the whole picture. Two
                // rectangles that hold each other both count as cards, which can leave no main
                // shape, hence the null test after the loop.
                bool card = p->shape->kind == ShapeArt::Kind::Rect && shapes.size() > 1 &&
                            std::all_of(shapes.begin(), shapes.end(),
                                        [p](const Paint* o) { return o == p || holds(p->bounds, o->bounds); });
                if (card) continue;
                // The determinant turns the area into stage units, so shapes in differently scaled
                // child clips compare fairly: 20 by 10 at scale 2 counts as 800.
                double a = shapeArea(*p->shape) * std::fabs(p->m.det());
                if (a > best) {
                    best = a;
                    main = p;
                }
            }
            if (!main) continue;
            double h, sat, l;
            hsl(main->shape->fill, &h, &sat, &l);
            if (!cw->holds(h, sat, l))
                add(s, pathOf(*pic), "colour", "named \"" + name + "\", drawn in " + hex(main->shape->fill) + " (" +
                                                   colourName(main->shape->fill) + ")");
        }
    }

    // Where a clip's own shapes lie (not its children's).
    auto ownBounds = [this](const Clip& c) {
        Rect r;
        for (const Paint& p : paints_)
            if (p.clip == &c && !p.isText && !p.hidden) r = r.united(p.bounds);
        return r;
    };

    // ---- taps: every tappable thing takes a tap at its centre
    for (const Subject& sub : s.subjects) {
        std::vector<const Clip*> things;
        std::vector<const Clip*> todo{sub.clip.get()};
        while (!todo.empty()) {
            const Clip* c = todo.back();
            todo.pop_back();
            if (!c || !c->visible() || c->isText()) continue;
            // The subject itself counts only if it is marked as taking taps; below it, having a
            // name is enough. Unnamed clips are passed over, but their children are still visited.
            if ((c == sub.clip.get() ? sub.taps : !c->name().empty())) things.push_back(c);
            for (const auto& ch : c->children()) todo.push_back(ch.get());
        }
        // Only a thing that shows a shape of its own, not hidden (a container is judged by its
        // children), and not a marker.
        things.erase(std::remove_if(things.begin(), things.end(),
                                    [this](const Clip* c) {
                                        bool shows = std::any_of(paints_.begin(), paints_.end(), [c](const Paint& p) {
                                            return !p.hidden && !p.isText && p.clip == c;
                                        });
                                        return !shows || marker(*c) || c->stageBounds().empty();
                                    }),
                     things.end());
        for (const Clip* c : things) {
            Rect b = c->stageBounds();
            double x = b.cx(), y = b.cy();
            std::string at = "(" + fixed(x, 0) + ", " + fixed(y, 0) + ")";
            if (s.banner && banner.contains(x, y)) {
                add(s, pathOf(*c), "tap", "its centre " + at + " lies on the banner advertisement");
                // One report is enough for this thing, so the hit test is skipped; it still takes
                // part in the overlap test below.
                continue;
            }
            Clip* hit = stage_.hitTarget(x, y);
            // A hit on a descendant counts as reaching the thing; a hit on its parent or on
            // nothing does not.
            if (!isAncestorOrSelf(c, hit))
                add(s, pathOf(*c), "tap", "a tap at its centre " + at + " reaches " + (hit ? pathOf(*hit) : "nothing"));
        }
        // Overlap: no two of them (neither inside the other) share any of the stage, outlines
        // included: things that touch look like one.
        for (std::size_t i = 0; i < things.size(); ++i)
            for (std::size_t j = i + 1; j < things.size(); ++j) {
                const Clip* a = things[i];
                const Clip* b = things[j];
                if (isAncestorOrSelf(a, b) || isAncestorOrSelf(b, a)) continue;
                Rect over = ownBounds(*a).intersection(ownBounds(*b));
                // The shared part must exceed the tolerance both ways, so things that meet along
                // an edge within half a unit pass.
                if (over.w > kEps && over.h > kEps) {
                    // Told of the one drawn later, which lies over the other.
                    bool bLater = std::find_if(paints_.begin(), paints_.end(), [b](const Paint& p) { return p.clip == b; }) >
                                  std::find_if(paints_.begin(), paints_.end(), [a](const Paint& p) { return p.clip == a; });
                    add(s, pathOf(bLater ? *b : *a), "overlap", "lies over " + pathOf(bLater ? *a : *b) + " " + rectText(over));
                }
            }
    }
    // Called after all the rules, when this screen's defects are already recorded and the paint
    // list is still filled. The hook is optional.
    if (onScreen) onScreen(s);
}

}  // namespace layout
