// The roll, pass and bail buttons, the magic dice, the move speed and the
// debt flow.
#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/CardActions/JailCardAction.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"
#include "match/CameraController.h"
#include "match/Dices.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/GUITile.h"
#include "match/GameViewController.h"
#include "popups/OptionsPopUp.h"
#include "popups/AdminPopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PopUpManager.h"

namespace match {
namespace {

// Both ends are inclusive in HighlightBoardToMove's loop, so nine tiles become targets, 3 to 11
// steps ahead of the token.
constexpr int kFewestMagicTiles = 3;
constexpr int kMostMagicTiles = 11;

void Play(std::string_view sound) {
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->PlaySfx(sound);
}

// The first jail-card action of the player's first kept jail card, if he holds one.
std::function<void()> JailCardUse(Game& game, Player& player) {
    // Only the first jail card counts: once it is found the search ends, even if its actions later
    // hold no JailCardAction, in which case the callback does nothing.
    for (ObtainableCard* card : player.GetCards()) {
        if (card->GetCardType() != CardType::Jail) continue;
        // The card's actions are fetched when the callback runs, not here. Game and player are
        // held by reference and the card by pointer, so all three must outlive the dialog that
        // keeps the callback.
        return [&game, &player, card] {
            for (const auto& action : card->GetActions(game))
                if (dynamic_cast<JailCardAction*>(action.get()) != nullptr) {
                    action->DoAction(game, player);
                    return;
                }
        };
    }
    // An empty function, rather than one that does nothing, is how the caller can tell that no
    // jail card is held.
    return {};
}

} // namespace

// ---- Turn buttons

void GameViewController::ThrowDices() {
    // A throw is refused while the player owes money; a cash of exactly 0 still passes.
    Player& player = GetGame().GetActualPlayer();
    if (player.GetCash() < 0) {
        OnPlayerHasNegativeCash(player);
        return;
    }
    Play("PlayerList");
    DeActivateMoveLayOuts();
    guiBoard->BlockBoard(true);
    UnableButtons();
    ShowJailBars(player.IsJailed());
    // Counted up for as long as the dice roll, which keeps AtRest false and so holds back the
    // steps that wait for rest. The callback must count it down again, or those steps would never
    // run.
    ++timedShows;
    dices->ThrowDices([this](std::vector<int> faces, bool isDouble) {
        --timedShows;
        MovePlayer(std::move(faces), isDouble);
    });
}

void GameViewController::NextPlayer() {
    Game& game = GetGame();
    if (game.GetActualPlayer().GetCash() < 0) {
        OnPlayerHasNegativeCash(game.GetActualPlayer());
        return;
    }
    Play("PlayerList");
    game.EndTurn();
}

void GameViewController::PayJail() {
    Play("PlayerList");
    Game& game = GetGame();
    Player& player = game.GetActualPlayer();
    notificationsPopUp->ShowPayBailInfo(
        player, JailCardUse(game, player),
        [this, &game, &player] {
            // The game takes the bail first, so that RefreshPlayerPanel reads the cash already
            // reduced. The amount is negated because the player loses it.
            game.PayToExitJail(player);
            AnimateMoney(player, -game.GetGameConfig().GetJailBail());
            TransferMoneyWhenBuy(player, kBailPoint);
            RefreshPlayerPanel();
        },
        false);
}

// ---- Dialogs' operations

void GameViewController::HighlightBoardToMove() {
    Play("Magic2");
    if (adminPopUp) adminPopUp->Close(nullptr);
    cameraController->ResetPosition();
    // A tap on any lit tile but a target only clears the targets.
    for (const engine::Ref<GUITile>& view : guiBoard->guiTiles) {
        view->ActivateMoveLayOut();
        view->SetMoveBehaviour([this] { DeActivateMoveLayOuts(); });
    }
    Game& game = GetGame();
    const int tiles = guiBoard->GetTileCount();
    const int start = GUIBoard::GetTilePosition(*game.GetActualPlayer().GetPosition());
    // Runs after the loop above, because it replaces the clearing behaviour that loop gave these
    // tiles. The remainder wraps past the last tile: with 40 tiles and a start of 35, the targets
    // are 38, 39 and 0 to 6.
    for (int c = kFewestMagicTiles; c <= kMostMagicTiles; ++c) {
        GUITile& target = guiBoard->GetGuiTile((start + c) % tiles);
        target.moveHighlightImage->color = GUITile::buttonActivatedColor;
        // The nearest target waits one highlight step and the farthest nine, so they light up in
        // order along the board.
        ActivateHightlightAnimInTime(target, static_cast<float>(c - 2) * kMagicDiceHighlightStep);
        // The count is captured by value, so each target keeps its own. The flag must be set
        // before MovePlayer, which consumes it to choose ThrowTrickDice. The second face is 0 so
        // that the sum is exactly the chosen count.
        target.SetMoveBehaviour([this, c] {
            DeActivateMoveLayOuts();
            trickThrow = true;
            UnableButtons();
            MovePlayer({c, 0}, false);
        });
    }
}

void GameViewController::SetMovingSpeed() {
    GameManager* manager = GameManager::instance();
    // Works as a toggle: the default speed turns fast, and whatever else is set turns back to the
    // default.
    const float speed = manager->GetPlayersTranslateSpeed() == GameManager::PLAYER_TRANSLATE_DEFAULT_SPEED
                            ? GameManager::PLAYER_TRANSLATE_FAST_SPEED
                            : GameManager::PLAYER_TRANSLATE_DEFAULT_SPEED;
    manager->SetPlayersTranslateSpeed(speed);
    // Each token keeps its own copy of the speed, so changing the manager's value alone would not
    // reach those already on the board.
    for (GUIPlayer* token : players) token->translateTime = speed;
    if (optionsPopUp) optionsPopUp->SetButtonsStates();
}

void GameViewController::PlayerGoBankrupt(Player& player) { GetGame().SetBankrupt(player); }

// ---- The debt flow

void GameViewController::OnPlayerHasNegativeCash(Player& player) {
    // A computer player sells by itself.
    if (player.IsIA()) return;
    // The debt is judged only after the walks end, and CheckDebt reads the cash again then, since
    // it may have changed during the wait.
    WaitForPlayersToMove([this, &player] { CheckDebt(player); }, true);
}

void GameViewController::CheckDebt(Player& player) {
    popups::PopUpManager* manager = popups::PopUpManager::instance();
    // A debt already settled by now needs no dialog, whether it is still queued or on show, so
    // both cases are undone. Zero counts as settled.
    if (player.GetCash() >= 0) {
        if (manager != nullptr) manager->RemoveIfExistPopUp(debtPopUp.Get());
        if (debtPopUp->GetObject().IsActiveSelf()) debtPopUp->Close();
        return;
    }
    debtPopUp->SetDebtPopUp(
        player, [this, &player] { OpenTradeFrom(*debtPopUp, player); },
        [this, &player] { AdminFrom(*debtPopUp, &player); },
        [this](Player& debtor) { PlayerGoBankrupt(debtor); });
}

void GameViewController::CheckPlayerMoneyForDebt(Player& player) {
    // While the cash is still negative the dialog stays and the turn buttons are left as they are.
    if (player.GetCash() < 0) return;
    // Closed only while shown: closing a hidden dialog would open the queue's head.
    if (debtPopUp->GetObject().IsActiveSelf()) debtPopUp->Close();
    if (popups::PopUpManager* manager = popups::PopUpManager::instance()) manager->RemoveIfExistPopUp(debtPopUp.Get());
    RefreshTurnButtons();
}

} // namespace match
