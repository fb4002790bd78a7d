/*
 * Converts a tagged value to plain C++ types and to and from JSON. The readers return an empty
 * result on a type mismatch instead of throwing, and convert only between numbers or from the
 * three strings that stand for non-finite reals. Reading JSON recurses through arrays with a depth
 * count, and one unrepresentable element rejects the whole value.
 */
#include "platform/value.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace plat {

namespace {

// toJson() writes these spellings and asReal() matches them exactly, case included, so changing
// one would leave stored values unreadable as numbers.
constexpr const char* kNaN = "NaN";
constexpr const char* kInf = "Infinity";
constexpr const char* kNegInf = "-Infinity";

bool sameReal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

std::optional<bool> Value::asBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return std::nullopt;
}

std::optional<std::int32_t> Value::asInt() const {
    if (auto* i = std::get_if<std::int32_t>(&v_)) return *i;
    if (auto* d = std::get_if<double>(&v_)) {
        // NaN has to go here: it would pass both range comparisons below, and casting it to an
        // integer is undefined.
        if (!std::isfinite(*d)) return std::nullopt;
        // Cutting before the range check lets 2147483647.9 through as 2147483647, while
        // 2147483648.0 is refused.
        const double t = std::trunc(*d);
        if (t < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
            t > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(t);
    }
    return std::nullopt;
}

std::optional<double> Value::asReal() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* i = std::get_if<std::int32_t>(&v_)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(&v_)) {
        if (*s == kNaN) return std::numeric_limits<double>::quiet_NaN();
        if (*s == kInf) return std::numeric_limits<double>::infinity();
        if (*s == kNegInf) return -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}

std::optional<std::string> Value::asString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return std::nullopt;
}

const Value::Array* Value::asArray() const { return std::get_if<Array>(&v_); }

bool operator==(const Value& a, const Value& b) {
    // Comparing the type first keeps 2 and 2.0 unequal and guarantees that the std::get below
    // finds a double.
    if (a.v_.index() != b.v_.index()) return false;
    if (auto* da = std::get_if<double>(&a.v_)) return sameReal(*da, std::get<double>(b.v_));
    return a.v_ == b.v_;  // arrays recurse through this operator element by element
}

nlohmann::json Value::toJson() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_);
        case Type::Int: return std::get<std::int32_t>(v_);
        case Type::Real: {
            const double d = std::get<double>(v_);
            if (std::isnan(d)) return kNaN;
            // A non-finite real comes back from JSON as a String value, so it no longer equals the
            // original, though asReal() still yields the number.
            if (std::isinf(d)) return d > 0 ? kInf : kNegInf;
            return d;
        }
        case Type::String: return std::get<std::string>(v_);
        case Type::Array: {
            const Array& arr = std::get<Array>(v_);
            nlohmann::json out = nlohmann::json::array();
            out.get_ref<nlohmann::json::array_t&>().reserve(arr.size());
            for (const Value& e : arr) out.push_back(e.toJson());
            return out;
        }
    }
    return nullptr;  // unreachable: every Type is handled above
}

std::optional<Value> Value::fromJson(const nlohmann::json& j) { return fromJsonAt(j, 0); }

std::optional<Value> Value::fromJsonAt(const nlohmann::json& j, int depth) {
    using J = nlohmann::json::value_t;
    switch (j.type()) {
        case J::boolean: return Value(j.get<bool>());
        case J::number_integer: {
            const auto n = j.get<std::int64_t>();
            if (n >= std::numeric_limits<std::int32_t>::min() &&
                n <= std::numeric_limits<std::int32_t>::max())
                return Value(static_cast<std::int32_t>(n));
            return Value(static_cast<double>(n));
        }
        // The JSON parser gives non-negative integers this type and negative ones the signed type,
        // so both cases are needed for a full int32 range.
        case J::number_unsigned: {
            const auto n = j.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return Value(static_cast<std::int32_t>(n));
            // 2147483648 becomes the real 2147483648.0; above 2^53 the nearest double is taken, so
            // 9007199254740993 turns into 9007199254740992.
            return Value(static_cast<double>(n));
        }
        case J::number_float: return Value(j.get<double>());
        case J::string: return Value(j.get<std::string>());
        case J::array: {
            // The outermost array is at depth 0, so 64 nested arrays are accepted and a 65th is
            // refused, even when empty. Plain values inside the 64th still pass.
            if (depth >= kMaxDepth) return std::nullopt;
            Array out;
            out.reserve(j.size());
            for (const auto& e : j) {
                auto v = fromJsonAt(e, depth + 1);
                if (!v) return std::nullopt;
                out.push_back(std::move(*v));
            }
            return Value(std::move(out));
        }
        default: return std::nullopt;  // null, object, binary, discarded
    }
}

}  // namespace plat
