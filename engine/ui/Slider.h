#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along
// the slider from left to right, or by code. The fill rectangle spans the
// value's share of the slider and the handle stands at it.

#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float GetMinValue() const { return minValue_; }
    float GetMaxValue() const { return maxValue_; }
    // The value is clamped into the new range (and notifies when it moves).
    void SetRange(float minValue, float maxValue);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float GetValue() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); notifies when
    // the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(Vector2 local) override { FollowPointer(local); }
    void OnDrag(Vector2 local) override { FollowPointer(local); }
    void Start() override { ShowValue(); }

private:
    float Constrain(float value) const;
    void FollowPointer(Vector2 local);
    void ShowValue();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

} // namespace engine
