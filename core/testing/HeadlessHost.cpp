/*
 * Answers the protocol's requests with seeded random choices and drives all deferred work through
 * one queue. Dice, roulette and card answers go back into the protocol, which moves the match on.
 * They share one random source, so a seed repeats a match only while the draws come in the same
 * order.
 */
#include "core/testing/HeadlessHost.h"

#include <array>
#include <utility>

#include "core/Cards/Card.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/RouletteResult.h"
#include "core/testing/ScriptedHuman.h"

// Both bases receive the queue before it is constructed, so their constructors may keep the
// reference but not use it.
HeadlessHost::HeadlessHost(std::uint32_t seed)
    : HostFrontEnd(queue), GameHost(queue), random(seed), protocol(*this), humans(std::make_unique<ScriptedHuman>(*this)) {}

HeadlessHost::~HeadlessHost() { Detach(); }

void HeadlessHost::Attach(Game& match) {
    humans->Listen(match);
    protocol.Attach(match);
}

void HeadlessHost::Detach() {
    humans->StopListening();
    protocol.Detach();
    queue.Clear();
}

bool HeadlessHost::RunFrame() { return queue.RunFrame(protocol.GetGame()); }

void HeadlessHost::RollDice(Player& player) {
    const std::array<std::int32_t, 2> faces = random.BetweenTwice(1, 6);
    protocol.Throw(player, faces);
}

std::int32_t HeadlessHost::RouletteStake(Player&, std::int32_t lowest, std::int32_t highest) {
    return random.Between(lowest, highest);
}

void HeadlessHost::SpinRoulette(Player&) {
    protocol.RouletteStopped(static_cast<RouletteResult>(random.Between(0, 6)));
}

void HeadlessHost::ShowCard(Player& drawer, Card& card) {
    // The random draw comes last in the condition, so computer seats and other card types use up
    // no number.
    const bool drawsAnother =
        card.GetCardType() == CardType::CardOrPay && !drawer.IsIA() && random.Between(0, 1) == 1;
    protocol.CarryOutCard(drawer, card,
                          drawsAnother ? HostProtocol::CardAnswer::DrawAnother : HostProtocol::CardAnswer::Accept);
}

void HeadlessHost::CashMovedUnannounced(Player& player, std::int32_t delta) {
    onUnreportedCashChange.Raise(player, delta);
}

void HeadlessHost::Fault(std::string message) {
    // Keeps the first message, since later faults may only follow from it.
    if (failure.empty()) failure = std::move(message);
    StopPlaying();
}

void HeadlessHost::MoveCashSilently(const std::vector<Player*>& players, const std::function<void()>& operation) {
    // Cash of 1500 before and 1450 after is reported as -50; an unchanged player is not reported.
    std::vector<std::int32_t> before;
    for (const Player* player : players) before.push_back(player->GetCash());
    operation();
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i]->GetCash() != before[i]) CashMovedUnannounced(*players[i], players[i]->GetCash() - before[i]);
}
