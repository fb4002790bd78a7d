/*
 * Reads JSON with comments into flat arrays of values, entries and strings, and gives read-only
 * lookups over them. parse() runs the Reader over the text, while build() copies an already parsed
 * ordered_json into the same form. Both refer to values and entries by index while the arrays
 * grow, and link() turns the indexes into pointers once they are complete. Strings without escapes
 * stay views into the parsed text, so that text must outlive the document and stay unchanged;
 * decoded and copied strings live in strings_.
 */
#include "assets/document.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace assets::doc {

// There is no range check: i must be below the entry count of an array or object.
const Value& Value::operator[](std::size_t i) const { return *entries_[i].value_; }

// Searches in document order, so the cost grows with the number of entries. Gives null both for a
// missing key and for a value that is not an object; a key holding JSON null gives a pointer to a
// Null value instead.
const Value* Value::find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (const Entry* e = entries_; e != entries_ + n_; ++e)
        if (same(e->key_, key)) return e->value_;
    return nullptr;
}

// Anything that is not a number counts as 0. Whole numbers beyond 2^53 may be rounded:
// 9007199254740993 becomes 9007199254740992.
double Value::number() const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(i_);
        case Type::Unsigned: return static_cast<double>(u_);
        case Type::Float: return d_;
        default: return 0;
    }
}

