/*
 * Shows a running auction and turns the bidder's buttons into bids, passes and withdrawals.
 * SetPopUpData hands over the auction, and FillIn then draws the tile, the bidders and a small map
 * of who owns what. A typed or fixed bid is checked first and goes through PlaceBid, which draws
 * it and queues a notice. Bids, passes and withdrawals reach the auction only as actions given to
 * the match screen's CarryOutBid.
 */
#include "popups/AuctionPopUp.h"

#include "core/Auction.h"
#include "core/Player.h"
#include "core/PersistenceHelper.h"
#include "core/Tiles/ObtainableTile.h"
#include "engine/log/Log.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"
#include "popups/TypedAmount.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace popups {

using dialog::Show;
using dialog::Tint;
using dialog::Write;

namespace {

// Suggested while the minimum bid is 0, since a percentage raise of 0 would stay 0.
constexpr std::int32_t kFirstSuggestion = 30000;
constexpr float kSuggestionRaise = 1.1f;
constexpr engine::Color kClear{0, 0, 0, 0};

std::string Money(std::int32_t amount) { return PersistenceHelper::ToMoneyFormat(amount, ""); }

float CurrentLength(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->GetCurrentStateInfo().length : 0;
}

} // namespace

void AuctionPopUp::Start() {
    OnPopUpClose.Subscribe(this, [this] { Show(makeBetterOffer, false); });
}

// The bidder's place in the auction's list, which is also the index of the chip, name and toggle;
// -1 without an auction or for a player who is not bidding.
int AuctionPopUp::SlotOf(const Player& player) const {
    if (!auction) return -1;
    const std::vector<Player*>& bidders = auction->GetPlayers();
    const auto found = std::find(bidders.begin(), bidders.end(), &player);
    return found == bidders.end() ? -1 : static_cast<int>(found - bidders.begin());
}

// ---- Opening and redrawing

void AuctionPopUp::SetPopUpData(std::shared_ptr<Auction> running, Player& actualPlayer) {
    // The lambda keeps a share of the auction but only a reference to the player, who must still
    // exist when it runs. The auction is stored before FillIn, which uses it without a check.
    Open([this, running = std::move(running), &actualPlayer] {
        auction = running;
        FillIn(actualPlayer);
    });
}

void AuctionPopUp::FillIn(Player& actualPlayer) {
    dialog::Play("Auction");
    // Start has already subscribed, and so has any earlier opening; removing that first keeps a
    // single handler.
    OnPopUpClose.Unsubscribe(this);
    OnPopUpClose.Subscribe(this, [this] { Show(makeBetterOffer, false); });
    for (const engine::Ref<engine::Image>& chip : players) Show(chip, false);
    for (const engine::Ref<engine::Image>& icon : topPlayerIcon) Show(icon, false);
    const ObtainableTile& tile = auction->GetTile();
    Write(bestBid, Money(auction->GetMinBid()));
    Write(originalPrice, Money(tile.GetPrice()));
    Write(tileName, dialog::TitleOf(tile));
    Write(tilePrice, Money(tile.GetPrice()));
    const engine::Color band = gameViewController->BandColorOf(tile);
    Tint(nameHolderImage, band);
    Tint(iconBorder, band);
    DrawMiniMap(actualPlayer);
}

void AuctionPopUp::DrawMiniMap(Player& actualPlayer) {
    for (const engine::Ref<engine::SceneObject>& holder : tokenHolders) Show(holder, false);
    const auto mark = [this](const Tile& tile, engine::Color color) {
        // A negative position becomes a huge unsigned number and fails the size check below. One
        // index serves holders and tokens, so both lists must have the same length and order.
        const auto at = static_cast<std::size_t>(gameViewController->GetTilePosition(tile));
        if (at >= tokenHolders.size()) return;
        Show(tokenHolders[at], true);
        Tint(ownedTokens[at], color);
    };
    const std::vector<Player*>& bidders = auction->GetPlayers();
    for (std::size_t i = 0; i < bidders.size() && i < players.size(); ++i) {
        const engine::Color color = dialog::ColorOf(*bidders[i]);
        Show(players[i], true);
        Tint(players[i], color);
        for (const ObtainableTile* owned : bidders[i]->GetOwnedTiles()) mark(*owned, color);
        if (bidders[i] == &actualPlayer) UpdateGUI(actualPlayer);
    }
    // Marked last with a fully transparent colour, so the tile on sale has its holder shown but no
    // owner's colour.
    mark(auction->GetTile(), kClear);
}

