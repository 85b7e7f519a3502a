// The trade dialog opened on a computer player's offer to a person: both
// sides' properties on the mini-board, the offered ones marked and in chips,
// the terms locked, waiting for the person's answer.
#include "popups/TradePopUp.h"

#include "core/Offer.h"
#include "core/Player.h"
#include "core/Trade.h"
#include "popups/ButtonActions.h"
#include "popups/DialogTexts.h"

#include <utility>

namespace popups {

using dialog::SetInteractable;
using dialog::Show;

// The filling is handed to Open as a callback, and the captured shared pointer keeps the trade
// alive until it has run.
void TradePopUp::OpenOfferFromIA(std::shared_ptr<Trade> received) {
    Open([this, received = std::move(received)] { FillReceivedOffer(received); });
}

// Removes what an earlier use of the dialog left behind, so old chips and tokens cannot mix with
// the new offer.
void TradePopUp::ClearToInit() {
    ClearToPlayerLayout();
    offerElements.clear();
    for (const engine::Ref<engine::SceneObject>& holder : tokenHolders) Show(holder, false);
    Show(centerImageBoard, false);
    Show(counterofferPopup, false);
}

void TradePopUp::FillReceivedOffer(std::shared_ptr<Trade> received) {
    ClearToInit();
    isCounterOffer = false;
    // Stored before the two references are taken, because they point into the trade that this
    // member keeps alive.
    trade = std::move(received);
    const Offer& offered = trade->GetFromPlayerOffer();
    const Offer& asked = trade->GetToPlayerOffer();
    fromSide = Side{};
    fromSide.player = &offered.GetPlayer();
    toSide = Side{};
    toSide.player = &asked.GetPlayer();
    ShowSides();
    for (const Side* side : {&fromSide, &toSide}) {
        for (ObtainableTile* tile : side->player->GetOwnedTiles()) {
            const int position = PositionOf(*tile);
            // A negative position means the tile has no square on the mini-board. It gets no
            // token, but if offered it still gets a chip below.
            if (position < 0) continue;
            Show(tokenHolders[position], true);
            dialog::TintFace(ownedTokens[position], dialog::ColorOf(*side->player));
            SetInteractable(ownedTokens[position], false);
            Show(btn_tileCheckBox[position], true);
            SetInteractable(btn_tileCheckBox[position], false);
            EnsureMark(position).SetActive(false);
        }
    }
    // Runs after the pass over owned tiles, which switches the marks off; the other way round
    // would erase these.
    for (const auto& [offer, side] : {std::pair{&offered, &fromSide}, std::pair{&asked, &toSide}}) {
        for (ObtainableTile* tile : offer->GetTiles()) {
            AddTile(*side, *tile);
            if (const int position = PositionOf(*tile); position >= 0) EnsureMark(position).SetActive(true);
        }
        if (offer->GetCash() != 0) AddCashChip(*side, offer->GetCash());
    }
    // Comes after the chips are added, so that they are locked too.
    Lock();
    WriteMessage();
    OpenMessagePopUp();
    AnswerButtons();
}

} // namespace popups
