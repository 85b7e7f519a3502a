/*
 * Converts between JSON text and the store's map of values, in both directions. Reading parses the
 * text, requires an object at the top and turns each member into an int, a float or a text.
 * Printing goes the other way and widens floats through their shortest decimal form, so that a
 * finite float reads back as the same float.
 */
#include "engine/storage/PreferenceText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

MemoryPreferenceStore::Value ReadValue(const std::string& key, const json& value) {
    const auto outOfRange = [&key] { return std::runtime_error("the value of \"" + key + "\" is out of range"); };
    // Must come before the signed test, which is also true for unsigned numbers. Read as signed,
    // 18446744073709551615 would wrap to -1 and pass the range check. Here 2147483647 is accepted
    // and 2147483648 throws.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw outOfRange();
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) throw outOfRange();
        return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        // Anything that rounds to a finite float is one: the shortest form of
        // the largest float reads back a hair above it.
        constexpr double kLargest = std::numeric_limits<float>::max();
        // The largest float is 2^128 - 2^104, so its last place is worth 2^104 and half of that is
        // 2^103.
        const double bound = kLargest + std::ldexp(1.0, 103); // half a unit in the last place
        const double number = value.get<double>();
        // Strict, because a number exactly at the bound would round to infinity. The negated form
        // refuses NaN too.
        if (!(std::fabs(number) < bound)) throw outOfRange();
        // Clamping keeps the cast within the float range, outside which the conversion is
        // undefined.
        return static_cast<float>(std::clamp(number, -kLargest, kLargest));
    }
    if (value.is_string()) return value.get<std::string>();
    throw std::runtime_error("the value of \"" + key + "\" is not a number or a text");
}

// The library's messages quote the bytes around the fault; the position is enough.
json ParseJson(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& failure) {
        throw std::runtime_error("not valid JSON at byte " + std::to_string(failure.byte));
    } catch (const json::exception& failure) {
        // Reached, for example, by 1e400: the library reports a number too large for a double as
        // an out-of-range error, not as a parse error.
        throw std::runtime_error("not readable as JSON (error " + std::to_string(failure.id) + ")");
    }
}

// The float's shortest decimal form, so the file shows 0.1 and not 0.100000001.
double ShortestDouble(float value) {
    // A float's shortest form has at most 15 characters, as in -1.17549435e-38, which leaves room
    // for the terminator that strtod needs.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

} // namespace

MemoryPreferenceStore::Values ParsePreferenceText(std::string_view text) {
    const json document = ParseJson(text);
    if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
    MemoryPreferenceStore::Values values;
    for (const auto& [key, value] : document.items()) values.emplace(key, ReadValue(key, value));
    return values;
}

std::string PrintPreferenceText(const MemoryPreferenceStore::Values& values) {
    // Starts as an object so that an empty map prints as {} and not as null, which the reader
    // would refuse.
    json document = json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            document[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            document[key] = ShortestDouble(*real);
        else
            document[key] = std::get<std::string>(value);
    }
    // The library's default handler would throw on broken UTF-8 instead of replacing it.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace engine
