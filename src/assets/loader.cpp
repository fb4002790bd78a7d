/*
 * Turns a folder of JSON symbol files into a plat::Library, or into one LoadError that names the
 * file, symbol and field at fault. loadLibrary calls load, which takes the files in sorted order,
 * parses one at a time into a shared doc::Document and has a Reader check its symbols and copy
 * them out. Once the files are read, resolveReferences links children to their symbols and refuses
 * cycles, and then the symbols go into the library. A failed check throws Failure through failAt,
 * so the first problem ends the load and the caller's library keeps its contents. missingNeeds
 * works apart from this, on a library already loaded, and lists the symbols, children and labels
 * that are asked for but not there.
 */
#include "assets/loader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/document.h"
#include "platform/files.h"

namespace assets {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // keeps fields in the order they were written

std::string LoadError::text() const {
    std::string t = file;
    if (line > 0) t += ":" + std::to_string(line);
    t += ": ";
    if (!symbol.empty()) {
        t += "symbol " + symbol;
        t += field.empty() ? ": " : ", " + field + ": ";
    } else if (!field.empty()) {
        t += field + ": ";
    }
    return t + message;
}

namespace {

// Far more than any clip needs; keeps a typo from making every instance allocate millions of
// frame-script slots.
constexpr int kMaxFrames = 100000;

// Raised inside the loader only; loadLibrary turns it into its result.
struct Failure {
    // Failure does not derive from std::exception, so handlers for library exceptions between the
    // throw and loadLibrary let it through unchanged.
    LoadError error;
};

// The one place that throws Failure. Being noreturn, it lets checks such as need go on to use a
// pointer after the failing branch. A line of 0 means that no line is known.
[[noreturn]] void failAt(std::string file, std::string symbol, std::string field, std::string message,
                         int line = 0) {
    throw Failure{LoadError{std::move(file), std::move(symbol), std::move(field), std::move(message), line}};
}

// Where a value lies in a symbol, as messages name it: "children[3].frames", "" for the symbol
// itself. A path is a chain of parts on the stack, each pointing at the part it extends, and is
// written out only for a message: keep a path no longer than the one it extends.
class Path {
public:
    Path() = default;
    // Implicit on purpose: it lets callers write fail("frames", ...) or element("art", i). The
    // text is not copied, so it has to outlive the path; string literals do.
    Path(const char* field) : key_(field) {}  // NOLINT: a field of the symbol itself
    // Only the address of the extended path is kept. A temporary there is fine within one full
    // expression, as in layer(..., element("art", i), *s), but a path stored in a variable needs a
    // named path above it.
    Path(const Path& up, std::string_view key) : up_(&up), key_(key) {}
    Path(const Path& up, std::size_t index) : up_(&up), index_(index), isIndex_(true) {}

    std::string str() const {
        // Recurses up to the first part and then appends on the way back: "children", then "[3]",
        // then ".frames" gives "children[3].frames". An empty start adds no dot, so a field of the
        // symbol itself comes out as its bare name.
        std::string out = up_ ? up_->str() : std::string();
        if (isIndex_) return out + "[" + std::to_string(index_) + "]";
        return out.empty() ? std::string(key_) : out + "." + std::string(key_);
    }

private:
    const Path* up_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

Path member(const Path& path, std::string_view key) { return Path(path, key); }
Path element(const Path& path, std::size_t i) { return Path(path, i); }

// Dumping as JSON adds the quotes and escapes. The replace handler matters because the default one
// throws on bytes that are not valid UTF-8, and that would hide the message being built.
std::string inQuotes(const std::string& s) { return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace); }

using Value = doc::Value;

// A value as the file writes it, for messages: 1.5, "abc", [1, 2].
std::string dump(const Value& v) { return v.toJson().dump(); }

// What a value is, for messages: "the string \"abc\"", "an array of 3", ...
std::string describe(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null: return "null";
        case Value::Type::Boolean: return v.boolean() ? "true" : "false";
        case Value::Type::Integer:
        case Value::Type::Unsigned:
        case Value::Type::Float: return "the number " + dump(v);
        case Value::Type::String: {
            std::string s(v.text());
            // The limit counts bytes, so the cut can split a multi-byte character; inQuotes then
            // writes a replacement character for the broken piece.
            if (s.size() > 40) s = s.substr(0, 40) + "...";
            return "the string " + inQuotes(s);
        }
        case Value::Type::Array: return "an array of " + std::to_string(v.size());
        case Value::Type::Object: return "an object";
    }
    return "an unreadable value";
}

// A bound for messages: 1 rather than 1.0.
std::string plain(double d) {
    // A stream drops trailing zeros, where std::to_string would write 1.000000.
    std::ostringstream ss;
    ss << d;
    return ss.str();
}

const Value* get(const Value& obj, std::string_view key) { return obj.find(key); }

// Deeper than any symbol file needs (the deepest, a shape's points, is 9 levels down); a file
// nested deeper is refused before it costs memory.
constexpr std::size_t kMaxNesting = 32;

std::string joinPath(std::vector<std::string>::const_iterator b, std::vector<std::string>::const_iterator e) {
    std::string out;
    // An index part attaches directly and a name takes a dot, unless it comes first: "children",
    // "[3]", "frames" becomes "children[3].frames".
    for (auto it = b; it != e; ++it) out = (!it->empty() && (*it)[0] == '[') || out.empty() ? out + *it : out + "." + *it;
    return out;
}

// Fails on the place a path into a file leads to: below "symbols", the symbol (its name) and its
// field; elsewhere the field from the top.
[[noreturn]] void failOnPath(const std::string& file, const std::vector<std::string>& p, const std::string& message) {
    // The path symbols, Door, clip is reported as symbol "Door", field "clip". With just symbols,
    // Door the field is empty and the message is about the symbol as a whole.
    if (p.size() >= 2 && p[0] == "symbols") failAt(file, p[1], joinPath(p.begin() + 2, p.end()), message);
    failAt(file, "", joinPath(p.begin(), p.end()), message);
}

// The parser does not object to a key given twice in one object (the last one would win), so a
// tracker follows the parse and remembers the first such key, with the path that leads to it. The
// path is kept as a stack of parts, one per open object or array, so that following it costs the
// same at every depth; it also refuses nesting deeper than kMaxNesting.
class KeyTracker {
public:
    explicit KeyTracker(std::string file) : file_(std::move(file)) {}

