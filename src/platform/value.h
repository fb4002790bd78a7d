#pragma once
// A value kept in a store: bool, 32-bit int, 64-bit real, string, or an array of values.
// Ints and reals stay apart (2 is not 2.0), which survives the trip through JSON because
// reals are always written with a fraction or exponent.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plat {

class Value {
public:
    using Array = std::vector<Value>;
    enum class Type { Bool, Int, Real, String, Array };

    // Deepest nesting of arrays accepted when reading JSON (deeper values are not representable).
    static constexpr int kMaxDepth = 64;

    Value() : v_(false) {}
    Value(bool b) : v_(b) {}
    Value(std::int32_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(Array a) : v_(std::move(a)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isReal() const { return type() == Type::Real; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }

    std::optional<bool> asBool() const;
    // An int; or a finite real whose value cut toward zero fits in int32 (3.7 -> 3, -3.7 -> -3).
    std::optional<std::int32_t> asInt() const;
    // An int or a real; also the strings "NaN", "Infinity", "-Infinity" (how non-finite reals
    // are written to disk, so they come back from a file as strings).
    std::optional<double> asReal() const;
    std::optional<std::string> asString() const;
    // Null unless this is an array. Valid while this value is alive and not reassigned.
    const Array* asArray() const;

    // Same type and same contents. Reals compare by value, except that NaN equals NaN
    // (a stored NaN is still the same stored value); 0.0 equals -0.0.
    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

    // Never throws. Non-finite reals become the strings "NaN", "Infinity", "-Infinity".
    nlohmann::json toJson() const;
    // Null, objects, arrays holding either, and arrays nested deeper than kMaxDepth are not
    // representable: nullopt. Integers outside int32 become reals.
    static std::optional<Value> fromJson(const nlohmann::json& j);

private:
    static std::optional<Value> fromJsonAt(const nlohmann::json& j, int depth);
    // Order matches Type.
    std::variant<bool, std::int32_t, double, std::string, Array> v_;
};

}  // namespace plat
