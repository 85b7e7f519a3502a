/*
 * Fills and runs the match's short notices on ten nested panels. Each Show method hands OpenPanel
 * a fill-in that runs only when its panel really shows, which may be after a wait in the queue.
 * The fill-in writes the texts and colours, then usually binds the accept button through Rewire
 * and, for a computer player, schedules a press with PressLater. A press runs the caller's
 * continuation first and then closes the panel, often through NoticeClose, which waits for the
 * closing clip. Timers are told apart by names built from the panel index, so stopping one panel's
 * press leaves the others running.
 */
#include "popups/NotificationsPopUp.h"

#include "app/AudioManager.h"
#include "app/LocalizationManager.h"
#include "core/Cards/Card.h"
#include "core/Cards/CashCard.h"
#include "core/Game.h"
#include "core/Offer.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Trade.h"
#include "engine/log/Log.h"
#include "popups/MatchScreen.h"
#include "popups/PopUpManager.h"
#include "popups/SubPopUp.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace popups {
namespace {

// Spacing of the card's info layout: wider when the price row is hidden, since fewer rows share
// the space.
constexpr float kCardSpacingWithPrice = 20;
constexpr float kCardSpacingWithoutPrice = 50;

// Timer names per panel: TurnBanner has index 5, so its press is "Press5" and its delayed close
// "Close5". OpenPanel cancels by the same name, so scheduling and cancelling must both go through
// these helpers.
std::string PressName(NoticePanel panel) { return "Press" + std::to_string(static_cast<std::size_t>(panel)); }
std::string CloseName(NoticePanel panel) { return "Close" + std::to_string(static_cast<std::size_t>(panel)); }

// The amount without its sign, as the notices write it.
std::string Magnitude(std::int32_t amount) {
    // Widened to 64 bits before taking the absolute value, because the lowest 32-bit number has no
    // positive counterpart: -2147483648 becomes 2147483648 here and is then capped to 2147483647.
    // An ordinary -200 simply becomes 200.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(amount));
    return PersistenceHelper::ToMoneyFormat(
        static_cast<std::int32_t>(std::min<std::int64_t>(magnitude, std::numeric_limits<std::int32_t>::max())), "");
}

// Removes each double quote in the text, inner ones included, not just a surrounding pair.
std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

engine::Color ColorOf(const Player& player) {
    const RgbaColor color = player.GetPlayerColor();
    return engine::Color(color.r, color.g, color.b, color.a);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes any component reference and switches the whole object it sits on. A scene object reference
// matches the plain overload above, which the compiler prefers over the template.
template <typename Component>
void Show(const engine::Ref<Component>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

} // namespace

// The enum value is the index into the nested panels, and the entry is dereferenced unchecked, so
// it has to be set before any notice opens.
SubPopUp& NotificationsPopUp::Panel(NoticePanel panel) const { return *subPopUps.at(static_cast<std::size_t>(panel)); }

// Without a match screen this answers false, so no automatic press is scheduled.
bool NotificationsPopUp::ComputerOnTurn() const {
    return gameViewController != nullptr && gameViewController->ActualPlayerIsIA();
}

std::int32_t NotificationsPopUp::Bail() const { return gameViewController->GetGame().GetGameConfig().GetJailBail(); }

void NotificationsPopUp::Play(std::string_view sound) {
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->PlaySfx(sound);
}

// Falls back to the key itself when there is no localization manager, so a label is never left
// blank for that reason.
std::string NotificationsPopUp::Localized(std::string_view key) {
    const app::LocalizationManager* localization = app::LocalizationManager::Instance();
    return localization != nullptr ? localization->GetLocalizedValue(key) : std::string(key);
}

// The order inside matters. A press left from an earlier showing is cancelled first; cancelling
// after the fill-in would drop the press the fill-in has just scheduled under the same name.
// Unsubscribing before subscribing keeps one close handler per panel however often it is refilled.
void NotificationsPopUp::OpenPanel(NoticePanel panel, Action fillIn) {
    Panel(panel).Open([this, panel, fillIn = std::move(fillIn)] {
        CancelInvoke(PressName(panel));
        SubPopUp& shown = Panel(panel);
        shown.OnPopUpClose.Unsubscribe(this);
        shown.OnPopUpClose.Subscribe(this, [this, panel] { CancelInvoke(PressName(panel)); });
        fillIn();
    });
}

// Goes through the button's own click, so a timed press takes the same path as a person's. The
// reference is checked again when the timer fires, because the button may be gone by then.
void NotificationsPopUp::PressLater(NoticePanel panel, engine::Button& button, float seconds) {
    Invoke(PressName(panel), seconds, [pressed = engine::Ref<engine::Button>(button)] {
        if (pressed) pressed->Click();
    });
}

// Clearing before `press` runs also lets `press` bind the same button anew; clearing afterwards
// would wipe that new binding.
void NotificationsPopUp::Rewire(engine::Button& button, Action press) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&button, press = std::move(press)] {
        button.onClick.RemoveAllListeners();
        press();
    });
}

