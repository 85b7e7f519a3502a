/*
 * Fills the tile card of the building dialog and carries out a mortgage or pay-off from it.
 * Opening remembers the tile, writes its texts and ends on the summary, which MoreInfo and
 * LessInfo swap with the details. OpenMortgagePanel binds the accept button to one kind of
 * question; Accept then lets the game do the work, reports a success through onMortgageChanged and
 * closes question and card in two timed steps.
 */
#include "popups/AdminTileDataPopUp.h"

#include "core/Game.h"
#include "core/Neighbor.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"
#include "popups/RentTable.h"
#include "popups/TileDataPopUp.h"

#include <string_view>

namespace popups {

using dialog::Show;
using dialog::Tint;
using dialog::Write;

namespace {

constexpr float kQuestionOut = 0.5f;

std::string Money(std::int32_t amount, std::string_view sign = {}) {
    return PersistenceHelper::ToMoneyFormat(amount, sign);
}

float CurrentLength(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->GetCurrentStateInfo().length : 0;
}

} // namespace

Player& AdminTileDataPopUp::Owner() const {
    return actualplayer != nullptr ? *actualplayer : gameViewController->GetGame().GetActualPlayer();
}

// A tile that cannot be owned leaves the card untouched. Otherwise the tile is kept by pointer for
// the question later on, so it must live as long as the card shows it.
void AdminTileDataPopUp::Open(const Tile& tile) {
    const ObtainableTile* property = tile.AsObtainable();
    if (property == nullptr) return;
    actualTile = &tile;
    GetObject().SetActive(true);
    Show(mortgagePanel, false);
    Write(tileName, dialog::TitleOf(tile));
    Tint(nameHolder, gameViewController->BandColorOf(tile));
    Write(tilePrice, Money(property->GetPrice()));
    Write(tileMortgagePrice, Money(property->GetMortgagePrice()));
    Show(mortgagedMark, property->IsMortgaged());
    if (const BuildingTile* street = tile.AsBuilding())
        FillStreet(*street);
    else if (const auto* company = dynamic_cast<const CompanyTile*>(&tile))
        FillCompany(*company);
    LessInfo();
}

void AdminTileDataPopUp::FillStreet(const BuildingTile& street) {
    const std::vector<std::int32_t>& prices = street.GetRentPrices();
    Write(baseRent, prices.empty() ? "" : Money(prices[0]));
    RentTable::Write(rents, street);
    Write(housePrice, Money(street.GetPricePerBuild()));
    Write(hotelPrice, Money(street.GetPricePerBuild()));
}

void AdminTileDataPopUp::FillCompany(const CompanyTile& company) {
    const Neighbor* group = company.GetNeighbor();
    // A company without a group counts as the only one, which leaves a single fee row.
    const std::size_t companies = group != nullptr ? group->GetTiles().size() : 1;
    for (std::size_t i = 0; i < pays.size(); ++i) {
        // Multiplied in 64 bits and then limited to the 32-bit range, so a large fee cannot wrap
        // round. A fee of 10 gives 10, 20 and so on.
        Write(pays[i], Money(SaturateToInt32(static_cast<std::int64_t>(company.GetCompanyTax()) * (i + 1))));
        // A row for each number of companies one can own.
        if (pays[i]) pays[i]->GetObject().GetParent()->SetActive(i < companies);
    }
}

void AdminTileDataPopUp::MoreInfo() {
    if (actualTile == nullptr) return;
    dialog::Play("PlayerList");
    Show(simpleLayout, false);
    Show(actualTile->AsBuilding() != nullptr ? streetLayout : companyLayout, true);
    Show(moreButton, false);
    Show(lessButton, true);
}

void AdminTileDataPopUp::LessInfo() {
    Show(streetLayout, false);
    Show(companyLayout, false);
    Show(simpleLayout, true);
    Show(moreButton, true);
    Show(lessButton, false);
}

void AdminTileDataPopUp::OpenDataForMortgage(const Tile& tile, bool ableMortgage) {
    Open(tile);
    // Hidden before the ownership check, because the early return below must not leave a button
    // from the previous tile.
    Show(mortgageButton, false);
    Show(payOffButton, false);
    const ObtainableTile* property = tile.AsObtainable();
    // A computer player mortgages by himself.
    if (property == nullptr || property->GetOwner() != &Owner() || Owner().IsIA()) return;
    const bool mortgaged = property->IsMortgaged();
    Show(mortgaged ? payOffButton : mortgageButton, ableMortgage);
    // Exactly enough is enough: for a pay-off of 50, cash of 50 enables the button and 49 does
    // not.
    if (payOffButton) payOffButton->SetInteractable(Owner().GetCash() >= property->GetMortgagePrice());
}

void AdminTileDataPopUp::OpenMortgagePanel(bool payOff) {
    if (actualTile == nullptr) return;
    // Open remembers a tile only after its AsObtainable check, so the result is not null here.
    const ObtainableTile& property = *actualTile->AsObtainable();
    dialog::Play("Auction");
    Show(mortgagePanel, true);
    Write(mortgageBuildingName, dialog::TitleOf(property));
    Tint(mortgageBuildingName, gameViewController->BandColorOf(property));
    Write(mortgageAmount,
          payOff ? Money(property.GetMortgagePrice(), "-") : Money(property.GetFullMortgagePrice(), "+"));
    Tint(mortgageAmount, payOff ? TileDataPopUp::kPayOffRed : TileDataPopUp::kMortgageGreen);
    Write(mortgagePanelTitle, dialog::Localized(payOff ? "PayOffmortgage_Action" : "Mortgage_Action"));
    Write(mortgageDescription, dialog::Localized(payOff ? "PayOffmortgage_Description" : "Mortgage_Description"));
    if (!acceptMortgageButton) return;
    acceptMortgageButton->SetInteractable(true);
    // A listener left from an earlier question would run as well, perhaps with the other payOff
    // value.
    acceptMortgageButton->onClick.RemoveAllListeners();
    acceptMortgageButton->onClick.AddListener([this, payOff] { Accept(payOff); });
}

void AdminTileDataPopUp::Accept(bool payOff) {
    // Done first, so that a second press during the closing cannot charge or pay twice.
    acceptMortgageButton->onClick.RemoveAllListeners();
    acceptMortgageButton->SetInteractable(false);
    Game& game = gameViewController->GetGame();
    // The card knows its tile only as const, so the changeable one is fetched from the game by its
    // id.
    ObtainableTile& property = *game.FindTile(actualTile->GetId())->AsObtainable();
    Player& owner = Owner();
    // Checked again because the cash may have changed since the button was enabled. A refusal
    // skips onMortgageChanged but still closes the question and the card.
    const bool affordable = !payOff || owner.GetCash() >= property.GetMortgagePrice();
    const bool done = affordable && (payOff ? game.UnMortgage(owner, property) : game.Mortgage(owner, property));
    if (done && onMortgageChanged) onMortgageChanged();
    if (mortgagePopupAnim) mortgagePopupAnim->SetTrigger("out");
    // The card's own delay starts only once the question is hidden, and its length is read at that
    // moment.
    Invoke("CloseQuestion", kQuestionOut, [this] {
        Show(mortgageButton, false);
        Show(payOffButton, false);
        Show(mortgagePanel, false);
        Invoke("CloseCard", CurrentLength(mortgagePopupAnim), [this] { Close(); });
    });
}

bool AdminTileDataPopUp::Close() {
    LessInfo();
    Show(mortgagePanel, false);
    Show(mortgageButton, false);
    GetObject().SetActive(false);
    return false;
}

} // namespace popups
