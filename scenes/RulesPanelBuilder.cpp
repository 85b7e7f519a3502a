/*
 * Builds the rules panel from kRuleRows, so a rule added to that table gets its row, switch and
 * information box without a change here. Build makes the root, the card and a vertical list. Row
 * adds one entry per rule and ties its controls to an AditionalRule, and InfoBox adds the
 * explanation as the next entry of the same list, which places it right below its row. The rows'
 * change callbacks are not set here but in RulesPanel's Initialize.
 */
#include "scenes/RulesPanelBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "core/RuleKeys.h"
#include "engine/ui/LayoutGroup.h"
#include "popups/DialogAnimator.h"
#include "scenes/RuleRows.h"
#include "scenes/ScenePictures.h"

#include <string>

namespace scenes {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// Layout at the reference canvas; rows and boxes within the card's list.
constexpr Vector2 kHeadingAt{0, 830}, kHeadingSize{900, 90};
constexpr Vector2 kCardAt{0, 20}, kCardSize{960, 1440};
// Six rows of 150 with 5 gaps of 10 take 950 of the 1380, which leaves 430 for an open information
// box.
constexpr Vector2 kListAt{0, 0}, kListSize{880, 1380};
constexpr float kListSpacing = 10;
constexpr Vector2 kRowSize{880, 150};
constexpr Vector2 kLabelAt{-120, 0}, kLabelSize{600, 140};
constexpr Vector2 kInfoButtonAt{236, 0};
// The press area is 30 taller than the switch's picture, which makes it easier to hit.
constexpr Vector2 kSwitchAt{370, 0}, kSwitchSize{150, 90}, kSwitchTarget{150, 120};
// The row is 150 high, so its lower edge is at -75 and the line lies along it.
constexpr Vector2 kSeparatorAt{0, -74}, kSeparatorSize{880, 3};
constexpr Vector2 kInfoTextSize{820, 100};
// A pale shade of the main colour behind an explanation.
constexpr engine::Color kInfoColor = engine::Color::FromBytes(222, 238, 231);
constexpr Vector2 kBackAt{0, -850}, kBackSize{720, sizes::kButtonHeight};

engine::Toggle& Switch(ScenePieces& pieces, engine::SceneObject& row) {
    engine::SceneObject& object = pieces.Widgets().Make("Switch", row, kSwitchAt, kSwitchTarget);
    engine::Image& track = pieces.Picture("Off", object, {}, kSwitchSize, pictures::kSwitchOff);
    engine::Image& on = pieces.Picture("On", object, {}, kSwitchSize, pictures::kSwitchOn);
    // The whole target takes the press.
    engine::Image& target = object.AddComponent<engine::Image>();
    // With an alpha of 0 the image stays invisible and the two pictures show through it.
    target.color = engine::Color(0, 0, 0, 0);
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &track;
    // The on picture lies over the off one at the same size, and the toggle shows it only while it
    // is on.
    toggle.graphic = &on;
    return toggle;
}

engine::SceneObject& InfoBox(ScenePieces& pieces, engine::SceneObject& list, AditionalRule& rule) {
    const std::string key(rule.ruleId);
    engine::SceneObject& box = pieces.Widgets().Make(key + " info", list, {}, {kRowSize.x, kInfoTextSize.y});
    engine::Image& face = pieces.Pictures().AddTo(box, pictures::kInputField);
    face.color = kInfoColor;
    face.raycastTarget = false;
    // For "trickDice" the text's key is "Rule_trickDice_Info".
    engine::Text& text = pieces.Widgets().Label(RuleInfoKey(key), box, {}, kInfoTextSize,
                                                {sizes::kSmall, palette::kInkSoft, engine::TextAnchor::MiddleLeft});
    rule.ruleInfoText = &text;
    rule.optionInfoLayout = &box.AddComponent<engine::LayoutElement>();
    rule.optionInfoAnimator = &popups::DialogAnimator::AddTo(box);
    // While inactive the box takes no room in the list, so the rows stand close together until one
    // is opened.
    box.SetActive(false);
    return box;
}

AditionalRule& Row(ScenePieces& pieces, engine::SceneObject& list, const RuleRow& offered) {
    const std::string key(offered.key);
    engine::SceneObject& row = pieces.Widgets().Make(key, list, {}, kRowSize);
    AditionalRule& rule = row.AddComponent<AditionalRule>();
    // Set before InfoBox is called, which forms the box's name and its text key from it.
    rule.ruleId = key;
    const RuleKey* kind = FindRuleKey(key);
    // RulesPanel picks the number or the truth write by this flag. A key that is not in the rules
    // engine's table counts as a truth rule.
    rule.isIntRule = kind && kind->kind == RuleKind::Number;
    pieces.Widgets().Label(RuleLabelKey(key), row, kLabelAt, kLabelSize,
                           {sizes::kBody, palette::kInk, engine::TextAnchor::MiddleLeft});
    rule.showInfoButton =
        &pieces.IconButton("Info", row, kInfoButtonAt, sizes::kTouchTarget, pictures::kIconInfo, palette::kPrimary);
    rule.onOffToggle = &Switch(pieces, row);
    engine::Image& separator =
        pieces.Widgets().Make("Separator", row, kSeparatorAt, kSeparatorSize).AddComponent<engine::Image>();
    separator.color = palette::kPanelBorder;
    separator.raycastTarget = false;
    rule.ruleInfo = &InfoBox(pieces, list, rule);
    return rule;
}

} // namespace

RulesPanel& RulesPanelBuilder::Build(ScenePieces& pieces, engine::SceneObject& parent, std::function<void()> back) {
    app::WidgetFactory& widgets = pieces.Widgets();
    engine::SceneObject& root = pieces.Layer("RulesPanel", parent);
    RulesPanel& panel = root.AddComponent<RulesPanel>();
    popups::DialogAnimator::AddTo(root);
    widgets.Label("Rules_M", root, kHeadingAt, kHeadingSize, {sizes::kTitle, palette::kOnPrimary});

    engine::SceneObject& card = widgets.Panel("Card", root, kCardAt, kCardSize);
    engine::SceneObject& list = widgets.Make("Rules", card, kListAt, kListSize);
    engine::VerticalLayoutGroup& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kListSpacing;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // The panel's list keeps the table's order, the same as on screen.
    for (const RuleRow& offered : kRuleRows) panel.aditionalRules.emplace_back(&Row(pieces, list, offered));

    widgets.MainButton("Back_M", root, kBackAt, kBackSize).onClick.AddSceneListener(std::move(back));
    root.SetActive(false);
    return panel;
}

} // namespace scenes
