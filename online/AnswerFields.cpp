/*
 * Turns parsed JSON values into plain texts or checked references for the readers of backend
 * answers. A reader given a key looks it up first, then converts or checks what it found, and
 * throws AnswerError on a mismatch. The object and array readers return references into the
 * caller's document, so that document must outlive them.
 */
#include "online/AnswerFields.h"

#include "online/AnswerError.h"

namespace online {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Being noreturn, it lets JsonText end in this call without a return value.
[[noreturn]] void Malformed(std::string_view key, std::string_view what) {
    throw AnswerError("\"" + std::string(key) + "\" " + std::string(what));
}

const Json& Member(const Json& object, std::string_view key) {
    // find gives end() for a non-object too, so this check is what lets the message tell a wrong
    // container from a missing key.
    if (!object.is_object()) Malformed(key, "is looked up in something that is not an object");
    const auto found = object.find(key);
    if (found == object.end()) Malformed(key, "is missing");
    return *found;
}

} // namespace

// The replace handler keeps dump from throwing on invalid UTF-8, and -1 asks for no line breaks or
// indentation.
std::string PrintJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string FixJsonString(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.starts_with('"')) text.remove_prefix(1);
    // A text of one lone quote is already empty here, so nothing more is removed.
    if (text.ends_with('"')) text.remove_suffix(1);
    return std::string(text);
}

std::string JsonText(const Json& value, std::string_view key) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    if (value.is_number() || value.is_boolean()) return value.dump();
    Malformed(key, "is not a text");
}

std::string RequireText(const Json& object, std::string_view key) {
    const Json& value = Member(object, key);
    // JsonText would turn null into an empty text, so it has to be rejected before that call.
    if (value.is_null()) Malformed(key, "is null");
    return JsonText(value, key);
}

std::string OptionalText(const Json& object, std::string_view key) {
    if (!object.is_object()) Malformed(key, "is looked up in something that is not an object");
    const auto found = object.find(key);
    return found == object.end() ? std::string() : JsonText(*found, key);
}

const Json& RequireObject(const Json& object, std::string_view key) {
    const Json& value = Member(object, key);
    if (!value.is_object()) Malformed(key, "is not an object");
    return value;
}

const Json& RequireObject(const Json& answer) {
    if (!answer.is_object()) throw AnswerError("the answer is not an object");
    return answer;
}

const Json& RequireArray(const Json& answer) {
    if (!answer.is_array()) throw AnswerError("the answer is not an array");
    return answer;
}

} // namespace online
