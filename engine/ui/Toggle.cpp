/*
 * Sends taps and code through SetIsOn, which ignores an unchanged state and updates the check mark
 * before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::OnPointerClick() {
    if (AcceptsPointer()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

} // namespace engine
