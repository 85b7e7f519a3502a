#pragma once
// A label that shows the localized text of its key: at its first frame it
// sets the text component of its object to the current language's text. It
// does not follow later loads of the language table.

#include "engine/runtime/Component.h"

#include <string>

namespace app {

class LocalizedText : public engine::Component {
public:
    explicit LocalizedText(std::string key) : Key(std::move(key)) {}

    std::string Key;

    void Start() override;
};

} // namespace app
