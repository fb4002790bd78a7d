/*
 * Checks assets::loadLibrary, which turns a folder of JSON clip tables into a plat::Library, and
 * assets::missingNeeds, which compares a library with the names that code asks for. Well-formed
 * input comes from a fixture folder that is loaded afresh for each fixture test. Malformed input
 * is written to temporary folders from lists of cases, which pin the file, symbol and field that
 * the error names and a part of its message. The last test joins both halves: it loads the game's
 * own tables and checks them against the needs the game reports.
 */
#include <gtest/gtest.h>

#include "temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "com/Game.h"
#include "com/shell/LevelApi.h"
#include "platform/clip.h"

namespace fs = std::filesystem;

namespace {

// The exact numbers and names expected by the GoodFixture tests are those of the tables in this
// folder, so the two have to change together.
const std::string kGood = std::string(ESCAPE_TEST_DIR) + "/unit/assets_fixtures/good";


// Spells out long field paths: repeated("[0]", 3) gives "[0][0][0]", and a count of 0 gives an
// empty string.
std::string repeated(const std::string& part, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += part;
    return out;
}

// {"symbols": {BODY}}
std::string symbols(const std::string& body) { return "{\"symbols\": {" + body + "}}"; }

// Keeps the clip's own child order and gives an unnamed child as "", so one comparison checks
// which children are there, how many and in what order.
std::vector<std::string> childNames(const plat::Clip& c) {
    std::vector<std::string> out;
    for (const auto& k : c.children()) out.push_back(k->name());
    return out;
}

// ---------------------------------------------------------------- the good fixture

class GoodFixture : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests below can use lib
    // without asking again whether the load worked.
    void SetUp() override {
        auto err = assets::loadLibrary(kGood, lib);
        ASSERT_FALSE(err) << err->text();
    }
    // Returns a reference to the library's own symbol, good for as long as lib holds it. An
    // unknown name is recorded as a failure and yields a blank symbol instead of a null
    // dereference, so the test runs on and reports its other mismatches too.
    const plat::Symbol& sym(const std::string& name) {
        auto s = lib.find(name);
        EXPECT_TRUE(s) << name;
        // Static because a reference to it is returned and has to outlive the call.
        static const plat::Symbol none;
        return s ? *s : none;
    }
    plat::Library lib;
};

// Joining name and file checks in one go that each symbol remembers its source, with the path
// relative to the loaded folder. A symbol taken from the settings file would show up as an extra
// entry.
TEST_F(GoodFixture, LoadsEverySymbolFileButSettings) {
    std::vector<std::string> names;
    for (const auto& [name, s] : lib.all()) names.push_back(name + "@" + s->file);
    EXPECT_EQ(names, (std::vector<std::string>{"Door@props/door.json", "Key@props/door.json", "Room@room.json"}));
}

TEST_F(GoodFixture, SymbolHeaderAndLabelsInEveryForm) {
    const auto& room = sym("Room");
    EXPECT_EQ(room.frames, 4);
    EXPECT_FALSE(room.plays);
    // ASSERT rather than EXPECT, since the lines below index the list and would read past its end
    // if it were shorter.
    ASSERT_EQ(room.labels.size(), 2u);  // written out of order, kept in frame order
    EXPECT_EQ(room.labels[0].name, "closed");
    EXPECT_EQ(room.labels[0].frame, 1);
    EXPECT_EQ(room.labels[1].name, "open");
    EXPECT_EQ(room.labels[1].frame, 3);
    EXPECT_TRUE(room.hasClip);
    EXPECT_EQ(room.clip.w, 800);
    EXPECT_EQ(room.clip.h, 480);

    const auto& door = sym("Door");
    EXPECT_TRUE(door.plays);
    EXPECT_EQ(door.frames, 3);
    EXPECT_EQ(door.frameOf("shut"), 1);
    EXPECT_EQ(door.frameOf("wide"), 3);  // the null in between skips frame 2
    EXPECT_EQ(door.labels.size(), 2u);
    EXPECT_FALSE(door.hasClip);

    const auto& key = sym("Key");
    EXPECT_EQ(key.frames, 1);
    EXPECT_EQ(key.frameOf("shine"), 1);
}

// Room has 4 frames with labels at 1 and 3. A child without frames therefore spans 1..4, one
// placed on "open" spans 3..4, and one placed on the number 2 spans just 2..2.
TEST_F(GoodFixture, ChildSpansTransformsAndResolvedSymbols) {
    const auto& room = sym("Room");
    ASSERT_EQ(room.children.size(), 4u);
    const auto& door = room.children[0];
    const auto& key = room.children[1];
    const auto& anon = room.children[2];

    EXPECT_EQ(door.name, "door");
    EXPECT_EQ(door.symbol, lib.find("Door"));  // the shared definition, not a copy
    EXPECT_EQ(door.first, 1);
    EXPECT_EQ(door.last, 4);  // no frames: the whole timeline
    EXPECT_EQ(door.x, 100);
    EXPECT_EQ(door.y, 50);
    EXPECT_EQ(door.scaleX, 2);
    EXPECT_EQ(door.scaleY, 2);
    EXPECT_TRUE(door.visible);

    EXPECT_EQ(key.symbol, lib.find("Key"));
    EXPECT_EQ(key.first, 3);  // the label "open" runs to the end
    EXPECT_EQ(key.last, 4);
    EXPECT_EQ(key.scaleX, 0.5);
    EXPECT_EQ(key.scaleY, 1.5);
    EXPECT_EQ(key.rotation, 90);
    EXPECT_EQ(key.alpha, 0.25);

    EXPECT_EQ(anon.name, "");
    EXPECT_EQ(anon.symbol, lib.find("Key"));
    EXPECT_EQ(anon.first, 2);  // a single frame
    EXPECT_EQ(anon.last, 2);
    EXPECT_FALSE(anon.visible);
}