    // Called by the parser in document order, so the stack mirrors the containers open at that
    // moment. A container is pushed at its start and popped at its end, and keys and values
    // concern the innermost one.
    bool on(Json::parse_event_t ev, const Json& parsed) {
        using E = Json::parse_event_t;
        switch (ev) {
            case E::object_start: open(true); break;
            case E::array_start: open(false); break;
            case E::object_end:
            case E::array_end:
                if (!stack_.empty()) stack_.pop_back();
                break;
            case E::key:
                if (!stack_.empty() && parsed.is_string()) {
                    Level& l = stack_.back();
                    l.key = parsed.get<std::string>();
                    // insert reports false for a key already seen in this object. Only the first
                    // such key is kept, and its path is built here because the stack that leads to
                    // it changes as soon as parsing goes on.
                    if (!l.keys.insert(l.key).second && !duplicate) duplicate = pathTo(l.key);
                }
                break;
            // The returned part is not needed here; the call is made to move an array's position
            // on. Without it, containers that follow plain values would get too low an index.
            case E::value: nextPart(); break;
        }
        // Returning false would make the parser drop the value; the tracker just watches, so the
        // tree stays complete.
        return true;
    }

    // Path of the first key given twice: object keys, and array positions written "[n]".
    std::optional<std::vector<std::string>> duplicate;

private:
    struct Level {
        bool object = false;
        std::string part;  // how the enclosing level reaches this one ("" for the top)
        // The keys met so far in this object. It stays empty for an array.
        std::set<std::string> keys;
        // The key last read, by which the value that follows it is reached.
        std::string key;
        // The position of the next element, counted for arrays only.
        std::size_t next = 0;
    };

    // The path from the top to the innermost open level's `last`.
    std::vector<std::string> pathTo(const std::string& last) const {
        std::vector<std::string> p;
        // Starts at 1 because the top level has no enclosing level and so an empty part. With
        // "symbols" open inside the top object, a repeated "Door" gives the path symbols, Door.
        for (std::size_t i = 1; i < stack_.size(); ++i) p.push_back(stack_[i].part);
        p.push_back(last);
        return p;
    }

    // The part by which the innermost open level reaches its next value.
    std::string nextPart() {
        if (stack_.empty()) return {};
        Level& l = stack_.back();
        // An object's value follows its key event, so the stored key is the right part. An array
        // hands out "[0]", "[1]" and so on, and moves on with each call.
        return l.object ? l.key : "[" + std::to_string(l.next++) + "]";
    }
    void open(bool object) {
        Level l;
        l.object = object;
        // Has to come before the push: the part belongs to the enclosing level, which is still the
        // innermost one here.
        l.part = nextPart();
        // With 32 levels open the 33rd is refused. The new level is not on the stack yet, so its
        // part is handed to pathTo as the last one. The throw leaves through the parser and ends
        // the parse at once.
        if (stack_.size() >= kMaxNesting)
            failOnPath(file_, pathTo(l.part), "nested deeper than " + std::to_string(kMaxNesting) + " levels");
        stack_.push_back(std::move(l));
    }

