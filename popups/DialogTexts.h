#pragma once
// What the match dialogs share to fill in their cards: a localized text, a
// sound effect, a tile's title, a player's colour, writing and showing the
// parts that may be absent.

#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

class Player;
class Tile;

namespace popups::dialog {

std::string Localized(std::string_view key);
void Play(std::string_view sound);
// The tile's title as the board document writes it, without its quotes.
std::string TitleOf(const Tile& tile);
engine::Color ColorOf(const Player& player);

inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename Part>
void Show(const engine::Ref<Part>& part, bool shown) {
    if (part) part->GetObject().SetActive(shown);
}

inline void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

template <typename Part>
void Tint(const engine::Ref<Part>& part, engine::Color color) {
    if (part) part->color = color;
}

// Tints in `color` and keeps the part's own transparency.
template <typename Part>
void TintKeepingAlpha(const engine::Ref<Part>& part, engine::Color color) {
    if (part) part->color = engine::Color(color.r, color.g, color.b, part->color.a);
}

} // namespace popups::dialog
