#pragma once
// The short notices of a running match: the dice total, a drawn card, being
// jailed, a tax, the turn banner, the bank's auction, the bail question and
// the bail-paid notice, an auction's winner and a trade's result. The dialog
// itself stays shown; each notice is one of its ten nested panels, opened
// with a fill-in, so it waits in the scene's pop-up queue while another
// managed dialog shows. The match screen hands each notice a continuation
// that its button runs; while a computer player is on turn most notices
// press their own button after a fixed delay.
//
// Every continuation runs at most once per showing (a button clears its own
// listeners first), and a pending timed press ends when its panel closes or
// is filled again. A notice whose animator plays no clip closes at once.

#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "popups/NoticePanel.h"
#include "popups/PopUp.h"

#include <cstdint>
#include <memory>
#include <string>

class Card;
class ObtainableTile;
class Player;
class Trade;

namespace popups {

class MatchScreen;
class SubPopUp;

class NotificationsPopUp : public PopUp {
public:
    // Seconds before a computer player's notice presses its button, and
    // before its turn banner and trade result close.
    static constexpr float kComputerPressDelay = 1.4f;
    static constexpr float kComputerBannerDelay = 1.0f;
    // Card and tax colours.
    static constexpr engine::Color kPayColor{0.84705883f, 0.14509805f, 0.22745098f, 1};
    static constexpr engine::Color kRefundColor{0.34901962f, 0.7372549f, 0.627451f, 1};

    // ---- Set when the scene is built (NotificationsPopUpBuilder); the
    // panels are the inherited subPopUps, in NoticePanel order.
    MatchScreen* gameViewController = nullptr;
    // Doubles
    engine::Ref<engine::Text> dicesNumbers;
    // Card
    engine::Ref<engine::Text> cardTitle;
    engine::Ref<engine::Text> cardDescrption;
    engine::Ref<engine::SceneObject> cardPriceLayout;
    engine::Ref<engine::LayoutGroup> cardInfoLayout;
    engine::Ref<engine::Text> cardPayText;
    engine::Ref<engine::Text> cardPrice;
    engine::Ref<engine::Button> cardAcceptButton;
    engine::Ref<engine::Button> cardCardButton;
    engine::Ref<engine::Text> acceptCardBtnText;
    engine::Ref<engine::Image> cardCornerColor;
    engine::Ref<engine::Image> cardIconThumbs;
    std::shared_ptr<engine::Sprite> thumbDown;
    std::shared_ptr<engine::Sprite> thumbUp;
    // Jailed
    engine::Ref<engine::Button> eventButton;
    engine::Ref<engine::SceneObject> doubleDiceInfo;
    // Dice
    engine::Ref<engine::Text> normalDicesNumber;
    // Tax
    engine::Ref<engine::Text> taxTitle;
    engine::Ref<engine::Text> taxDescription;
    engine::Ref<engine::Text> taxPayText;
    engine::Ref<engine::Text> taxAmount;
    engine::Ref<engine::Button> taxAcceptButton;
    // TurnBanner
    engine::Ref<engine::Image> newPlayerBanner;
    engine::Ref<engine::Image> playerTurnIconBorder;
    engine::Ref<engine::Text> newPlayerName;
    engine::Ref<engine::Button> playerBannerButton;
    // MunicipalAuction
    engine::Ref<engine::Button> auctionAcceptButton;
    // AuctionWinner
    engine::Ref<engine::Text> auctionWinnerName;
    engine::Ref<engine::Text> buildingAcquiredName;
    engine::Ref<engine::Text> auctionEndedAmount;
    engine::Ref<engine::Button> auctionWinnerAcceptButton;
    engine::Ref<engine::Image> topHolder;
    engine::Ref<engine::Image> iconBorder;
    // Animators of the panels that close animated.
    engine::Ref<engine::Animator> playerTurnAnim;
    engine::Ref<engine::Animator> cardsAnim;
    engine::Ref<engine::Animator> auctionWinner;
    engine::Ref<engine::Animator> taxPopupAnim;
    // Bail: the two halves of its panel, each with its animator.
    engine::Ref<engine::Animator> bailPaidAnim;
    engine::Ref<engine::Animator> bailInfoAnim;
    engine::Ref<engine::Text> payedBailAmount;
    engine::Ref<engine::Text> payedBailText;
    engine::Ref<engine::Button> acceptBailButton;
    engine::Ref<engine::Text> jailInfoText;
    engine::Ref<engine::Text> bailAmountText;
    engine::Ref<engine::Button> payBailButton;
    engine::Ref<engine::Button> cancelPayBail;
    engine::Ref<engine::Button> useBailCardButton;
    // TradeResult
    engine::Ref<engine::Text> fromPlayerResult;
    engine::Ref<engine::Text> toPlayerResult;
    engine::Ref<engine::Text> resultText;

    engine::Color greenColor{0.48235294f, 1, 0.16078432f, 1};
    engine::Color redColor{1, 0.16470589f, 0, 1};
    float dicesTimer = 1.3f;

    // ---- Notices, in the order of a turn
    void ShowDobles(int value);
    void ShowDices(int value);
    // Closes both dice panels after dicesTimer, then runs the action (may be none).
    void CloseDicesNotifications(Action action);
    void ShowPlayerBanner(const Player& player);
    void PressPlayerBanner();
    void CloseNewPlayerBanner();
    void ShowOnJailed(Action action);
    // Shows the line telling that doubles sent the player to jail.
    void OnDoubleDiceGoToJail();
    void ShowTax(const Player& player, std::int32_t amount, Action action);
    void ShowGetCard(Card& card, Action action);
    // A pay-or-draw card: accept runs `pay`, the card button `drawAnother`
    // (hidden while a computer player is on turn, who always pays).
    void ShowGetCardOrPay(Card& card, Action pay, Action drawAnother);
    void ShowMunicipalAuction(Action action);
    // The bail question for a person (with `useCard` when he holds a jail
    // card), or at once the bail-paid notice for a computer player.
    void ShowPayBailInfo(const Player& player, Action useCard, Action action, bool iaUsedCard);
    void ShowFreedomPopUp(bool isCardUsed, Action action);
    void CloseJailBailInfo();
    void ShowAuctionWinner(const Player& winner, const ObtainableTile& tile, std::int32_t bid, Action action);
    void CloseAuctionWinner();
    void ShowTradeResult(const Trade& trade, const std::string& result, Action action);
    void CloseTradeResult();

    // Closes the first open panel in index order; false when none is open.
    // The dialog itself stays shown.
    bool Close() override;

    SubPopUp& Panel(NoticePanel panel) const;

private:
    bool ComputerOnTurn() const;
    // Fills the panel when it shows; its pending timed press ends with it.
    void OpenPanel(NoticePanel panel, Action fillIn);
    // Presses the button after the delay unless the panel closes first.
    void PressLater(NoticePanel panel, engine::Button& button, float seconds);
    // Clears the button, then on a press clears it again and runs `press`.
    static void Rewire(engine::Button& button, Action press);
    // The animated close of a panel: at once when its animator plays no clip.
    void NoticeClose(NoticePanel panel, engine::Animator* animator);
    void ShowCardTexts(const Card& card);
    // The price row in its pay (or receive) form.
    void ShowCardAmount(std::int32_t amount, bool pays);
    void SwapToFreedom(bool isCardUsed);
    std::int32_t Bail() const;
    static void Play(std::string_view sound);
    static std::string Localized(std::string_view key);

    Action tradeAction;
};

} // namespace popups
