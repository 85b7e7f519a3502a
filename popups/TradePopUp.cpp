/*
 * Runs a trade from the partner list, through composing, to the answer. The same three buttons are
 * rebound at each stage: submit and leave while composing, then accept, ask about a counter-offer,
 * and refuse. Data flows from the two sides into a pair of offers, then into the trade handed to
 * the game. The sides keep their places on screen; isCounterOffer alone decides which of them is
 * the offering one. A partner must be picked before MakeOffer runs, since toSide has no player
 * until then.
 */
#include "popups/TradePopUp.h"

#include "app/LocalizedText.h"
#include "core/Game.h"
#include "core/Offer.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Trade.h"
#include "popups/ButtonActions.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"
#include "popups/PopUpManager.h"

#include <utility>

namespace popups {

using dialog::Bind;
using dialog::BindOnce;
using dialog::SetInteractable;
using dialog::Show;
using dialog::Write;

namespace {

// The answer buttons come alive this long after an offer is submitted or
// received, so a second tap on "Offer" never answers for the addressee.
constexpr float kHandOver = 0.5f;

// Zero without an animator, so what is timed by it gets no delay.
float CurrentLength(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->GetCurrentStateInfo().length : 0;
}

// A button label that shows the key's text, now and at its first frame.
void WriteKey(const engine::Ref<engine::Text>& label, const char* key) {
    if (!label) return;
    label->SetText(dialog::Localized(key));
    if (auto* localized = label->GetObject().GetComponent<app::LocalizedText>()) localized->Key = key;
}

} // namespace

// ---- The partner list

void TradePopUp::Init() { Init(gameViewController->GetGame().GetActualPlayer()); }

// The callback holds the player by reference, so he must live until it has run.
void TradePopUp::Init(Player& offering) {
    Open([this, &offering] { FillPartnerList(offering); });
}

// The other side's banner turns fully transparent until SetSideData gives it a player's colour.
void TradePopUp::ClearToPlayerLayout() {
    Show(playerSelectLayout, true);
    Show(white_foregroung, true);
    Write(toPlayerView.name, "");
    dialog::Tint(toPlayerView.banner, engine::Color(0, 0, 0, 0));
    SetInteractable(offerButton, false);
    for (const SideView* view : {&fromPlayerView, &toPlayerView}) {
        Show(view->dataLayout, false);
        Show(view->offerLayout, false);
    }
    CloseMessagePopUp();
}

// Also undoes AnswerButtons: the last showing may have left the buttons labelled Accept_M and
// Refuse_M and bound to an answered trade.
void TradePopUp::FillPartnerList(Player& offering) {
    ClearToPlayerLayout();
    WriteKey(offerText, "Offer");
    WriteKey(cancelText, "Cancel_M");
    Bind(offerButton, [this] {
        dialog::Play("FbGood2");
        MakeOffer();
    });
    // Nothing is submitted yet, so leaving has no trade to refuse.
    const auto leave = [this] {
        dialog::Play("FbAlert");
        Close();
    };
    Bind(cancelButton, leave);
    Bind(crossButton, leave);
    SetInteractable(cancelButton, true);
    SetInteractable(crossButton, true);
    // Close zeroes the cash but leaves the tiles, so both sides are replaced whole here.
    fromSide = Side{};
    fromSide.player = &offering;
    toSide = Side{};
    offerElements.clear();
    SetInteractable(fromPlayerView.cashButton, false);
    SetInteractable(toPlayerView.cashButton, false);
    for (const engine::Ref<engine::SceneObject>& holder : tokenHolders) Show(holder, false);
    for (const engine::Ref<PlayerToNegotiate>& entry : playersToNegotiate) Show(entry, false);
    // Marks are hidden, not removed; a box that has none yet gives null.
    for (int position = 0; position < static_cast<int>(btn_tileCheckBox.size()); ++position)
        if (engine::SceneObject* mark = MarkOf(position)) mark->SetActive(false);
    const Game::Players& players = gameViewController->GetGame().GetPlayers();
    // Entries go by seat index, so skipped players leave theirs hidden. With three players and the
    // second one offering, entries 0 and 2 show, 1 is skipped and 3 has no player.
    for (std::size_t i = 0; i < players.size() && i < playersToNegotiate.size(); ++i) {
        Player& player = *players[i];
        const engine::Ref<PlayerToNegotiate>& entry = playersToNegotiate[i];
        if (&player == &offering || !entry) continue;
        Show(entry, !player.HasLost());
        entry->SetPlayerToNegotiateData(player);
        BindOnce(entry->playerSelectButton, [this, &player] {
            dialog::Play("FbGood2");
            StartTrade(player);
        });
    }
}

// ---- Composing

void TradePopUp::StartTrade(Player& partner) {
    dialog::Play("Selected3");
    // The list stays visible while it animates out, so every entry is unbound; otherwise a tap on
    // another one could change the partner midway.
    for (const engine::Ref<PlayerToNegotiate>& entry : playersToNegotiate)
        if (entry) Bind(entry->playerSelectButton, {});
    // MakeOffer flips this first: the first submission turns it to false and the left side offers,
    // the next turns it to true and the right side offers.
    isCounterOffer = true;
    toSide.player = &partner;
    ShowSides();
    Show(centerImageBoard, false);
    BindCashButtons();
    BindTilesOfBothSides();
    CheckForCanOffer();
}

void TradePopUp::ShowSides() {
    SetSideData(toPlayerView, *toSide.player);
    SetSideData(fromPlayerView, *fromSide.player);
    HidePartnerList();
    for (const SideView* view : {&fromPlayerView, &toPlayerView}) {
        Show(view->dataLayout, true);
        Show(view->offerLayout, true);
    }
}

// The cash written is what the player owns, not what he puts into the offer.
void TradePopUp::SetSideData(const SideView& view, const Player& player) {
    const engine::Color color = dialog::ColorOf(player);
    Write(view.name, player.GetName());
    dialog::Tint(view.banner, color);
    dialog::Tint(view.plusCashText, color);
    Write(view.cashText, PersistenceHelper::ToMoneyFormat(player.GetCash()));
}

void TradePopUp::HidePartnerList() {
    if (tradePopupAnim) tradePopupAnim->SetTrigger("out");
    // Hiding waits for the animation's length; at once, it would cut the animation off.
    Invoke("HidePartnerList", CurrentLength(tradePopupAnim), [this] {
        Show(playerSelectLayout, false);
        Show(white_foregroung, false);
    });
}

// ---- Submitting and answering

void TradePopUp::MakeOffer() {
    isCounterOffer = !isCounterOffer;
    Game& game = gameViewController->GetGame();
    // Left and right follow the screen. Only the order in which they enter the trade, offering
    // side first, changes for a counter-offer.
    Offer left(*fromSide.player, fromSide.tiles, fromSide.cards, fromSide.cash);
    Offer right(*toSide.player, toSide.tiles, toSide.cards, toSide.cash);
    trade = isCounterOffer ? std::make_shared<Trade>(game, std::move(right), std::move(left))
                           : std::make_shared<Trade>(game, std::move(left), std::move(right));
    Lock();
    LockBoard();
    // A second owner keeps this trade alive through the call even if the member is replaced
    // meanwhile.
    const std::shared_ptr<Trade> submitted = trade;
    if (!game.Trade(submitted)) {
        Close();
        return;
    }
    WriteMessage();
    AnswerButtons();
}

// Names come from the trade, not from the sides, so they stay right when the right side is the one
// offering.
void TradePopUp::WriteMessage() {
    const Player& offering = trade->GetFromPlayerOffer().GetPlayer();
    const Player& addressee = trade->GetToPlayerOffer().GetPlayer();
    Write(fromPlayerOffered, offering.GetName());
    dialog::Tint(fromPlayerOffered, dialog::ColorOf(offering));
    Write(toPlayerGetOffered, addressee.GetName());
    dialog::Tint(toPlayerGetOffered, dialog::ColorOf(addressee));
    Show(offerNoLongerValid, false);
    Show(centerImageBoard, false);
}

void TradePopUp::AnswerButtons() {
    WriteKey(offerText, "Accept_M");
    WriteKey(cancelText, "Refuse_M");
    BindOnce(offerButton, [this] { Accept(); });
    Bind(cancelButton, [this] { AskCounterOffer(); });
    BindOnce(crossButton, [this] { RefuseAndClose(); });
    BindOnce(acceptCounteroffer, [this] {
        Show(counterofferPopup, false);
        MakeCounterOffer();
    });
    BindOnce(rejectCounteroffer, [this] { RefuseAndClose(); });
    // A computer addressee answers by itself.
    const bool person = !trade->GetToPlayerOffer().GetPlayer().IsIA();
    for (const engine::Ref<engine::Button>* button : {&offerButton, &cancelButton, &crossButton})
        SetInteractable(*button, false);
    // A hand-over still pending from an earlier offer would otherwise enable the buttons too soon,
    // or for a computer addressee.
    CancelInvoke("HandOver");
    if (!person) return;
    Invoke("HandOver", kHandOver, [this] {
        for (const engine::Ref<engine::Button>* button : {&offerButton, &cancelButton, &crossButton})
            SetInteractable(*button, true);
    });
}

void TradePopUp::Accept() {
    dialog::Play("FbGood2");
    // Held locally so the trade outlives the call whatever happens to the member.
    const std::shared_ptr<Trade> answered = trade;
    if (!answered->AcceptOffer()) {
        // A side no longer holds what it offers: only refusing is left.
        SetInteractable(offerButton, false);
        // The notice lies inside the message panel, so the panel must be open for it to be seen.
        Show(offerNoLongerValid, true);
        OpenMessagePopUp();
        return;
    }
    Close();
}

// Nothing is refused yet: yes leads to MakeCounterOffer, no to RefuseAndClose.
void TradePopUp::AskCounterOffer() {
    dialog::Play("FbAlert");
    Show(counterofferPopup, true);
}

void TradePopUp::RefuseAndClose() {
    dialog::Play("FbAlert");
    Show(counterofferPopup, false);
    const std::shared_ptr<Trade> refused = trade;
    refused->RefuseOffer();
    Close();
}

// The sides and chips are not reset, so the counter-offer starts from the offer just received.
void TradePopUp::MakeCounterOffer() {
    SetChipsInteractable(true);
    BindCashButtons();
    BindTilesOfBothSides();
    WriteKey(offerText, "Offer");
    Bind(offerButton, [this] {
        dialog::Play("FbGood2");
        MakeOffer();
    });
    // The received trade is still the current one while composing, so cancelling refuses it rather
    // than just closing. The cross keeps the same action from AnswerButtons.
    Bind(cancelButton, [this] { RefuseAndClose(); });
    SetInteractable(cancelButton, true);
    SetInteractable(crossButton, true);
    CloseMessagePopUp();
    CheckForCanOffer();
}

// ---- The message panel and closing

void TradePopUp::OpenMessagePopUp() { Show(messagePopUp, true); }

void TradePopUp::CloseMessagePopUp() { Show(messagePopUp, false); }

bool TradePopUp::Close() {
    // A repeated call stops here, before it touches chips or bindings.
    if (!GetObject().IsActiveSelf()) return false;
    // A pending hand-over would otherwise enable the buttons later, perhaps in the next showing.
    CancelInvoke("HandOver");
    for (const engine::Ref<OfferElement>& chip : offerElements)
        if (chip) chip->Close();
    offerElements.clear();
    for (const auto* buttons : {&ownedTokens, &btn_tileCheckBox})
        for (const engine::Ref<engine::Button>& button : *buttons) Bind(button, {});
    fromSide.cash = toSide.cash = 0;
    fromSide.cashOfferElement = toSide.cashOfferElement = {};
    Show(counterofferPopup, false);
    // The base closes one open nested panel per call, so it is repeated until it reports false.
    while (PopUp::Close()) {
    }
    return false;
}

} // namespace popups