// Makes a deep copy that owns its strings, so it does not depend on the document or its text. The
// ordered type keeps object keys in document order.
nlohmann::ordered_json Value::toJson() const {
    using J = nlohmann::ordered_json;
    switch (type_) {
        case Type::Null: return nullptr;
        case Type::Boolean: return b_;
        case Type::Integer: return i_;
        case Type::Unsigned: return u_;
        case Type::Float: return d_;
        case Type::String: return std::string(text());
        case Type::Array: {
            J a = J::array();
            for (const Entry& e : *this) a.push_back(e.value().toJson());
            return a;
        }
        case Type::Object: {
            J o = J::object();
            for (const Entry& e : *this) o[std::string(e.key())] = e.value().toJson();
            return o;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- reading

namespace {

// Byte classes: white space between tokens; bytes that stand for themselves inside a string.
struct Classes {
    bool space[256] = {};
    // Bytes of 0x80 and above are left out so that string() hands them to utf8(); control
    // characters are left out so that it refuses them.
    bool plain[256] = {};
    constexpr Classes() {
        space[' '] = space['\n'] = space['\r'] = space['\t'] = true;
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    }
};
constexpr Classes kClass;

}  // namespace

// Recursive descent over the text; every refusal returns false at once and leaves the rest unread.
// The text ends in a NUL (a std::string's does), which no loop below runs past: it is neither
// white space nor a plain string byte nor the start of a token.
class Document::Reader {
public:
    Reader(Document& d, const std::string& text, std::size_t maxDepth)
        : d_(d), p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    // White space and comments may follow the root value. Any other leftover, a NUL inside the
    // text included, stops before end_ and fails.
    bool read() {
        std::size_t root = 0;
        if (!value(0, root) || !space()) return false;
        return p_ == end_;
    }

private:
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    static bool isSpace(char c) { return kClass.space[static_cast<unsigned char>(c)]; }
    static bool isPlain(char c) { return kClass.plain[static_cast<unsigned char>(c)]; }

    // Skips white space and comments; false on a broken comment.
    bool space() {
        for (;;) {
            const char* p = p_;
            while (isSpace(*p)) ++p;
            p_ = p;
            if (p_ == end_ || *p_ != '/') return true;
            // A lone slash as the last byte starts no comment.
            if (end_ - p_ < 2) return false;
            if (p_[1] == '/') {
                p_ += 2;
                // The end of the text may close a line comment, whereas a block comment must have
                // its closing mark.
                while (p_ != end_ && *p_ != '\n' && *p_ != '\r') {
                    if (*p_ == '\0') return false;  // the general reader's business
                    ++p_;
                }
            } else if (p_[1] == '*') {
                p_ += 2;
                for (;;) {
                    if (p_ == end_ || *p_ == '\0') return false;
                    if (*p_ == '*' && p_ + 1 != end_ && p_[1] == '/') break;
                    ++p_;
                }
                p_ += 2;
            } else {
                return false;
            }
        }
    }

    // Gives an index instead of a pointer, because adding further values may move the array.
    std::size_t newValue(Value::Type t) {
        d_.values_.emplace_back();
        d_.values_.back().type_ = t;
        return d_.values_.size() - 1;
    }

    // depth is the number of containers around this value, and out receives its index in values_.
    // A byte that starts no other kind of token goes to number(), which refuses it unless it is a
    // digit or a minus.
    bool value(std::size_t depth, std::size_t& out) {
        if (!space() || p_ == end_) return false;
        switch (*p_) {
            case '{': return container(depth, true, out);
            case '[': return container(depth, false, out);
            case '"': {
                std::string_view s;
                if (!string(s)) return false;
                out = newValue(Value::Type::String);
                Value& v = d_.values_[out];
                v.s_ = s.data();
                // The length is stored because the bytes have no terminator of their own: a view
                // into the text is followed by its closing quote.
                v.n_ = static_cast<std::uint32_t>(s.size());
                return true;
            }
            case 't': return literal("true", Value::Type::Boolean, true, out);
            case 'f': return literal("false", Value::Type::Boolean, false, out);
            case 'n': return literal("null", Value::Type::Null, false, out);
            default: return number(out);
        }
    }

    // Does not look at what follows the word. In "truex" the x is left over, and the caller
    // refuses it when it expects a comma, a closing bracket or the end.
    bool literal(std::string_view word, Value::Type t, bool b, std::size_t& out) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        out = newValue(t);
        d_.values_[out].b_ = b;
        return true;
    }

    bool container(std::size_t depth, bool object, std::size_t& out) {
        // Bounds the recursion. With maxDepth_ 2, [[1]] is read and [[[1]]] is refused; with 0, no
        // container is accepted.
        if (depth >= maxDepth_) return false;
        ++p_;
        out = newValue(object ? Value::Type::Object : Value::Type::Array);
        // open_ is one stack shared by all levels. For [1,[2,3],4] the inner array starts at 1,
        // pushes two entries, moves them to entries_ 0 and 1 and shrinks the stack back to 1. The
        // outer array then holds its three entries side by side and moves them to entries_ 2 to 4.
        const std::size_t start = open_.size();
        if (!space() || p_ == end_) return false;
        if (*p_ != (object ? '}' : ']')) {
            for (;;) {
                std::string_view key;
                if (object) {
                    if (!space() || p_ == end_ || *p_ != '"' || !string(key) || !space() || p_ == end_ || *p_ != ':')
                        return false;
                    ++p_;
                }
                std::size_t v = 0;
                if (!value(depth + 1, v) || !space() || p_ == end_) return false;
                open_.push_back(Entry(key, v));
                if (*p_ == ',') {
                    // After a comma another entry has to follow: a closing bracket here is neither
                    // a key nor a value, so trailing commas are refused.
                    ++p_;
                    continue;
                }
                if (*p_ != (object ? '}' : ']')) return false;
                break;
            }
        }
        ++p_;
        const std::size_t n = open_.size() - start;
        if (object && n > 1 && !distinctKeys(start)) return false;
        // The reference is taken only now, because reading the nested values may have moved
        // values_.
        Value& c = d_.values_[out];
        c.first_ = d_.entries_.size();
        c.n_ = static_cast<std::uint32_t>(n);
        d_.entries_.insert(d_.entries_.end(), open_.begin() + static_cast<std::ptrdiff_t>(start), open_.end());
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(start), open_.end());
        return true;
    }

    bool distinctKeys(std::size_t start) {
        const std::size_t n = open_.size() - start;
        if (n <= 12) {
            for (std::size_t i = start; i < open_.size(); ++i)
                for (std::size_t j = i + 1; j < open_.size(); ++j)
                    if (same(open_[i].key_, open_[j].key_)) return false;
            return true;
        }
        // Sorting brings equal keys next to each other. It works on a copy of the views, so the
        // entries keep their document order.
        keys_.clear();
        for (std::size_t i = start; i < open_.size(); ++i) keys_.push_back(open_[i].key_);
        std::sort(keys_.begin(), keys_.end());
        return std::adjacent_find(keys_.begin(), keys_.end()) == keys_.end();
    }

    // A string at p_ (on its opening quote). Points into the text unless it holds escapes.
    bool string(std::string_view& out) {
        const char* s = ++p_;
        bool escapes = false;
        for (;;) {
            const char* p = p_;
            while (isPlain(*p)) ++p;
            p_ = p;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') break;
            if (c < 0x20) return false;  // also the end of the text
            if (c == '\\') {
                escapes = true;
                if (end_ - p_ < 2) return false;
                // Stepping over both bytes keeps an escaped quote from ending the string.
                p_ += 2;  // what the escape is, is checked when it is decoded
                continue;
            }
            if (!utf8()) return false;
        }
        std::string_view raw(s, static_cast<std::size_t>(p_ - s));
        ++p_;
        if (!escapes) {
            out = raw;
            return true;
        }
        // Views point into these strings, so strings_ must not move its elements when it grows. A
        // string whose decoding fails stays here until parse() clears everything.
        std::string& t = d_.strings_.emplace_back();
        if (!unescape(raw, t)) return false;
        out = t;
        return true;
    }

    // One well-formed UTF-8 character at p_ (its first byte 0x80 or above), skipped.
    bool utf8() {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const std::size_t left = static_cast<std::size_t>(end_ - p_);
        // Tests the byte at i against the end of the text and a range. The narrower ranges for the
        // second byte refuse overlong forms (after e0 and f0), surrogates (after ed) and code
        // points above U+10FFFF (after f4).
        auto cont = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xbf) {
            return i < left && u[i] >= lo && u[i] <= hi;
        };
        std::size_t n = 0;
        const unsigned char c = u[0];
        if (c >= 0xc2 && c <= 0xdf) n = cont(1) ? 2 : 0;
        else if (c == 0xe0) n = cont(1, 0xa0) && cont(2) ? 3 : 0;
        else if ((c >= 0xe1 && c <= 0xec) || c == 0xee || c == 0xef) n = cont(1) && cont(2) ? 3 : 0;
        else if (c == 0xed) n = cont(1, 0x80, 0x9f) && cont(2) ? 3 : 0;
        else if (c == 0xf0) n = cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
        else if (c >= 0xf1 && c <= 0xf3) n = cont(1) && cont(2) && cont(3) ? 4 : 0;
        else if (c == 0xf4) n = cont(1, 0x80, 0x8f) && cont(2) && cont(3) ? 4 : 0;
        if (n == 0) return false;
        p_ += n;
        return true;
    }

    // Reads exactly four hex digits of either case from position at; fewer digits, or any other
    // character, fail.
    static bool hex4(std::string_view s, std::size_t at, unsigned& out) {
        if (at + 4 > s.size()) return false;
        out = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            const char c = s[i];
            unsigned d = 0;
            if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
            else return false;
            out = out * 16 + d;
        }
        return true;
    }

    // Expects a code point up to 0x10ffff that is no surrogate, which unescape() ensures. U+20AC,
    // for example, takes the three-byte form and gives e2 82 ac.
    static void putUtf8(unsigned cp, std::string& t) {
        if (cp < 0x80) {
            t += static_cast<char>(cp);
        } else if (cp < 0x800) {
            t += static_cast<char>(0xc0 | (cp >> 6));
            t += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            t += static_cast<char>(0xe0 | (cp >> 12));
            t += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            t += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            t += static_cast<char>(0xf0 | (cp >> 18));
            t += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            t += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            t += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    static bool unescape(std::string_view raw, std::string& t) {
        t.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                t += raw[i];
                continue;
            }
            if (++i >= raw.size()) return false;
            switch (raw[i]) {
                case '"': t += '"'; break;
                case '\\': t += '\\'; break;
                case '/': t += '/'; break;
                case 'b': t += '\b'; break;
                case 'f': t += '\f'; break;
                case 'n': t += '\n'; break;
                case 'r': t += '\r'; break;
                case 't': t += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!hex4(raw, i + 1, cp)) return false;
                    // Leaves i on the last hex digit; the loop's own step moves past it.
                    i += 4;
                    // The second half of a surrogate pair cannot stand first.
                    if (cp >= 0xdc00 && cp <= 0xdfff) return false;
                    if (cp >= 0xd800 && cp <= 0xdbff) {
                        unsigned lo = 0;
                        if (i + 2 >= raw.size() || raw[i + 1] != '\\' || raw[i + 2] != 'u' || !hex4(raw, i + 3, lo) ||
                            lo < 0xdc00 || lo > 0xdfff)
                            return false;
                        i += 6;
                        // Each half carries ten bits: d83d and de00 give 0x10000 + 0xf400 + 0x200
                        // = 0x1f600.
                        cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
                    }
                    putUtf8(cp, t);
                    break;
                }
                default: return false;
            }
        }
        return true;
    }

    // A number in JSON's own form. A whole number is kept whole (signed when written with a
    // minus); one too large for 64 bits, like a fraction that does not convert, is refused.
    bool number(std::size_t& out) {
        const char* s = p_;
        const bool minus = *p_ == '-';
        if (minus) ++p_;
        if (p_ == end_) return false;
        // A leading zero stands alone: in "01" the 1 is left unread and the caller refuses it.
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ != end_ && digit(*p_)) ++p_;
        } else {
            return false;
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_)) ++p_;
        }
        if (whole) {
            std::uint64_t u = 0;
            for (const char* q = s + (minus ? 1 : 0); q != p_; ++q) {
                const auto d = static_cast<std::uint64_t>(*q - '0');
                // Tests before multiplying, so u cannot wrap. With u at 1844674407370955161 a last
                // digit 5 still fits, giving UINT64_MAX, and a 6 is refused.
                if (u > (UINT64_MAX - d) / 10) return false;
                u = u * 10 + d;
            }
            if (minus) {
                // The negative range reaches one further than the positive one. Its lowest value,
                // -9223372036854775808, is given directly below because its magnitude does not fit
                // in an int64_t before the sign is applied.
                if (u > static_cast<std::uint64_t>(INT64_MAX) + 1) return false;
                out = newValue(Value::Type::Integer);
                d_.values_[out].i_ = u == static_cast<std::uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<std::int64_t>(u);
            } else {
                out = newValue(Value::Type::Unsigned);
                d_.values_[out].u_ = u;
            }
            return true;
        }
        double d = 0;
        // from_chars ignores the locale, so the point is the decimal mark everywhere. A value
        // outside the range of double, such as 1e400, sets ec and is refused.
        auto r = std::from_chars(s, p_, d);
        if (r.ec != std::errc() || r.ptr != p_) return false;
        out = newValue(Value::Type::Float);
        d_.values_[out].d_ = d;
        return true;
    }

    Document& d_;
    const char* p_;
    const char* end_;
    std::size_t maxDepth_;
    std::vector<Entry> open_;  // the entries of the containers being read, innermost last
    // Scratch space for distinctKeys(), kept so that its memory is used again for the next large
    // object.
    std::vector<std::string_view> keys_;
};