void NotificationsPopUp::NoticeClose(NoticePanel panel, engine::Animator* animator) {
    if (animator != nullptr && animator->IsInitialized()) {
        animator->SetTrigger("out");
        if (animator->CurrentStatePlaysClip()) {
            // The panel stays open for the length of the state the animator reports right after
            // the trigger, so the closing clip can be seen.
            Invoke(CloseName(panel), animator->GetCurrentStateInfo().length, [this, panel] { Panel(panel).Close(); });
            return;
        }
    }
    Panel(panel).Close();
}

// With Jailed (2) and Bail (7) both open, the first call closes Jailed and a second one closes
// Bail. Unset entries are skipped.
bool NotificationsPopUp::Close() {
    for (const engine::Ref<SubPopUp>& panel : subPopUps) {
        if (!panel || !panel->IsOpen()) continue;
        panel->Close();
        return true;
    }
    return false;
}

// ---- Dice

void NotificationsPopUp::ShowDobles(int value) {
    OpenPanel(NoticePanel::Doubles, [this, value] {
        Play("Magic");
        Write(dicesNumbers, std::to_string(value));
    });
}

void NotificationsPopUp::ShowDices(int value) {
    OpenPanel(NoticePanel::Dice, [this, value] { Write(normalDicesNumber, std::to_string(value)); });
}

// Nothing happens until dicesTimer has run, 1.3 seconds by default. The action comes last, so a
// notice it opens is not closed by the two calls before it.
void NotificationsPopUp::CloseDicesNotifications(Action action) {
    Invoke("CloseDicesNotifications", dicesTimer, [this, action = std::move(action)] {
        // A dice notice still waiting behind another dialog is dropped with it.
        if (PopUpManager* manager = PopUpManager::instance())
            for (NoticePanel panel : {NoticePanel::Doubles, NoticePanel::Dice})
                manager->RemoveIfExistPopUp(&Panel(panel));
        Panel(NoticePanel::Doubles).Close();
        Panel(NoticePanel::Dice).Close();
        if (action) action();
    });
}

// ---- Turn banner

void NotificationsPopUp::ShowPlayerBanner(const Player& player) {
    // Decided by the player being announced, not by ComputerOnTurn. Name and colour are copied
    // too, so the fill-in does not touch the player after a wait.
    const bool computer = player.IsIA();
    OpenPanel(NoticePanel::TurnBanner, [this, color = ColorOf(player), name = player.GetName(), computer] {
        if (newPlayerBanner) newPlayerBanner->color = color;
        if (playerTurnIconBorder) playerTurnIconBorder->color = color;
        Write(newPlayerName, name);
        if (computer) Invoke(PressName(NoticePanel::TurnBanner), kComputerBannerDelay, [this] { PressPlayerBanner(); });
    });
}

void NotificationsPopUp::PressPlayerBanner() {
    if (playerBannerButton) playerBannerButton->Click();
}

void NotificationsPopUp::CloseNewPlayerBanner() {
    Play("Selected2");
    NoticeClose(NoticePanel::TurnBanner, playerTurnAnim.Get());
}

// ---- Jail

