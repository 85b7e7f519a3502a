// A person's purchase and payment dialogs and the auction board: the
// property card on an unowned property, the bought-tile card, the rent card,
// and the auction board of every auction. The protocol hands back once the
// dialogs are gone; bids are carried out from its queue.
#include "core/Auction.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "match/CameraController.h"
#include "match/GUIPlayer.h"
#include "match/GameViewController.h"
#include "popups/AuctionPopUp.h"
#include "popups/BuyTilePopUp.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PayPopUp.h"
#include "popups/PopUpManager.h"
#include "popups/TileDataPopUp.h"

namespace match {

// ---- The property card and the bought-tile card

void GameViewController::OfferProperty(const PlayerActions& actions, ObtainableTile& tile) {
    tileDataPopUp->SetButtonsActions(actions);
    WaitForPlayersToMove([this, &tile] {
        if (GUIPlayer* token = TokenOf(GetGame().GetActualPlayer())) cameraController->FocusOnPlayer(*token);
        tileDataPopUp->SetTileData(tile);
    });
}

void GameViewController::OnTileBought(const ObtainableTile& tile) {
    if (ActualPlayerIsIA()) return;
    // Every showing of the bought-tile card turns the camera back as it closes.
    buyTilePopUp->OnPopUpOpen.Unsubscribe(this);
    buyTilePopUp->OnPopUpOpen.Subscribe(this, [this] {
        if (!buyTilePopUp->IsSucriptedToPopUpClose(this))
            buyTilePopUp->OnPopUpClose.Subscribe(this, [this] { cameraController->ResetPosition(); });
    });
    tileDataPopUp->OnTileBought(tile);
}

void GameViewController::AdministerPurchase(popups::PopUp& boughtCard) {
    boughtCard.OnPopUpClose.Unsubscribe(this);
    // Closed first: the administration shows only while no other dialog does.
    boughtCard.Close();
    Admin();
}

// ---- The rent card

void GameViewController::ShowPayment(Player& occupier, Player& owner, std::int32_t amount, const ObtainableTile& tile,
                                     std::function<void()> continuation) {
    const std::int32_t cashWhenShown = occupier.GetCash();
    payPopUp->ShowPayData(occupier, owner, amount, tile, [this, &occupier, &owner, amount, cashWhenShown,
                                                          continuation = std::move(continuation)] {
        // The half payment hands part of the rent back, announced by no event.
        if (const std::int32_t refund = occupier.GetCash() - cashWhenShown; refund != 0) {
            onUnreportedCashChange.Raise(occupier, refund);
            onUnreportedCashChange.Raise(owner, -refund);
        }
        const std::int32_t paid = amount - (occupier.GetCash() - cashWhenShown);
        if (paid != 0) CountRent(occupier, owner, paid);
        RefreshPlayerPanel();
        if (continuation) continuation();
    });
}

// ---- The auction board

void GameViewController::OpenAuctionBoard(const std::shared_ptr<Auction>& auction, Player& firstBidder) {
    // After the property card closing or a turn banner.
    ShowWhenFree([this, auction, &firstBidder] {
        if (GetGame().GetActualAuction() != auction) return;
        // The bidding opens once the board has shown.
        auctionPopUp->OnPopUpOpen.Unsubscribe(this);
        auctionPopUp->OnPopUpOpen.Subscribe(this, [this] {
            auctionBoardOpen = true;
            auctionBoardOpenedAt = GetRuntime().GetTime().GetTime();
        });
        auctionPopUp->SetPopUpData(auction, firstBidder);
    });
}

void GameViewController::OnAuctionEnded(Player* winner, ObtainableTile& tile, std::int32_t bid) {
    auctionBoardOpen = false;
    isPlayerAuction = false;
    auctionPopUp->OnPopUpOpen.Unsubscribe(this);
    auctionPopUp->OnPopUpClose.Subscribe(this, [this] { cameraController->ResetPosition(); });
    if (auctionPopUp->GetObject().IsActiveSelf()) auctionPopUp->Close();
    // Put back behind the auctioned tile's card: it shows no more.
    if (popups::PopUpManager* manager = popups::PopUpManager::instance()) manager->RemoveIfExistPopUp(auctionPopUp.Get());
    auctionPopUp->ClearAuction();
    if (winner == nullptr) return;
    MarkOwner(tile, *winner);
    notificationsPopUp->ShowAuctionWinner(*winner, tile, bid, [this, winner, bid] {
        AnimateMoney(*winner, -bid);
        TransferMoneyWhenBuy(*winner, kBankPoint);
        RefreshPlayerPanel();
    });
}

void GameViewController::CarryOutBid(std::function<void()> decision) {
    protocol.Bid([decision = std::move(decision)](Auction&) { decision(); });
}

void GameViewController::OpenDataForAuction(popups::PopUp& caller) {
    const std::shared_ptr<Auction>& auction = auctionPopUp->GetAuction();
    if (auction == nullptr) return;
    caller.Close();
    tileDataPopUp->OpenDataForAuction(auction->GetTile());
    if (popups::PopUpManager* manager = popups::PopUpManager::instance()) manager->AddPopUpToPosition(&caller, 0);
}

void GameViewController::CloseAuctionPopUp() {
    AbleAllButtons();
    cameraController->ResetPosition();
    auctionPopUp->Close();
}

void GameViewController::MarkNextAuctionAsPlayers() { isPlayerAuction = true; }

} // namespace match