void AuctionPopUp::UpdateGUI(Player& actualPlayer) {
    for (const engine::Ref<engine::Image>& chip : players) Show(chip, false);
    if (!auction) return;
    const std::vector<Player*>& bidders = auction->GetPlayers();
    for (std::size_t i = 0; i < bidders.size() && i < players.size(); ++i) {
        Show(players[i], true);
        Tint(players[i], dialog::ColorOf(*bidders[i]));
        Write(playersName[i], bidders[i]->GetName());
        Write(playersOfferCash[i], Money(bidders[i]->GetCash()));
        if (playersTurnToggle[i]) playersTurnToggle[i]->SetIsOn(bidders[i] == &actualPlayer);
    }
    // A bid must be above the minimum and within the cash. With a minimum of 100, cash of 100
    // leaves nothing to offer, while 101 enables the button.
    if (offerButton) offerButton->SetInteractable(auction->GetMinBid() < actualPlayer.GetCash());
}

// ---- Bidding

void AuctionPopUp::OpenBidPanel() {
    if (!auction) return;
    dialog::Play("Selected1");
    const std::int32_t best = auction->GetMinBid();
    if (currentBestOffer) currentBestOffer->SetText(std::to_string(best));
    // Ten percent on top, rounded to a whole amount: 200 suggests 220.
    const std::int32_t suggestion =
        best != 0 ? static_cast<std::int32_t>(std::lround(static_cast<float>(best) * kSuggestionRaise))
                  : kFirstSuggestion;
    if (newOfferAmount) newOfferAmount->SetText(Money(suggestion));
    Show(makeBetterOffer, false);
    Show(bidPanel, true);
}

void AuctionPopUp::Bid() {
    dialog::Play("FbGood2");
    if (!auction || !newOfferAmount) return;
    const std::optional<std::int32_t> amount = TypedAmount::Parse(newOfferAmount->GetText());
    if (!amount) engine::Log::Error("Bid refused: " + newOfferAmount->GetText().substr(0, 16));
    // The failed parse is tested first because the other tests read the amount. With a minimum of
    // 100 and 500 in cash, 101 to 500 pass; 100 or 501 shows the hint and leaves the panel open.
    if (!amount || *amount <= 0 || *amount <= auction->GetMinBid() || *amount > auction->GetActualPlayer().GetCash()) {
        Show(makeBetterOffer, true);
        return;
    }
    engine::Log::Info("Bid OK");
    PlaceBid(*amount);
    CloseBidPanel();
}

// Only the minimum is checked here. An amount beyond the cash is cut by PlaceBid, so 600 with 500
// in cash goes in as 500.
void AuctionPopUp::Bid(std::int32_t cashAmount) {
    dialog::Play("FbGood2");
    if (!auction) return;
    if (auction->GetMinBid() >= cashAmount) {
        Show(makeBetterOffer, true);
        return;
    }
    PlaceBid(cashAmount);
}

void AuctionPopUp::PlaceBid(std::int32_t amount) {
    Player& bidder = auction->GetActualPlayer();
    const std::int32_t capped = std::min(amount, bidder.GetCash());
    // Comes before the bid is carried out, because the notice reads whose turn it is and the bid
    // may change that.
    ShowBidNotice(capped);
    Tint(bestBidHolder, dialog::ColorOf(bidder));
    Write(bestBid, Money(capped));
    // The action holds a share of the auction, so it stays alive until the action has run. Bidder
    // and amount are fixed now.
    gameViewController->CarryOutBid([running = auction, &bidder, capped] { running->PlaceBid(bidder, capped); });
}