void NotificationsPopUp::ShowOnJailed(Action action) {
    OpenPanel(NoticePanel::Jailed, [this, action = std::move(action)] {
        Play("Prison");
        Rewire(*eventButton, [this, action] {
            // Hides the doubles line again, so it shows only for a jailing after which
            // OnDoubleDiceGoToJail was called.
            Show(doubleDiceInfo, false);
            if (action) action();
            // Closes the first open panel by index, so it reaches Jailed (2) only when Doubles (0)
            // and Card (1) are closed.
            NotificationsPopUp::Close();
        });
        if (ComputerOnTurn()) PressLater(NoticePanel::Jailed, *eventButton, kComputerPressDelay);
    });
}

void NotificationsPopUp::OnDoubleDiceGoToJail() { Show(doubleDiceInfo, true); }

// ---- Tax

void NotificationsPopUp::ShowTax(const Player&, std::int32_t amount, Action action) {
    OpenPanel(NoticePanel::Tax, [this, amount, action = std::move(action)] {
        // Zero counts as paying. An amount of -200 shows "Pay" with 200 in kPayColor; 150 shows
        // the "Receibe" text with 150 in kRefundColor.
        const bool pays = amount <= 0;
        const engine::Color color = pays ? kPayColor : kRefundColor;
        if (taxPayText) taxPayText->color = color;
        Write(taxPayText, Localized(pays ? "Pay" : "Receibe"));
        Write(taxDescription, Localized(pays ? "TaxesText" : "TaxesRetribution"));
        if (taxAmount) taxAmount->color = color;
        Write(taxAmount, Magnitude(amount));
        Rewire(*taxAcceptButton, [this, action] {
            if (action) action();
            NoticeClose(NoticePanel::Tax, taxPopupAnim.Get());
        });
    });
}

// ---- Cards

void NotificationsPopUp::ShowCardTexts(const Card& card) {
    Write(cardTitle, WithoutQuotes(card.GetTitleId()));
    Write(cardDescrption, WithoutQuotes(card.GetDescriptionId()));
    Write(acceptCardBtnText, Localized("Accept_M"));
}

// The printed amount has lost its sign, so `pays` alone decides corner colour, thumb and wording,
// and callers must pass the direction themselves.
void NotificationsPopUp::ShowCardAmount(std::int32_t amount, bool pays) {
    if (cardCornerColor) cardCornerColor->color = pays ? redColor : greenColor;
    if (cardIconThumbs) cardIconThumbs->sprite = pays ? thumbDown : thumbUp;
    Write(cardPayText, Localized(pays ? "Pay" : "Receibe"));
    Write(cardPrice, Magnitude(amount));
}

void NotificationsPopUp::ShowGetCard(Card& card, Action action) {
    // The card is captured by reference and read when the panel shows, so it has to outlive any
    // wait in the queue.
    OpenPanel(NoticePanel::Card, [this, &card, action = std::move(action)] {
        Play("Card");
        ShowCardTexts(card);
        // Null for a card that is not a cash card; the price row is then hidden and the wider
        // spacing used.
        auto* cash = dynamic_cast<CashCard*>(&card);
        Show(cardPriceLayout, cash != nullptr);
        if (cardInfoLayout)
            cardInfoLayout->spacing = cash != nullptr ? kCardSpacingWithPrice : kCardSpacingWithoutPrice;
        if (cash != nullptr) {
            Game& game = gameViewController->GetGame();
            const std::int32_t amount = cash->GetCash(game);
            // A from-dices card after an odd sum charges whatever its amount.
            const bool oddDice = card.GetCardType() == CardType::FromDicesCash && game.GetActualDices() % 2 != 0;
            // If a from-dices card gives 70, a dice sum of 7 shows it as 70 to pay, while a sum of
            // 8 shows it as 70 to receive.
            ShowCardAmount(amount, amount <= 0 || oddDice);
        }
        // The panel is shared with ShowGetCardOrPay, which may have left the draw button visible.
        Show(cardCardButton, false);
        Rewire(*cardAcceptButton, [this, action] {
            Play("PlayerList");
            if (action) action();
            NoticeClose(NoticePanel::Card, cardsAnim.Get());
        });
        if (ComputerOnTurn()) PressLater(NoticePanel::Card, *cardAcceptButton, kComputerPressDelay);
    });
}

