#include "core/testing/HeadlessHost.h"

#include <array>
#include <utility>

#include "core/Cards/Card.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/RouletteResult.h"
#include "core/testing/ScriptedHuman.h"

HeadlessHost::HeadlessHost(std::uint32_t seed)
    : random(seed), protocol(*this), humans(std::make_unique<ScriptedHuman>(*this)) {}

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

bool HeadlessHost::RunFrame() { return protocol.Attached() ? queue.RunFrame(protocol.GetGame()) : false; }

void HeadlessHost::RollDice(Player& player) {
    std::uniform_int_distribution<std::int32_t> face(1, 6);
    const std::array<std::int32_t, 2> faces{face(random), face(random)};
    protocol.Throw(player, faces);
}

std::int32_t HeadlessHost::RouletteStake(Player&, std::int32_t lowest, std::int32_t highest) {
    return std::uniform_int_distribution<std::int32_t>(lowest, highest)(random);
}

void HeadlessHost::SpinRoulette(Player&) {
    std::uniform_int_distribution<std::int32_t> sector(0, 6);
    protocol.RouletteStopped(static_cast<RouletteResult>(sector(random)));
}

void HeadlessHost::ShowCard(Player& drawer, Card& card) {
    const bool drawsAnother =
        card.GetCardType() == CardType::CardOrPay && !drawer.IsIA() && std::bernoulli_distribution(0.5)(random);
    protocol.CarryOutCard(drawer, card,
                          drawsAnother ? HostProtocol::CardAnswer::DrawAnother : HostProtocol::CardAnswer::Accept);
}

void HeadlessHost::CashMovedUnannounced(Player& player, std::int32_t delta) {
    onUnreportedCashChange.Raise(player, delta);
}

void HeadlessHost::Fault(std::string message) {
    if (failure.empty()) failure = std::move(message);
}

void HeadlessHost::MoveCashSilently(const std::vector<Player*>& players, const std::function<void()>& operation) {
    std::vector<std::int32_t> before;
    for (const Player* player : players) before.push_back(player->GetCash());
    operation();
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i]->GetCash() != before[i]) CashMovedUnannounced(*players[i], players[i]->GetCash() - before[i]);
}
