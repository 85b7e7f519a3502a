// The human seats of a headless match: random legal choices wherever the
// match screen would wait for a person, and, now and then, every host
// operation a person may try on his turn (mortgage, redeem, build with the
// free building, trade, bail, trick dice) and bankruptcy while in debt.
// A person answers a frame after the question at the soonest; each decision
// first checks that it still applies (the seat is on turn, has not lost, the
// phase fits). Throws, the trick dice and bids go through the host protocol.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/ConnectionBag.h"
#include "core/Actions/PlayerActions/PlayerAction.h"

class Game;
class HeadlessHost;
class Player;
class Trade;

class ScriptedHuman {
public:
    explicit ScriptedHuman(HeadlessHost& host) : host(host) {}

    // Listens for the questions the match asks its human seats (nothing
    // when it has none).
    void Listen(Game& match);
    void StopListening() { connections.Clear(); }

private:
    // The seat on turn may throw (turn start, after a double, after a trade answer).
    void OnTurnStart(Player& player);
    // The seat on turn has moved and may end the turn.
    void OnAfterMove(Player& player);
    // The seat on turn stands on an unowned property.
    void OnUnowned(Player& player, const PlayerActions& actions);
    // The seat's turn in the running auction.
    void OnAuctionTurn(Player& player);
    // A trade addressed to the seat.
    void OnOffer(const std::shared_ptr<Trade>& trade);
    // The answer to a trade: the proposer on turn goes on.
    void OnTradeAnswered(const std::shared_ptr<Trade>& trade);
    // The seat paid a rent or fee: it may use the half payment.
    void OnPaid(Player& occupier, Player& owner, std::int32_t amount);
    // The seat's cash fell below 0: mortgage or go bankrupt.
    void OnDebt(Player& player);

    // Queues a decision for the end of the next frame.
    void Later(std::function<void()> decision);
    // Decides on turn, before the move or after it.
    void Decide(Player& player, bool beforeMove);
    // One random host operation; true when it waits for an answer (a trade).
    bool TryOperation(Player& player);
    void SettleDebt(Player& player);
    bool ProposeTrade(Player& player);
    void Build(Player& player);
    std::int32_t Draw(std::int32_t low, std::int32_t high);
    bool Chance(std::int32_t percent);

    HeadlessHost& host;
    base::ConnectionBag connections;
    Player* waitingForAnswer = nullptr;
    bool answerBeforeMove = true;
};
