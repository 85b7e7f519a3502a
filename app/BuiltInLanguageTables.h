#pragma once
// The language tables shipped with the game, one document per language in the
// assets folder ("Localization/Spanish", "Localization/English",
// "Localization/Portuguese"), gathered into the built-in asset the
// localization reads when the remote table cannot serve.

#include "app/LanguajeData.h"
#include "engine/storage/Resources.h"

#include <array>
#include <string_view>

namespace app {

class BuiltInLanguageTables {
public:
    static constexpr std::array<std::string_view, 3> kResources = {"Localization/Spanish", "Localization/English",
                                                                   "Localization/Portuguese"};

    // Every table that can be read, in the order above. A missing, unreadable
    // or refused one is left out with one error line naming its file and the
    // key at fault.
    static LocalizationSetting Load(const engine::Resources& resources);
};

} // namespace app
