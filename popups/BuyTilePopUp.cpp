/*
 * Shows the card of a tile in its colour and arms up to two buttons for a single choice. Whichever
 * button is pressed first disables both and then runs its action, so the caller has to arm them
 * again for the next showing.
 */
#include "popups/BuyTilePopUp.h"

#include "core/PersistenceHelper.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/TileType.h"
#include "popups/DialogTexts.h"

#include <utility>

namespace popups {

namespace {
constexpr float kCloseExtra = 0.2f;
}

void BuyTilePopUp::OpenFor(const Tile& tile, engine::Color color) {
    PopUp::Open([this, &tile, color] {
        // Company tiles ignore the passed colour in favour of companyColor, and their
        // congratulations text keeps the colour it has.
        const bool company = tile.GetTileType() == TileType::Company;
        const engine::Color shown = company ? companyColor : color;
        dialog::Write(tileName, dialog::TitleOf(tile));
        for (const engine::Ref<engine::Text>& text : {tileName, tilePrice}) dialog::Tint(text, shown);
        if (!company) dialog::Tint(congratulations, shown);
        dialog::Tint(tileBanner, shown);
        dialog::Tint(tileIconBoard, shown);
        const ObtainableTile* property = tile.AsObtainable();
        // A tile that cannot be owned has no price, so the text is emptied rather than left with
        // the previous tile's figure.
        dialog::Write(tilePrice, property != nullptr ? PersistenceHelper::ToMoneyFormat(property->GetPrice(), "") : "");
    });
}

void BuyTilePopUp::CloseCard() { CloseAnimated(kCloseExtra); }

void BuyTilePopUp::SetContinueButtonBehaviour(Action press) {
    if (!continueButton) return;
    Arm(*continueButton, [press = std::move(press)] {
        dialog::Play("FbGood2");
        if (press) press();
    });
}

void BuyTilePopUp::SetAdminButtonBehaviour(Action press) {
    dialog::Play("PlayerList");
    if (!admin) return;
    Arm(*admin, std::move(press));
}

void BuyTilePopUp::Arm(engine::Button& button, Action press) {
    button.onClick.RemoveAllListeners();
    button.SetInteractable(true);
    button.onClick.AddListener([this, press = std::move(press)] {
        // Disarming comes before the action, so an action that arms the buttons again keeps its
        // new bindings; the other way round they would be wiped.
        Disarm();
        if (press) press();
    });
}

void BuyTilePopUp::Disarm() {
    for (const engine::Ref<engine::Button>& button : {continueButton, admin}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->SetInteractable(false);
    }
}

} // namespace popups