// Replaces the former contents, so pointers and views taken from them end here. On success the
// root is the first value; on failure the document is left empty, with no half-read values.
bool Document::parse(const std::string& text, std::size_t maxDepth) {
    values_.clear();
    entries_.clear();
    strings_.clear();
    // A value takes at least a character or two of the text; keeps the arrays from growing often.
    values_.reserve(text.size() / 12 + 16);
    entries_.reserve(text.size() / 12 + 16);
    Reader r(*this, text, maxDepth);
    if (!r.read()) {
        values_.clear();
        entries_.clear();
        strings_.clear();
        return false;
    }
    // Has to come after the reading, when neither array will grow again.
    link();
    return true;
}

// Sets the pointers from the stored indexes. Any later growth of values_ or entries_ could leave
// them dangling, so both callers do this last.
void Document::link() {
    for (Value& v : values_)
        if (v.type_ == Value::Type::Array || v.type_ == Value::Type::Object) v.entries_ = entries_.data() + v.first_;
    for (Entry& e : entries_) e.value_ = values_.data() + e.index_;
}

// Appends j and everything below it and returns its index. The slot is taken before the children
// are added, which puts the root at index 0 just as the Reader does.
std::size_t Document::add(const nlohmann::ordered_json& j) {
    using T = nlohmann::ordered_json::value_t;
    const std::size_t at = values_.size();
    values_.emplace_back();
    // Filled in apart and stored at the end, because the recursive calls may move values_ and a
    // reference into it would not survive.
    Value v;
    switch (j.type()) {
        case T::boolean:
            v.type_ = Value::Type::Boolean;
            v.b_ = j.get<bool>();
            break;
        case T::number_integer:
            v.type_ = Value::Type::Integer;
            v.i_ = j.get<std::int64_t>();
            break;
        case T::number_unsigned:
            v.type_ = Value::Type::Unsigned;
            v.u_ = j.get<std::uint64_t>();
            break;
        case T::number_float:
            v.type_ = Value::Type::Float;
            v.d_ = j.get<double>();
            break;
        case T::string: {
            const std::string& s = strings_.emplace_back(j.get<std::string>());
            v.type_ = Value::Type::String;
            v.s_ = s.data();
            v.n_ = static_cast<std::uint32_t>(s.size());
            break;
        }
        case T::array:
        case T::object: {
            // Each level collects its own entries, since the recursive calls append theirs to
            // entries_ meanwhile. Inserted together afterwards, they form the unbroken run that
            // first_ and n_ describe.
            std::vector<Entry> mine;
            if (j.is_object()) {
                for (const auto& item : j.items()) {
                    const std::string& key = strings_.emplace_back(item.key());
                    mine.push_back(Entry(key, add(item.value())));
                }
            } else {
                for (const auto& e : j) mine.push_back(Entry({}, add(e)));
            }
            v.type_ = j.is_object() ? Value::Type::Object : Value::Type::Array;
            v.first_ = entries_.size();
            v.n_ = static_cast<std::uint32_t>(mine.size());
            entries_.insert(entries_.end(), mine.begin(), mine.end());
            break;
        }
        default: break;  // null (and nothing else comes out of the general reader's parse)
    }
    values_[at] = v;
    return at;
}

// Keys and strings are copied into strings_, so j need not outlive the document.
void Document::build(const nlohmann::ordered_json& j) {
    values_.clear();
    entries_.clear();
    strings_.clear();
    add(j);
    link();
}

}  // namespace assets::doc