TEST_F(GoodFixture, TextFieldChild) {
    // The last of Room's four children. at() throws on a shorter list, which gtest reports as a
    // failure, where plain indexing would be undefined.
    const auto& count = sym("Room").children.at(3);
    EXPECT_TRUE(count.isText);
    EXPECT_EQ(count.symbol, nullptr);
    EXPECT_EQ(count.name, "count");
    EXPECT_EQ(count.first, 1);  // the label "closed" runs up to the next label
    EXPECT_EQ(count.last, 2);
    EXPECT_EQ(count.x, 5);
    EXPECT_EQ(count.y, 6);
    EXPECT_EQ(count.text.box.x, 10);
    EXPECT_EQ(count.text.box.w, 100);
    EXPECT_EQ(count.text.size, 12);
    EXPECT_EQ(count.text.color, 0xffffffu);
    EXPECT_EQ(count.text.align, "right");
    EXPECT_EQ(count.text.text, "0/3");
}

TEST_F(GoodFixture, ArtLayers) {
    const auto& room = sym("Room");
    ASSERT_EQ(room.art.size(), 2u);
    EXPECT_EQ(room.art[0].first, 1);
    EXPECT_EQ(room.art[0].last, 4);
    ASSERT_EQ(room.art[0].shapes.size(), 1u);
    const auto& bg = room.art[0].shapes[0];
    EXPECT_EQ(bg.kind, plat::ShapeArt::Kind::Rect);
    // In the short form each digit is doubled, so 3, 3, 6 becomes 33, 33, 66.
    EXPECT_EQ(bg.fill, 0x333366u);  // "#336"
    EXPECT_TRUE(bg.filled);
    EXPECT_FALSE(bg.outlined);
    EXPECT_EQ(room.art[1].first, 3);
    EXPECT_EQ(room.art[1].last, 4);
    ASSERT_EQ(room.art[1].captions.size(), 1u);
    const auto& cap = room.art[1].captions[0];
    EXPECT_EQ(cap.text, "Open!");
    EXPECT_EQ(cap.box.x, 300);
    EXPECT_EQ(cap.size, 24);
    EXPECT_EQ(cap.color, 0xffcc00u);

    const auto& door = sym("Door");
    ASSERT_EQ(door.art.size(), 2u);
    const auto& ring = door.art[0].shapes.at(0);
    // Door's labels sit on frames 1 and 3 of 3, so this layer ends at 2, right before the next one
    // starts at 3.
    EXPECT_EQ(door.art[0].last, 2);
    EXPECT_EQ(ring.kind, plat::ShapeArt::Kind::Ellipse);
    EXPECT_FALSE(ring.filled);
    EXPECT_TRUE(ring.outlined);
    EXPECT_EQ(ring.outline, 0x000000u);
    EXPECT_EQ(ring.outlineWidth, 3);
    const auto& wedge = door.art[1].shapes.at(0);
    EXPECT_EQ(door.art[1].first, 3);
    EXPECT_EQ(wedge.kind, plat::ShapeArt::Kind::Polygon);
    ASSERT_EQ(wedge.points.size(), 3u);
    EXPECT_EQ(wedge.points[1].x, 40);
    EXPECT_EQ(wedge.points[1].y, 10);
    EXPECT_EQ(wedge.box.w, 40);  // the corners' bounds
    EXPECT_EQ(wedge.box.h, 80);
    EXPECT_EQ(wedge.fill, 0xa0522du);  // either case of hex digits
    EXPECT_EQ(wedge.fillAlpha, 0.5);

    const auto& key = sym("Key");
    ASSERT_EQ(key.art.size(), 1u);
    EXPECT_EQ(key.art[0].image, "art/key.png");
    EXPECT_EQ(key.art[0].imageBox.w, 16);
    EXPECT_EQ(key.art[0].imageBox.h, 8);
}

// An instance holds the children whose span covers its current frame, in table order. Frame 1 has
// door (1..4) and count (1..2); frame 2 adds the unnamed child (2..2) between them; at frame 3
// count and the unnamed child are gone and key (3..4) has come in.
TEST_F(GoodFixture, InstancesShowTheChildrenOfTheirFrame) {
    plat::ClipRef room = plat::Clip::create(lib.find("Room"));
    EXPECT_TRUE(room->hasClipRect());
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"door", "count"}));
    EXPECT_EQ(room->child("count")->text(), "0/3");
    // The Door symbol has plays set, and its instance is already running when the parent is
    // created.
    EXPECT_TRUE(room->child("door")->playing());
    EXPECT_EQ(room->child("door")->scaleX(), 2);

    room->gotoAndStop(2);
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"door", "", "count"}));
    // Reached by position because it has no name to look up; index 1 is its place between door and
    // count.
    EXPECT_FALSE(room->childAt(1)->visible());

    room->gotoAndStop("open");
    EXPECT_EQ(room->currentFrame(), 3);
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"door", "key"}));
    EXPECT_EQ(room->child("key")->symbolName(), "Key");
    EXPECT_EQ(room->child("key")->rotation(), 90);
}

