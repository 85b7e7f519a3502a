#pragma once
// The current language's text of a localization key, for texts that code
// sets; the key itself while there is no localization.

#include <string>
#include <string_view>

namespace scenes {

std::string Localized(std::string_view key);

} // namespace scenes
