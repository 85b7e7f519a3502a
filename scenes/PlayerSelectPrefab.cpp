/*
 * Switches a seat between human, computer and empty. Each change goes through SetState, which
 * stores the state and then redraws the seat to match; the SetTo methods are entries for a fixed
 * state. Awake must run before the colour is read, since it derives it from the index.
 */
#include "scenes/PlayerSelectPrefab.h"

#include "scenes/Sound.h"
#include "app/Palette.h"
#include "scenes/Localized.h"

namespace scenes {
namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

} // namespace

void PlayerSelectPrefab::Awake() {
    if (playerIndex >= 0 && playerIndex < static_cast<int>(app::palette::kSeats.size())) {
        // One index picks both values, so ColorType and kSeats must keep the same order. An index
        // outside the palette leaves both as they were.
        colorType = static_cast<ColorType>(playerIndex);
        color = app::palette::kSeats[static_cast<std::size_t>(playerIndex)];
    }
    if (playerName) {
        playerName->SetCharacterLimit(kNameLimit);
        playerName->SetText(Localized("Player"));
    }
}

void PlayerSelectPrefab::SetState(PlayerSelectState newState) {
    // Stored before drawing, because the empty drawing raises an event whose listeners may read
    // the state.
    state = newState;
    switch (newState) {
    case PlayerSelectState::HUMAN_PLAYER:
        DrawPlayer(true);
        break;
    case PlayerSelectState::AI_PLAYER:
        DrawPlayer(false);
        break;
    case PlayerSelectState::NON_PLAYER:
        DrawNonPlayer();
        break;
    }
}

void PlayerSelectPrefab::SetToHumanPlayer() { SetState(PlayerSelectState::HUMAN_PLAYER); }

void PlayerSelectPrefab::SetToAiPlayer() { SetState(PlayerSelectState::AI_PLAYER); }

void PlayerSelectPrefab::SetToNonPlayer() {
    // Only this entry plays the sound; SetState with NON_PLAYER empties the seat silently.
    ForcePlaySfx("FbError2");
    SetState(PlayerSelectState::NON_PLAYER);
}

void PlayerSelectPrefab::ChangePlayerName() {
    if (playerName) playerName->ActivateInputField();
}

void PlayerSelectPrefab::DrawPlayer(bool human) {
    if (nonPlayerButton) nonPlayerButton->GetObject().SetActive(false);
    Show(humanPlayerImage, human);
    Show(aiPlayerImage, !human);
    if (nameHolder) nameHolder->SetActive(true);
    if (playerName) playerName->SetText(Localized(human ? "Player" : "IA"));
}

void PlayerSelectPrefab::DrawNonPlayer() {
    if (nonPlayerButton) nonPlayerButton->GetObject().SetActive(true);
    Show(humanPlayerImage, false);
    Show(aiPlayerImage, false);
    if (nameHolder) nameHolder->SetActive(false);
    OnNonPlayerSelect.Raise(*this);
}

} // namespace scenes