    std::string file_;
    std::vector<Level> stack_;
};

// Line (1-based) of a byte offset, counting an error at the very end against the last written line.
int lineOf(const std::string& text, std::size_t byte) {
    std::size_t pos = std::min(byte > 0 ? byte - 1 : 0, text.size());
    if (pos >= text.size()) {
        pos = text.size();
        while (pos > 0 && std::isspace(static_cast<unsigned char>(text[pos - 1]))) --pos;
    }
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// "[json.exception.parse_error.101] parse error at line 2, column 1: syntax error while ..." -> "syntax error while ..."
std::string parserMessage(const std::string& what) {
    // Keeps the useful end of the library's message. A message without "syntax error" loses just
    // its bracketed prefix, and one without that either is passed on whole.
    std::size_t at = what.find("syntax error");
    if (at != std::string::npos) return what.substr(at);
    at = what.find("] ");
    return at == std::string::npos ? what : what.substr(at + 2);
}

// The general reader: names the first problem of a file, with its line.
Json parseGenerally(const std::string& file, const std::string& text) {
    // Gathers keys during the parse, because the finished tree no longer shows that one was given
    // twice.
    KeyTracker keys(file);
    Json root;
    try {
        root = Json::parse(
            text, [&](int, Json::parse_event_t ev, Json& parsed) { return keys.on(ev, parsed); },
            /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // parse_error derives from Json::exception, so it has to be caught first; it alone carries
        // the byte offset from which the line is worked out.
        failAt(file, "", "", parserMessage(e.what()), lineOf(text, e.byte));
    } catch (const Json::exception& e) {
        failAt(file, "", "", parserMessage(e.what()));
    }
    // Looked at after the parse has succeeded, so a syntax error is reported ahead of a repeated
    // key, even one that stands earlier in the text.
    if (keys.duplicate) {
        const auto& p = *keys.duplicate;
        // Exactly two parts below "symbols" means that the repeated key is a symbol's name, which
        // gets its own wording; any other key is a field.
        failOnPath(file, p, p.size() == 2 && p[0] == "symbols" ? "defined twice in this file" : "given twice");
    }
    return root;
}

// Reads one file into out. The quick reader takes the files the game ships; a file it refuses is
// read again by the general one, which names the problem or, for a file that only it takes,
// gives the same document.
void parseFile(const std::string& file, const std::string& text, doc::Document& out) {
    // On this way out holds values that point into text, so the caller has to keep text alive and
    // unchanged while it uses the document. Both readers get the same nesting limit.
    if (out.parse(text, kMaxNesting)) return;
    out.build(parseGenerally(file, text));
}

// Reads the symbols of one file. Every check names the file, the symbol and the field.
class Reader {
public:
    // One Reader serves one file. symbol_ changes while symbols runs, and it is what lets fail
    // name the symbol at hand without passing it through every call.
    Reader(const fs::path& root, const fs::path& canonicalRoot, std::string file)
        : root_(root), canonicalRoot_(canonicalRoot), file_(std::move(file)) {}

    std::vector<std::shared_ptr<plat::Symbol>> symbols(const Value& j) {
        if (!j.is_object()) fail("", "a symbol file holds {\"symbols\": {...}}, found " + describe(j));
        onlyFields(j, "", {"symbols"});
        const Value& syms = need(j, "", "symbols");
        if (!syms.is_object()) fail("symbols", "expected an object from name to symbol, found " + describe(syms));
        std::vector<std::shared_ptr<plat::Symbol>> out;
        for (const auto& item : syms) {
            // Set before the symbol is read, so that a failure inside it carries its name.
            // Failures above this loop leave the name empty and concern the file.
            symbol_ = std::string(item.key());
            out.push_back(symbol(item.value()));
        }
        return out;
    }

private:
    [[noreturn]] void fail(const Path& field, const std::string& message) const {
        failAt(file_, symbol_, field.str(), message);
    }

    // Refuses any member not in names, so a misspelt optional field is an error and not silently
    // ignored. The message lists the accepted names in the order the caller gives them.
    void onlyFields(const Value& obj, const Path& path, std::initializer_list<std::string_view> names) const {
        for (const auto& item : obj) {
            bool known = std::any_of(names.begin(), names.end(), [&](std::string_view n) { return doc::same(item.key(), n); });
            if (known) continue;
            std::string list;
            for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
            fail(member(path, item.key()), "unknown field (known here: " + list + ")");
        }
    }

    // For fields without a default. The reference points into the document, so it is good only
    // until the next file is parsed.
    const Value& need(const Value& obj, const Path& path, std::string_view key) const {
        const Value* v = get(obj, key);
        if (!v) fail(member(path, key), "missing");
        return *v;
    }

    const Value& object(const Value& v, const Path& path, const char* what) const {
        if (!v.is_object()) fail(path, std::string("expected ") + what + ", found " + describe(v));
        return v;
    }

    const Value& array(const Value& v, const Path& path) const {
        if (!v.is_array()) fail(path, "expected an array, found " + describe(v));
        return v;
    }

    int integer(const Value& v, const Path& path) const {
        // Goes by how the number is written: 3 passes, while 3.0 and 3e0 are refused.
        if (!v.is_number_integer()) fail(path, "expected a whole number, found " + describe(v));
        // Compared as unsigned, since a value above the int64 range could not be read through
        // integer(). 3000000000 is more than INT_MAX (2147483647 with a 32-bit int) and fails here
        // instead of wrapping in the cast.
        if (v.is_number_unsigned()) {
            auto u = v.unsignedInteger();
            if (u > static_cast<std::uint64_t>(INT_MAX)) fail(path, dump(v) + " is out of range");
            return static_cast<int>(u);
        }
        auto i = v.integer();
        if (i < INT_MIN || i > INT_MAX) fail(path, dump(v) + " is out of range");
        return static_cast<int>(i);
    }

    double number(const Value& v, const Path& path) const {
        if (!v.is_number()) fail(path, "expected a number, found " + describe(v));
        double d = v.number();
        if (!std::isfinite(d)) fail(path, "expected a finite number");
        return d;
    }

    double numberIn(const Value& v, const Path& path, double lo, double hi) const {
        double d = number(v, path);
        // Both bounds are allowed, so an alpha of exactly 0 or 1 passes. A NaN would slip through
        // these comparisons; number has already refused it.
        if (d < lo || d > hi) fail(path, dump(v) + " is outside " + plain(lo) + ".." + plain(hi));
        return d;
    }

    double positive(const Value& v, const Path& path) const {
        double d = number(v, path);
        // Zero is refused too: sizes and line widths go through here.
        if (!(d > 0)) fail(path, "expected a number above 0, found " + dump(v));
        return d;
    }

    bool boolean(const Value& v, const Path& path) const {
        if (!v.is_boolean()) fail(path, "expected true or false, found " + describe(v));
        return v.boolean();
    }

    std::string string(const Value& v, const Path& path) const {
        if (!v.is_string()) fail(path, "expected a string, found " + describe(v));
        return std::string(v.text());
    }

    plat::Point point(const Value& v, const Path& path) const {
        if (!v.is_array() || v.size() != 2) fail(path, "expected a point [x, y], found " + describe(v));
        // Braced initialisers are evaluated left to right, so when both coordinates are wrong, x
        // is the one reported.
        return {number(v[0], element(path, 0)), number(v[1], element(path, 1))};
    }

    plat::Rect rect(const Value& v, const Path& path) const {
        if (!v.is_array() || v.size() != 4) fail(path, "expected a rectangle [x, y, w, h], found " + describe(v));
        plat::Rect r{number(v[0], element(path, 0)), number(v[1], element(path, 1)),
                     number(v[2], element(path, 2)), number(v[3], element(path, 3))};
        // A width or height of 0 is accepted; only negative ones are refused.
        if (r.w < 0 || r.h < 0) fail(path, "width and height cannot be negative");
        return r;
    }

    std::uint32_t colour(const Value& v, const Path& path) const {
        if (!v.is_string()) fail(path, "expected a colour \"#rrggbb\", found " + describe(v));
        const std::string_view c = v.text();
        // The length is tested first, so c[0] is never read from an empty string. It also limits
        // the loop below to six digits, which fit in 24 bits.
        bool ok = (c.size() == 7 || c.size() == 4) && c[0] == '#' &&
                  std::all_of(c.begin() + 1, c.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
        if (!ok) fail(path, "bad colour " + inQuotes(std::string(c)) + ": expected \"#rrggbb\" or \"#rgb\"");
        std::uint32_t out = 0;
        for (std::size_t i = 1; i < c.size(); ++i) {
            const auto ch = static_cast<unsigned char>(c[i]);
            const auto d = static_cast<std::uint32_t>(std::isdigit(ch) ? ch - '0' : std::tolower(ch) - 'a' + 10);
            out = out * 16 + d;
            // In the short form each digit is added twice: "#f80" grows through ff and ff88 to
            // ff8800.
            if (c.size() == 4) out = out * 16 + d;  // "#rgb" is "#rrggbb"
        }
        return out;
    }

    // A frame span: a frame, [first, last], or a label (its frame up to the frame before the next label).
    std::pair<int, int> span(const Value& v, const Path& path, const plat::Symbol& s) const {
        // Needs s.frames and the sorted s.labels, so symbol reads both before anything that has a
        // span. Whichever form is given, the result satisfies 1 <= first <= last <= s.frames.
        int first = 0, last = 0;
        if (v.is_number_integer()) {
            first = last = integer(v, path);
        } else if (v.is_string()) {
            std::string label = std::string(v.text());
            // A result of 0 stands for "no such label"; frames are counted from 1, so it cannot be
            // a real one.
            first = s.frameOf(label);
            if (first == 0) fail(path, "no label " + inQuotes(label) + " in this symbol");
            // The last label runs to the end of the symbol. With 20 frames and labels at 1, 8 and
            // 15, the label at 8 covers 8..14 and the one at 15 covers 15..20.
            last = s.frames;
            // Stops at the first label with a later frame. That is the nearest one only because
            // labels sorted the list by frame.
            for (const auto& l : s.labels)
                if (l.frame > first) {
                    last = l.frame - 1;
                    break;
                }
        } else if (v.is_array() && v.size() == 2) {
            first = integer(v[0], element(path, 0));
            last = integer(v[1], element(path, 1));
        } else {
            fail(path, "expected a frame, [first, last] or a label, found " + describe(v));
        }
        if (first > last) fail(path, "first frame " + std::to_string(first) + " is after last frame " + std::to_string(last));
        // With first <= last already settled, testing the two outer ends is enough to keep the
        // whole span inside.
        if (first < 1 || last > s.frames) {
            std::string what = first == last ? "frame " + std::to_string(first) + " is"
                                             : "frames " + std::to_string(first) + ".." + std::to_string(last) + " are";
            fail(path, what + " not within the symbol's frames 1.." + std::to_string(s.frames));
        }
        return {first, last};
    }

    std::shared_ptr<plat::Symbol> symbol(const Value& j) {
        // An empty symbol_ also means "no symbol" in a LoadError, so a nameless symbol could not
        // be told apart in messages.
        if (symbol_.empty()) fail("", "a symbol needs a name");
        auto s = std::make_shared<plat::Symbol>();
        s->name = symbol_;
        s->file = file_;
        object(j, "", "a symbol object");
        onlyFields(j, "", {"frames", "plays", "labels", "stops", "clip", "art", "children"});
        if (const Value* v = get(j, "frames")) {
            // Read before everything else: labels, stops, layers and children are all checked
            // against this count, whatever order the file writes the fields in. Without the field
            // the Symbol's own default stands.
            s->frames = integer(*v, "frames");
            if (s->frames < 1 || s->frames > kMaxFrames)
                fail("frames", "expected 1.." + std::to_string(kMaxFrames) + ", found " + dump(*v));
        }
        if (const Value* v = get(j, "plays")) s->plays = boolean(*v, "plays");
        // Comes before stops, art and children, since each of those may refer to a frame by label.
        if (const Value* v = get(j, "labels")) labels(*v, *s);
        if (const Value* v = get(j, "stops")) stops(*v, *s);
        if (const Value* v = get(j, "clip")) {
            s->hasClip = true;
            s->clip = rect(*v, "clip");
        }
        if (const Value* v = get(j, "art")) {
            array(*v, "art");
            s->art.reserve(v->size());
            for (std::size_t i = 0; i < v->size(); ++i) s->art.push_back(layer((*v)[i], element("art", i), *s));
        }
        if (const Value* v = get(j, "children")) {
            array(*v, "children");
            s->children.reserve(v->size());
            for (std::size_t i = 0; i < v->size(); ++i) s->children.push_back(child((*v)[i], element("children", i), *s));
        }
        return s;
    }

    // The frames the timeline rests on, each a frame number or a label.
    void stops(const Value& v, plat::Symbol& s) const {
        array(v, "stops");
        // Named and not a temporary, because path in the loop below keeps a pointer to it.
        const Path at("stops");
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Value& e = v[i];
            const Path path = element(at, i);
            int frame = 0;
            if (e.is_string()) {
                frame = s.frameOf(e.text());
                if (frame == 0) fail(path, "no label " + inQuotes(std::string(e.text())) + " in this symbol");
            } else if (e.is_number_integer()) {
                frame = integer(e, path);
            } else {
                fail(path, "expected a frame or a label, found " + describe(e));
            }
            // Matters for frames given as numbers; a label's frame passed the same test when the
            // label was added.
            if (frame < 1 || frame > s.frames)
                fail(path, "frame " + std::to_string(frame) + " is not within the symbol's frames 1.." + std::to_string(s.frames));
            // Also catches one frame written in two ways, such as 8 and a label that lies on frame
            // 8.
            if (s.stopsAt(frame)) fail(path, "frame " + std::to_string(frame) + " is a stop already");
            // Inserts in place so that the list stays ascending whatever order the file uses: 12,
            // 4, 8 is stored as 4, 8, 12.
            s.stops.insert(std::upper_bound(s.stops.begin(), s.stops.end(), frame), frame);
        }
    }

    void labels(const Value& v, plat::Symbol& s) const {
        // Shared by all the written forms, so they obey the same rules: a name is not empty and is
        // used once, and a frame lies inside the symbol and has at most one label. The last rule
        // keeps label spans from overlapping.
        auto add = [&](const std::string& name, int frame, const Path& path) {
            if (name.empty()) fail(path, "a label needs a name");
            if (frame < 1 || frame > s.frames)
                fail(path, "frame " + std::to_string(frame) + " is not within the symbol's frames 1.." + std::to_string(s.frames));
            for (const auto& l : s.labels) {
                if (l.name == name) fail(path, "label " + inQuotes(name) + " is used twice");
                if (l.frame == frame) fail(path, "frame " + std::to_string(frame) + " already has label " + inQuotes(l.name));
            }
            s.labels.push_back({name, frame});
        };
        const Path at("labels");
        if (v.is_object()) {
            for (const auto& item : v) {
                const Path path = member(at, item.key());
                add(std::string(item.key()), integer(item.value(), path), path);
            }
        } else if (v.is_array()) {
            s.labels.reserve(v.size());
            for (std::size_t i = 0; i < v.size(); ++i) {
                const Value& e = v[i];
                const Path path = element(at, i);
                // A null holds the place of a frame without a label: ["in", null, "out"] puts "in"
                // on frame 1 and "out" on frame 3.
                if (e.is_null()) continue;
                if (e.is_string()) {
                    // Array positions count from 0 and frames from 1.
                    add(std::string(e.text()), static_cast<int>(i) + 1, path);
                } else if (e.is_array() && e.size() == 2) {
                    // The pair names its own frame, so its position in the array does not matter,
                    // though it still takes up a place for the plain names after it.
                    add(string(e[0], element(path, 0)), integer(e[1], element(path, 1)), path);
                } else {
                    fail(path, "expected a label name, null or [name, frame], found " + describe(e));
                }
            }
        } else {
            fail("labels", "expected an object from label to frame, or an array, found " + describe(v));
        }
        // span and its search for the next label rely on this order. The file may list labels in
        // any order, so sorting waits until all are in.
        std::stable_sort(s.labels.begin(), s.labels.end(),
                         [](const plat::Label& a, const plat::Label& b) { return a.frame < b.frame; });
    }

    plat::ArtLayer layer(const Value& j, const Path& path, const plat::Symbol& s) const {
        object(j, path, "an art layer object");
        onlyFields(j, path, {"frames", "shapes", "captions", "image", "imageBox"});
        plat::ArtLayer l;
        l.first = 1;
        // Without a "frames" field the layer shows for the symbol's whole length.
        l.last = s.frames;
        if (const Value* v = get(j, "frames")) std::tie(l.first, l.last) = span(*v, member(path, "frames"), s);
        if (const Value* v = get(j, "shapes")) {
            const Path p = member(path, "shapes");
            array(*v, p);
            l.shapes.reserve(v->size());
            for (std::size_t i = 0; i < v->size(); ++i) l.shapes.push_back(shape((*v)[i], element(p, i)));
        }
        if (const Value* v = get(j, "captions")) {
            const Path p = member(path, "captions");
            array(*v, p);
            l.captions.reserve(v->size());
            for (std::size_t i = 0; i < v->size(); ++i) l.captions.push_back(caption((*v)[i], element(p, i)));
        }
        const Value* img = get(j, "image");
        const Value* box = get(j, "imageBox");
        // The image and its box are accepted only together, so the code below may use box as soon
        // as img is set.
        if (img && !box) fail(member(path, "imageBox"), "missing (an image needs the box it is drawn in)");
        if (box && !img) fail(member(path, "imageBox"), "given without an image");
        if (img) {
            l.image = image(*img, member(path, "image"));
            l.imageBox = rect(*box, member(path, "imageBox"));
        }
        return l;
    }

    plat::ShapeArt shape(const Value& j, const Path& path) const {
        object(j, path, "a shape object");
        onlyFields(j, path, {"rect", "ellipse", "poly", "fill", "fillAlpha", "line", "lineWidth"});
        const Value* r = get(j, "rect");
        const Value* e = get(j, "ellipse");
        const Value* p = get(j, "poly");
        // Each comparison counts as 0 or 1, so the sum is the number of kinds given; both none and
        // two or more are refused. The final else below can therefore use p without a test.
        if ((r != nullptr) + (e != nullptr) + (p != nullptr) != 1) fail(path, "a shape has exactly one of rect, ellipse or poly");
        plat::ShapeArt sh;
        if (r) {
            sh.kind = plat::ShapeArt::Kind::Rect;
            sh.box = rect(*r, member(path, "rect"));
        } else if (e) {
            sh.kind = plat::ShapeArt::Kind::Ellipse;
            sh.box = rect(*e, member(path, "ellipse"));
        } else {
            const Path pp = member(path, "poly");
            array(*p, pp);
            if (p->size() < 3) fail(pp, "a polygon needs at least 3 corners, found " + std::to_string(p->size()));
            sh.kind = plat::ShapeArt::Kind::Polygon;
            sh.points.reserve(p->size());
            for (std::size_t i = 0; i < p->size(); ++i) sh.points.push_back(point((*p)[i], element(pp, i)));
            // Works out the bounding box, starting from the first corner, which exists since there
            // are at least 3. Corners (2,3), (10,3) and (6,9) give x 2, y 3, width 8 and height 6.
            double l = sh.points[0].x, t = sh.points[0].y, rr = l, b = t;
            for (const auto& q : sh.points) {
                l = std::min(l, q.x);
                t = std::min(t, q.y);
                rr = std::max(rr, q.x);
                b = std::max(b, q.y);
            }
            sh.box = {l, t, rr - l, b - t};
        }
        if (const Value* v = get(j, "fill")) {
            // An explicit null turns the fill off, which is different from leaving the field out:
            // then the ShapeArt's defaults stay.
            if (v->is_null())
                sh.filled = false;
            else
                sh.fill = colour(*v, member(path, "fill"));
        }
        if (const Value* v = get(j, "fillAlpha")) {
            // Relies on "fill" having been handled above, since that decides whether the shape is
            // filled. The order in the file plays no part.
            if (!sh.filled) fail(member(path, "fillAlpha"), "given for a shape with no fill");
            sh.fillAlpha = numberIn(*v, member(path, "fillAlpha"), 0, 1);
        }
        if (const Value* v = get(j, "line")) {
            sh.outlined = true;
            sh.outline = colour(*v, member(path, "line"));
        }
        if (const Value* v = get(j, "lineWidth")) {
            // outlined is set by "line" just above, so a width on its own is refused instead of
            // being ignored.
            if (!sh.outlined) fail(member(path, "lineWidth"), "given for a shape with no line");
            sh.outlineWidth = positive(*v, member(path, "lineWidth"));
        }
        return sh;
    }

    plat::CaptionArt caption(const Value& j, const Path& path) const {
        object(j, path, "a caption object");
        onlyFields(j, path, {"text", "box", "size", "color"});
        plat::CaptionArt c;
        c.text = string(need(j, path, "text"), member(path, "text"));
        c.box = rect(need(j, path, "box"), member(path, "box"));
        if (const Value* v = get(j, "size")) c.size = positive(*v, member(path, "size"));
        if (const Value* v = get(j, "color")) c.color = colour(*v, member(path, "color"));
        return c;
    }

    plat::TextFieldDef textField(const Value& j, const Path& path) const {
        object(j, path, "a text field object");
        onlyFields(j, path, {"box", "size", "color", "align", "value"});
        plat::TextFieldDef t;
        t.box = rect(need(j, path, "box"), member(path, "box"));
        if (const Value* v = get(j, "size")) t.size = positive(*v, member(path, "size"));
        if (const Value* v = get(j, "color")) t.color = colour(*v, member(path, "color"));
        if (const Value* v = get(j, "align")) {
            t.align = string(*v, member(path, "align"));
            // The string is stored as written, so the test is exact: "Left" is refused.
            if (t.align != "left" && t.align != "center" && t.align != "right")
                fail(member(path, "align"), "expected \"left\", \"center\" or \"right\", found " + inQuotes(t.align));
        }
        if (const Value* v = get(j, "value")) t.text = string(*v, member(path, "value"));
        return t;
    }

    plat::Placement child(const Value& j, const Path& path, const plat::Symbol& s) const {
        object(j, path, "a child object");
        onlyFields(j, path, {"name", "symbol", "text", "frames", "x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha", "visible"});
        plat::Placement p;
        if (const Value* v = get(j, "name")) {
            p.name = string(*v, member(path, "name"));
            // missingNeeds splits child paths at each dot, so a name that held one could never be
            // matched there.
            if (p.name.find('.') != std::string::npos)
                fail(member(path, "name"), "a child's name cannot hold '.' (code finds children by dotted paths)");
        }
        const Value* sym = get(j, "symbol");
        const Value* txt = get(j, "text");
        if (sym && txt) fail(path, "a child is a symbol or a text field, not both");
        if (!sym && !txt) fail(path, "a child needs a symbol or a text field (symbol or text)");
        if (sym) {
            // Just the name is stored. The symbol may stand in a file that has not been read yet,
            // so resolveReferences fills in p.symbol once all are known.
            p.symbolName = string(*sym, member(path, "symbol"));
            if (p.symbolName.empty()) fail(member(path, "symbol"), "empty symbol name");
        } else {
            p.isText = true;
            p.text = textField(*txt, member(path, "text"));
        }
        p.first = 1;
        p.last = s.frames;
        if (const Value* v = get(j, "frames")) std::tie(p.first, p.last) = span(*v, member(path, "frames"), s);
        if (const Value* v = get(j, "x")) p.x = number(*v, member(path, "x"));
        if (const Value* v = get(j, "y")) p.y = number(*v, member(path, "y"));
        if (const Value* v = get(j, "scale")) {
            // Checked up front, because scaleX and scaleY are read later and would quietly
            // override the value from "scale".
            if (get(j, "scaleX") || get(j, "scaleY"))
                fail(member(path, "scale"), "scale sets both scaleX and scaleY: give scale or those, not both");
            p.scaleX = p.scaleY = number(*v, member(path, "scale"));
        }
        if (const Value* v = get(j, "scaleX")) p.scaleX = number(*v, member(path, "scaleX"));
        if (const Value* v = get(j, "scaleY")) p.scaleY = number(*v, member(path, "scaleY"));
        if (const Value* v = get(j, "rotation")) p.rotation = number(*v, member(path, "rotation"));
        if (const Value* v = get(j, "alpha")) p.alpha = numberIn(*v, member(path, "alpha"), 0, 1);
        if (const Value* v = get(j, "visible")) p.visible = boolean(*v, member(path, "visible"));
        return p;
    }

    // An image file: relative to the asset folder, inside it (also after following links), present.
    std::string image(const Value& v, const Path& path) const {
        std::string name = string(v, path);
        if (name.empty()) fail(path, "empty image path");
        // A JSON string can hold this character through an escape, while the system reads a file
        // name only up to it and would look for a different file.
        if (name.find('\0') != std::string::npos) fail(path, "image path holds a NUL character");
        fs::path rel(name);
        // The root name and root directory are tested as well, because on Windows a path such as
        // "C:a.png" or "/a.png" has one of them without being absolute.
        if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
            fail(path, "image path " + inQuotes(name) + " must be relative to the asset folder");
        // Refuses any ".." part, even in a path that would end up inside the folder, such as
        // "a/../b.png".
        for (const auto& part : rel)
            if (part == "..") fail(path, "image path " + inQuotes(name) + " leaves the asset folder");
        std::error_code ec;
        fs::path full = root_ / rel;
        if (!fs::is_regular_file(full, ec)) fail(path, "no image file " + inQuotes(name) + " in the asset folder");
        // Follows symbolic links to the real location, which the test on the written parts cannot
        // see.
        fs::path real = fs::canonical(full, ec);
        if (ec) fail(path, "cannot resolve image path " + inQuotes(name) + ": " + ec.message());
        // Compares whole path components and not characters, so with the root "/data/assets" a
        // file in "/data/assets2" does not count as inside. It works because both sides are
        // canonical.
        auto mm = std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(), real.begin(), real.end());
        if (mm.first != canonicalRoot_.end()) fail(path, "image path " + inQuotes(name) + " leads outside the asset folder");
        // Gives one spelling per path, with forward slashes: "ui/./a.png" becomes "ui/a.png".
        return rel.lexically_normal().generic_string();
    }

    fs::path root_, canonicalRoot_;
    std::string file_;
    std::string symbol_;
};

// Opens p but reports rel, so messages show the path as seen from the asset folder. Reading is
// limited to plat::kMaxAssetFileBytes.
std::string readAll(const fs::path& p, const std::string& rel) {
    plat::FileRead r = plat::readRegularFile(p.string(), plat::kMaxAssetFileBytes);
    if (!r.ok()) failAt(rel, "", "", "cannot be read: it " + r.reason);
    // The move is needed to avoid a copy: text is a member of the local r, and returning a member
    // does not move by itself.
    return std::move(r.text);
}

std::vector<std::string> symbolFiles(const fs::path& root) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    // An error while stepping sets ec and ends the loop; it is reported below, so a listing cut
    // short is never taken for a complete one.
    for (; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that trouble with a single entry does not end the whole listing.
        std::error_code fec;
        if (!it->is_regular_file(fec) || it->path().extension() != ".json") continue;
        std::string rel = it->path().lexically_relative(root).generic_string();
        // Compared with the relative path, so only the one at the top is left out;
        // "ui/settings.json" is read as a symbol file.
        if (rel == "settings.json") continue;
        files.push_back(rel);
    }
    if (ec) failAt(root.string(), "", "", "cannot list the folder: " + ec.message());
    // Directory order is unspecified. Sorting makes the order of symbols, and which of several
    // problems is reported first, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

using SymbolsByName = std::unordered_map<std::string, std::shared_ptr<plat::Symbol>>;

// Every child names a known symbol, which it is given; and no symbol holds itself, directly or
// deeper down.
void resolveReferences(const std::vector<std::shared_ptr<plat::Symbol>>& order, const SymbolsByName& byName) {
    // Until every check has passed: a symbol that holds itself would otherwise keep itself alive.
    struct Undo {
        const std::vector<std::shared_ptr<plat::Symbol>>& order;
        bool keep = false;
        // Runs when failAt throws as well. Children hold shared pointers, so a cycle of symbols
        // would never reach a count of zero; clearing the links breaks it.
        ~Undo() {
            if (keep) return;
            for (const auto& s : order)
                for (plat::Placement& p : s->children) p.symbol.reset();
        }
    } undo{order};
    // Links all the children before the walk starts, because the walk follows p.symbol and expects
    // it to be set for every child that is not text.
    for (const auto& s : order)
        for (std::size_t i = 0; i < s->children.size(); ++i) {
            plat::Placement& p = s->children[i];
            if (p.isText) continue;
            auto it = byName.find(p.symbolName);
            if (it == byName.end())
                failAt(s->file, s->name, "children[" + std::to_string(i) + "].symbol", "no symbol named " + inQuotes(p.symbolName));
            p.symbol = it->second;
        }

    // Depth-first walk without recursion: a long chain of nested symbols must not exhaust the stack.
    enum { Unseen, Open, Done };
    // A symbol not met yet is value-initialised to 0 on first access, which is Unseen; that is why
    // Unseen stands first in the enum.
    std::unordered_map<const plat::Symbol*, int> state;
    state.reserve(order.size());
    struct Step {
        const plat::Symbol* sym;
        // The child to look at next, so that the walk picks up where it left off when a nested
        // symbol is finished.
        std::size_t next;
    };
    for (const auto& start : order) {
        if (state[start.get()] != Unseen) continue;
        std::vector<Step> stack{{start.get(), 0}};
        state[start.get()] = Open;
        while (!stack.empty()) {
            Step& top = stack.back();
            if (top.next == top.sym->children.size()) {
                // Everything below this symbol has been checked. When two parents share a child,
                // the second finds it Done and goes on; sharing is allowed, only a loop is not.
                state[top.sym] = Done;
                stack.pop_back();
                continue;
            }
            // Advanced before the push below, which may move the stack's storage and leave top
            // dangling; top is not used after it.
            std::size_t i = top.next++;
            const plat::Placement& p = top.sym->children[i];
            if (p.isText) continue;
            const plat::Symbol* target = p.symbol.get();
            int& st = state[target];
            // Open symbols are exactly those on the stack, so meeting one again means that it
            // holds itself.
            if (st == Open) {
                std::string chain;
                bool on = false;
                for (const Step& s : stack) {
                    // Skips the symbols that merely lead to the loop. If A holds B, B holds C and
                    // C holds B, the chain reads "B > C > B" without A.
                    on = on || s.sym == target;
                    if (on) chain += s.sym->name + " > ";
                }
                chain += target->name;
                failAt(top.sym->file, top.sym->name, "children[" + std::to_string(i) + "].symbol",
                       "symbol " + target->name + " contains itself: " + chain);
            }
            if (st == Unseen) {
                st = Open;
                stack.push_back({target, 0});
            }
        }
    }
    // Reached only when no check has thrown; from here on the links stay.
    undo.keep = true;
}

void load(const std::string& dir, plat::Library& lib) {
    fs::path root(dir);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) failAt(dir, "", "", "no such folder");
    fs::path canonicalRoot = fs::canonical(root, ec);
    if (ec) failAt(dir, "", "", "cannot resolve the folder: " + ec.message());

    std::vector<std::shared_ptr<plat::Symbol>> order;
    SymbolsByName byName;
    doc::Document document;  // one for every file: its arrays keep their room from file to file
    for (const std::string& rel : symbolFiles(root)) {
        // Has to live as long as the document's values are in use. Both are used within this one
        // pass, and the symbols keep their own copies of the strings.
        const std::string text = readAll(root / rel, rel);
        parseFile(rel, text, document);
        Reader reader(root, canonicalRoot, rel);
        for (auto& s : reader.symbols(document.root())) {
            // emplace leaves an existing entry alone, so it->second is still the earlier symbol
            // and names the file that defined the name first. Repeats within one file are refused
            // while parsing.
            auto [it, added] = byName.emplace(s->name, s);
            if (!added)
                failAt(rel, s->name, "", "defined twice: in " + it->second->file + " and in " + rel);
            order.push_back(s);
        }
    }

    // Waits until all files are read, since a child may name a symbol from any of them.
    resolveReferences(order, byName);
    // Symbols go in only after all the checks, in the order of the sorted files and, within a
    // file, in the order written.
    for (const auto& s : order) lib.add(s);
}

}  // namespace

