#pragma once
// The console's configuration scene: the tester types the numbers of human
// testers and of computer players, and the start button stores them for the
// console scene (list position 1) and opens it.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace console {

class CoreTestConfigController : public engine::Component {
public:
    static constexpr int kConsoleSceneIndex = 1;

    // Set when the scene is built.
    engine::Ref<engine::InputField> playersInput;
    engine::Ref<engine::InputField> iasInput;
    // Says why the numbers were refused.
    engine::Ref<engine::Text> messageText;

    // The start button: an empty field counts as 0; numbers that are not
    // whole, negative or that make no match are refused.
    void Iniciar();
};

} // namespace console
