#pragma once
// The tile card inside the building dialog: a street's or company's name in
// its band colour, price, mortgage value and mortgaged mark, with the
// owner's mortgage or pay-off button; its details show a street's rents by
// building count and building prices, or a company's fee by the number of
// companies owned. Either opens a question with the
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
#include <vector>

class BuildingTile;
class CompanyTile;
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
    // Faces: the summary, a street's details, a company's details.
    engine::Ref<engine::SceneObject> simpleLayout, streetLayout, companyLayout;
    engine::Ref<engine::Button> moreButton, lessButton;
    engine::Ref<engine::Text> baseRent, housePrice, hotelPrice;
    // Rent with i + 1 buildings; fee with i + 1 companies.
    std::vector<engine::Ref<engine::Text>> rents, pays;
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
    void MoreInfo();
    void LessInfo();
    bool Close() override;

private:
    Player& Owner() const;
    void Accept(bool payOff);
    void FillStreet(const BuildingTile& street);
    void FillCompany(const CompanyTile& company);

    const Tile* actualTile = nullptr;
};

} // namespace popups