// ---------------------------------------------------------------- bad tables

struct BadCase {
    // Put in front of each failure message, since many cases share one test and the line number
    // alone would not tell them apart.
    const char* what;
    // Path relative to the loaded folder, mapped to the file's whole text. Subfolders are allowed,
    // as in "rooms/hall/b.json".
    std::map<std::string, std::string> files;
    // Compared exactly. An empty symbol or field means the error must leave that part empty, not
    // that it goes unchecked.
    std::string file, symbol, field;
    std::string message;  // a part of the message
};

// The ASSERT guards the dereferences below it. It leaves only this helper, not the calling test,
// so a case that loads without an error is reported and the caller still goes on to its next case.
void expectError(const BadCase& c, const std::optional<assets::LoadError>& err) {
    ASSERT_TRUE(err) << c.what << ": loaded without complaint";
    EXPECT_EQ(err->file, c.file) << c.what << ": " << err->text();
    EXPECT_EQ(err->symbol, c.symbol) << c.what << ": " << err->text();
    EXPECT_EQ(err->field, c.field) << c.what << ": " << err->text();
    EXPECT_NE(err->message.find(c.message), std::string::npos) << c.what << ": " << err->text();
}

// Gives each case a folder and a library of its own, so neither files nor symbols carry over from
// one case to the next.
void runCases(const std::vector<BadCase>& cases) {
    for (const auto& c : cases) {
        TempDir dir;
        for (const auto& [rel, text] : c.files) dir.write(rel, text);
        plat::Library lib;
        expectError(c, assets::loadLibrary(dir.str(), lib));
        // A failed load must add nothing, not even the symbols of files that were fine. The nested
        // folder case relies on this: its a.json is good and only the second file is refused.
        EXPECT_TRUE(lib.all().empty()) << c.what;
    }
}

// Shorthand for a case with a single file, a.json. The body is only the inside of the symbols
// object, so "A": {"frames": 0} is enough to describe a whole file.
BadCase one(const char* what, const std::string& body, std::string symbol, std::string field, std::string message) {
    return {what, {{"a.json", symbols(body)}}, "a.json", std::move(symbol), std::move(field), std::move(message)};
}

// The field is a path to the offending value. A label written as an object key is named by that
// key (labels.end), one written in a list by its index from 0 (labels[2]). In a plain list the
// position gives the frame: "a", "b", "c" fall on frames 1, 2 and 3, and the third is refused when
// there are only 2.
TEST(AssetErrors, SymbolFieldsAndLabels) {
    // Ranges in the messages come from the symbol's own frame count, which is 1 when none is
    // given, hence 1..1 for the label on frame 0. Duplicate stops are judged after labels are
    // resolved: with "on" at frame 2, the list 2, "on" names the same frame twice.
    runCases({
        one("typo in a symbol field", R"("A": {"frame": 2})", "A", "frame", "unknown field"),
        one("symbol not an object", R"("A": 3)", "A", "", "symbol object"),
        one("symbol without a name", R"("": {})", "", "", "name"),
        one("no frames", R"("A": {"frames": 0})", "A", "frames", "1..100000"),
        one("too many frames", R"("A": {"frames": 1000000})", "A", "frames", "1..100000"),
        one("fractional frames", R"("A": {"frames": 2.5})", "A", "frames", "whole number"),
        one("frames as a string", R"("A": {"frames": "2"})", "A", "frames", "whole number"),
        one("plays not a boolean", R"("A": {"plays": "yes"})", "A", "plays", "true or false"),
        one("label past the end", R"("A": {"frames": 2, "labels": {"end": 3}})", "A", "labels.end", "1..2"),
        one("label before the start", R"("A": {"labels": [["a", 0]]})", "A", "labels[0]", "1..1"),
        one("label used twice in a list", R"("A": {"frames": 3, "labels": ["a", "b", ["a", 3]]})", "A", "labels[2]",
            "used twice"),
        one("label key given twice", R"("A": {"frames": 3, "labels": {"a": 1, "a": 2}})", "A", "labels.a", "twice"),
        one("two labels on a frame", R"("A": {"frames": 3, "labels": {"a": 2, "b": 2}})", "A", "labels.b",
            "already has label"),
        one("label list past the end", R"("A": {"frames": 2, "labels": ["a", "b", "c"]})", "A", "labels[2]", "1..2"),
        one("label entry of a wrong kind", R"("A": {"labels": [1]})", "A", "labels[0]", "label name"),
        one("labels of a wrong kind", R"("A": {"labels": "a"})", "A", "labels", "expected"),
        one("stop past the end", R"("A": {"frames": 2, "stops": [3]})", "A", "stops[0]", "1..2"),
        one("stop on a label that is not there", R"("A": {"frames": 2, "stops": ["on"]})", "A", "stops[0]",
            "no label \"on\""),
        one("stop given twice", R"("A": {"frames": 3, "labels": {"on": 2}, "stops": [2, "on"]})", "A", "stops[1]",
            "a stop already"),
        one("stop of a wrong kind", R"("A": {"stops": [1.5]})", "A", "stops[0]", "a frame or a label"),
        one("stops not a list", R"("A": {"stops": 1})", "A", "stops", "expected an array"),
        one("clip rect too short", R"("A": {"clip": [0, 0, 10]})", "A", "clip", "[x, y, w, h]"),
        one("clip rect with a string", R"("A": {"clip": [0, 0, "10", 10]})", "A", "clip[2]", "number"),
        one("clip rect of negative width", R"("A": {"clip": [0, 0, -1, 10]})", "A", "clip", "negative"),
    });
}