void NotificationsPopUp::ShowGetCardOrPay(Card& card, Action pay, Action drawAnother) {
    OpenPanel(NoticePanel::Card, [this, &card, pay = std::move(pay), drawAnother = std::move(drawAnother)] {
        ShowCardTexts(card);
        auto* cash = dynamic_cast<CashCard*>(&card);
        Show(cardPriceLayout, cash != nullptr);
        // Written in the pay form whatever the amount's sign, since accepting this card means
        // paying.
        if (cash != nullptr) ShowCardAmount(cash->GetCash(gameViewController->GetGame()), true);
        const bool computer = ComputerOnTurn();
        Show(cardCardButton, !computer);
        Rewire(*cardCardButton, [this, drawAnother] {
            if (drawAnother) drawAnother();
            NoticeClose(NoticePanel::Card, cardsAnim.Get());
        });
        Rewire(*cardAcceptButton, [this, pay] {
            Play("PlayerList");
            if (pay) pay();
            NoticeClose(NoticePanel::Card, cardsAnim.Get());
        });
        if (computer) PressLater(NoticePanel::Card, *cardAcceptButton, kComputerPressDelay);
    });
}

// ---- The bank's auction

void NotificationsPopUp::ShowMunicipalAuction(Action action) {
    OpenPanel(NoticePanel::MunicipalAuction, [this, action = std::move(action)] {
        Rewire(*auctionAcceptButton, [this, action] {
            if (action) action();
            NotificationsPopUp::Close();
        });
        engine::Log::Info("for debug, municipal Auction");
        // Scheduled whoever is on turn, so a person's notice also accepts itself after 1.4 seconds
        // unless it is pressed sooner.
        PressLater(NoticePanel::MunicipalAuction, *auctionAcceptButton, kComputerPressDelay);
    });
}

// ---- Bail

void NotificationsPopUp::ShowPayBailInfo(const Player& player, Action useCard, Action action, bool iaUsedCard) {
    const bool computer = player.IsIA();
    OpenPanel(NoticePanel::Bail,
              [this, computer, useCard = std::move(useCard), action = std::move(action), iaUsedCard] {
                  if (computer) {
                      // A computer player skips the question, and its action travels on to run
                      // when the bail-paid notice is accepted. A person's action runs earlier, on
                      // the pay button.
                      ShowFreedomPopUp(iaUsedCard, action);
                      return;
                  }
                  // Both halves share one panel and keep their state between showings, so the
                  // question half is restored and the card button hidden until a card is known.
                  Show(bailPaidAnim, false);
                  Show(bailInfoAnim, true);
                  Show(useBailCardButton, false);
                  Write(bailAmountText, Magnitude(Bail()));
                  if (useCard) {
                      Write(jailInfoText, Localized("Bail_Info_Card"));
                      Show(useBailCardButton, true);
                      Rewire(*useBailCardButton, [this, useCard] {
                          useCard();
                          SwapToFreedom(true);
                      });
                      if (ComputerOnTurn()) PressLater(NoticePanel::Bail, *useBailCardButton, kComputerPressDelay);
                  } else {
                      Write(jailInfoText, Localized("Bail_Info"));
                  }
                  Rewire(*payBailButton, [this, action] {
                      if (action) action();
                      SwapToFreedom(false);
                  });
              });
}

// Plays the question half out, then shows the paid half in the same panel. The empty action is
// deliberate: the pay or card button has already run its continuation, and passing it on could run
// it twice.
void NotificationsPopUp::SwapToFreedom(bool isCardUsed) {
    engine::Animator* animator = bailInfoAnim.Get();
    if (animator == nullptr || !animator->IsInitialized()) {
        ShowFreedomPopUp(isCardUsed, {});
        return;
    }
    animator->SetTrigger("out");
    if (!animator->CurrentStatePlaysClip()) {
        ShowFreedomPopUp(isCardUsed, {});
        return;
    }
    Invoke("SwapToFreedom", animator->GetCurrentStateInfo().length,
           [this, isCardUsed] { ShowFreedomPopUp(isCardUsed, {}); });
}

