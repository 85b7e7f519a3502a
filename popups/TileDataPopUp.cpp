/*
 * Runs the card of an obtainable tile: its prices and colours, its short and detailed faces, the
 * buy, auction and invest offer, and the owner's mortgage panel. SetButtonsActions stores the
 * offered actions and RunOffer uses up the whole offer with one choice. Delayed closing goes
 * through WaitToClose to CloseCard, which puts the card's parts back before PopUp::Close. Handlers
 * on OnPopUpClose then bring back buttons hidden by the read-only views or open the bought-tile
 * card. SetTileData must have filled the card before the mortgage panel can open, since that panel
 * works on `actualTile`.
 */
#include "popups/TileDataPopUp.h"

#include "app/Palette.h"
#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/InvestAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "popups/BuyTilePopUp.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"
#include "popups/RentTable.h"

#include <utility>

namespace popups {

using dialog::Show;
using dialog::Tint;
using dialog::Write;

namespace {

constexpr float kCloseAfterChoice = 0.2f;
constexpr float kMortgageCloseWait = 0.5f;
constexpr float kCameraSeconds = 0.5f;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kDarkened{0, 0, 0, 0.5f};

std::string Money(std::int32_t amount, std::string_view sign = {}) {
    return PersistenceHelper::ToMoneyFormat(amount, sign);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Clears the old listeners first because the card is reused: without that, one press would also
// run the actions wired for earlier tiles.
void Rewire(const engine::Ref<engine::Button>& button, std::function<void()> press) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(press));
}

// An animator that is not yet initialised is skipped by default; the mortgage panel passes false
// to set its trigger regardless.
void Trigger(const engine::Ref<engine::Animator>& animator, bool onlyInitialised = true) {
    if (animator && (!onlyInitialised || animator->IsInitialized())) animator->SetTrigger("out");
}

float CurrentLength(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->GetCurrentStateInfo().length : 0;
}

} // namespace

Game& TileDataPopUp::Match() const { return gameViewController->GetGame(); }

void TileDataPopUp::OnEnable() {
    Show(mortgage, false);
    Show(unmortgage, false);
}

// ---- The offer

void TileDataPopUp::SetButtonsActions(const PlayerActions& playerActions) {
    // Starts from an empty offer, so a button whose action is not in the list stays disabled.
    SetOfferInteractable(false);
    buyAction = auctionAction = investAction = nullptr;
    Rewire(auction, [this] {
        dialog::Play("Selected3");
        // The mark has to be set before the action runs, because the auction may start inside
        // DoAction. The card closes only if the action succeeds.
        gameViewController->MarkNextAuctionAsPlayers();
        if (RunOffer(auctionAction)) Auction();
    });
    Rewire(invest, [this] { OpenInvestPopUp(); });
    // The type of each action decides its button. Other kinds are passed over, and of two actions
    // of one kind the later is kept.
    for (const std::shared_ptr<PlayerAction>& choice : playerActions) {
        if (dynamic_cast<BuyTileAction*>(choice.get()) != nullptr) {
            buyAction = choice;
            SetInteractable(Buy, true);
        } else if (dynamic_cast<StartAuctionAction*>(choice.get()) != nullptr) {
            auctionAction = choice;
            SetInteractable(auction, true);
        } else if (dynamic_cast<InvestAction*>(choice.get()) != nullptr) {
            investAction = choice;
            SetInteractable(invest, true);
        }
    }
}

void TileDataPopUp::SetOfferInteractable(bool interactable) {
    for (const engine::Ref<engine::Button>& button : {Buy, auction, invest}) SetInteractable(button, interactable);
}

bool TileDataPopUp::RunOffer(const std::shared_ptr<PlayerAction>& choice) {
    SetOfferInteractable(false);
    // `choice` refers to one of the three members cleared on the next line, so without this copy
    // the action would be gone before it could run. Clearing them first also means that a second
    // press finds null and gets false.
    const std::shared_ptr<PlayerAction> kept = choice;
    buyAction = auctionAction = investAction = nullptr;
    return kept != nullptr && kept->DoAction(Match());
}

