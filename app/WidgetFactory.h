#pragma once
// Makes the game's common interface pieces in its one look, from its
// pictures, palette and sizes: cards, labels, main and secondary buttons,
// the round option toggles and the energy bar. Each piece is an object under
// `parent` with its rectangle centred at `at` (canvas units from the
// parent's centre); the scene builders place them from their layout tables.

#include "app/EnergyBarController.h"
#include "app/GamePictures.h"
#include "app/Sizes.h"
#include "app/SpriteSwap.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace app {

struct LabelStyle {
    int fontSize;
    engine::Color color;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;

    // Gives the text this look; a styled text takes no pointer events.
    void ApplyTo(engine::Text& text) const {
        text.fontSize = fontSize;
        text.color = color;
        text.alignment = alignment;
        text.raycastTarget = false;
    }
};

class WidgetFactory {
public:
    static constexpr LabelStyle kHeading{sizes::kHeading, palette::kInk};
    static constexpr LabelStyle kBody{sizes::kBody, palette::kInkSoft};

    // Neither is owned.
    WidgetFactory(engine::Runtime& runtime, GamePictures& pictures) : runtime_(runtime), pictures_(pictures) {}

    // An interface object with nothing on it.
    engine::SceneObject& Make(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                              engine::Vector2 size);
    // A card: its soft shadow, then the rounded panel over it.
    engine::SceneObject& Panel(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                               engine::Vector2 size);
    // A label that shows the localized text of the key, wrapped to its rectangle.
    engine::Text& Label(const std::string& key, engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size,
                        const LabelStyle& style);
    // The dialog's main action, filled in the strong colour with light text.
    engine::Button& MainButton(const std::string& key, engine::SceneObject& parent, engine::Vector2 at,
                               engine::Vector2 size);
    // A secondary action, outlined.
    engine::Button& SecondaryButton(const std::string& key, engine::SceneObject& parent, engine::Vector2 at,
                                    engine::Vector2 size);
    // A round toggle of an option with its icon and off look, its label
    // below; pressing it switches the option. It starts showing on.
    SpriteSwap& OptionToggle(SwapTypes type, const Picture& icon, const std::string& key, engine::SceneObject& parent,
                             engine::Vector2 at);
    // The energy bar of the menus: the frame, the fill (a slider), the
    // lightning badge at its left end and the energy number or "∞".
    EnergyBarController& EnergyBar(engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size);

private:
    engine::Text& TextObject(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                             engine::Vector2 size, const LabelStyle& style);
    engine::Button& LabelledButton(const Picture& face, const std::string& key, const LabelStyle& style,
                                   engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size);

    engine::Runtime& runtime_;
    GamePictures& pictures_;
};

} // namespace app
