/*
 * Assembles dialog pieces from two helpers: the widget factory makes objects, panels and buttons,
 * and the picture store puts faces on them. Each piece is added under the given parent and
 * returned by reference, so that callers can keep or adjust it. Card is the usual start, since the
 * other pieces go inside the root or card it returns.
 */
#include "popups/DialogParts.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/ui/Image.h"
#include "popups/DialogAnimator.h"

namespace popups {

DialogCard DialogParts::Card(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                             engine::Vector2 size) {
    engine::SceneObject& root = widgets.Make(name, parent, at, size);
    // The dialog starts hidden; showing it is left to the pop-up component that a builder adds to
    // this root.
    root.SetActive(false);
    engine::Animator& animator = DialogAnimator::AddTo(root);
    // The card is a child of the animated root, so it fades and scales with it.
    engine::SceneObject& card = widgets.Panel(name + " card", root, {}, size);
    return {root, card, animator};
}

engine::SceneObject& DialogParts::Backdrop(engine::SceneObject& parent, const std::string& name,
                                           engine::Vector2 size) {
    engine::SceneObject& dark = widgets.Make(name, parent, {}, size);
    // Only a size of zero in both directions means the whole parent; one zero alone is taken as
    // given.
    if (size.x == 0 && size.y == 0) dark.GetComponent<engine::RectTransform>()->Stretch();
    dark.AddComponent<engine::Image>().color = app::palette::kBackdrop;
    return dark;
}

engine::Image& DialogParts::Band(engine::SceneObject& card, engine::Vector2 cardSize, float height,
                                 engine::Color color) {
    // Half the height difference puts the band flush with the card's top: on a card 1240 high, a
    // band of 150 is centred at 545 and spans 470 to 620.
    engine::SceneObject& band =
        widgets.Make(card.GetName() + " band", card, {0, (cardSize.y - height) / 2}, {cardSize.x, height});
    engine::Image& image = pictures.AddTo(band, app::GamePictures::kPanel);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Text& DialogParts::Text(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                                engine::Vector2 size, const app::LabelStyle& style) {
    engine::Text& text = widgets.Make(name, parent, at, size).AddComponent<engine::Text>();
    style.ApplyTo(text);
    return text;
}

engine::Image& DialogParts::Picture(const std::string& name, engine::SceneObject& parent, const app::Picture& picture,
                                    engine::Vector2 at, engine::Vector2 size) {
    engine::Image& image = pictures.AddTo(widgets.Make(name, parent, at, size), picture);
    image.raycastTarget = false;
    return image;
}

engine::Button& DialogParts::Button(bool main, const std::string& key, engine::SceneObject& parent,
                                    engine::Vector2 at, engine::Vector2 size, std::function<void()> press) {
    engine::Button& button =
        main ? widgets.MainButton(key, parent, at, size) : widgets.SecondaryButton(key, parent, at, size);
    if (press) button.onClick.AddSceneListener(std::move(press));
    return button;
}

engine::InputField& DialogParts::AmountField(const std::string& name, engine::SceneObject& parent,
                                             engine::Vector2 at) {
    constexpr engine::Vector2 kField{600, 120}, kFieldText{560, 110};
    constexpr app::Picture kFieldFace{"UI/InputField", app::palette::kOnPrimary, 96, 32};
    constexpr app::LabelStyle kFieldStyle{app::sizes::kHeading, app::palette::kInk};
    constexpr int kDigits = 10;
    engine::SceneObject& object = widgets.Make(name, parent, at, kField);
    engine::Image& face = pictures.AddTo(object, kFieldFace);
    engine::InputField& field = object.AddComponent<engine::InputField>();
    field.targetGraphic = &face;
    field.SetContentType(engine::ContentType::IntegerNumber);
    field.SetCharacterLimit(kDigits);
    // The text box leaves 20 units free at each side of the field and 5 above and below.
    engine::Text& text = Text("Text", object, {}, kFieldText, kFieldStyle);
    text.wrap = false;
    field.textComponent = &text;
    return field;
}

engine::Text& DialogParts::LabelOf(engine::Button& button) {
    // The button must already have a text beneath it, since the result is returned as a reference.
    return *button.GetObject().GetComponentInChildren<engine::Text>(true);
}

} // namespace popups
