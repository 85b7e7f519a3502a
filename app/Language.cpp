/*
 * Maps the two language enumerations to their names and a plain number back to a Language. The
 * names are string literals, so the returned views stay valid for the whole run.
 */
#include "app/Language.h"

namespace app {

std::string_view LanguageName(Language language) {
    switch (language) {
    case Language::Device:
        return "Device";
    case Language::Spanish:
        return "Spanish";
    case Language::English:
        return "English";
    case Language::Portuguese:
        return "Portuguese";
    }
    return "Device";
}

std::string_view LanguageName(DefaultLang language) {
    switch (language) {
    case DefaultLang::Spanish:
        return "Spanish";
    case DefaultLang::English:
        return "English";
    case DefaultLang::Portuguese:
        return "Portuguese";
    }
    return "Spanish";
}

std::optional<Language> LanguageFromNumber(long long number) {
    // The range is checked before the cast: 3 gives Portuguese, while -1 and 4 give none.
    if (number < static_cast<long long>(Language::Device) || number > static_cast<long long>(Language::Portuguese))
        return std::nullopt;
    return static_cast<Language>(number);
}

} // namespace app
