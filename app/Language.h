#pragma once
// The game's languages: the language setting (Device follows the system) and
// the default used when the system's language is none of the three, with the
// names the language tables and the remote values go by.

#include <optional>
#include <string_view>

namespace app {

enum class Language { Device = 0, Spanish = 1, English = 2, Portuguese = 3 };
enum class DefaultLang { Spanish = 0, English = 1, Portuguese = 2 };

// "Device", "Spanish", "English" or "Portuguese".
std::string_view LanguageName(Language language);
std::string_view LanguageName(DefaultLang language);
// The language of a table's "m_lang" number, or none for a number outside the enumeration.
std::optional<Language> LanguageFromNumber(long long number);

} // namespace app
