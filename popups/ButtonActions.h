#pragma once
// Binding a dialog's button from code: every binding first takes away what
// code bound before, so a button runs exactly the action of its last binding
// (none for an empty action). Also whether a button takes taps, and the tint
// of its face. A missing button is passed over.

#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <utility>

namespace popups::dialog {

inline void Bind(const engine::Ref<engine::Button>& button, std::function<void()> press) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (press) button->onClick.AddListener(std::move(press));
}

// The action runs on the first press only; a second press before the
// button is bound again does nothing.
inline void BindOnce(const engine::Ref<engine::Button>& button, std::function<void()> press) {
    if (!button) return;
    engine::Button* bound = button.Get();
    Bind(button, [bound, press = std::move(press)] {
        bound->onClick.RemoveAllListeners();
        press();
    });
}

inline void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

inline void TintFace(const engine::Ref<engine::Button>& button, engine::Color color) {
    if (!button) return;
    if (auto* face = button->GetObject().GetComponent<engine::Image>()) face->color = color;
}

} // namespace popups::dialog
