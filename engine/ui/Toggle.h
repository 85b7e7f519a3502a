#pragma once
// An on/off control. Its change notification fires on every change of the
// state, by a tap or by code alike (SetIsOnWithoutNotify changes it
// silently); its graphic (the check mark) is shown while it is on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick() override;
    void Start() override { ShowState(); }

private:
    void ShowState();
    bool isOn_ = false;
};

} // namespace engine
