// The host's side of a match: what follows each landing, card and computer
// player's request. The rules engine only announces and decides; this
// protocol hands control back to it once per sequence (`Game::EndBeforeMove`
// after a landing, a card or a roulette; `Game::EndTurn` after the jail, a
// bankruptcy on turn or a computer player's end of turn), runs drawn cards by
// their kind, carries out the computer players' requests and resumes each in
// the phase it was deciding in. The match screen, the rules console and the
// hosts without a screen all play a match through it; what they supply or
// show (pacing, dice, roulette, card notice) comes through a HostFrontEnd.
//
// Attaching subscribes its handlers, then the computer players', then the
// match's jail check (the match screen's order); a host subscribes only
// what must run before the protocol's answer to the same event ahead of it.
// Persons' choices (buying, bidding, ending the turn) stay with the host,
// which reports throws, answered cards and the roulette's stops back here.
//
// Implementation files, by concern:
//   HostProtocol.cpp          attaching, the throws, the hand-backs of turns
//                             and landings, the roulette, the auctions' bids
//   HostProtocolCards.cpp     carrying out a drawn card by its kind
//   HostProtocolRequests.cpp  the computer players' requests
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "core/RouletteResult.h"
#include "core/host/HostFrontEnd.h"
#include "core/host/HostStep.h"
#include "core/host/StepQueue.h"

class Auction;
class Card;
class Game;
class IAPlayer;
class Player;
class RouletteResultAction;

class HostProtocol {
public:
    // How the drawer answers a card's notice: a pay-or-draw card may be
    // answered by drawing another card (never by a computer player).
    enum class CardAnswer { Accept, DrawAnother };

    explicit HostProtocol(HostFrontEnd& frontEnd) : frontEnd(frontEnd) {}
    HostProtocol(const HostProtocol&) = delete;
    HostProtocol& operator=(const HostProtocol&) = delete;
    ~HostProtocol() { Detach(); }

    // Subscribes to the match's events, then every computer seat, then the
    // match's jail check, and counts its turns from 0. The protocol must
    // outlive the match's play.
    void Attach(Game& match);
    // Drops its subscriptions, the waiting bids and the bet being spun.
    void Detach();
    bool Attached() const { return game != nullptr; }
    Game& GetGame() const { return *game; }

    // ---- What the host reports back
    // The dice read for a throw by `player`: plays it; false when the rules
    // refused it (nothing then happened). A landing that answered with no
    // event of its own (free parking paying out) is handed back here.
    bool Throw(Player& player, std::span<const std::int32_t> faces);
    // The same for a throw with the trick dice (the bonus is spent only when
    // the throw is accepted).
    bool ThrowTrickDice(Player& player, std::span<const std::int32_t> faces);
    // The drawn card has been shown and answered: carries it out by its kind.
    void CarryOutCard(Player& drawer, Card& card, CardAnswer answer);
    // The roulette has stopped on `sector`: settles the bet being spun.
    void RouletteStopped(RouletteResult sector);
    // The same at the stake the player set while the spin was shown; false
    // when no spin was asked for or the bet refused the stake, which then
    // stays to be spun again.
    bool RouletteStopped(RouletteResult sector, std::int32_t stake);
    // Carries out a bidder's decision for the running auction without
    // nesting: decisions made while one is carried out wait in line.
    void Bid(std::function<void(Auction&)> decision);

    // ---- Computer players
    // Resumes the computer player in the phase it was deciding in.
    void ResumeComputer(IAPlayer& player);
    // The same for the player on turn, when he is a computer player.
    void ResumeComputerOnTurn();

    // Schedules `action` through the host for the turn under way; it is
    // dropped once that turn has passed or the match has ended.
    template <typename Action>
    void Later(HostFrontEnd::Pace pace, Action&& action) {
        StepQueue* steps = frontEnd.Steps();
        if (steps != nullptr && steps->HasRoom()) [[likely]]
            steps->Add(pace, std::forward<Action>(action), clock);
        else
            LaterOutOfLine<std::decay_t<Action>>(pace, std::forward<Action>(action));
    }

    std::int32_t TurnsPlayed() const { return clock.turnsPlayed; }
    bool MatchEnded() const { return clock.matchEnded; }
    // The turns ended so far, or past every turn count once the match is
    // over: one number to compare a turn bound with.
    std::uint64_t Progress() const {
        return std::uint64_t{static_cast<std::uint32_t>(clock.matchEnded)} << 32 |
               static_cast<std::uint32_t>(clock.turnsPlayed);
    }

private:
    // Runs a move (`move` tells whether the rules accepted it); hands back
    // when its landing answered with no event of its own.
    template <typename Move>
    bool Walk(Move&& move) {
        const std::int32_t answered = landingsAnswered;
        const bool accepted = move();
        if (accepted && landingsAnswered == answered) EndBeforeMoveLater();
        return accepted;
    }
    // Later when the step is not simply built in the frame queue's room:
    // out of line, and taking the action by value, so that the common path
    // needs no stack frame.
    template <typename Action>
    [[gnu::noinline]] void LaterOutOfLine(HostFrontEnd::Pace pace, Action action) {
        if (StepQueue* steps = frontEnd.Steps())
            steps->Add(pace, std::move(action), clock);
        else
            frontEnd.Schedule(pace, HostStep(std::move(action), clock));
    }
    void EndBeforeMoveLater();
    void EndTurnLater(HostFrontEnd::Pace pace);
    // Asks the host for a spin of `action`'s bet at `stake`, once shown.
    void SpinRoulette(std::shared_ptr<RouletteResultAction> action, std::int32_t stake);
    std::int32_t RouletteStakeOf(Player& player);
    void SubscribeTurns();
    void SubscribeLandings();
    void SubscribeDealings();
    void SubscribeRequests();

    // The handlers on the match's events, subscribed under the protocol's
    // identity: each is one entry of its event's list, and dropping them
    // takes the protocol out of every event's list.
    class Subscriptions {
    public:
        explicit Subscriptions(const HostProtocol& owner) : owner(owner) {}
        template <typename... Args, typename Handler>
        void Listen(base::Event<Args...>& event, Handler&& handler) {
            event.Subscribe(&owner, std::forward<Handler>(handler));
        }
        void Clear();

    private:
        const HostProtocol& owner;
    };

    HostFrontEnd& frontEnd;
    Game* game = nullptr;
    Subscriptions subscriptions{*this};
    HostStep::Clock clock;
    std::int32_t landingsAnswered = 0;
    std::int32_t taxesCharged = 0;
    std::vector<std::function<void(Auction&)>> bids;
    bool biddingInProgress = false;
    // A computer player's end-turn request is not carried out while the jail
    // sequence runs: that sequence ends the turn itself.
    bool iaJailed = false;
    bool computerThrowPending = false;              // one roll answers every request made meanwhile
    std::shared_ptr<RouletteResultAction> roulette; // the bet being spun
    std::int32_t rouletteStake = 0;
    bool spinPending = false;
};