// Stops written as frames and labels, in any order, are kept in frame order.
TEST(AssetLoading, StopsAreFramesOrLabels) {
    TempDir dir;
    dir.write("a.json", symbols(R"("A": {"frames": 9, "labels": [["on", 8]], "stops": ["on", 3, 1]}, "B": {})"));
    plat::Library lib;
    auto err = assets::loadLibrary(dir.str(), lib);
    ASSERT_FALSE(err) << err->text();
    // The label stands for frame 8, so the written order is 8, 3, 1 before sorting.
    EXPECT_EQ(lib.find("A")->stops, (std::vector<int>{1, 3, 8}));
    EXPECT_TRUE(lib.find("B")->stops.empty());
}

// Spans are measured against the symbol that holds the child, not against the child's own frames:
// B has a single frame, yet a span of 2..9 is refused because A has only 4.
TEST(AssetErrors, ChildrenAndSpans) {
    // Many bodies define an empty B next to A so that the reference resolves and the fault under
    // test is the only one left. In the first case the child at index 0 is good, which proves that
    // the reported index is the bad child's and not simply the first.
    runCases({
        one("unknown symbol", R"("A": {"children": [{"symbol": "B"}, {"symbol": "Nope"}]}, "B": {})", "A",
            "children[1].symbol", "Nope"),
        one("typo in a child field", R"("A": {"children": [{"symbol": "A2", "scal": 2}]}, "A2": {})", "A",
            "children[0].scal", "unknown field"),
        one("children not an array", R"("A": {"children": {"symbol": "A"}})", "A", "children", "array"),
        one("child not an object", R"("A": {"children": ["B"]}, "B": {})", "A", "children[0]", "child object"),
        one("span past the end", R"("A": {"frames": 4, "children": [{"symbol": "B", "frames": [2, 9]}]}, "B": {})",
            "A", "children[0].frames", "1..4"),
        one("span backwards", R"("A": {"frames": 4, "children": [{"symbol": "B", "frames": [3, 2]}]}, "B": {})", "A",
            "children[0].frames", "after last"),
        one("span at frame 0", R"("A": {"children": [{"symbol": "B", "frames": 0}]}, "B": {})", "A",
            "children[0].frames", "frame 0 is not within the symbol's frames 1..1"),
        one("span of an unknown label", R"("A": {"children": [{"symbol": "B", "frames": "nope"}]}, "B": {})", "A",
            "children[0].frames", "no label"),
        one("span of three numbers", R"("A": {"frames": 3, "children": [{"symbol": "B", "frames": [1, 2, 3]}]}, "B": {})",
            "A", "children[0].frames", "[first, last]"),
        one("span end not a number", R"("A": {"frames": 3, "children": [{"symbol": "B", "frames": [1, "2"]}]}, "B": {})",
            "A", "children[0].frames[1]", "whole number"),
        one("symbol and text", R"("A": {"children": [{"symbol": "B", "text": {"box": [0, 0, 1, 1]}}]}, "B": {})", "A",
            "children[0]", "not both"),
        one("neither symbol nor text", R"("A": {"children": [{"name": "x"}]})", "A", "children[0]", "needs"),
        one("scale with scaleX", R"("A": {"children": [{"symbol": "B", "scale": 2, "scaleX": 1}]}, "B": {})", "A",
            "children[0].scale", "not both"),
        one("dotted name", R"("A": {"children": [{"symbol": "B", "name": "a.b"}]}, "B": {})", "A", "children[0].name",
            "'.'"),
        one("alpha below 0", R"("A": {"children": [{"symbol": "B", "alpha": -0.5}]}, "B": {})", "A",
            "children[0].alpha", "outside 0..1"),
        one("visible as a number", R"("A": {"children": [{"symbol": "B", "visible": 1}]}, "B": {})", "A",
            "children[0].visible", "true or false"),
        one("x as a string", R"("A": {"children": [{"symbol": "B", "x": "10"}]}, "B": {})", "A", "children[0].x",
            "number"),
        one("child key given twice", R"("A": {"children": [{"symbol": "B", "x": 1, "x": 2}]}, "B": {})", "A",
            "children[0].x", "twice"),
        one("text field without a box", R"("A": {"children": [{"text": {"value": "hi"}}]})", "A",
            "children[0].text.box", "missing"),
        one("text field alignment", R"("A": {"children": [{"text": {"box": [0, 0, 9, 9], "align": "middle"}}]})", "A",
            "children[0].text.align", "\"middle\""),
        one("text field typo", R"("A": {"children": [{"text": {"box": [0, 0, 9, 9], "colour": "#fff"}}]})", "A",
            "children[0].text.colour", "unknown field"),
        one("text field size 0", R"("A": {"children": [{"text": {"box": [0, 0, 9, 9], "size": 0}}]})", "A",
            "children[0].text.size", "above 0"),
    });
}

