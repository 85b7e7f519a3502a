// The board, camera and player panel services the dialogs use (MatchScreen),
// and the panel's counts and coins by player.
#include <algorithm>

#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"
#include "engine/runtime/SceneObject.h"
#include "match/CameraController.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/GUITile.h"
#include "match/GameViewController.h"
#include "match/InGamePlayerGUI.h"

namespace match {

// ---- The match and its seats

Game& GameViewController::GetGame() const { return *GameManager::instance()->game; }

// Checks the manager and the match, which GetGame does not, so it can be asked while no match
// exists; the answer is then false.
bool GameViewController::ActualPlayerIsIA() const {
    const GameManager* manager = GameManager::instance();
    return manager != nullptr && manager->game != nullptr && manager->game->GetActualPlayer().IsIA();
}

int GameViewController::GetActualPlayerIndex() const { return GetGame().GetActualPlayerIndex(); }

// Compares addresses, not names or values, so the player must be the very object the game holds.
// The seat's index is what the panel's coin and money animations are given; -1 means he has no
// seat in this match.
int GameViewController::GetPlayerIndex(const Player& player) const {
    const auto& seats = GetGame().GetPlayers();
    const auto found =
        std::find_if(seats.begin(), seats.end(), [&](const auto& seat) { return seat.get() == &player; });
    return found == seats.end() ? -1 : static_cast<int>(found - seats.begin());
}

// ---- The board's tiles

GUITile& GameViewController::TileViewOf(const Tile& tile) const { return guiBoard->GetGuiTile(tile); }

int GameViewController::GetTilePosition(const Tile& tile) const { return GUIBoard::GetTilePosition(tile); }

// Company tiles share one grey, whatever their id; other tiles take the colour that belongs to
// their id.
engine::Color GameViewController::BandColorOf(const Tile& tile) const {
    return tile.GetTileType() == TileType::Company ? GUITile::greyCompanyColor : GUITile::BandColorOf(tile.GetId());
}

engine::Transform& GameViewController::GetTileTransform(const Tile& tile) const {
    return guiBoard->GetTileTransformPosition(tile);
}

void GameViewController::DrawBuildings(const Tile& tile) { TileViewOf(tile).DrawBuildings(); }

void GameViewController::DrawTempBuildings(const Tile& tile, std::int32_t amount, const Player& player) {
    TileViewOf(tile).DrawTempBuildings(amount, player);
}

void GameViewController::ShowTileIndicator(const Tile& tile, bool shown) {
    // A tile may have no indicator, in which case the call changes nothing.
    if (GUITile& view = TileViewOf(tile); view.img_tileIndicator) view.img_tileIndicator->GetObject().SetActive(shown);
}

void GameViewController::HideAllTileIndicators() {
    // Empty entries in the list and tiles without an indicator are both passed over.
    for (const engine::Ref<GUITile>& view : guiBoard->guiTiles)
        if (view && view->img_tileIndicator) view->img_tileIndicator->GetObject().SetActive(false);
}

void GameViewController::ShowBuildButtons(const Tile& tile, std::function<void()> plus, std::function<void()> minus) {
    // The layout is used unchecked here and in HideBuildButtons, so both may be called only for a
    // tile that has one.
    GUITileBuildLayout& layout = *TileViewOf(tile).buildLayout;
    layout.Show(true);
    // The old listeners go first because AddListener adds to them: after a second showing, one
    // press would otherwise also run the actions of the first.
    layout.plusButton->onClick.RemoveAllListeners();
    layout.plusButton->onClick.AddListener(std::move(plus));
    layout.minusButton->onClick.RemoveAllListeners();
    layout.minusButton->onClick.AddListener(std::move(minus));
}

// Only hides the layout; the listeners stay attached until ShowBuildButtons replaces them.
void GameViewController::HideBuildButtons(const Tile& tile) { TileViewOf(tile).buildLayout->Show(false); }

void GameViewController::ShowJailBars(bool shown) {
    // Scenes without a jail object are tolerated, and WaitForAnimation allows for the same case.
    if (jailObj) jailObj->GetObject().SetActive(shown);
}

// ---- The camera

void GameViewController::MoveCameraTo(const engine::Transform& target, float seconds) {
    cameraController->MoveToPosition(target, seconds);
}

void GameViewController::FocusCameraOnPlayer(const Player& player) {
    // The camera stays where it is when the player has no token.
    if (GUIPlayer* token = TokenOf(player)) cameraController->FocusOnPlayer(*token);
}

void GameViewController::MoveCameraToNextTile() { cameraController->MoveNextInBoard(); }

void GameViewController::MoveCameraToPreviousTile() { cameraController->MovePrevInBoard(); }

void GameViewController::ResetCamera(float seconds) { cameraController->ResetPosition(seconds); }

// ---- The player panel

void GameViewController::RefreshPlayerPanel() { playerGUI->UpdateData(GetGame().GetPlayers()); }

// The sign of the amount is passed on as given, so a loss has to come in negative, as PayJail does
// with the bail.
void GameViewController::AnimateMoney(const Player& player, std::int32_t amount) {
    playerGUI->AnimateMoney(player, GetPlayerIndex(player), amount);
}

void GameViewController::AnimateMoneyPayRent(const Player& occupier, const Player& owner, std::int32_t amount) {
    playerGUI->AnimateMoneyPayRent(occupier, owner, GetPlayerIndex(occupier), GetPlayerIndex(owner), amount);
}

void GameViewController::TransferMoneyWhenBuy(const Player& player, engine::Vector2 endPoint) {
    playerGUI->TransferMoneyWhenBuy(GetPlayerIndex(player), endPoint);
}

void GameViewController::TransferMoneyCard(engine::Vector2 endPoint, std::int32_t amount) {
    // Takes the seat of the player on turn, unlike its neighbours, which are told the player. It
    // must therefore run before the turn passes on.
    playerGUI->TransferMoneyCard(GetActualPlayerIndex(), endPoint, amount);
}

void GameViewController::TransferMoneyFromPlayers(const Player& payer, const Player& receiver) {
    playerGUI->TransferMoneyFromplayers(GetPlayerIndex(payer), GetPlayerIndex(receiver), 0);
}

// Rebuilds the buttons from the game's state alone, so it can be called at any point of the turn,
// such as after a refused throw or a settled debt.
void GameViewController::RefreshTurnButtons() {
    const Game& game = GetGame();
    const Player& player = game.GetActualPlayer();
    // Having moved is tested first and outranks jail: a player jailed by his own move gets the
    // buttons for after the move, not those for leaving jail.
    if (game.ActualPlayerHasMoved())
        playerGUI->OnStartTurnAfterMove();
    else if (player.IsJailed() && player.GetJailedTurns() == 1)
        playerGUI->AbleButtonsAndJailWithoutDices();
    else if (player.IsJailed())
        playerGUI->AbleButtonsAndJail();
    else
        playerGUI->OnStartTurnBeforeMove();
}

void GameViewController::AbleAllButtons() { playerGUI->AbleAllButtons(); }

void GameViewController::AblePlayersDataButtons() { playerGUI->AblePlayersDataButtons(); }

// ThrowDices and the magic dice lock the panel with this; RefreshTurnButtons brings back the set
// that fits the state.
void GameViewController::UnableButtons() { playerGUI->UnableButtons(); }

void GameViewController::HidePassButton() {
    // The button's whole object is hidden, not merely disabled, and a panel without one is left
    // alone.
    if (playerGUI->passButton) playerGUI->passButton->GetObject().SetActive(false);
}

} // namespace match
