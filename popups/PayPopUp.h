#pragma once
// The card a human player sees after landing on another player's property:
// the tile, its owner, the rent already charged and the buildings on it, with
// an accept button and, while the player still holds the one-time half
// payment, a button that uses it. Its continuation runs once per showing.

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

#include <cstdint>
#include <vector>

class ObtainableTile;
class Player;

namespace popups {

class MatchScreen;

class PayPopUp : public PopUp {
public:
    // Tinted with the tile colour.
    engine::Ref<engine::Image> topBannerImage, tileNameHolder, tileIconBorder;
    engine::Ref<engine::Text> tileName, tileOwner, payText, amountToPay;
    // The building slots: the houses, the last one also the hotel.
    std::vector<engine::Ref<engine::Image>> amountOfHouses;
    engine::Ref<engine::SceneObject> mortgageLayout;
    engine::Ref<engine::Button> acceptButton, useCardButton;
    engine::Ref<engine::SceneObject> coinsPanel;
    engine::Ref<engine::Animator> payPopupAnim;
    // Covers the buttons while a computer player pays.
    engine::Ref<engine::Image> iaButtonBloquer;
    MatchScreen* gameViewController = nullptr;

    static constexpr engine::Color kPayRed{1, 0, 0, 1};

    // `amount` was already charged to `occupier` (0 for a free landing);
    // `action` continues the turn.
    void ShowPayData(Player& occupier, Player& owner, std::int32_t amount, const ObtainableTile& tile, Action action);
    // Bound to the buttons.
    void Accept();
    void UseCard();

private:
    void FillIn(Player& occupier, Player& owner, std::int32_t amount, const ObtainableTile& tile, Action action);
    void ShowBuildings(const ObtainableTile& tile, const Player& owner);
    void SetButtonsInteractable(bool interactable);

    Action acceptAction;
    Action useCardAction;
};

} // namespace popups