TEST(AssetErrors, ArtLayersShapesAndColours) {
    // Wraps shape text in a symbol A with one art layer. The text may hold several shapes
    // separated by a comma, as the case without a kind does, and the error then points at
    // shapes[1].
    auto shape = [](const std::string& s) { return R"("A": {"art": [{"shapes": [)" + s + "]}]}"; };
    // A null fill counts as no fill, so fillAlpha beside it is refused although the key is
    // present. The image cases also pin an order: art/none.png does not exist in either, but when
    // imageBox is absent as well, the absent box is what gets reported.
    runCases({
        one("bad hex digit", shape(R"({"rect": [0, 0, 1, 1], "fill": "#12g456"})"), "A", "art[0].shapes[0].fill",
            "bad colour"),
        one("colour name", shape(R"({"rect": [0, 0, 1, 1], "line": "red"})"), "A", "art[0].shapes[0].line",
            "bad colour"),
        one("five hex digits", shape(R"({"rect": [0, 0, 1, 1], "fill": "#12345"})"), "A", "art[0].shapes[0].fill",
            "bad colour"),
        one("colour as a number", shape(R"({"rect": [0, 0, 1, 1], "fill": 255})"), "A", "art[0].shapes[0].fill",
            "expected a colour"),
        one("two kinds of shape", shape(R"({"rect": [0, 0, 1, 1], "ellipse": [0, 0, 1, 1]})"), "A", "art[0].shapes[0]",
            "exactly one"),
        one("no kind of shape", shape(R"({"rect": [0, 0, 1, 1]}, {"fill": "#fff"})"), "A", "art[0].shapes[1]",
            "exactly one"),
        one("polygon of two corners", shape(R"({"poly": [[0, 0], [1, 1]]})"), "A", "art[0].shapes[0].poly",
            "at least 3"),
        one("corner of three numbers", shape(R"({"poly": [[0, 0], [1, 1, 1], [2, 0]]})"), "A",
            "art[0].shapes[0].poly[1]", "[x, y]"),
        one("rect of three numbers", shape(R"({"rect": [0, 0, 1]})"), "A", "art[0].shapes[0].rect", "[x, y, w, h]"),
        one("fill alpha above 1", shape(R"({"rect": [0, 0, 1, 1], "fillAlpha": 2})"), "A", "art[0].shapes[0].fillAlpha",
            "outside 0"),
        one("fill alpha without fill", shape(R"({"rect": [0, 0, 1, 1], "fill": null, "fillAlpha": 0.5})"), "A",
            "art[0].shapes[0].fillAlpha", "no fill"),
        one("line width without line", shape(R"({"rect": [0, 0, 1, 1], "lineWidth": 2})"), "A",
            "art[0].shapes[0].lineWidth", "no line"),
        one("typo in a shape", shape(R"({"rect": [0, 0, 1, 1], "fil": "#fff"})"), "A", "art[0].shapes[0].fil",
            "unknown field"),
        one("layer past the end", R"("A": {"frames": 2, "art": [{}, {"frames": 5}]})", "A", "art[1].frames", "1..2"),
        one("typo in a layer", R"("A": {"art": [{"shape": []}]})", "A", "art[0].shape", "unknown field"),
        one("caption without text", R"("A": {"art": [{"captions": [{"box": [0, 0, 5, 5]}]}]})", "A",
            "art[0].captions[0].text", "missing"),
        one("caption text a number", R"("A": {"art": [{"captions": [{"text": 5, "box": [0, 0, 5, 5]}]}]})", "A",
            "art[0].captions[0].text", "string"),
        one("missing image", R"("A": {"art": [{"image": "art/none.png", "imageBox": [0, 0, 5, 5]}]})", "A",
            "art[0].image", "no image file"),
        one("image without its box", R"("A": {"art": [{"image": "art/none.png"}]})", "A", "art[0].imageBox", "missing"),
        one("image box without an image", R"("A": {"art": [{"imageBox": [0, 0, 5, 5]}]})", "A", "art[0].imageBox",
            "without an image"),
    });
}

// Written out in full instead of through one(), because the faults lie in the file's outer shape,
// in its place in the folder tree or in its nesting, and several need text that symbols() could
// not produce.
TEST(AssetErrors, FileShape) {
    // The nesting limit counts the root object as level 1. Under symbols and A, the art array is
    // level 4, so 29 further steps lead to level 33, the first one too deep. The notes array is
    // level 2, hence 31 steps. "notes" is no known field either, yet the depth is what gets
    // reported.
    runCases({
        {"root is an array", {{"a.json", "[]"}}, "a.json", "", "", "{\"symbols\""},
        {"typo at the top", {{"a.json", R"({"symbol": {}})"}}, "a.json", "", "symbol", "unknown field"},
        {"no symbols", {{"a.json", "{}"}}, "a.json", "", "symbols", "missing"},
        {"symbols as an array", {{"a.json", R"({"symbols": []})"}}, "a.json", "", "symbols", "expected an object"},
        {"error in a nested folder names the file from the top",
         {{"a.json", symbols(R"("A": {})")}, {"rooms/hall/b.json", symbols(R"("B": {"frames": -1})")}},
         "rooms/hall/b.json", "B", "frames", "1..100000"},
        {"settings.json is skipped only at the top",
         {{"settings.json", "not json"}, {"sub/settings.json", "not json"}}, "sub/settings.json", "", "", "syntax error"},
        // Refused at once: following the key path must not cost memory growing with the square of
        // the depth (100,000 levels used to need tens of gigabytes).
        // Named by the symbol and the path down to the level that is too deep.
        {"nesting far deeper than any symbol needs",
         {{"a.json", R"({"symbols": {"A": {"art": )" + std::string(100000, '[') + std::string(100000, ']') + "}}}"}},
         "a.json", "A", "art" + repeated("[0]", 29), "nested deeper than 32 levels"},
        {"nesting too deep outside the symbols",
         {{"a.json", R"({"notes": )" + std::string(40, '[') + std::string(40, ']') + "}"}}, "a.json", "",
         "notes" + repeated("[0]", 31), "nested deeper than 32 levels"},
        {"a key given twice deep down is named by its whole path",
         {{"a.json", symbols(R"("A": {"art": [{"shapes": [{"rect": [0, 0, 1, 1], "rect": [0, 0, 2, 2]}]}]})")}},
         "a.json", "A", "art[0].shapes[0].rect", "given twice"},
    });
}

// The error belongs to the later definition, here the one in sub/b.json, and its message names the
// earlier file too. The field is empty because the symbol as a whole is at fault, even where the
// second definition differs in its fields.
TEST(AssetErrors, SymbolDefinedTwice) {
    runCases({
        {"across two files, both named",
         {{"a.json", symbols(R"("Door": {})")}, {"sub/b.json", symbols(R"("Lamp": {}, "Door": {"frames": 2})")}},
         "sub/b.json", "Door", "", "in a.json and in sub/b.json"},
        {"in one file", {{"a.json", symbols(R"("Door": {}, "Door": {"frames": 2})")}}, "a.json", "Door", "",
         "twice in this file"},
    });
}

// The error sits on the child that closes the loop. For A > B > A that is B's reference back to A,
// at index 1 because a text field comes first. The chain in the message starts where the loop
// does, so Root, which merely leads into it, is left out of X > Y > X.
TEST(AssetErrors, Cycles) {
    runCases({
        {"a symbol holding itself", {{"a.json", symbols(R"("A": {"children": [{"symbol": "A"}]})")}}, "a.json", "A",
         "children[0].symbol", "A > A"},
        {"two symbols holding each other",
         {{"a.json", symbols(R"("A": {"children": [{"symbol": "B"}]})")},
          {"b.json", symbols(R"("B": {"children": [{"text": {"box": [0, 0, 1, 1]}}, {"symbol": "A"}]})")}},
         "b.json", "B", "children[1].symbol", "A > B > A"},
        {"a loop below a sound branch",
         {{"a.json", symbols(R"("Root": {"children": [{"symbol": "Leaf"}, {"symbol": "X"}]}, "Leaf": {},
                               "X": {"children": [{"symbol": "Y"}]}, "Y": {"children": [{"symbol": "Leaf"}, {"symbol": "X"}]})")}},
         "a.json", "Y", "children[1].symbol", "X > Y > X"},
    });
}

// C is reached three times here, twice from A and once through B, but never from itself. Only a
// symbol met again on the path currently being followed is a loop; treating any symbol seen before
// as one would refuse this table.
TEST(AssetErrors, SharedSymbolsAreNotACycle) {
    TempDir dir;
    dir.write("a.json", symbols(R"("A": {"children": [{"symbol": "B"}, {"symbol": "C"}, {"symbol": "C"}]},
                                  "B": {"children": [{"symbol": "C"}]}, "C": {})"));
    plat::Library lib;
    auto err = assets::loadLibrary(dir.str(), lib);
    ASSERT_FALSE(err) << err->text();
    // Compares the pointers, so both parents must share one definition of C and not hold equal
    // copies.
    EXPECT_EQ(lib.find("A")->children[1].symbol, lib.find("B")->children[0].symbol);
}

TEST(AssetErrors, ImagePathsStayInTheFolder) {
    TempDir outside;
    // A real file, so that a path leading here is refused for where it goes and not because
    // nothing is found at its end.
    outside.write("secret.png", "x");
    const std::string abs = (outside.path() / "secret.png").string();
    // The image text goes into the JSON as it is, which is why the cases below bring their own
    // quotes.
    auto layer = [](const std::string& image) {
        return symbols(R"("A": {"art": [{"image": )" + image + R"(, "imageBox": [0, 0, 1, 1]}]})");
    };
    struct Case {
        const char* what;
        std::string image;  // as written in the file
        std::string message;
    };
    // The checks need different kinds of path. "art/../../x.png" goes down one folder and up two,
    // ending one above the top, though it does not start with "..". The link's path looks harmless
    // as text and leaves the folder only once the link is followed. "art" exists, but as a folder.
    const std::vector<Case> cases = {
        {"up and out", "\"../" + outside.path().filename().string() + "/secret.png\"", "leaves"},
        {"down, then up and out", "\"art/../../x.png\"", "leaves"},
        {"absolute", "\"" + abs + "\"", "relative"},
        {"through a link", "\"art/link.png\"", "outside"},
        {"empty", "\"\"", "empty"},
        {"a folder", "\"art\"", "no image file"},
    };
    for (const auto& c : cases) {
        // The folder sits beside `outside` so that "../<name>/secret.png" reaches a real file.
        fs::path dir = outside.path().parent_path() / (outside.path().filename().string() + "-assets");
        fs::create_directories(dir / "art");
        // Without an error_code argument this throws if the link already exists, so the folder of
        // the previous round must be gone by now.
        fs::create_symlink(abs, dir / "art" / "link.png");
        { std::ofstream(dir / "a.json") << layer(c.image); }
        plat::Library lib;
        auto err = assets::loadLibrary(dir.string(), lib);
        // Removed before the result is checked, so a failed expectation leaves nothing behind and
        // the next round can build the same folder again.
        fs::remove_all(dir);
        // The file map stays empty because expectError never reads it; the folder was already
        // written above.
        expectError({c.what, {}, "a.json", "A", "art[0].image", c.message}, err);
    }
}

TEST(AssetErrors, SyntaxErrorsNameFileAndLine) {
    struct Case {
        const char* what;
        std::string text;
        int line;
    };
    const std::vector<Case> cases = {
        {"stray comma", "{\n  \"symbols\": {\n    \"A\": {,}\n  }\n}\n", 3},
        {"trailing comma", "{\"symbols\": {\n  \"A\": {\"frames\": 2,}\n}}", 2},
        {"cut short", "// half a file\n{\"symbols\": {\n  \"A\": {}\n\n", 3},
        {"empty file", "", 1},
        {"unquoted key", "{\"symbols\": {\n\n\n  A: {}}}", 4},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // A good file beside the bad one, so the error has to pick out the right file and not just
        // name the only one there.
        dir.write("ok.json", symbols(R"("Fine": {})"));
        dir.write("rooms/bad.json", c.text);
        plat::Library lib;
        auto err = assets::loadLibrary(dir.str(), lib);
        // Placed directly in the test body, this ends the whole test on failure, unlike the ASSERT
        // inside expectError.
        ASSERT_TRUE(err) << c.what;
        EXPECT_EQ(err->file, "rooms/bad.json") << c.what;
        EXPECT_EQ(err->line, c.line) << c.what << ": " << err->text();
        // rfind with position 0 can match only at the start, so this is a prefix test; whatever
        // the parser adds after "syntax error" is left open.
        EXPECT_EQ(err->text().rfind("rooms/bad.json:" + std::to_string(c.line) + ": syntax error", 0), 0u) << err->text();
    }
}

// ---------------------------------------------------------------- the call itself

TEST(AssetLoading, FailureLeavesTheLibraryAsItWas) {
    plat::Library lib;
    // Put in by hand, not loaded, so it can be told apart from anything that a load brings in.
    auto keep = std::make_shared<plat::Symbol>();
    keep->name = "Kept";
    lib.add(keep);

    // loadLibrary returns an error when it fails and nothing when it succeeds, so a true value
    // here means that the load was refused.
    EXPECT_TRUE(assets::loadLibrary("/no/such/folder/escape", lib));
    TempDir bad;
    bad.write("a.json", symbols(R"("A": {"frames": 0})"));
    EXPECT_TRUE(assets::loadLibrary(bad.str(), lib));
    // Still the very same object after two failures of different kinds: a folder that is not there
    // and a table with a bad value.
    EXPECT_EQ(lib.find("Kept"), keep);

    ASSERT_FALSE(assets::loadLibrary(kGood, lib));
    EXPECT_EQ(lib.find("Kept"), nullptr);  // a good load replaces what was there
    EXPECT_NE(lib.find("Room"), nullptr);
}

// When the folder itself is at fault, the error's file holds the path as the caller gave it, and
// symbol and field drop out of the text.
TEST(AssetLoading, MissingFolderNamesIt) {
    plat::Library lib;
    auto err = assets::loadLibrary("/no/such/folder/escape", lib);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->file, "/no/such/folder/escape");
    EXPECT_EQ(err->text(), "/no/such/folder/escape: no such folder");
}

// Empty parts vanish together with their separators, and a line of 0 means that no line is known.
// With a symbol and a field the two are joined by a comma; with a line, the number follows the
// file name directly.
TEST(AssetLoading, ErrorTextNamesFileSymbolAndField) {
    struct Case {
        // Filled by position in the cases below: file, symbol, field, message, line.
        assets::LoadError error;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{"a.json", "Door", "children[3].frames", "bad span", 0}, "a.json: symbol Door, children[3].frames: bad span"},
        {{"a.json", "Door", "", "defined twice", 0}, "a.json: symbol Door: defined twice"},
        {{"a.json", "", "symbols", "missing", 0}, "a.json: symbols: missing"},
        {{"a.json", "", "", "syntax error", 7}, "a.json:7: syntax error"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.text(), c.text);
}

}  // namespace

// ---------------------------------------------------------------- what the code names

// Each name the code asks for that the clip tables lack is told once, with where it was looked for:
// a renamed timeline, a renamed child, a missing scene, a scene cut short of its labels.
TEST(AssetNeeds, EveryNameTheCodeAsksForThatTheTablesLackIsTold) {
    TempDir dir;
    // A small table with one of each thing a need can run into: labels on the symbol itself, a
    // plain child, a child with a label and a child of its own, and a text field.
    dir.write("a.json", symbols(R"(
        "Main": {"frames": 2, "labels": ["a1", "a2"], "children": [
            {"name": "btn", "symbol": "Btn"},
            {"name": "panel", "symbol": "Panel"},
            {"name": "txt", "text": {"box": [0, 0, 10, 10]}}]},
        "Btn": {},
        "Panel": {"labels": ["empty"], "children": [{"name": "arrow", "symbol": "Btn"}]},
        "Scene": {"frames": 2, "labels": ["a1", "a2"]})"));
    plat::Library lib;
    auto err = assets::loadLibrary(dir.str(), lib);
    ASSERT_FALSE(err) << err->text();
    struct Case {
        // Symbol, dotted child path and label, in that order. An empty path means the symbol
        // itself, and an empty label means that only the symbol or child has to exist.
        plat::ClipNeed need;
        std::string told;  // "" when it is met
    };
    // The path is walked step by step, and the message stops at the first step that fails:
    // "panel.up" is told in full because panel exists, "nothing.arrow" only as "nothing". A label
    // is looked up on the child the path ends at, so a1 is missing on panel although Main has it.
    const Case cases[] = {
        {{"Main", "", "a2"}, ""},
        {{"Main", "btn", ""}, ""},
        {{"Main", "panel.arrow", ""}, ""},
        {{"Main", "panel", "empty"}, ""},
        {{"Main", "txt", ""}, ""},
        {{"MainTimeline", "", ""}, "no symbol MainTimeline"},
        {{"Main", "play_btn", ""}, "symbol Main: no child play_btn"},
        {{"Main", "panel.up", ""}, "symbol Main: no child panel.up"},
        {{"Main", "nothing.arrow", ""}, "symbol Main: no child nothing"},
        {{"Main", "panel", "a1"}, "symbol Main, child panel: no label a1"},
        {{"Main", "txt.inner", ""}, "symbol Main: child txt is a text field"},
        {{"Scene", "", "a6"}, "symbol Scene: no label a6"},  // a scene cut to two frames
    };
    for (const Case& c : cases) {
        const std::vector<std::string> told = assets::missingNeeds(lib, {c.need});
        if (c.told.empty()) {
            // The streamed text is evaluated only when the check fails, and told then has at least
            // one entry, so front() is never called on an empty list.
            EXPECT_TRUE(told.empty()) << c.need.symbol << " " << c.need.child << " " << told.front();
        } else {
            EXPECT_EQ(told, std::vector<std::string>{c.told});
        }
    }
    // Told once however often it is asked for, in the order asked.
    EXPECT_EQ(assets::missingNeeds(lib, {{"X", "", ""}, {"Main", "b", ""}, {"X", "", "a1"}}),
              (std::vector<std::string>{"no symbol X", "symbol Main: no child b"}));
}

// The game's own tables hold everything the shell and the built levels name.
TEST(AssetNeeds, TheGamesClipTablesHoldEverythingItsCodeNames) {
    plat::Library lib;
    auto err = assets::loadLibrary(ESCAPE_ASSET_DIR, lib);
    ASSERT_FALSE(err) << err->text();
    std::unique_ptr<plat::Game> game = escape::createGame();
    const std::vector<plat::ClipNeed> needs = game->needs();
    // True only if one single need matches symbol, child and label together; an empty argument
    // matches an empty part and is no wildcard.
    auto asks = [&needs](const std::string& symbol, const std::string& child, const std::string& label) {
        for (const plat::ClipNeed& n : needs)
            if (n.symbol == symbol && n.child == child && n.label == label) return true;
        return false;
    };
    // These samples guard the final check. If needs() returned an empty or shortened list,
    // missingNeeds would have little to complain about and the comparison below would pass without
    // proving anything.
    EXPECT_TRUE(asks("MainTimeline", "play_btn", ""));
    EXPECT_TRUE(asks("MainTimeline", "nMc.ins", "a3"));
    EXPECT_TRUE(asks("LevelMClip1", "", "a6")) << "level 1's views, from the arrow tables";
    EXPECT_TRUE(asks("MainTimeline", "pannals.content1", ""));
    // Compared with an empty list instead of testing empty(), so a failure prints the names that
    // are missing.
    EXPECT_EQ(assets::missingNeeds(lib, needs), std::vector<std::string>{});
    // The level table is reached through a static call and not through the game object, so it is
    // cleared here to keep its entries from reaching tests that run later in the same process.
    LevelTable::clearAll();
}