void TileDataPopUp::BuyTile() {
    dialog::Play("Selected3");
    RunOffer(buyAction);
}

void TileDataPopUp::Auction() {
    dialog::Play("Close");
    if (GetObject().IsActiveSelf()) WaitToClose(kCloseAfterChoice);
}

void TileDataPopUp::WaitToClose(float seconds) {
    // The first request wins. If a 0.2 second wait is running and another call comes after 0.1,
    // the card still closes at 0.2 and the exit animation is not triggered again.
    if (IsInvoking("WaitToClose")) return;
    Trigger(tileDataHolderAnim);
    Invoke("WaitToClose", seconds, [this] { CloseCard(); });
}

void TileDataPopUp::CloseCard() {
    // The map, the invest question and the read-only views hide these parts, so they are put back
    // here for the next opening.
    Show(tileDataHolder, true);
    Show(buttonsLayout, true);
    Show(closeButtonForAuction, false);
    PopUp::Close();
}

// ---- Invest: the question first, the investment on confirm

void TileDataPopUp::OpenInvestPopUp() {
    Trigger(tileDataHolderAnim);
    // The body stays visible until its exit animation has had time to play, while the question
    // appears at once. Without an animator the delay is zero.
    Invoke("HideCardBody", CurrentLength(tileDataHolderAnim), [this] { Show(tileDataHolder, false); });
    Show(investPopUp, true);
}

void TileDataPopUp::CloseInvestPopUp() {
    // Without this, going back before the animation ends would let the pending call hide the body
    // again just after it is shown.
    CancelInvoke("HideCardBody");
    Show(tileDataHolder, true);
    Show(investPopUp, false);
}

void TileDataPopUp::InvestInTile() {
    // On failure nothing closes and the question stays up. On success CloseInvestPopUp comes
    // before CloseCard, so no delayed hiding is left over for the next opening.
    if (!RunOffer(investAction)) return;
    gameViewController->ResetCamera(kCameraSeconds);
    CloseInvestPopUp();
    gameViewController->AbleAllButtons();
    CloseCard();
}

// ---- Filling the card

void TileDataPopUp::SetTileData(const Tile& tile) {
    // Tiles that cannot be owned have no card, so the call does nothing for them.
    if (tile.AsObtainable() == nullptr) return;
    Open([this, &tile] { FillIn(tile); });
}

void TileDataPopUp::FillIn(const Tile& tile) {
    // Only the address is kept, and the mortgage panel reads it later, so the tile must outlive
    // its time on the card.
    actualTile = &tile;
    const std::string title = dialog::TitleOf(tile);
    Write(tileName_Big, title);
    Write(tileName, title);
    Write(tileName_Invest, dialog::Localized("ConfirmInvest") + title + "?");
    // Must be set before SetTileColor, which paints the band, banners and prices with it.
    tile_Color = gameViewController->BandColorOf(tile);
    SetDetailedPrices(tile);
    SetTileColor();
    ShowLessTileDataInfo(true);
    Show(mortgageLayout, tile.AsObtainable()->IsMortgaged());
}

void TileDataPopUp::SetDetailedPrices(const Tile& tile) {
    if (const BuildingTile* street = tile.AsBuilding()) {
        Rewire(moreInfo, [this] { ShowDetails(moreInfoData, transportInfoData); });
        Write(tile_MortgagePrice, Money(street->GetMortgagePrice()));
        Write(house_BuyPrice, Money(street->GetPricePerBuild()));
        Write(hotel_BuyPrice, Money(street->GetPricePerBuild()));
        const std::vector<std::int32_t>& rents = street->GetRentPrices();
        if (!rents.empty()) Write(tile_RentPrice, Money(rents[0]));
        Write(tile_BuyPrice, Money(street->GetPrice()));
        Write(tile_BuyPrice_Big, Money(street->GetPrice()));
        RentTable::Write(houses_Prices, *street);
    } else {
        const ObtainableTile& property = *tile.AsObtainable();
        // Streets and other properties use different detail faces. The one not wanted is passed
        // second so that ShowDetails hides it.
        Rewire(moreInfo, [this] { ShowDetails(transportInfoData, moreInfoData); });
        Write(transportMortgagePrice, Money(property.GetMortgagePrice()));
        Write(transportTileName, dialog::TitleOf(tile));
        Write(transportPrice_Big, Money(property.GetPrice()));
        Write(tile_BuyPrice_Big, Money(property.GetPrice()));
        const auto* company = dynamic_cast<const CompanyTile*>(&tile);
        // Writing an empty text for a tile that is not a company clears the tax left by an earlier
        // one.
        Write(transportAmountToPay, company != nullptr ? Money(company->GetCompanyTax()) : "");
    }
    Show(coinsPanel, true);
}

