#pragma once
// Symbols: the authored definitions that clips are instances of. Loaded once from assets/,
// shared by every instance and never changed afterwards.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace plat {

// Whether two names of clips, labels or fields are the same. They are looked up often and mostly
// differ in length or at an end ("m12", "m13"; "a1", "a2"), which is looked at first.
inline bool sameName(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n == 0) return true;
    if (a[n - 1] != b[n - 1]) return false;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Colours are 0xRRGGBB; alpha is separate (0..1).
struct ShapeArt {
    enum class Kind { Rect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    Rect box;                      // rect and ellipse: the box in the symbol's own coordinates
    std::vector<Point> points;     // polygon: its corners, closed
    bool filled = true;
    std::uint32_t fill = 0xcccccc;
    double fillAlpha = 1.0;
    bool outlined = false;
    std::uint32_t outline = 0x000000;
    double outlineWidth = 1.0;
};

// A shape's box in its symbol's coordinates, half its outline included.
Rect shapeBox(const ShapeArt& sh);
// Whether a point (in the symbol's coordinates) lies inside the shape, filled or not.
bool shapeInside(const ShapeArt& sh, double x, double y);
// Whether the shape paints a point: its fill (with visibleOnly, only a fill that shows), or its
// outline.
bool shapeContains(const ShapeArt& sh, double x, double y, bool visibleOnly);

// A caption: text drawn as part of the art (not a text field: code never reads or sets it).
struct CaptionArt {
    std::string text;
    Rect box;                      // centred in this box
    double size = 16;
    std::uint32_t color = 0x000000;
};

// Art shown on a span of frames of a symbol.
struct ArtLayer {
    int first = 1, last = 1 << 30;  // frame span, inclusive
    std::vector<ShapeArt> shapes;
    std::vector<CaptionArt> captions;
    std::string image;             // optional image file (relative to assets/) drawn in imageBox
    Rect imageBox;
};

// A text field placed as a named child. Code reads and writes its text.
struct TextFieldDef {
    Rect box;
    double size = 16;
    std::uint32_t color = 0x000000;
    std::string align = "left";    // "left", "center", "right"
    std::string text;              // initial text
};

struct Symbol;

// A child placed by the symbol's timeline on a span of frames.
struct Placement {
    std::string name;              // instance name; may be empty (anonymous art)
    std::string symbolName;        // symbol of the child, empty for a text field
    std::shared_ptr<const Symbol> symbol;  // resolved after loading
    bool isText = false;
    TextFieldDef text;
    int first = 1, last = 1 << 30;  // frame span, inclusive
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Symbol {
    std::string name;
    int frames = 1;
    bool plays = false;            // a new instance starts playing
    std::vector<Label> labels;     // in frame order
    std::vector<int> stops;        // frames a playing instance rests on once it gets there, ascending
    std::vector<ArtLayer> art;
    std::vector<Placement> children;  // in depth order, bottom first
    bool hasClip = false;          // children and art show (and take input) only inside clip
    Rect clip;
    std::string file;              // where it was defined (for messages)

    bool stopsAt(int frame) const { return std::binary_search(stops.begin(), stops.end(), frame); }

    int frameOf(std::string_view label) const {
        for (const auto& l : labels)
            if (sameName(l.name, label)) return l.frame;
        return 0;
    }
};

using SymbolRef = std::shared_ptr<const Symbol>;

// All symbols of the game, by name.
class Library {
public:
    void add(std::shared_ptr<Symbol> s) { symbols_[s->name] = std::move(s); }
    SymbolRef find(const std::string& name) const {
        auto it = symbols_.find(name);
        return it == symbols_.end() ? nullptr : it->second;
    }
    const std::map<std::string, std::shared_ptr<Symbol>>& all() const { return symbols_; }
    std::map<std::string, std::shared_ptr<Symbol>>& mutableAll() { return symbols_; }

private:
    std::map<std::string, std::shared_ptr<Symbol>> symbols_;
};

}  // namespace plat
