#pragma once
// The tile card inside the building dialog: a street's or company's name in
// its band colour, price, mortgage value and mortgaged mark, with the
// owner's mortgage or pay-off button. Either opens a question with the
// amount (a street's mortgage also sells the group's buildings at half
// price); accepting carries it out once and closes the card. A pay-off the
// owner's cash does not cover is refused.

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/SubPopUp.h"

#include <functional>

class Player;
class Tile;

namespace popups {

class MatchScreen;

class AdminTileDataPopUp : public SubPopUp {
public:
    engine::Ref<engine::Image> nameHolder;
    engine::Ref<engine::Text> tileName, tilePrice, tileMortgagePrice;
    engine::Ref<engine::SceneObject> mortgagedMark;
    engine::Ref<engine::Button> mortgageButton, payOffButton;
    // The question.
    engine::Ref<engine::SceneObject> mortgagePanel;
    engine::Ref<engine::Text> mortgagePanelTitle, mortgageDescription, mortgageBuildingName, mortgageAmount;
    engine::Ref<engine::Button> acceptMortgageButton;
    engine::Ref<engine::Animator> mortgagePopupAnim;
    MatchScreen* gameViewController = nullptr;
    // The player the card acts for; none: the player on turn.
    Player* actualplayer = nullptr;
    // Run after an accepted mortgage or pay-off.
    std::function<void()> onMortgageChanged;

    void Open(const Tile& tile);
    using SubPopUp::Open;
    // Open, with the owner's mortgage or pay-off button when `ableMortgage`.
    void OpenDataForMortgage(const Tile& tile, bool ableMortgage);
    void OpenMortgagePanel(bool payOff);
    bool Close() override;

private:
    Player& Owner() const;
    void Accept(bool payOff);

    const Tile* actualTile = nullptr;
};

} // namespace popups
