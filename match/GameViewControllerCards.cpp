// Drawn cards and the roulette: the notice, then the protocol carries the
// card out; the screen shows what it changed (the walk of a move card, the
// real cash change of every player for the others) and the roulette: its
// dialog for a person, a drawn stake and stop for a computer player.
#include <map>
#include <utility>

#include "core/Actions/CardActions/RouletteResultAction.h"
#include "core/Cards/Card.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/RouletteResult.h"
#include "core/Tiles/Tile.h"
#include "engine/log/Log.h"
#include "match/GUIBoard.h"
#include "engine/runtime/Runtime.h"
#include "match/GameViewController.h"
#include "popups/NotificationsPopUp.h"
#include "popups/RoulettePopUp.h"

namespace match {
namespace {

constexpr int kRouletteSectors = 7;

} // namespace

void GameViewController::OnPlayerGetCard() {
    // Nothing may be pressed while the card is handled.
    UnableButtons();
    HidePassButton();
}

void GameViewController::ShowCard(Player& drawer, Card& card) {
    if (card.GetCardType() == CardType::CardOrPay) {
        notificationsPopUp->ShowGetCardOrPay(
            card, [this, &drawer, &card] { CarryOutCard(drawer, card, HostProtocol::CardAnswer::Accept); },
            [this, &drawer, &card] { CarryOutCard(drawer, card, HostProtocol::CardAnswer::DrawAnother); });
        return;
    }
    notificationsPopUp->ShowGetCard(
        card, [this, &drawer, &card] { CarryOutCard(drawer, card, HostProtocol::CardAnswer::Accept); });
}

void GameViewController::CarryOutCard(Player& drawer, Card& card, HostProtocol::CardAnswer answer) {
    Game& game = GetGame();
    std::map<const Player*, std::int32_t> cashBefore;
    for (const auto& player : game.GetPlayers()) cashBefore[player.get()] = player->GetCash();
    const Tile* from = drawer.GetPosition();
    const int start = GUIBoard::GetTilePosition(*from);

    ++engineMoves;
    protocol.CarryOutCard(drawer, card, answer);
    --engineMoves;

    if (drawer.GetPosition() != from) {
        // A move card: the landing shows what the move changed. A move into
        // jail is the jail sequence's to show.
        if (drawer.IsJailed()) return;
        const int tiles = guiBoard->GetTileCount();
        const int distance = (GUIBoard::GetTilePosition(*drawer.GetPosition()) - start + tiles) % tiles;
        WalkToken(drawer, start, distance);
        return;
    }
    // Every other card: each player's real change (a from-dices card after an
    // odd sum charges, a from-players card is paid by every other player).
    bool changed = false;
    for (const auto& player : game.GetPlayers()) {
        const std::int32_t delta = player->GetCash() - cashBefore[player.get()];
        if (delta == 0) continue;
        changed = true;
        AnimateMoney(*player, delta);
        if (player.get() == &drawer && !drawer.IsIA()) TransferMoneyCard(kBankPoint, delta);
    }
    if (changed) RefreshPlayerPanel();
}

void GameViewController::CashMovedUnannounced(Player& player, std::int32_t delta) {
    onUnreportedCashChange.Raise(player, delta);
}

void GameViewController::Fault(std::string message) {
    engine::Log::Error("match screen: " + message);
    if (failure.empty()) failure = std::move(message);
}

// ---- The roulette: a person's on its dialog, a computer player's drawn.

void GameViewController::SubscribeRoulette() {
    connections.Listen(Game::onRouletteResult, [this](Player& player, RouletteResult, std::int32_t amount) {
        if (player.IsIA())
            CountBankChange(player, amount);
        else
            roulettePopUp->OnRouletteResult([this, &player, amount] { CountBankChange(player, amount); });
    });
    connections.Listen(Game::onRouletteDoubleBid,
                       [this](Player& player, RouletteResultAction&, std::int32_t, std::int32_t multiplier) {
                           if (player.IsIA()) return;
                           rouletteAwaitsSpin = true;
                           roulettePopUp->RouletteForDoubleBid(multiplier);
                       });
}

std::int32_t GameViewController::RouletteStake(Player&, std::int32_t lowest, std::int32_t highest) {
    // A computer player's stake; a person's is set on the dialog and reported with the stop.
    if (highest <= lowest) return lowest;
    const std::int64_t span = static_cast<std::int64_t>(highest) - lowest;
    const int steps = static_cast<int>(std::min<std::int64_t>(span, 1000000));
    return lowest + static_cast<std::int32_t>(span * GetRuntime().GetRandom().Range(0, steps + 1) / steps);
}

void GameViewController::SpinRoulette(Player& player) {
    if (!player.IsIA()) {
        OpenRoulette();
        return;
    }
    ++timedShows;
    Invoke("SpinRoulette", kRouletteSpin, [this] {
        --timedShows;
        protocol.RouletteStopped(static_cast<RouletteResult>(GetRuntime().GetRandom().Range(0, kRouletteSectors)));
    });
}

void GameViewController::OpenRoulette() {
    // A double bid's second spin: the dialog already offers it.
    if (std::exchange(rouletteAwaitsSpin, false)) return;
    roulettePopUp->Open(
        GetGame(),
        [this](RouletteResult sector, std::int32_t stake) { return protocol.RouletteStopped(sector, stake); },
        [this] {
            roulettePopUp->Close();
            protocol.Later(Pace::Shown, [this] { GetGame().EndBeforeMove(); });
        });
}

} // namespace match
