/*
 * Assembles a seat as two siblings of equal size under one root, the card and the add button, so
 * that either can stand in the seat's place without the other. Each part is handed to the
 * PlayerSelectPrefab as it is made, and the state is set at the end. The remove button is wired
 * here, while the avatar and add buttons are only exposed for the set-up's controller to wire.
 */
#include "scenes/SeatBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/ui/Text.h"
#include "scenes/ScenePictures.h"

#include <string>

namespace scenes {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// Layout within the seat.
constexpr Vector2 kAvatarAt{0, 80}, kAvatarSize{280, 280};
constexpr Vector2 kAvatarIconSize{170, 170};
// Relative to the avatar's centre: (100, -96) is about 139 units away and the disc's radius is
// 140, so the badge sits on the rim.
constexpr Vector2 kBadgeAt{100, -96}, kBadgeSize{92, 92}, kBadgeIconSize{52, 52};
// The card reaches 235 to the right and 290 up, so the button's centre is 60 units in from both
// edges.
constexpr Vector2 kRemoveAt{175, 230};
// The text is 30 narrower than the field, which leaves 15 units free on each side.
constexpr Vector2 kNameAt{0, -190}, kNameSize{410, 104}, kNameTextSize{380, 104};
constexpr Vector2 kAddIconAt{0, 60}, kAddIconSize{150, 150};
constexpr Vector2 kAddLabelAt{0, -100}, kAddLabelSize{400, 110};

engine::InputField& NameField(ScenePieces& pieces, engine::SceneObject& card) {
    engine::SceneObject& field = pieces.Widgets().Make("Name", card, kNameAt, kNameSize);
    engine::Image& face = pieces.Pictures().AddTo(field, pictures::kInputField);
    engine::InputField& input = field.AddComponent<engine::InputField>();
    input.targetGraphic = &face;
    engine::Text& text = pieces.Widgets().Make("Text", field, {}, kNameTextSize).AddComponent<engine::Text>();
    text.fontSize = sizes::kBody;
    text.color = palette::kInk;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.wrap = false;
    // Presses must reach the field's face beneath, which is the input's target.
    text.raycastTarget = false;
    input.textComponent = &text;
    return input;
}

} // namespace

// The index is zero-based while the object name counts from one: index 2 becomes "Seat 3", the
// name that click paths use.
PlayerSelectPrefab& SeatBuilder::Build(ScenePieces& pieces, engine::SceneObject& parent, int index, engine::Vector2 at,
                                       PlayerSelectState initial) {
    app::WidgetFactory& widgets = pieces.Widgets();
    engine::SceneObject& root = widgets.Make("Seat " + std::to_string(index + 1), parent, at, kSize);
    PlayerSelectPrefab& seat = root.AddComponent<PlayerSelectPrefab>();
    seat.playerIndex = index;
    // at() throws for an index without a seat colour, where plain indexing would read past the
    // array.
    const engine::Color seatColor = palette::kSeats.at(static_cast<std::size_t>(index));

    engine::SceneObject& card = widgets.Make("Card", root, {}, kSize);
    widgets.Panel("Face", card, {}, kSize);
    seat.nameHolder = &card;

    engine::SceneObject& avatar = widgets.Make("Avatar", card, kAvatarAt, kAvatarSize);
    engine::Image& disc = pieces.Pictures().AddTo(avatar, pictures::kAvatarDisc);
    disc.color = seatColor;
    engine::Button& select = avatar.AddComponent<engine::Button>();
    select.targetGraphic = &disc;
    seat.playerSelectButton = &select;
    seat.humanPlayerImage = &pieces.Picture("Human", avatar, {}, kAvatarIconSize, pictures::kSeatHuman);
    seat.aiPlayerImage = &pieces.Picture("Computer", avatar, {}, kAvatarIconSize, pictures::kSeatComputer);
    pieces.Picture("Swap", avatar, kBadgeAt, kBadgeSize, pictures::kAvatarDisc).color = palette::kPrimary;
    pieces.Picture("Swap icon", avatar, kBadgeAt, kBadgeIconSize, pictures::kIconSwap);

    pieces.IconButton("Remove", card, kRemoveAt, sizes::kTouchTarget, app::GamePictures::kIconClose, palette::kInkSoft)
        .onClick.AddSceneListener([&seat] { seat.SetToNonPlayer(); });
    seat.playerName = &NameField(pieces, card);

    engine::SceneObject& add = widgets.Make("Add", root, {}, kSize);
    engine::Image& outline = pieces.Pictures().AddTo(add, pictures::kSeatEmpty);
    engine::Button& addButton = add.AddComponent<engine::Button>();
    addButton.targetGraphic = &outline;
    pieces.Picture("Add icon", add, kAddIconAt, kAddIconSize, pictures::kIconAdd);
    widgets.Label("AddPlayer_M", add, kAddLabelAt, kAddLabelSize, {sizes::kBody, palette::kOnPrimary});
    seat.nonPlayerButton = &addButton;
    // Comes last so that the state is applied to a seat whose card, images, name and add button
    // are all assigned.
    seat.SetState(initial);
    return seat;
}

} // namespace scenes
