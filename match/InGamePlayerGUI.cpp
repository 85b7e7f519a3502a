/*
 * Keeps the player panel in step with the match. UpdateData assigns the seats to slots, starting
 * with the player on turn, and records the assignment in indexDictionary; the money methods use
 * that map to find the right cash text. The turn methods set the buttons for a phase and then lock
 * them again if a computer is playing. Texts and banners are rewritten by a routine that waits for
 * running counts, so UpdateData has to be called again after each change of turn for slots and
 * listeners to be right.
 */
#include "match/InGamePlayerGUI.h"

#include <algorithm>

#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "match/CoinsAnimation.h"
#include "match/GUIPlayer.h"
#include "match/NumberAnimator.h"

namespace match {

namespace {

engine::Color ColorOf(const Player& player) {
    RgbaColor color = player.GetPlayerColor();
    return {color.r, color.g, color.b, color.a};
}

} // namespace

// ---- Slots

void InGamePlayerGUI::UpdateData(const Game::Players& matchPlayers) {
    const int count = static_cast<int>(matchPlayers.size());
    const int slots = std::min(count, static_cast<int>(playersCash.size()));
    // The game is reached through the first player, since only the list is passed in. An empty
    // list gives zero slots, and the division by count below is then not reached.
    const Game* game = count > 0 ? matchPlayers.front()->GetGame() : nullptr;
    const int actual = game ? game->GetActualPlayerIndex() : 0;

    // Starting from an empty map makes SlotOf answer -1 for a player who no longer has a slot.
    indexDictionary = {};
    std::vector<const Player*> slotPlayers;
    for (int slot = 0; slot < slots; ++slot) {
        // Slots follow the order of play and wrap around: with four players and index 2 on turn,
        // slots 0 to 3 show players 2, 3, 0 and 1. The wrap uses the full player count even when
        // there are fewer slots.
        int gameIndex = (actual + slot) % count;
        indexDictionary[gameIndex] = slot;
        slotPlayers.push_back(matchPlayers[static_cast<std::size_t>(gameIndex)].get());
    }
    AblePlayersDataButtons();
    if (slots > 0) playerName->SetText(slotPlayers.front()->GetName());

    const bool computerOnTurn = slots > 0 && slotPlayers.front()->IsIA();
    for (int slot = 0; slot < slots; ++slot) {
        engine::Button& button = *playersDataButtons[static_cast<std::size_t>(slot)];
        // Each update adds a new listener, so the old one has to go or a press would open several
        // sheets. On a computer's turn none is added, and the banners do nothing although they are
        // interactable.
        button.onClick.RemoveAllListeners();
        if (computerOnTurn) continue;
        int gameIndex = (actual + slot) % count;
        engine::Color color = ColorOf(*slotPlayers[static_cast<std::size_t>(slot)]);
        button.onClick.AddListener([this, gameIndex, color] { OpenSheetFromSlot(gameIndex, color); });
    }
    StartRoutine(RefreshWhenCountsEnd(std::move(slotPlayers)));
}

// Takes the list by value because the routine goes on after UpdateData has returned. The players
// themselves are not owned here and have to live until the counts end.
engine::Routine InGamePlayerGUI::RefreshWhenCountsEnd(std::vector<const Player*> slotPlayers) {
    // A running count writes to the same cash texts, so setting them now would clash with it.
    // Without an animator there is nothing to wait for.
    co_await engine::WaitUntil([] {
        NumberAnimator* counts = NumberAnimator::Get();
        return !counts || counts->IsIdle();
    });
    for (std::size_t slot = 0; slot < slotPlayers.size(); ++slot) {
        const Player& player = *slotPlayers[slot];
        playersCash[slot]->GetObject().SetActive(true);
        // A player who has lost loses the coloured banner, while the cash text stays active.
        playerBanners[slot]->GetObject().SetActive(!player.HasLost());
        playerBanners[slot]->color = ColorOf(player);
        playersCash[slot]->SetText(PersistenceHelper::ToMoneyFormat(player.GetCash()));
        playersJailIcon[slot]->GetObject().SetActive(player.IsJailed());
    }
}

void InGamePlayerGUI::OpenSheetFromSlot(int gameIndex, engine::Color color) {
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->PlaySfx("PlayerList");
    playerDataMaskOpen->color = color;
    engine::OpenCloseAnimation& wipe = *mask;
    wipe.GetObject().SetActive(true);
    // Puts the wipe back to closed, so that it opens from the start even if the last one was cut
    // short.
    wipe.SetOpen(false);
    wipe.PlayOpen();
    // The sheet opens after the wipe's full duration, hidden behind it, and the closing wipe then
    // uncovers it.
    Invoke("PressPlayerBanner", wipe.GetDuration(), [this, gameIndex] {
        if (gameViewController) gameViewController->OpenPlayersDataPopUp(gameIndex);
        mask->PlayClose();
    });
    if (gameViewController) gameViewController->CloseAdminPopUpWithoutSaving();
}

// Players are compared by address, so a copy of a player finds no token. Null entries in the list
// are skipped.
GUIPlayer* InGamePlayerGUI::GetGuiPlayer(const Player& player) const {
    auto found = std::find_if(players.begin(), players.end(),
                              [&](const GUIPlayer* token) { return token && token->player == &player; });
    return found == players.end() ? nullptr : *found;
}

void InGamePlayerGUI::SimulatePlayerDataButton() {
    if (!playersDataButtons.empty()) playersDataButtons.front()->Click();
}

// ---- Turn buttons

void InGamePlayerGUI::OnStartTurnBeforeMove() {
    ApplyStates({.passShown = false, .passOn = false, .rollShown = true, .jailShown = false});
    const Player* onTurn = PlayerOnTurn();
    // This is the only turn state that touches the bars; they stay as they are until the next turn
    // starts.
    if (jailBars) jailBars->SetActive(onTurn && onTurn->IsJailed());
    // Has to come last here and in the other turn states, because ApplyStates makes buttons
    // interactable that a computer's turn must lock.
    CheckIfIsIaPlayer();
}

void InGamePlayerGUI::OnStartTurnAfterMove() {
    ApplyStates({.passShown = true, .passOn = true, .rollShown = false, .jailShown = false});
    CheckIfIsIaPlayer();
}

void InGamePlayerGUI::AbleButtonsAndJail() {
    ApplyStates({.passShown = false, .passOn = false, .rollShown = true, .jailShown = true});
    CheckIfIsIaPlayer();
}

// With the roll button hidden, a jailed player can no longer try the dice, but the button that
// pays the way out remains.
void InGamePlayerGUI::AbleButtonsAndJailWithoutDices() {
    ApplyStates({.passShown = false, .passOn = false, .rollShown = false, .jailShown = true});
    CheckIfIsIaPlayer();
}

// The left, centre and right buttons are made interactable in every state, which undoes an earlier
// UnableButtons. Only the pass button has a flag of its own for that.
void InGamePlayerGUI::ApplyStates(const ButtonStates& states) {
    passButton->GetObject().SetActive(states.passShown);
    passButton->SetInteractable(states.passOn);
    rightButton->GetObject().SetActive(states.rollShown);
    jailButton->SetActive(states.jailShown);
    if (states.jailShown) jailButton->GetComponent<engine::Button>()->SetInteractable(true);
    for (const engine::Ref<engine::Button>& button : {leftButton, centerButton, rightButton})
        button->SetInteractable(true);
}

void InGamePlayerGUI::AbleAllButtons() { SetAllInteractable(true); }

void InGamePlayerGUI::UnableButtons() { SetAllInteractable(false); }

void InGamePlayerGUI::AblePlayersDataButtons() {
    for (const engine::Ref<engine::Button>& button : playersDataButtons) button->SetInteractable(true);
}

// Changes whether buttons react, not whether they show. It also overrides the pass button's state
// from ApplyStates, so a phase that had it off needs its turn method called again.
void InGamePlayerGUI::SetAllInteractable(bool interactable) {
    for (const engine::Ref<engine::Button>& button : {passButton, leftButton, centerButton, rightButton})
        button->SetInteractable(interactable);
    jailButton->GetComponent<engine::Button>()->SetInteractable(interactable);
    for (const engine::Ref<engine::Button>& button : playersDataButtons) button->SetInteractable(interactable);
}

void InGamePlayerGUI::CheckIfIsIaPlayer() {
    if (gameViewController && gameViewController->ActualPlayerIsIA()) UnableButtons();
}

const Player* InGamePlayerGUI::PlayerOnTurn() const {
    GameManager* manager = GameManager::instance();
    const Game* game = manager ? manager->game.get() : nullptr;
    return game && !game->GetPlayers().empty() ? &game->GetActualPlayer() : nullptr;
}

// ---- Money

int InGamePlayerGUI::SlotOf(int playerIndex) const {
    auto found = indexDictionary.find(playerIndex);
    return found == indexDictionary.end() ? -1 : found->second;
}

void InGamePlayerGUI::Count(int playerIndex, float from, float to) {
    int slot = SlotOf(playerIndex);
    NumberAnimator* counts = NumberAnimator::Get();
    // A player without a slot has no text to count on, and the final amount appears with the next
    // UpdateData.
    if (slot < 0 || !counts) return;
    counts->Animate(*playersCash[static_cast<std::size_t>(slot)], from, to, kCountSeconds, true, 1);
}

// Expects the cash to be changed already and works back to the old amount. With 1500 now, an
// amount of 200 counts from 1300 up, and an amount of -50 counts from 1550 down.
void InGamePlayerGUI::AnimateMoney(const Player& player, int playerIndex, std::int32_t amount) {
    float cash = static_cast<float>(player.GetCash());
    Count(playerIndex, cash - static_cast<float>(amount), cash);
}

// Both balances must already include the rent. For a rent of 60, an occupier now at 940 counts
// from 1000 down to 940, and an owner now at 1060 counts from 1000 up.
void InGamePlayerGUI::AnimateMoneyPayRent(const Player& occupier, const Player& owner, int playerIndexOccupier,
                                          int playerIndexOwner, std::int32_t amount) {
    float paid = static_cast<float>(amount);
    float occupierCash = static_cast<float>(occupier.GetCash()), ownerCash = static_cast<float>(owner.GetCash());
    Count(playerIndexOccupier, occupierCash + paid, occupierCash);
    Count(playerIndexOwner, ownerCash - paid, ownerCash);
}

engine::Vector2 InGamePlayerGUI::CashPoint(int slot) const {
    CoinsAnimation* coins = CoinsAnimation::instance();
    const engine::Text& cash = *playersCash[static_cast<std::size_t>(slot)];
    if (!coins) return kDefaultCoinStart;
    const engine::RectTransform* layer = coins->GetObject().GetComponent<engine::RectTransform>();
    engine::Vector3 local =
        coins->GetObject().GetTransform().InverseTransformPoint(cash.GetObject().GetTransform().GetPosition());
    // From the layer's centre to its top-left corner.
    engine::Vector2 size = layer ? layer->GetSize() : engine::Vector2{};
    // In a layer of 1920 by 1080, a text at (-300, 400) from the centre becomes (660, -140) from
    // the top-left corner; y is negative below the top edge.
    return {local.x + size.x / 2, local.y - size.y / 2};
}

void InGamePlayerGUI::FlyCoins(bool good, engine::Vector2 start, engine::Vector2 end) {
    if (CoinsAnimation* coins = CoinsAnimation::instance()) coins->Launch(kCoinsPerFlight, good, start, end);
}

void InGamePlayerGUI::TransferMoneyWhenBuy(int fromPlayerIndex, engine::Vector2 endPos) {
    if (gameViewController && gameViewController->ActualPlayerIsIA()) return;
    int slot = SlotOf(fromPlayerIndex);
    engine::Vector2 start = slot >= 0 ? CashPoint(slot) : kDefaultCoinStart;
    if (!CoinsAnimation::instance()) {
        engine::Log::Info("No coin animation in the scene: the purchase flies no coins");
        return;
    }
    FlyCoins(true, start, endPos);
}

// The same two points are passed for payments and gains; the sign of the amount only decides the
// flag, and zero counts as a payment. The player index is not used, as the card always concerns
// the first slot.
void InGamePlayerGUI::TransferMoneyCard(int /*fromPlayerIndex*/, engine::Vector2 endPos, std::int32_t amount) {
    if (!CoinsAnimation::instance() || playersCash.empty()) return;
    // A payment leaves the panel; a gain comes in.
    FlyCoins(amount <= 0, CashPoint(0), endPos);
}

// Testing for more than 0 leaves out both the first slot and the -1 of a player without one. When
// neither side is in the first slot, two flights start: from the payer to the first slot, and from
// there to the receiver.
void InGamePlayerGUI::TransferMoneyFromplayers(int fromPlayerIndex, int toPlayerIndex, std::int32_t /*amount*/) {
    if (int payer = SlotOf(fromPlayerIndex); payer > 0) FlyCoins(true, CashPoint(payer), CashPoint(0));
    if (int receiver = SlotOf(toPlayerIndex); receiver > 0) FlyCoins(true, CashPoint(0), CashPoint(receiver));
}

} // namespace match
