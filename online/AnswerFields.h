#pragma once
// Reading the fields of backend answers and records. A text field gives a
// JSON text's own value, a number's decimal digits, a truth value "true" or
// "false", and null the empty text; an object or an array where a text is
// expected is a malformed answer (AnswerError). Reading decoded values, not
// printed ones, keeps quotes, backslashes and accents intact through any
// number of store-and-read cycles.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace online {

using Json = nlohmann::ordered_json;

// The compact JSON text of a body or record; text that is not valid UTF-8
// is written with U+FFFD in place of each broken sequence.
std::string PrintJson(const Json& json);

// The text with white space trimmed at both ends, then one leading and one
// trailing double quote removed when present.
std::string FixJsonString(std::string_view text);

// The text of a field's value (see above); key names it in the error.
std::string JsonText(const Json& value, std::string_view key);
// The text of a key that must be there and not null.
std::string RequireText(const Json& object, std::string_view key);
// The text of a key, or the empty text when it is absent.
std::string OptionalText(const Json& object, std::string_view key);
// The object under a key that must hold one.
const Json& RequireObject(const Json& object, std::string_view key);
// The answer itself, which must be an object or an array.
const Json& RequireObject(const Json& answer);
const Json& RequireArray(const Json& answer);

} // namespace online
