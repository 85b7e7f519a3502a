/*
 * Turns the JSON text of one language table into a LanguajeData, checking size, syntax, structure
 * and types, and stops at the first problem. Failures go through Refuse, which throws, so the code
 * after a check can rely on what was checked. The table is built locally and returned only when
 * complete, so a caller never receives part of one.
 */
#include "app/LanguageTableReader.h"

#include "app/LanguageTableError.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace app {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Refuse(std::string_view source, const std::string& problem) {
    throw LanguageTableError("Language table " + std::string(source) + " refused: " + problem);
}

std::string ItemPath(std::size_t index, std::string_view field) {
    return "\"m_items\"[" + std::to_string(index) + "]." + "\"" + std::string(field) + "\"";
}

// Integral numbers are read exactly, others truncated toward zero; -1 for a
// number beyond the enumeration.
long long LanguageNumber(const Json& value) {
    // Compared as unsigned before the conversion, so a number above the signed range cannot wrap
    // to a negative or valid one.
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= 3u ? value.get<long long>() : -1;
    // The parser stores non-negative integers as unsigned, so parsed numbers arriving here are
    // negative.
    if (value.is_number_integer()) return value.get<long long>();
    const double number = std::trunc(value.get<double>());
    // The range is checked before the cast because converting a double like 1e300 to an integer is
    // undefined. 2.9 has become 2 by now, and -0.5 has become -0, which passes as 0.
    return number >= 0 && number <= 3 ? static_cast<long long>(number) : -1;
}

Language ReadLanguage(const Json& document, std::string_view source) {
    const auto found = document.find("m_lang");
    if (found == document.end()) Refuse(source, "\"m_lang\" is missing");
    if (!found->is_number()) Refuse(source, "\"m_lang\" is not a number");
    const std::optional<Language> language = LanguageFromNumber(LanguageNumber(*found));
    if (!language) Refuse(source, "\"m_lang\" " + found->dump() + " is no language");
    return *language;
}

std::string ReadText(const Json& item, std::size_t index, std::string_view field, std::string_view source) {
    const auto found = item.find(field);
    if (found == item.end()) Refuse(source, ItemPath(index, field) + " is missing");
    if (!found->is_string()) Refuse(source, ItemPath(index, field) + " is not a text");
    return found->get<std::string>();
}

} // namespace

LanguajeData LanguageTableReader::Read(std::string_view text, std::string_view source) {
    if (text.size() > kMaxBytes) Refuse(source, "it is larger than " + std::to_string(kMaxBytes) + " bytes");
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        Refuse(source, std::string("not valid JSON (") + error.what() + ")");
    }
    if (!document.is_object()) Refuse(source, "the document is not a JSON object");

    LanguajeData table;
    table.m_lang = ReadLanguage(document, source);
    const auto items = document.find("m_items");
    if (items == document.end()) Refuse(source, "\"m_items\" is missing");
    if (!items->is_array()) Refuse(source, "\"m_items\" is not an array");
    table.m_items.reserve(items->size());
    for (std::size_t index = 0; index < items->size(); ++index) {
        const Json& item = (*items)[index];
        // Without this check, find on an item such as "Play" would return end and the message
        // would blame a missing "key".
        if (!item.is_object()) Refuse(source, "\"m_items\"[" + std::to_string(index) + "] is not an object");
        // Braces evaluate left to right, so "key" is reported first when both fields are wrong.
        table.m_items.push_back({ReadText(item, index, "key", source), ReadText(item, index, "value", source)});
    }
    return table;
}

} // namespace app
