// The protocol's steps paced behind what is shown, the roll and the walks,
// and the jail sequence.
#include <algorithm>
#include <array>
#include <numeric>

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"
#include "engine/runtime/SceneObject.h"
#include "match/Dices.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/GUITile.h"
#include "engine/runtime/Runtime.h"
#include "match/GameViewController.h"
#include "match/TokenLayer.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PopUpManager.h"
#include "popups/SubPopUp.h"

namespace match {
namespace {

const char* NameOf(HostFrontEnd::Pace pace) {
    switch (pace) {
    case HostFrontEnd::Pace::Shown:
        return "shown";
    case HostFrontEnd::Pace::NoAuction:
        return "no auction";
    case HostFrontEnd::Pace::AuctionBoard:
        return "auction board";
    case HostFrontEnd::Pace::JailSequence:
        return "jail sequence";
    case HostFrontEnd::Pace::ComputerThrow:
        return "computer throw";
    case HostFrontEnd::Pace::ComputerEndTurn:
        return "computer end of turn";
    }
    return "?";
}

// Without a manager no dialog counts as open, so AtRest is not held back by it.
bool AnyManagedPopUpOpen() {
    const popups::PopUpManager* manager = popups::PopUpManager::instance();
    return manager != nullptr && manager->IsAnyPopUpOpen();
}

} // namespace

// ---- The protocol's steps

void GameViewController::Schedule(Pace pace, HostStep step) {
    // Only the computer's end of turn gets a later ready time; the other paces store the present
    // moment, which MayRun does not look at. Nothing runs here: even a step that is due waits for
    // RunSteps.
    const double now = GetRuntime().GetTime().GetTime();
    steps.push_back({pace, std::move(step), pace == Pace::ComputerEndTurn ? now + kComputerEndTurnDelay : now});
}

bool GameViewController::AnyTokenMoving() const {
    return std::any_of(players.begin(), players.end(), [](const GUIPlayer* token) { return token->moving; });
}

// True once no token walks, no reaction waits for a walk, no jail sequence runs and no timed show
// is under way. An open dialog also blocks, except while the roulette awaits its spin: that dialog
// stays open, and steps must be able to run behind it.
bool GameViewController::AtRest() const {
    return !AnyTokenMoving() && reactionsWaiting == 0 && !jailSequenceRunning && timedShows == 0 &&
           (!AnyManagedPopUpOpen() || rouletteAwaitsSpin);
}

// Most paces ask for AtRest, but two do not. NoAuction ignores dialogs, the jail sequence and
// timed shows. AuctionBoard looks only at the board's flag and at the time since it opened, so an
// open dialog does not hold it back.
bool GameViewController::MayRun(const WaitingStep& waiting) const {
    const double now = GetRuntime().GetTime().GetTime();
    switch (waiting.pace) {
    case Pace::NoAuction:
        return !AnyTokenMoving() && reactionsWaiting == 0 && GetGame().GetActualAuction() == nullptr;
    case Pace::AuctionBoard:
        return auctionBoardOpen && now >= auctionBoardOpenedAt + kAuctionStartDelay;
    case Pace::ComputerThrow:
        return AtRest();
    case Pace::ComputerEndTurn:
        return now >= waiting.readyAt && AtRest();
    case Pace::Shown:
    case Pace::JailSequence:
        return AtRest();
    }
    return false;
}

// Makes one pass over the waiting steps, running those that may run and keeping the rest in order.
// A blocked step does not stop later ones, so a step of another pace can overtake it.
void GameViewController::RunSteps() {
    if (steps.empty() || !protocol.Attached()) return;
    // The list is moved out because a running step may call Schedule, which appends to the member;
    // appending to the vector being walked could invalidate the loop.
    std::vector<WaitingStep> waiting = std::move(steps);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    steps.clear();
    std::vector<WaitingStep> kept;
    for (WaitingStep& next : waiting) {
        // An expired step is dropped: neither run nor kept.
        if (next.step.Expired()) continue;
        // A computer player rolls only once the dice notices of its last throw are gone.
        if (next.pace == Pace::ComputerThrow) CloseShowingDiceNotices();
        // Checked just before each step rather than once for the pass, so that whatever an earlier
        // step started, such as a walk or a dialog, holds back the following ones.
        if (MayRun(next))
            next.step();
        else
            kept.push_back(std::move(next));
    }
    // Steps scheduled meanwhile wait behind those still waiting.
    std::move(steps.begin(), steps.end(), std::back_inserter(kept));
    // With A and B waiting, if A is blocked and B runs and schedules C, the list becomes A, C. C
    // is first looked at in the next pass.
    steps = std::move(kept);
}

// RunSteps calls this on every pass while a computer's throw waits, so the flag makes sure the
// closing is asked for once per showing. It is reset only when both notices are found closed.
void GameViewController::CloseShowingDiceNotices() {
    const bool showing = notificationsPopUp->Panel(popups::NoticePanel::Doubles).IsOpen() ||
                         notificationsPopUp->Panel(popups::NoticePanel::Dice).IsOpen();
    if (!showing) {
        diceNoticesClosing = false;
        return;
    }
    if (diceNoticesClosing) return;
    diceNoticesClosing = true;
    // The continuation is empty, as nothing has to follow; the waiting throw is tried again by
    // RunSteps.
    notificationsPopUp->CloseDicesNotifications({});
}

// Lists in plain text everything that may be holding the match back: the same conditions AtRest
// tests, plus the waiting steps, the queued dialogs and any fault. A step marked as due passes
// MayRun at this moment.
std::vector<std::string> GameViewController::Describe() const {
    std::vector<std::string> lines;
    for (const WaitingStep& waiting : steps)
        lines.push_back(std::string("a step paced by ") + NameOf(waiting.pace) + (MayRun(waiting) ? " (due)" : ""));
    for (const GUIPlayer* token : players)
        if (token->moving) lines.push_back("the token of " + token->playerName + " walking");
    if (reactionsWaiting > 0) lines.push_back(std::to_string(reactionsWaiting) + " reactions waiting for the walk");
    if (jailSequenceRunning) lines.push_back("the jail sequence");
    if (timedShows > 0) lines.push_back("a throw or the roulette under way");
    if (const popups::PopUpManager* manager = popups::PopUpManager::instance())
        for (const engine::Ref<popups::PopUp>& popUp : manager->popUps)
            if (popUp && popUp->IsActiveAndEnabled()) lines.push_back("the dialog " + popUp->GetObject().GetName());
    if (const popups::PopUpManager* manager = popups::PopUpManager::instance())
        for (const engine::Ref<popups::PopUp>& queued : manager->GetQueue())
            if (queued) lines.push_back("the dialog " + queued->GetObject().GetName() + " queued");
    // The game is read only while the protocol is attached.
    if (protocol.Attached()) {
        const Game& game = GetGame();
        lines.push_back("the match: " + game.GetActualPlayer().GetName() + " on turn, phase " +
                        std::to_string(static_cast<int>(game.GetGameState())) +
                        (game.ActualPlayerHasMoved() ? ", moved" : ", not moved") +
                        (game.GetActualAuction() != nullptr ? ", an auction running" : ""));
    }
    if (!failure.empty()) lines.push_back("protocol fault: " + failure);
    return lines;
}

void GameViewController::ShowWhenFree(std::function<void()> show) { StartRoutine(ShowWhenFreeRoutine(std::move(show))); }

// The callback is taken by value so that the routine owns it across the wait; a reference would
// dangle once ShowWhenFree has returned.
engine::Routine GameViewController::ShowWhenFreeRoutine(std::function<void()> show) {
    // Free means that no dialog is open and none is queued, so this show does not cut in ahead of
    // waiting dialogs.
    co_await engine::WaitUntil([] {
        const popups::PopUpManager* manager = popups::PopUpManager::instance();
        return manager == nullptr || (!manager->IsAnyPopUpOpen() && !manager->IsAnyPopUpWaiting());
    });
    // Called without a check, so an empty function must not be passed.
    show();
}

void GameViewController::WaitForPlayersToMove(std::function<void()> action, bool waitForEndOfFrame) {
    // Counted before the routine starts, so AtRest is false from this call on and no step slips in
    // between.
    ++reactionsWaiting;
    StartRoutine(WaitForPlayersToMoveRoutine(std::move(action), waitForEndOfFrame));
}

engine::Routine GameViewController::WaitForPlayersToMoveRoutine(std::function<void()> action, bool waitForEndOfFrame) {
    // The first frame is always waited out, because the walk may not have begun yet: OnJailed can
    // be called from within the throw, and MovePlayer starts the token only after the throw
    // returns.
    co_await engine::WaitEndOfFrame();
    if (AnyTokenMoving()) co_await engine::WaitUntil([this] { return !AnyTokenMoving(); });
    if (waitForEndOfFrame) co_await engine::WaitEndOfFrame();
    // Counted down before the action, which then no longer counts itself as waiting. An action
    // that calls WaitForPlayersToMove again adds its own count.
    --reactionsWaiting;
    if (action) action();
}

// ---- The roll and the walks

void GameViewController::RollDice(Player&) { ThrowDices(); }

void GameViewController::MovePlayer(std::vector<int> faces, bool isDoble) {
    Game& game = GetGame();
    Player& player = game.GetActualPlayer();
    if (GUIPlayer* token = TokenOf(player)) token->ActivePlayersGlow(false, {});
    // Taken before the throw, which moves the player in the game; WalkToken later needs the tile
    // he left.
    const int start = GUIBoard::GetTilePosition(*player.GetPosition());
    const int sum = std::accumulate(faces.begin(), faces.end(), 0);
    if (isDoble)
        notificationsPopUp->ShowDobles(sum);
    else
        notificationsPopUp->ShowDices(sum);
    // A jailed player without a double stays where he is, so no path is lit for him.
    if (!player.IsJailed() || isDoble) {
        const RgbaColor color = player.GetPlayerColor();
        // The start tile is included: a sum of 5 from tile 38 of 40 lights 38, 39, 0, 1, 2 and 3.
        // Their animations start after one to six highlight steps, following the path.
        for (int k = 0; k <= sum; ++k) {
            GUITile& view = guiBoard->GetGuiTile((start + k) % guiBoard->GetTileCount());
            view.ActivateMoveLayOut();
            view.moveHighlightImage->color = engine::Color(color.r, color.g, color.b, color.a);
            ActivateHightlightAnimInTime(view, static_cast<float>(k + 1) * kPathHighlightStep);
        }
    }
    // The game itself is moved only once the dice notices have closed. The faces are moved into
    // the callback, so they must not be used in the outer function after this.
    notificationsPopUp->CloseDicesNotifications([this, faces = std::move(faces), start] {
        Game& match = GetGame();
        Player& mover = match.GetActualPlayer();
        dices->Hide();
        // Cleared first, so that finding it set after the throw means OnJailed was called during
        // it.
        jailedThisTurn = false;
        ++engineMoves;
        // The exchange reads and clears the magic dice flag in one go, so it serves a single
        // throw, even one that is refused.
        const bool accepted =
            std::exchange(trickThrow, false) ? protocol.ThrowTrickDice(mover, faces) : protocol.Throw(mover, faces);
        --engineMoves;
        if (!accepted) {
            // Nothing happened: the player may throw again.
            DeActivateMoveLayOuts();
            // Undoes the board block and the disabled buttons left by the throw.
            guiBoard->BlockBoard(false);
            RefreshTurnButtons();
            return;
        }
        // A player jailed by landing still walks to the tile he threw, and StepToJail carries him
        // on afterwards. One who stays in jail does not walk, nor does one jailed for doubles:
        // OnJailForDoubleDice moves that token and leaves jailedThisTurn unset.
        if (!mover.IsJailed() || jailedThisTurn)
            WalkToken(mover, start, std::accumulate(faces.begin(), faces.end(), 0));
        else
            DeActivateMoveLayOuts();
        ShowJailBars(match.GetActualPlayer().IsJailed());
        jailedThisTurn = false;
    });
}

// The game has already moved the player, so the token is first placed back on the tile he left and
// then walks the thrown amount. On arrival the lit path is cleared and the tokens' offsets are
// checked.
void GameViewController::WalkToken(Player& player, int startIndex, int amount) {
    GUIPlayer* token = TokenOf(player);
    if (token == nullptr) return;
    tokenLayer->PutBack(*token);
    token->SetPosition(guiBoard->GetGuiTile(startIndex).GetObject().GetTransform(), startIndex);
    token->MoveToPosition(*guiBoard, amount, startIndex, [this](int) {
        DeActivateMoveLayOuts();
        CheckOffsetPlayer();
    });
}

void GameViewController::ActivateHightlightAnimInTime(GUITile& guiTile, float t) {
    // The tile is held by a Ref and tested again when the delay ends, since the view or its
    // animator may be gone by then.
    Invoke("Highlight", t, [view = engine::Ref<GUITile>(guiTile)] {
        if (view && view->highlightImageAnim && view->highlightImageAnim->IsInitialized())
            view->highlightImageAnim->SetTrigger("start");
    });
}

void GameViewController::DeActivateMoveLayOuts() {
    for (const engine::Ref<GUITile>& view : guiBoard->guiTiles)
        if (view) view->DeActivateMoveLayOut();
}

// ---- The jail sequence

void GameViewController::OnJailForDoubleDice(Player& player) {
    notificationsPopUp->OnDoubleDiceGoToJail();
    if (GUIPlayer* token = TokenOf(player)) {
        // The player's position is already the jail here, so the token goes straight there without
        // a walk.
        const int jail = GUIBoard::GetTilePosition(*player.GetPosition());
        token->SetLerpPosition(guiBoard->GetGuiTile(jail).GetObject().GetTransform(), jail, 0, {}, nullptr);
    }
    // Set before the notice is shown and cleared only at the end of WaitForAnimation, so the steps
    // that need rest wait for the whole sequence.
    jailSequenceRunning = true;
    notificationsPopUp->ShowOnJailed([this, &player] {
        DeActivateMoveLayOuts();
        if (GUIPlayer* token = TokenOf(player)) tokenLayer->PutBack(*token);
        CheckOffsetPlayer();
        StartRoutine(WaitForAnimation());
    });
}

// The flags are set at once: jailedThisTurn lets MovePlayer still walk the token, and
// jailSequenceRunning holds the steps. The notice waits for that walk, and StepToJail follows the
// notice.
void GameViewController::OnJailed(Player& player) {
    jailedThisTurn = true;
    jailSequenceRunning = true;
    WaitForPlayersToMove(
        [this, &player] { notificationsPopUp->ShowOnJailed([this, &player] { StepToJail(player); }); });
}

void GameViewController::StepToJail(Player& player) {
    if (GUIPlayer* token = TokenOf(player)) {
        const int jail = GUIBoard::GetTilePosition(*player.GetPosition());
        tokenLayer->PutBack(*token);
        token->SetLerpPosition(guiBoard->GetGuiTile(jail).GetObject().GetTransform(), jail, 0, {}, nullptr);
    }
    DeActivateMoveLayOuts();
    CheckOffsetPlayer();
    StartRoutine(WaitForAnimation());
}

engine::Routine GameViewController::WaitForAnimation() {
    ShowJailBars(true);
    // The wait lasts as long as the jail object's current animation state, or no time at all when
    // there is no such object.
    co_await engine::WaitSeconds(jailObj ? jailObj->GetCurrentStateInfo().length : 0);
    // The protocol's end of the turn follows.
    jailSequenceRunning = false;
}

} // namespace match
