#pragma once
// A small sign: a background picture with a line of text on it.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace app {

class SignController : public engine::Component {
public:
    engine::Ref<engine::Image> signBackground;
    engine::Ref<engine::Text> signText;

    virtual void SetText(std::string text) {
        if (signText) signText->SetText(std::move(text));
    }
};

} // namespace app
