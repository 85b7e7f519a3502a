#pragma once
// The auction board on which every player still in the match bids for one
// property on the one device: the tile's card, a mini-map of the board with
// each bidder's properties in his colour, one chip per bidder with name,
// cash and turn marker, the best bid, a bid panel with a suggested amount,
// and a notice after each bid. The match screen opens it when an auction
// starts, redraws it on every bidder's turn, places the computer players'
// bids and withdrawals through it and closes it at the auction's end. The
// bidding rules belong to the auction; this dialog only asks.

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "popups/PopUp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Auction;
class Player;

namespace popups {

class MatchScreen;

class AuctionPopUp : public PopUp {
public:
    // Tinted with the tile colour.
    engine::Ref<engine::Image> iconBorder, nameHolderImage;
    engine::Ref<engine::Text> tileName, tilePrice;
    // One per bidder slot, by index into the auction's bidders.
    std::vector<engine::Ref<engine::Image>> players, topPlayerIcon;
    std::vector<engine::Ref<engine::Toggle>> playersTurnToggle;
    std::vector<engine::Ref<engine::Text>> playersName, playersOfferCash;
    // The bid panel: the amount to bid and the best offer so far.
    engine::Ref<engine::SceneObject> bidPanel, makeBetterOffer;
    engine::Ref<engine::InputField> newOfferAmount, currentBestOffer;
    // The mini-map, by board position.
    std::vector<engine::Ref<engine::SceneObject>> tokenHolders;
    std::vector<engine::Ref<engine::Image>> ownedTokens;
    engine::Ref<engine::Animator> bidPopuAnim, auctionNotificationPopuAnim;
    // The notice after a bid.
    engine::Ref<engine::SceneObject> auctionNotification;
    engine::Ref<engine::Text> whoMadeOffer, offerMadeAmount, nextTurnOfferter, offerText;
    // Set when a bidder withdrew; read and cleared by the match screen.
    bool prevPlayerForfeit = false;
    engine::Ref<engine::Button> offerButton, popUpAcceptButton;
    engine::Ref<engine::Image> bestBidHolder;
    engine::Ref<engine::Text> originalPrice, bestBid;
    MatchScreen* gameViewController = nullptr;

    // Opens the board for the auction; `actualPlayer` bids first. The match
    // screen opens the bidding once the board has shown.
    void SetPopUpData(std::shared_ptr<Auction> running, Player& actualPlayer);
    // Redraws the chips for the bidder on turn.
    void UpdateGUI(Player& actualPlayer);
    // A computer player's bid.
    void Bid(std::int32_t cashAmount);
    // The bidder on turn withdraws.
    void Forfeit();
    // Closes the nested panels, then the dialog.
    bool Close() override;
    // The match screen drops the auction once it ended.
    void ClearAuction() { auction.reset(); }
    const std::shared_ptr<Auction>& GetAuction() const { return auction; }

    // Bound to buttons.
    void OpenBidPanel();
    // The typed bid: refused with the hint, bidding nothing, unless it is a
    // whole number above the best bid and within the bidder's cash.
    void Bid();
    void CloseBidPanel();
    void CloseAuctionNotification();
    void Pass();

    void Start() override;

private:
    void FillIn(Player& actualPlayer);
    void DrawMiniMap(Player& actualPlayer);
    void PlaceBid(std::int32_t amount);
    void ShowBidNotice(std::int32_t amount);
    engine::Routine ShowWhenNoticeHidden(std::function<void()> fill);
    // The bidder's index in the auction's own list, which loses a bidder
    // who withdrew; -1 for none.
    int SlotOf(const Player& player) const;

    std::shared_ptr<Auction> auction;
};

} // namespace popups