// Returns nothing on success and the first problem otherwise. Exceptions of any type are turned
// into a LoadError, including those from the standard library such as failed allocation.
std::optional<LoadError> loadLibrary(const std::string& dir, plat::Library& out) {
    try {
        // Filled locally and moved to out at the end, so a failed load leaves the caller's library
        // untouched.
        plat::Library lib;
        load(dir, lib);
        out = std::move(lib);
        return std::nullopt;
    } catch (const Failure& f) {
        return f.error;
    } catch (const std::exception& e) {
        return LoadError{dir, "", "", std::string("unexpected failure: ") + e.what(), 0};
    } catch (...) {
        return LoadError{dir, "", "", "unexpected failure", 0};
    }
}

// Reports all the gaps and does not stop at the first. The lines follow the order of needs, and an
// empty result means that everything was found.
std::vector<std::string> missingNeeds(const plat::Library& lib, const std::vector<plat::ClipNeed>& needs) {
    std::vector<std::string> out;
    auto tell = [&out](std::string line) {
        // Several needs can run into the same gap, for example two labels below one missing child;
        // the line is then given once.
        if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(std::move(line));
    };
    // The parts of a child path up to and including part k, joined by dots (written for a message only).
    auto walked = [](const std::string& child, std::size_t k) {
        std::string w;
        std::size_t from = 0;
        // Ends at part k or at the last part, whichever comes first. For "door.knob.lock" and k =
        // 1 it returns "door.knob".
        for (std::size_t i = 0;; ++i) {
            const std::size_t dot = child.find('.', from);
            w += (w.empty() ? "" : ".") + child.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            if (i == k || dot == std::string::npos) return w;
            from = dot + 1;
        }
    };
    for (const plat::ClipNeed& n : needs) {
        const plat::Symbol* sym = lib.find(n.symbol).get();
        if (!sym) {
            tell("no symbol " + n.symbol);
            continue;
        }
        const std::string where = "symbol " + n.symbol;
        bool checkLabel = !n.label.empty();
        const std::string_view child(n.child);
        // Goes down one part at a time, with sym as the symbol reached so far. "door.knob" looks
        // for "door" in the needed symbol and then for "knob" in what "door" places. An empty
        // child skips the loop, so the label is looked for in the symbol itself.
        for (std::size_t from = 0, k = 0; sym && !child.empty(); ++k) {
            const std::size_t dot = child.find('.', from);
            const std::string_view part = child.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            const plat::Placement* at = nullptr;
            // The first child with the name counts if several share it.
            for (const plat::Placement& p : sym->children)
                if (p.name == part) {
                    at = &p;
                    break;
                }
            if (!at) {
                tell(where + ": no child " + walked(n.child, k));
                sym = nullptr;
            } else if (at->isText) {
                // A text field holds no children and no labels.
                if (dot != std::string::npos || checkLabel) tell(where + ": child " + walked(n.child, k) + " is a text field");
                // Ends the walk and also skips the label check below, so one gap gives one line.
                sym = nullptr;
            } else {
                // Takes the link when there is one and falls back to a lookup by name for a
                // placement that was not linked.
                sym = at->symbol ? at->symbol.get() : lib.find(at->symbolName).get();
                if (!sym) tell(where + ": no child " + walked(n.child, k));
            }
            // That was the last part, so sym is now the symbol in which the label has to be.
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        if (!sym || !checkLabel) continue;
        bool hasLabel = false;
        for (const plat::Label& l : sym->labels) hasLabel = hasLabel || l.name == n.label;
        // For symbol "Door", child "knob" and label "open" the line reads "symbol Door, child
        // knob: no label open".
        if (!hasLabel) tell(where + (n.child.empty() ? "" : ", child " + n.child) + ": no label " + n.label);
    }
    return out;
}

}  // namespace assets
