#pragma once
// The property card of a street or company: name, prices, rents and mortgage
// state, on a summary face and a detailed face. It serves as the offer when a
// human player lands on an unowned property (buy, auction, invest), as a
// read-only view of the tile being auctioned, and as the owner's view with a
// mortgage or pay-off button. After a purchase it hands over to the
// bought-tile card. Every offer and money button acts once per showing.

#include "core/Actions/PlayerActions/PlayerAction.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

#include <memory>
#include <vector>

class Game;
class Tile;

namespace popups {

class BuyTilePopUp;
class MatchScreen;

class TileDataPopUp : public PopUp {
public:
    // Tinted with the tile colour.
    engine::Ref<engine::Image> tile_nameHolder, more_info_rent_holder, tile_icon_border, houseText_bck, hotelText_bck,
        img_buildBanner, img_mortgageBanner, bottomBanner;
    engine::Ref<engine::Text> tileName, tileName_Big, tileName_Invest;
    engine::Ref<engine::SceneObject> mortgageLayout;
    // Prices of a street.
    engine::Ref<engine::Text> tile_BuyPrice, tile_BuyPrice_Big, tile_RentPrice, house_BuyPrice, hotel_BuyPrice,
        tile_MortgagePrice, houseText, hotelText;
    // One per house count.
    std::vector<engine::Ref<engine::Text>> houses_Prices;
    // Prices of a company.
    engine::Ref<engine::Text> transportAmountToPay, transportMortgagePrice, transportTileName, transportPrice_Big;
    engine::Color tile_Color;
    engine::Ref<engine::Image> tileDarkBackground;
    engine::Ref<engine::SceneObject> tileDataHolder, buttonsLayout, closeButtonForAuction;
    engine::Ref<BuyTilePopUp> buyTilePopUp;
    MatchScreen* gameViewController = nullptr;
    // The owner's mortgage or pay-off question.
    engine::Ref<engine::SceneObject> MortgagePanel;
    engine::Ref<engine::Text> mortgagePanelTitle, mortgageDescription, mortgageBuildingName, mortgageAmount;
    engine::Ref<engine::Button> acceptMortagageBtn;
    engine::Ref<engine::Button> invest, Buy, auction, moreInfo, backToLessInfo, mortgage, unmortgage;
    // Faces: summary, street details, company details, the invest question.
    engine::Ref<engine::SceneObject> lessInfoData, moreInfoData, transportInfoData, investPopUp;
    engine::Ref<engine::Animator> tileDataHolderAnim, mortgagePopupAnim;
    engine::Ref<engine::SceneObject> coinsPanel, mapButton, tileDetailButton;

    static constexpr engine::Color kMortgageGreen{0.34901962f, 0.7372549f, 0.627451f, 1};
    static constexpr engine::Color kPayOffRed{0.84705883f, 0.14509805f, 0.22745098f, 1};

    // Arms the offer buttons from the choices offered on landing; call
    // before SetTileData.
    void SetButtonsActions(const PlayerActions& playerActions);
    // Opens the card of a property; any other tile is ignored.
    void SetTileData(const Tile& tile);
    // After a human player's purchase: the card closes, then the bought-tile
    // card shows once.
    void OnTileBought(const Tile& tile);
    // The card of `tile` (or the card as filled) without the offer buttons.
    void OpenDataForAuction(const Tile& tile);
    void OpenDataForAuction();
    // Adds the owner's mortgage or pay-off button.
    void OpenDataForMortgage(const Tile& tile, bool ableMortgage);
    const Tile* GetActualTile() const { return actualTile; }

    // Bound to the card's buttons.
    void BuyTile();
    void Auction();
    void OpenInvestPopUp();
    void CloseInvestPopUp();
    void InvestInTile();
    void ShowMap();
    void ShowTileDetails();
    void ShowLessTileDataInfo(bool b);
    void OpenMortgagePopup(bool payOff);
    // Brings the card body and offer row back, then closes.
    void CloseCard();

    // Showing the card hides only its owner's mortgage buttons.
    void OnEnable() override;

private:
    void FillIn(const Tile& tile);
    void SetDetailedPrices(const Tile& tile);
    void SetTileColor();
    void ShowDetails(const engine::Ref<engine::SceneObject>& face, const engine::Ref<engine::SceneObject>& other);
    void SetOfferInteractable(bool interactable);
    // Runs a kept choice of the offer once; the row is disarmed first.
    bool RunOffer(const std::shared_ptr<PlayerAction>& choice);
    void WaitToClose(float seconds);
    void CloseMortgagePanel();
    void ReadOnly();
    void HideOutOfCard();
    Game& Match() const;

    const Tile* actualTile = nullptr;
    std::shared_ptr<PlayerAction> buyAction, auctionAction, investAction;
};

} // namespace popups
