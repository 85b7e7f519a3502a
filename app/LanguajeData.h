#pragma once
// The records of the language tables: a key and its text, one language's
// table of such pairs in order (also the shape of a remote table's JSON
// document), and a built-in asset holding one table per language.

#include "app/Language.h"

#include <string>
#include <vector>

namespace app {

struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LanguajeData {
    Language m_lang = Language::Device;
    std::vector<LocalizationItem> m_items;
};

struct LocalizationSetting {
    std::vector<LanguajeData> languajeData;
};

} // namespace app
