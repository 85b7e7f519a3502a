/*
 * Describes each chooser as a template whose function fills the root of every copy. It adds the
 * chooser component, one animated content object for the given side, and two choice buttons wired
 * to that component. The avatars are handed over at the end, so that Initialize can tint them
 * later.
 */
#include "scenes/PlayerTypeSelectorBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/ui/RectTransform.h"
#include "popups/DialogAnimator.h"
#include "scenes/PlayerTypeSelector.h"
#include "scenes/ScenePictures.h"
#include "scenes/SeatBuilder.h"

#include <memory>
#include <string>

namespace scenes {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// Layout within the chooser, which covers its seat.
constexpr Vector2 kChoiceSize{410, 250};
// With a height of 250 the buttons span 25 to 275 and -275 to -25, leaving a gap of 50 between
// them.
constexpr float kHumanY = 150, kComputerY = -150;
// The avatar spans -197 to -27 across, 8 inside the button's left edge at -205. The icon shares
// its centre.
constexpr Vector2 kAvatarAt{-112, 0}, kAvatarSize{170, 170}, kIconSize{104, 104};
// Centred at 84 and 220 wide, the label starts at -26, just right of the avatar.
constexpr Vector2 kLabelAt{84, 0}, kLabelSize{220, 100};

// Holds the picture by reference, so the picture must outlive the choice.
struct Choice {
    const char* key;
    const app::Picture& icon;
    float y;
};

// A choice: an outlined button with the avatar disc and its label.
engine::Button& ChoiceButton(ScenePieces& pieces, engine::SceneObject& parent, const Choice& choice,
                             engine::Image*& avatar) {
    engine::SceneObject& object =
        pieces.Widgets().Make(std::string(choice.key) + " button", parent, {0, choice.y}, kChoiceSize);
    engine::Image& face = pieces.Pictures().AddTo(object, app::GamePictures::kButtonSecondary);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    // Handed back through the reference parameter, since the caller needs the disc for tinting and
    // the button for its listener.
    avatar = &pieces.Picture("Avatar", object, kAvatarAt, kAvatarSize, pictures::kAvatarDisc);
    pieces.Picture("Icon", object, kAvatarAt, kIconSize, choice.icon);
    pieces.Widgets().Label(choice.key, object, kLabelAt, kLabelSize,
                           {sizes::kBody, palette::kInk, engine::TextAnchor::MiddleLeft});
    return button;
}

} // namespace

engine::Prefab PlayerTypeSelectorBuilder::Template(const ScenePieces& pieces, ChooserSide side) {
    std::shared_ptr<app::GamePictures> shared = pieces.SharedPictures();
    const char* name = side == ChooserSide::Left ? "Chooser left" : "Chooser right";
    // Captures the shared pictures by value, so they live as long as the template does. The pieces
    // are built anew for each copy, from the runtime of its own root.
    return {name, [shared, side](engine::SceneObject& root) {
                ScenePieces parts(root.GetRuntime(), shared);
                engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
                rect.SetSizeDelta(SeatBuilder::kSize);
                PlayerTypeSelector& chooser = root.AddComponent<PlayerTypeSelector>();

                // Only this side's animated content exists in the copy.
                engine::SceneObject& content =
                    parts.Widgets().Make(side == ChooserSide::Left ? "Left" : "Right", root, {}, SeatBuilder::kSize);
                engine::Animator& animator = popups::DialogAnimator::AddTo(content);
                (side == ChooserSide::Left ? chooser.selectPlayerTypeLeftOut : chooser.selectPlayerTypeRightOut) =
                    &animator;
                parts.Widgets().Panel("Face", content, {}, SeatBuilder::kSize);

                engine::Image* human = nullptr;
                engine::Image* computer = nullptr;
                // The listener refers to the chooser on the root of this same copy, so each copy
                // sets its own seat.
                ChoiceButton(parts, content, {"Human_M", pictures::kSeatHuman, kHumanY}, human)
                    .onClick.AddSceneListener([&chooser] { chooser.SetHuman(); });
                ChoiceButton(parts, content, {"Computer_M", pictures::kSeatComputer, kComputerY}, computer)
                    .onClick.AddSceneListener([&chooser] { chooser.SetAI(); });
                chooser.playerAvatar = human;
                chooser.iaAvatar = computer;
            }};
}

} // namespace scenes
