/*
 * Chooses and makes the presses of a person at the match screen. Act() tries the handlers in a
 * fixed order and stops at the first that pressed something, so one call makes at most one press.
 * PlayUntil() repeats this between frames until the caller's condition holds. The handlers read
 * the screen afresh on every call and remember nothing, so a dialog needing several presses is
 * worked through over several calls.
 */
#include "scenes/testing/ClickingHuman.h"

#include "core/Auction.h"
#include "core/Game.h"
#include "core/Player.h"
#include "engine/testhost/InterfaceProbe.h"
#include "engine/ui/Button.h"
#include "match/GameViewController.h"
#include "match/InGamePlayerGUI.h"
#include "popups/AuctionPopUp.h"
#include "popups/BankruptcyPopUp.h"
#include "popups/BuyTilePopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PayPopUp.h"
#include "popups/TradePopUp.h"

#include <algorithm>
#include <memory>
#include <string>

namespace scenes {
namespace {

// The person's bid when the auction has none yet (at most his cash).
constexpr std::int32_t kOpeningBid = 30000;
// Far more presses than any whole match takes.
constexpr int kMostPresses = 100000;

} // namespace

// The order matters: notices and dialogs come before the turn's own buttons, so he answers what is
// open before he rolls or passes.
bool ClickingHuman::Act() {
    using Handler = bool (ClickingHuman::*)();
    for (Handler handler : {&ClickingHuman::Notices, &ClickingHuman::Debt, &ClickingHuman::TradeOffer,
                            &ClickingHuman::PropertyCard, &ClickingHuman::RentCard, &ClickingHuman::AuctionBoard,
                            &ClickingHuman::Roulette, &ClickingHuman::TurnButtons})
        if ((this->*handler)()) return true;
    return false;
}

// Each wait ends with one press or with `done`, so stallSeconds limits the time between presses,
// not the whole play. The cap on presses counts over the object's life, across calls.
testing::AssertionResult ClickingHuman::PlayUntil(const std::function<bool()>& done, double stallSeconds) {
    while (!done()) {
        if (presses_ > kMostPresses) return testing::AssertionFailure() << "the presses go on without an end";
        if (testing::AssertionResult waited = screen_.RunUntil([&] { return done() || Act(); }, stallSeconds); !waited)
            return waited;
    }
    return testing::AssertionSuccess();
}

// A null, hidden or disabled button counts as nothing to press, so handlers can offer buttons
// without checking them first. Only a click that went through is counted.
bool ClickingHuman::Press(engine::Button* button) {
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    if (!screen_.Probe().Click(*button)) return false;
    ++presses_;
    return true;
}

bool ClickingHuman::Press(std::string_view path) {
    if (!screen_.Probe().IsInteractable(path) || !screen_.Probe().Click(path)) return false;
    ++presses_;
    return true;
}

// False also for a person who has lost, so his turn buttons are left alone.
bool ClickingHuman::PersonOnTurn() const {
    const Game& game = screen_.Screen().GetGame();
    return !game.GetActualPlayer().IsIA() && !game.GetActualPlayer().HasLost();
}

bool ClickingHuman::Notices() {
    popups::NotificationsPopUp& notices = *screen_.Screen().notificationsPopUp;
    // What he won or lost waits for him on anyone's turn.
    if (Press(notices.auctionWinnerAcceptButton.Get()) || Press(screen_.Screen().bankruptcyPopUp->continueButton.Get()))
        return true;
    // The notices below are pressed only on a person's turn; on a computer player's turn they are
    // left alone.
    if (!PersonOnTurn()) return false;
    for (const engine::Ref<engine::Button>& button :
         {notices.playerBannerButton, notices.cardAcceptButton, notices.eventButton, notices.taxAcceptButton,
          notices.auctionAcceptButton, notices.payBailButton, notices.acceptBailButton})
        if (Press(button.Get())) return true;
    return false;
}

bool ClickingHuman::Debt() { return Press(screen_.Screen().debtPopUp->redempt.Get()); }

// Refusing comes first; the cross is tried only when there is no refusal to press.
bool ClickingHuman::TradeOffer() {
    popups::TradePopUp& trade = *screen_.Screen().tradePopUp;
    return Press(trade.rejectCounteroffer.Get()) || Press(trade.crossButton.Get());
}

bool ClickingHuman::PropertyCard() {
    return Press("Offer/Buy_M button") || Press("Offer/Auction_M button") ||
           Press(screen_.Screen().buyTilePopUp->continueButton.Get());
}

bool ClickingHuman::RentCard() { return Press(screen_.Screen().payPopUp->acceptButton.Get()); }

bool ClickingHuman::AuctionBoard() {
    // Holding the shared pointer keeps the auction alive until the handler returns, whatever a
    // press sets off.
    const std::shared_ptr<Auction> auction = screen_.Screen().GetGame().GetActualAuction();
    popups::AuctionPopUp& board = *screen_.Screen().auctionPopUp;
    if (auction == nullptr || !board.GetObject().IsActiveSelf()) return false;
    if (Press(board.popUpAcceptButton.Get())) return true;
    // The one bidding now, who need not be the player on turn.
    Player& bidder = auction->GetActualPlayer();
    if (bidder.IsIA()) return false;
    // He bids only while nobody else has, so any bid makes him withdraw, as does having no cash.
    if (auction->HasBids() || bidder.GetCash() <= 0) return Press("Board/Withdraw_M button");
    // Opening the bid panel is this call's press; the amount is entered on a later call.
    if (!board.bidPanel->IsActiveSelf()) return Press(board.offerButton.Get());
    // With 12000 in cash he bids 12000, with 50000 he bids 30000.
    board.newOfferAmount->SetText(std::to_string(std::min(bidder.GetCash(), kOpeningBid)));
    return Press("BidPanel/Panel/Bid_M button");
}

bool ClickingHuman::Roulette() { return Press("OfferPanel/Panel/Leave_M button"); }

bool ClickingHuman::TurnButtons() {
    if (!PersonOnTurn()) return false;
    match::InGamePlayerGUI& panel = *screen_.Screen().playerGUI;
    if (Press(panel.rightButton.Get()) || Press(panel.passButton.Get())) return true;
    // The jail button may be unset, so it is checked before its component is fetched.
    return panel.jailButton && Press(panel.jailButton->GetComponent<engine::Button>());
}

} // namespace scenes
