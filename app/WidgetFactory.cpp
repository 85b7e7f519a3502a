/*
 * Builds each widget from plain objects made by Make, which gives them their rectangle; pictures,
 * texts and behaviour are then added on top. Text goes through TextObject, and Label adds the
 * localization; both kinds of button share LabelledButton. Children are made from back to front,
 * so the order of the calls decides what covers what. References returned here point to components
 * owned by their scene objects, not by the factory.
 */
#include "app/WidgetFactory.h"

#include "app/LocalizedText.h"
#include "app/Sizes.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace app {
namespace {

// Layout of the pieces, in canvas units.
constexpr float kShadowSpread = 16;   // the shadow reaches past the card on every side
constexpr float kToggleLabelGap = 12; // between a toggle and its label
constexpr engine::Vector2 kToggleLabel{240, 84};
constexpr float kToggleIconShare = 0.5f; // of the toggle's side
constexpr float kBarInset = 10;          // of the fill inside the bar's frame
constexpr float kBadgeSide = 96;         // round at the frame's corners
constexpr float kBoltShare = 0.62f;      // of the badge's side

constexpr LabelStyle kMainButtonLabel{sizes::kBody, palette::kOnPrimary};
constexpr LabelStyle kSecondaryButtonLabel{sizes::kBody, palette::kPrimary};
// Aligned to the top so that the text begins right under the toggle and a second line grows
// downwards, away from it.
constexpr LabelStyle kToggleLabelStyle{sizes::kSmall, palette::kInk, engine::TextAnchor::UpperCenter};
constexpr LabelStyle kEnergyNumber{sizes::kTitle, palette::kInk};

} // namespace