void AuctionPopUp::ShowBidNotice(std::int32_t amount) {
    const std::vector<Player*>& bidders = auction->GetPlayers();
    const int slot = SlotOf(auction->GetActualPlayer());
    if (slot < 0) return;
    const Player& bidder = *bidders[static_cast<std::size_t>(slot)];
    // Wraps round at the end of the list: after slot 2 of 3 comes slot 0.
    const Player& next = *bidders[(static_cast<std::size_t>(slot) + 1) % bidders.size()];
    // Names, colours and amount are copied, since the notice may have to wait while the auction
    // moves on.
    const auto fill = [this, name = bidder.GetName(), color = dialog::ColorOf(bidder), amount,
                       nextName = next.GetName(), nextColor = dialog::ColorOf(next)] {
        Write(whoMadeOffer, name);
        Write(offerMadeAmount, Money(amount));
        Tint(whoMadeOffer, color);
        Tint(offerMadeAmount, color);
        Tint(offerText, color);
        Write(nextTurnOfferter, nextName);
        Tint(nextTurnOfferter, nextColor);
        Show(auctionNotification, true);
    };
    StartRoutine(ShowWhenNoticeHidden(fill));
}

// Holds a new notice back until the one on show has been hidden, so quick bids do not overwrite
// each other's text. Without a notice object the wait ends at once.
engine::Routine AuctionPopUp::ShowWhenNoticeHidden(std::function<void()> fill) {
    co_await engine::WaitUntil([this] { return !auctionNotification || !auctionNotification->IsActiveSelf(); });
    fill();
}

void AuctionPopUp::CloseBidPanel() {
    dialog::Play("Close");
    // An inactive dialog skips the animation and the timed hiding.
    if (!GetObject().IsActiveInHierarchy()) return;
    if (bidPopuAnim) bidPopuAnim->SetTrigger("out");
    Invoke("CloseBidPanel", CurrentLength(bidPopuAnim), [this] { Show(bidPanel, false); });
}

void AuctionPopUp::CloseAuctionNotification() {
    dialog::Play("Selected1");
    if (auctionNotificationPopuAnim) auctionNotificationPopuAnim->SetTrigger("out");
    Invoke("CloseAuctionNotification", CurrentLength(auctionNotificationPopuAnim), [this] {
        Show(auctionNotification, false);
        // Once the notice is gone, the chip whose toggle is on plays its animation to point out
        // whose turn it is.
        for (std::size_t i = 0; i < players.size() && i < playersTurnToggle.size(); ++i) {
            if (!playersTurnToggle[i] || !playersTurnToggle[i]->IsOn() || !players[i]) continue;
            if (auto* animator = players[i]->GetObject().GetComponent<engine::Animator>()) animator->SetTrigger("anim");
        }
    });
}

// ---- Passing and withdrawing

void AuctionPopUp::Pass() {
    if (!auction) return;
    const auto enabled = std::find_if(topPlayerIcon.begin(), topPlayerIcon.end(),
                                      [](const engine::Ref<engine::Image>& icon) { return icon && icon->IsEnabled(); });
    // Moves the enabled icon one place on, from the last back to the first. If none is enabled the
    // icons stay as they are and the pass still goes through.
    if (enabled != topPlayerIcon.end()) {
        const std::size_t next = (static_cast<std::size_t>(enabled - topPlayerIcon.begin()) + 1) % topPlayerIcon.size();
        for (const engine::Ref<engine::Image>& icon : topPlayerIcon)
            if (icon) icon->SetEnabled(false);
        if (topPlayerIcon[next]) topPlayerIcon[next]->SetEnabled(true);
    }
    // The passing player is looked up when the action runs, unlike in PlaceBid, where the bidder
    // is fixed beforehand.
    gameViewController->CarryOutBid([running = auction] { running->PassBid(running->GetActualPlayer()); });
}

void AuctionPopUp::Forfeit() {
    dialog::Play("Close");
    if (!auction) return;
    const int slot = SlotOf(auction->GetActualPlayer());
    // Without a valid slot or toggle only the drawing is skipped; the withdrawal is still carried
    // out.
    if (slot >= 0 && static_cast<std::size_t>(slot) < playersTurnToggle.size() && playersTurnToggle[slot])
        playersTurnToggle[static_cast<std::size_t>(slot)]->SetIsOn(false);
    prevPlayerForfeit = true;
    gameViewController->CarryOutBid([running = auction] { running->Forfeit(running->GetActualPlayer()); });
}

// Repeats the base close until it reports false, logging each extra round, and itself returns
// false so that a caller repeating on true stops after one call.
bool AuctionPopUp::Close() {
    dialog::Play("Close");
    while (PopUp::Close()) engine::Log::Info("Re close");
    return false;
}

} // namespace popups
