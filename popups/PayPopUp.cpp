/*
 * Fills the rent card and turns its two buttons into one continuation of the turn. ShowPayData
 * passes the filling to Open as a callback, and FillIn stores the continuation and, when the half
 * payment is on offer, a second action for the card button. Accept takes the continuation out
 * before running it, and UseCard runs the half payment and then goes through Accept, so both
 * buttons share a single answer per showing.
 */
#include "popups/PayPopUp.h"

#include "app/Palette.h"
#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "engine/log/Log.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"

#include <string>
#include <string_view>
#include <utility>

namespace popups {

using dialog::Show;
using dialog::Tint;
using dialog::Write;

namespace {

// The amount in the money format without its currency sign.
std::string GroupedDigits(std::int32_t amount) {
    // Cuts as many characters as the sign has, so it relies on the format putting the sign first;
    // 1200 comes out as "1,200".
    return PersistenceHelper::ToMoneyFormat(amount).substr(std::string_view(PersistenceHelper::CASH_SIGN).size());
}

} // namespace

void PayPopUp::ShowPayData(Player& occupier, Player& owner, std::int32_t amount, const ObtainableTile& tile,
                           Action action) {
    // The players and the tile are held by reference and must live until the callback has run. It
    // is mutable because it moves the action out, so it can deliver the action only once.
    Open([this, &occupier, &owner, amount, &tile, action = std::move(action)]() mutable {
        FillIn(occupier, owner, amount, tile, std::move(action));
    });
}

void PayPopUp::FillIn(Player& occupier, Player& owner, std::int32_t amount, const ObtainableTile& tile, Action action) {
    Show(iaButtonBloquer, occupier.IsIA());
    acceptAction = std::move(action);
    const bool halfPay = occupier.CanUseOneTimeHalfPay() && !occupier.IsIA();
    Show(useCardButton, halfPay);
    if (halfPay && useCardButton) {
        // The builder's scene listener, which leads to UseCard, is not affected by this and still
        // receives the press.
        useCardButton->onClick.RemoveAllListeners();
        useCardAction = [this, &occupier, amount, &owner] {
            engine::Log::Info("(QXA) PayPopUp.ShowPayData(): Triggerea add");
            useCardButton->onClick.RemoveAllListeners();
            gameViewController->GetGame().UseOneTimeHalfPay(occupier, amount, &owner);
        };
    }
    Write(tileName, dialog::TitleOf(tile));
    Write(tileOwner, owner.GetName());
    Tint(tileOwner, dialog::ColorOf(owner));
    Tint(amountToPay, kPayRed);
    Tint(payText, kPayRed);
    Write(amountToPay, amount <= 0 ? "0" : GroupedDigits(amount));
    const bool mortgaged = tile.IsMortgaged();
    Show(mortgageLayout, mortgaged);
    Show(payText, !mortgaged);
    Show(amountToPay, !mortgaged);
    // Has to follow the earlier Show, which may have offered the button: with a mortgaged tile
    // there is no rent to halve.
    if (mortgaged) Show(useCardButton, false);
    ShowBuildings(tile, owner);
    Show(coinsPanel, true);
    SetButtonsInteractable(true);
}

void PayPopUp::ShowBuildings(const ObtainableTile& tile, const Player& owner) {
    const BuildingTile* street = dynamic_cast<const BuildingTile*>(&tile);
    const engine::Color color = street != nullptr ? gameViewController->BandColorOf(tile) : app::palette::kCompanies;
    for (const engine::Ref<engine::Image>& image : {topBannerImage, tileNameHolder, tileIconBorder})
        dialog::TintKeepingAlpha(image, color);
    // A company has no buildings: its row is hidden rather than left as the
    // previous street's.
    for (const engine::Ref<engine::Image>& slot : amountOfHouses) Show(slot, false);
    if (street == nullptr) return;
    const std::int32_t built = street->GetAmountBuilt();
    const std::int32_t perHotel = gameViewController->GetGame().GetGameConfig().GetAmountHousesPerHotel();
    const auto shown = [&](std::int32_t index) {
        // An index outside the slots is skipped, so a building count larger than the row shows
        // what fits.
        if (index < 0 || index >= static_cast<std::int32_t>(amountOfHouses.size())) return;
        Show(amountOfHouses[index], true);
        Tint(amountOfHouses[index], dialog::ColorOf(owner));
    };
    // If a hotel stands for 5 houses, 2 built show slots 0 and 1, while 5 built show slot 4 alone,
    // the one with the hotel picture.
    if (built < perHotel)
        for (std::int32_t i = 0; i < built; ++i) shown(i);
    else
        shown(built - 1);
}

void PayPopUp::Accept() {
    // Disabled before anything else runs, so a second tap during the closing animation has no
    // effect; FillIn enables the buttons again.
    SetButtonsInteractable(false);
    // The continuation runs once per showing, whichever button was pressed.
    if (Action continuation = std::exchange(acceptAction, nullptr)) continuation();
    CloseAnimated();
}

void PayPopUp::UseCard() {
    if (!acceptAction) return; // the showing was already answered
    // The half payment comes before the continuation, so that the turn goes on with the player's
    // corrected cash.
    if (Action halfPay = std::exchange(useCardAction, nullptr)) halfPay();
    Accept();
}

void PayPopUp::SetButtonsInteractable(bool interactable) {
    for (const engine::Ref<engine::Button>& button : {acceptButton, useCardButton})
        if (button) button->SetInteractable(interactable);
}

} // namespace popups
