#pragma once
// A JSON document read in one pass into two flat arrays, for the loader: a value is a plain
// record that points into the text it was read from (its strings, unless they hold escapes), and
// a container points at its entries. Reading the game's clip tables this way costs a small part
// of what a general JSON library spends on building its tree.
//
// The reader is deliberately strict: it takes JSON with // and /* */ comments, and refuses
// whatever it does not recognise at once (a syntax error, a key given twice in one object, nesting
// deeper than the caller allows, a number it cannot convert exactly, a byte order mark). The loader
// reads such a file again with the general library, which either names the problem or builds the
// same document (Document::build), so what the loader accepts and what it says about a bad file do
// not depend on this reader.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace assets::doc {

struct Entry;

// Whether two keys are the same; most differ in length or in their first letter.
inline bool same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a.compare(b) == 0));
}

class Value {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Type type() const { return type_; }
    bool is_null() const { return type_ == Type::Null; }
    bool is_boolean() const { return type_ == Type::Boolean; }
    bool is_number() const { return type_ == Type::Integer || type_ == Type::Unsigned || type_ == Type::Float; }
    // A whole number as written (no fraction, no exponent); unsigned: one not below 0.
    bool is_number_integer() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
    bool is_number_unsigned() const { return type_ == Type::Unsigned; }
    bool is_string() const { return type_ == Type::String; }
    bool is_array() const { return type_ == Type::Array; }
    bool is_object() const { return type_ == Type::Object; }

    // Elements of an array, members of an object; 0 for anything else.
    std::size_t size() const { return n_; }
    // Element i of an array (i < size()).
    const Value& operator[](std::size_t i) const;
    // The member of that name of an object (null if none, or not an object).
    const Value* find(std::string_view key) const;
    // An object's members (key(), value()) or an array's elements (value()), in the order written.
    const Entry* begin() const { return entries_; }
    const Entry* end() const;

    bool boolean() const { return b_; }
    std::int64_t integer() const { return i_; }
    std::uint64_t unsignedInteger() const { return u_; }
    // Any number as a double.
    double number() const;
    std::string_view text() const { return {s_, n_}; }

    // As nlohmann's ordered_json would hold it: for messages that quote a value as written there.
    nlohmann::ordered_json toJson() const;

private:
    friend class Document;
    Type type_ = Type::Null;
    bool b_ = false;
    std::uint32_t n_ = 0;  // entries, or the length of a string
    union {
        std::int64_t i_ = 0;
        std::uint64_t u_;
        double d_;
        std::size_t first_;  // while reading: where the entries start
    };
    union {
        const Entry* entries_ = nullptr;
        const char* s_;
    };
};

// A member of an object (its key and value) or an element of an array (an empty key).
struct Entry {
    std::string_view key() const { return key_; }
    const Value& value() const { return *value_; }

private:
    friend class Document;
    friend class Value;
    Entry(std::string_view key, std::size_t index) : key_(key), index_(index) {}
    std::string_view key_;
    union {
        std::size_t index_;  // while reading: which value
        const Value* value_;
    };
};

inline const Entry* Value::end() const { return entries_ + n_; }

class Document {
public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Reads text (which must outlive the document, unchanged) with nesting of at most maxDepth
    // containers. False when the text is not one this reader accepts (see above); the document is
    // then empty.
    bool parse(const std::string& text, std::size_t maxDepth);
    // The same document from a tree the general library built.
    void build(const nlohmann::ordered_json& j);
    // The top value (null before parse or build).
    const Value& root() const { return values_.empty() ? none_ : values_[0]; }

private:
    class Reader;
    void link();
    std::size_t add(const nlohmann::ordered_json& j);

    std::vector<Value> values_;
    std::vector<Entry> entries_;
    std::deque<std::string> strings_;  // strings that held escapes, unescaped; stable addresses
    Value none_;
};

}  // namespace assets::doc