void TileDataPopUp::SetTileColor() {
    // Texts on the band are white, the rest in ink on the panel.
    Tint(tileName, kWhite);
    for (const engine::Ref<engine::Text>& text : {tileName_Big, tile_BuyPrice}) Tint(text, app::palette::kInk);
    for (const engine::Ref<engine::Image>& image :
         {tile_nameHolder, more_info_rent_holder, img_buildBanner, img_mortgageBanner, houseText_bck, hotelText_bck,
          bottomBanner, tile_icon_border})
        dialog::TintKeepingAlpha(image, tile_Color);
    for (const engine::Ref<engine::Text>& text : {tile_BuyPrice_Big, houseText, hotelText}) Tint(text, tile_Color);
}

// ---- Faces

void TileDataPopUp::ShowLessTileDataInfo(bool b) {
    dialog::Play("FbError2");
    // FillIn passes true to reset the faces without an animation; false plays the exit trigger
    // when turning back from the details.
    if (!b) Trigger(tileDataHolderAnim);
    Show(lessInfoData, true);
    Show(moreInfo, true);
    Show(backToLessInfo, false);
    Show(moreInfoData, false);
    Show(transportInfoData, false);
}

void TileDataPopUp::ShowDetails(const engine::Ref<engine::SceneObject>& face,
                                const engine::Ref<engine::SceneObject>& other) {
    dialog::Play("PlayerList");
    Trigger(tileDataHolderAnim);
    Show(lessInfoData, false);
    Show(moreInfo, false);
    Show(other, false);
    Show(face, true);
    Show(backToLessInfo, true);
}

void TileDataPopUp::ShowMap() {
    gameViewController->ResetCamera(kCameraSeconds);
    Tint(tileDarkBackground, kClear);
    Show(tileDataHolder, false);
    Show(mapButton, false);
    Show(tileDetailButton, true);
}

void TileDataPopUp::ShowTileDetails() {
    Tint(tileDarkBackground, kDarkened);
    Show(tileDataHolder, true);
    Show(mapButton, true);
    Show(tileDetailButton, false);
}

// ---- After a purchase: the card closes, then the bought-tile card shows once

void TileDataPopUp::OnTileBought(const Tile& tile) {
    if (gameViewController->ActualPlayerIsIA() || !buyTilePopUp) return;
    BuyTilePopUp& bought = *buyTilePopUp;
    // The match screen hands the move phase back once the cards are gone.
    bought.SetContinueButtonBehaviour([&bought] { bought.CloseCard(); });
    bought.SetAdminButtonBehaviour([this, &bought] { gameViewController->AdministerPurchase(bought); });
    const engine::Color color = gameViewController->BandColorOf(tile);
    // A card that is already gone will send no close event, so the bought-tile card opens directly
    // instead of waiting for one.
    if (!GetObject().IsActiveSelf()) {
        bought.OpenFor(tile, color);
        return;
    }
    // Dropping the earlier handler under the same key keeps one pending opening, for the latest
    // tile. If a close is already under way, WaitToClose leaves it alone and this handler still
    // runs at its end.
    OnPopUpClose.Unsubscribe(&bought);
    OnPopUpClose.Subscribe(&bought, [&bought, &tile, color] { bought.OpenFor(tile, color); });
    Show(coinsPanel, true);
    Show(buttonsLayout, false);
    WaitToClose(kCloseAfterChoice);
}

// ---- Read-only views

void TileDataPopUp::HideOutOfCard() {
    Show(buttonsLayout, false);
    Show(closeButtonForAuction, true);
}