void NotificationsPopUp::ShowFreedomPopUp(bool isCardUsed, Action action) {
    Show(bailInfoAnim, false);
    Show(bailPaidAnim, true);
    // Using a card costs nothing, so the amount is hidden rather than written.
    Show(payedBailAmount, !isCardUsed);
    if (!isCardUsed) Write(payedBailAmount, Magnitude(Bail()));
    Write(payedBailText, Localized(isCardUsed ? "Bail_Paid_Card" : "Bail_paid"));
    Rewire(*acceptBailButton, [this, action = std::move(action)] {
        // Asked at the press, not when the notice is filled. For a computer player the action runs
        // before the jail bars are drawn, because the bars follow the player's jailed state after
        // it. Otherwise `action` is not run and only the turn buttons are refreshed.
        if (ComputerOnTurn()) {
            if (action) action();
            gameViewController->ShowJailBars(gameViewController->GetGame().GetActualPlayer().IsJailed());
        } else {
            gameViewController->RefreshTurnButtons();
        }
        NoticeClose(NoticePanel::Bail, bailPaidAnim.Get());
    });
    if (ComputerOnTurn()) PressLater(NoticePanel::Bail, *acceptBailButton, kComputerPressDelay);
}

// Leaves the bail question without running the pay or card continuation.
void NotificationsPopUp::CloseJailBailInfo() { NoticeClose(NoticePanel::Bail, bailInfoAnim.Get()); }

// ---- Auction winner

void NotificationsPopUp::ShowAuctionWinner(const Player& winner, const ObtainableTile& tile, std::int32_t bid,
                                           Action action) {
    engine::Log::Info("Show auction Winner");
    // Winner and tile are captured by reference and read when the panel shows, so both must
    // outlive a wait in the queue.
    OpenPanel(NoticePanel::AuctionWinner, [this, &winner, &tile, bid, action = std::move(action)] {
        Write(auctionWinnerName, winner.GetName());
        if (auctionWinnerName) auctionWinnerName->color = ColorOf(winner);
        Write(buildingAcquiredName, WithoutQuotes(tile.GetTitleId()));
        const engine::Color band = gameViewController->BandColorOf(tile);
        if (buildingAcquiredName) buildingAcquiredName->color = band;
        if (topHolder) topHolder->color = band;
        if (iconBorder) iconBorder->color = band;
        Write(auctionEndedAmount, PersistenceHelper::ToMoneyFormat(bid, ""));
        Rewire(*auctionWinnerAcceptButton, [this, action] {
            if (action) action();
            CloseAuctionWinner();
        });
        if (ComputerOnTurn()) PressLater(NoticePanel::AuctionWinner, *auctionWinnerAcceptButton, kComputerPressDelay);
    });
}

void NotificationsPopUp::CloseAuctionWinner() { NoticeClose(NoticePanel::AuctionWinner, auctionWinner.Get()); }

// ---- Trade result

void NotificationsPopUp::ShowTradeResult(const Trade& trade, const std::string& result, Action action) {
    const Player& to = trade.GetToPlayerOffer().GetPlayer();
    const Player& from = trade.GetFromPlayerOffer().GetPlayer();
    // The two players are captured by reference and must outlive the wait; the trade itself is not
    // captured and the result text is copied.
    OpenPanel(NoticePanel::TradeResult, [this, &to, &from, result, action = std::move(action)] {
        Write(toPlayerResult, to.GetName());
        if (toPlayerResult) toPlayerResult->color = ColorOf(to);
        Write(fromPlayerResult, from.GetName());
        if (fromPlayerResult) fromPlayerResult->color = ColorOf(from);
        Write(resultText, result);
        // Stored only when the panel shows, so a result still waiting does not replace the
        // continuation of the one on screen.
        tradeAction = action;
        if (ComputerOnTurn())
            Invoke(PressName(NoticePanel::TradeResult), kComputerBannerDelay, [this] { CloseTradeResult(); });
    });
}

void NotificationsPopUp::CloseTradeResult() {
    Play("Selected2");
    // Runs once, however many presses reach it.
    if (Action action = std::exchange(tradeAction, {})) action();
    Panel(NoticePanel::TradeResult).Close();
}

} // namespace popups
