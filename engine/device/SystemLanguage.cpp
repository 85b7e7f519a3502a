/*
 * Turns a POSIX locale into an English language name. FromEnvironment picks the variable to use
 * and hands its value to FromLocale, which cuts out the language code and looks it up in the
 * table.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// ISO 639-1 codes (and the older Norwegian and Serbo-Croatian ones) by name.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

} // namespace

// "EN_GB.utf8" is cut at the underscore to "EN", lowered to "en" and found as "English". With no
// separator, as in "fr", the search gives npos and the whole text is the code.
std::string SystemLanguage::FromLocale(std::string_view locale) {
    // The language code ends where the territory, code set or modifier begins.
    std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    // The parameter is unsigned because tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [known, name] : kLanguages)
        if (code == known) return std::string(name);
    return std::string(kUnknown);
}

std::string SystemLanguage::FromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(variable);
        // The first non-empty value decides, even if its language is unknown: LC_ALL "C" with LANG
        // "es_ES" gives "Unknown", not "Spanish".
        if (value && *value) return FromLocale(value);
    }
    return std::string(kUnknown);
}

} // namespace engine