void TileDataPopUp::ReadOnly() {
    for (const engine::Ref<engine::Button>& button : {invest, Buy, auction}) Show(button, false);
    Show(moreInfo, true);
    Show(backToLessInfo, false);
}

void TileDataPopUp::OpenDataForAuction(const Tile& tile) {
    SetTileData(tile);
    OpenDataForAuction();
}

void TileDataPopUp::OpenDataForAuction() {
    ShowLessTileDataInfo(true);
    HideOutOfCard();
    ReadOnly();
    // The same card serves later offers, so the buttons hidden for this view are shown again when
    // it closes.
    OnPopUpClose.Subscribe(this, [this] {
        for (const engine::Ref<engine::Button>& button : {Buy, auction, moreInfo}) Show(button, true);
        Show(backToLessInfo, false);
    });
}

void TileDataPopUp::OpenDataForMortgage(const Tile& tile, bool ableMortgage) {
    HideOutOfCard();
    Show(mortgage, false);
    Show(unmortgage, false);
    const ObtainableTile* property = tile.AsObtainable();
    // Only the player whose turn it is gets a button, and only on a property of their own: pay-off
    // if it is mortgaged, mortgage if not. With `ableMortgage` false that button stays hidden too.
    if (property != nullptr && property->GetOwner() == &Match().GetActualPlayer()) {
        const bool mortgaged = property->IsMortgaged();
        Show(mortgaged ? unmortgage : mortgage, ableMortgage);
        Rewire(mortgaged ? unmortgage : mortgage, [this, mortgaged] { OpenMortgagePopup(mortgaged); });
    }
    ReadOnly();
    OnPopUpClose.Subscribe(this, [this] {
        Show(mortgage, false);
        for (const engine::Ref<engine::Button>& button : {Buy, auction, moreInfo}) Show(button, true);
        Show(backToLessInfo, false);
    });
}

// ---- The owner's mortgage and pay-off

void TileDataPopUp::OpenMortgagePopup(bool payOff) {
    if (actualTile == nullptr || actualTile->AsObtainable() == nullptr) return;
    // `actualTile` is read-only, so the tile is looked up again by its id in the match to get one
    // that can be changed.
    ObtainableTile& property = *Match().FindTile(actualTile->GetId())->AsObtainable();
    dialog::Play("Auction");
    Show(MortgagePanel, true);
    Write(mortgageBuildingName, dialog::TitleOf(property));
    Tint(mortgageBuildingName, gameViewController->BandColorOf(property));
    // The sign shows which way the money goes: minus for paying off, plus for the sum received.
    Write(mortgageAmount,
          payOff ? Money(property.GetMortgagePrice(), "-") : Money(property.GetFullMortgagePrice(), "+"));
    Tint(mortgageAmount, payOff ? kPayOffRed : kMortgageGreen);
    Write(mortgagePanelTitle, dialog::Localized(payOff ? "PayOffmortgage_Action" : "Mortgage_Action"));
    Write(mortgageDescription, dialog::Localized(payOff ? "PayOffmortgage_Description" : "Mortgage_Description"));
    SetInteractable(acceptMortagageBtn, true);
    Rewire(acceptMortagageBtn, [this, payOff, &property] {
        acceptMortagageBtn->onClick.RemoveAllListeners();
        // The panel stays visible for another half second, and a second tap in that time must not
        // repeat the change.
        acceptMortagageBtn->SetInteractable(false);
        Player& owner = Match().GetActualPlayer();
        if (payOff)
            Match().UnMortgage(owner, property);
        else
            Match().Mortgage(owner, property);
        CloseMortgagePanel();
    });
}

void TileDataPopUp::CloseMortgagePanel() {
    Trigger(mortgagePopupAnim, false);
    Invoke("CloseMortgagePanel", kMortgageCloseWait, [this] {
        // The mortgage state has changed, and the press wired to either button still carries the
        // old one, so both are hidden before the card itself closes.
        Show(unmortgage, false);
        Show(mortgage, false);
        Show(MortgagePanel, false);
        WaitToClose(CurrentLength(mortgagePopupAnim));
    });
}

} // namespace popups
