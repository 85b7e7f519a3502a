/*
 * Keeps one value within its range and mirrors it in the anchors of the fill and the handle.
 * Pointer input becomes a fraction of the width, then goes through SetNormalizedValue and
 * SetValue, the same path as code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/SceneObject.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = std::min(minValue, maxValue);
    maxValue_ = std::max(minValue, maxValue);
    // Runs even if the value stays, since its fraction may not: 5 is half of 0..10 but a quarter
    // of 0..20.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    SetValue(value_);
}

float Slider::Constrain(float value) const {
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float constrained = Constrain(value);
    // Compared after constraining, so asking for 12 while at a maximum of 10 notifies nobody.
    bool changed = constrained != value_;
    SetValueWithoutNotify(constrained);
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    ShowValue();
}

float Slider::GetNormalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::FollowPointer(Vector2 local) {
    // Checked on each event, so a drag stops having effect once the control is disabled.
    if (!AcceptsPointer()) return;
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    Rect area = rect->GetRect();
    if (area.width > 0) SetNormalizedValue((local.x - area.x) / area.width);
}

void Slider::ShowValue() {
    float fraction = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchors({0, 0}, {fraction, 1});
    if (RectTransform* handle = handleRect.Get()) handle->SetAnchors({fraction, 0}, {fraction, 1});
}

} // namespace engine
