#pragma once
// One row of the rules panel: the rule's on/off toggle and its information
// box, which opens at the height of its explanation and closes after a short
// "out" animation. A rule stored as a number is an int rule (1 on, 0 off);
// the others are truth values.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <string>

namespace scenes {

class AditionalRule : public engine::Component {
public:
    // The box's height beyond its explanation's.
    static constexpr float kInfoMargin = 45;
    static constexpr float kHideDelay = 0.2f;

    // Set when the row is built.
    std::string ruleId;
    engine::Ref<engine::Button> showInfoButton;
    engine::Ref<engine::Toggle> onOffToggle;
    bool isIntRule = false;
    engine::Ref<engine::SceneObject> ruleInfo;
    engine::Ref<engine::Text> ruleInfoText;
    engine::Ref<engine::LayoutElement> optionInfoLayout;
    engine::Ref<engine::Animator> optionInfoAnimator;

    // Replaces the toggle's handlers by one: "Tick", then the action.
    void OnValueChange(std::function<void(AditionalRule&)> action);
    // "Tick"; the box shows at its explanation's height.
    void ShowInfo();
    // "Tick"; a shown box plays "out" and hides a moment later.
    void HideInfo();
    void HideRuleInfo();
    // Shown and not already closing.
    bool IsInfoShown() const;
    // The box's height follows its explanation.
    void FitInfo();

    // A shown box keeps fitting its explanation (filled in at its first frame).
    void Update() override;
};

} // namespace scenes