// Adds the RectTransform that the rest of the factory relies on, for instance when the energy bar
// fetches the fill's rectangle without a null check.
engine::SceneObject& WidgetFactory::Make(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                                         engine::Vector2 size) {
    engine::SceneObject& object = runtime_.CreateObject(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

engine::SceneObject& WidgetFactory::Panel(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                                          engine::Vector2 size) {
    // Made before the panel so that it lies behind it. A card of 400 by 300 gets a shadow of 432
    // by 332, moved down by the shadow offset. It is a sibling of the panel, not a child: moving
    // or hiding the returned object leaves the shadow as it is.
    engine::SceneObject& shadow = Make(name + " shadow", parent, {at.x, at.y - sizes::kShadowOffset},
                                       {size.x + 2 * kShadowSpread, size.y + 2 * kShadowSpread});
    pictures_.AddTo(shadow, GamePictures::kPanelShadow).raycastTarget = false;
    engine::SceneObject& panel = Make(name, parent, at, size);
    pictures_.AddTo(panel, GamePictures::kPanel);
    return panel;
}

// The key serves twice, as the object's name and as the text to look up.
engine::Text& WidgetFactory::Label(const std::string& key, engine::SceneObject& parent, engine::Vector2 at,
                                   engine::Vector2 size, const LabelStyle& style) {
    engine::Text& text = TextObject(key, parent, at, size, style);
    text.GetObject().AddComponent<LocalizedText>(key);
    return text;
}

// Leaves the text without a localization key, for content that is written by code, such as the
// energy number.
engine::Text& WidgetFactory::TextObject(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                                        engine::Vector2 size, const LabelStyle& style) {
    engine::Text& text = Make(name, parent, at, size).AddComponent<engine::Text>();
    style.ApplyTo(text);
    return text;
}

engine::Button& WidgetFactory::MainButton(const std::string& key, engine::SceneObject& parent, engine::Vector2 at,
                                          engine::Vector2 size) {
    return LabelledButton(GamePictures::kButtonMain, key, kMainButtonLabel, parent, at, size);
}

engine::Button& WidgetFactory::SecondaryButton(const std::string& key, engine::SceneObject& parent, engine::Vector2 at,
                                               engine::Vector2 size) {
    return LabelledButton(GamePictures::kButtonSecondary, key, kSecondaryButtonLabel, parent, at, size);
}

engine::Button& WidgetFactory::LabelledButton(const Picture& face, const std::string& key, const LabelStyle& style,
                                              engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size) {
    engine::SceneObject& object = Make(key + " button", parent, at, size);
    engine::Image& image = pictures_.AddTo(object, face);
    engine::Button& button = object.AddComponent<engine::Button>();
    // The button and its face share one object; the label takes no pointer events, so a press on
    // the words still reaches the face.
    button.targetGraphic = &image;
    // The label sits on the face, above its lip.
    Label(key, object, {0, sizes::kButtonLip / 2}, size, style);
    return button;
}

// Stacks the face, the icon, the off picture and the label as one object with its children, so
// they move and hide together.
SpriteSwap& WidgetFactory::OptionToggle(SwapTypes type, const Picture& icon, const std::string& key,
                                        engine::SceneObject& parent, engine::Vector2 at) {
    const engine::Vector2 side{sizes::kToggle, sizes::kToggle};
    engine::SceneObject& object = Make(key + " toggle", parent, at, side);
    engine::Image& face = pictures_.AddTo(object, GamePictures::kToggle);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    engine::SceneObject& iconObject =
        Make(key + " icon", object, {0, sizes::kButtonLip / 2}, {side.x * kToggleIconShare, side.y * kToggleIconShare});
    pictures_.AddTo(iconObject, icon).raycastTarget = false;
    // As large as the toggle and made after the icon, so it covers both face and icon when shown.
    // It ignores the pointer, or it would catch the presses meant for the button beneath.
    engine::SceneObject& offObject = Make(key + " off", object, {}, side);
    engine::Image& off = pictures_.AddTo(offObject, GamePictures::kToggleOff);
    off.raycastTarget = false;
    // Puts the label's top edge one gap below the toggle. For a side of 100 the centre is at -(100
    // + 84) / 2 - 12 = -104, so the top is at -62, 12 under the toggle's edge at -50.
    Label(key, object, {0, -(side.y + kToggleLabel.y) / 2 - kToggleLabelGap}, kToggleLabel, kToggleLabelStyle);

    SpriteSwap& swap = object.AddComponent<SpriteSwap>();
    swap.swapTypes = type;
    swap.offSprite = &off;
    // The first look is set only after the type and the off picture are in place.
    swap.SetSprite(true);
    // Capturing by reference works because the switch sits on the same object as the button that
    // calls it.
    button.onClick.AddSceneListener([&swap] { swap.ChangeSprite(); });
    return swap;
}

EnergyBarController& WidgetFactory::EnergyBar(engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size) {
    engine::SceneObject& bar = Make("Energy bar", parent, at, size);
    // Woken once every part is wired.
    bar.SetActive(false);
    pictures_.AddTo(bar, GamePictures::kEnergyBarFrame);

    // The fill stretches over this area, not over the bar, which keeps it inside the frame: a bar
    // of 400 by 60 leaves 380 by 40.
    engine::SceneObject& area = Make("Fill area", bar, {}, {size.x - 2 * kBarInset, size.y - 2 * kBarInset});
    engine::SceneObject& fill = Make("Fill", area, {}, {});
    fill.GetComponent<engine::RectTransform>()->Stretch();
    pictures_.AddTo(fill, GamePictures::kEnergyBarFill).raycastTarget = false;
    engine::Slider& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    // The slider only displays the energy; the player must not be able to drag it.
    slider.SetInteractable(false);

    // The number stands in the middle of the bar's part right of the badge.
    engine::Text& number =
        TextObject("Energy", bar, {kBadgeSide / 4, 0}, {size.x - kBadgeSide / 2, size.y}, kEnergyNumber);

    // Centred on the bar's left edge, so half of it, 48 units, covers the bar. That is why the
    // number above is 48 narrower than the bar and its centre stands 96 / 4 = 24 to the right.
    engine::SceneObject& badge = Make("Energy badge", bar, {-size.x / 2, 0}, {kBadgeSide, kBadgeSide});
    pictures_.AddTo(badge, GamePictures::kEnergyBarFrame);
    engine::SceneObject& bolt = Make("Energy icon", badge, {}, {kBadgeSide * kBoltShare, kBadgeSide * kBoltShare});
    engine::Image& boltImage = pictures_.AddTo(bolt, GamePictures::kIconEnergy);

    EnergyBarController& controller = bar.AddComponent<EnergyBarController>();
    controller.currentEnergy = &number;
    controller.bottomIcon = &boltImage;
    // Read back from the image, so the picture must have been added before this line.
    controller.bottomIconInfiniteSprite = boltImage.sprite;
    controller.bottomIconInfiniteColor = engine::Color::White();
    controller.energyInfiniteColor = palette::kEnergy;
    bar.SetActive(true);
    return controller;
}

} // namespace app
