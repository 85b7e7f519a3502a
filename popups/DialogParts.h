#pragma once
// The pieces the match dialogs' builders share, in the game's one look: a
// dialog root (hidden, animated in and out) holding its card, a coloured
// band along a card's top, a plain text written by code, a field for an
// amount of money, and the label of a button. Positions are canvas units
// from the parent's centre.

#include "app/GamePictures.h"
#include "app/WidgetFactory.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace popups {

struct DialogCard {
    engine::SceneObject& root;
    engine::SceneObject& card;
    engine::Animator& animator;
};

class DialogParts {
public:
    DialogParts(app::WidgetFactory& widgets, app::GamePictures& pictures) : widgets(widgets), pictures(pictures) {}

    // A hidden root at `at` with the dialog animator, and its card.
    DialogCard Card(const std::string& name, engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size);
    // A band of `height` along the top of a card `cardSize` wide, tinted.
    engine::Image& Band(engine::SceneObject& card, engine::Vector2 cardSize, float height, engine::Color color);
    // A text that code writes (not a localized label).
    engine::Text& Text(const std::string& name, engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size,
                       const app::LabelStyle& style);
    // A dark veil over the whole of `parent`, or `size` about its centre when
    // given, under what is added to `parent` after it.
    engine::SceneObject& Backdrop(engine::SceneObject& parent, const std::string& name = "Dark",
                                  engine::Vector2 size = {});
    // A picture at `at`.
    engine::Image& Picture(const std::string& name, engine::SceneObject& parent, const app::Picture& picture,
                           engine::Vector2 at, engine::Vector2 size);
    // A main or secondary button with its localized label, running `press`
    // (when given) on every click.
    engine::Button& Button(bool main, const std::string& key, engine::SceneObject& parent, engine::Vector2 at,
                           engine::Vector2 size, std::function<void()> press = {});
    // A field for an amount of money: whole numbers, up to ten characters.
    engine::InputField& AmountField(const std::string& name, engine::SceneObject& parent, engine::Vector2 at);
    // The text on a button's face.
    static engine::Text& LabelOf(engine::Button& button);

    app::WidgetFactory& widgets;
    app::GamePictures& pictures;
};

} // namespace popups
