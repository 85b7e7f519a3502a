/*
 * Answers the match's events mostly with steps scheduled for later, so that the engine gets
 * control back after a landing, a purchase, an auction or a spin. Walk compares `landingsAnswered`
 * before and after a move: the landing handlers raise it, and when it has not changed Walk
 * schedules the hand-back itself. `taxesCharged` serves the semaphore in the same way. A spin goes
 * from SpinRoulette through the host to RouletteStopped, and `spinPending` marks the time in which
 * a stop is accepted. Attach must come before the calls that use `game`, which Detach sets back to
 * null.
 */
#include "core/host/HostProtocol.h"

#include <utility>

#include "core/Actions/CardActions/RouletteResultAction.h"
#include "core/Actions/TileActions/SemaphoreAction.h"
#include "core/Auction.h"
#include "core/ComputerSeats.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Player.h"

namespace {
// More bidder decisions than this in one call means a bidder keeps asking
// for something the auction refuses.
constexpr std::size_t kMaxDecisionsInOneCall = 100000;
} // namespace

using Pace = HostFrontEnd::Pace;

// The turn state is reset here because Detach leaves it as it was. The two counters need no reset,
// since they are compared only with an earlier reading of themselves.
void HostProtocol::Attach(Game& match) {
    game = &match;
    clock = {};
    iaJailed = false;
    computerThrowPending = false;
    SubscribeTurns();
    SubscribeLandings();
    SubscribeDealings();
    SubscribeRequests();
    ComputerSeats::Subscribe(game->GetPlayers());
    game->AutoSuscribeInternalGameEvents();
}

// May be called again or with no match attached, as the destructor does after an explicit Detach:
// the events are then left alone.
void HostProtocol::Detach() {
    if (game != nullptr) subscriptions.Clear();
    bids.clear();
    roulette.reset();
    spinPending = false;
    game = nullptr;
}

// Listen subscribed the handlers under the owner's address, so the same address finds them here.
void HostProtocol::Subscriptions::Clear() {
    Game::VisitEvents([this](const char*, auto& event) { event.Unsubscribe(&owner); });
}

// `game` is read when the step runs, not when it is scheduled.
void HostProtocol::EndBeforeMoveLater() {
    Later(Pace::Shown, [this] { game->EndBeforeMove(); });
}

void HostProtocol::EndTurnLater(Pace pace) {
    Later(pace, [this] { game->EndTurn(); });
}

bool HostProtocol::Throw(Player& player, std::span<const std::int32_t> faces) {
    return Walk([&] { return game->ThrowDice(player, faces); });
}

bool HostProtocol::ThrowTrickDice(Player& player, std::span<const std::int32_t> faces) {
    return Walk([&] { return game->UseTrickDices(player, faces); });
}

void HostProtocol::ResumeComputer(IAPlayer& player) {
    if (player.IAIsBeforeMove())
        player.OnStartTurnBeforeMove(*game);
    else
        player.OnStartTurnAfterMove(*game);
}

// Does nothing when a person is on turn: his next choice comes from the host.
void HostProtocol::ResumeComputerOnTurn() {
    if (IAPlayer* computer = game->GetActualPlayer().AsIA()) ResumeComputer(*computer);
}

// A call from inside a decision finds `biddingInProgress` set, adds its decision to the line and
// returns. The outer call's loop then reaches it, because `bids.size()` is read anew on each pass.
void HostProtocol::Bid(std::function<void(Auction&)> decision) {
    bids.push_back(std::move(decision));
    if (biddingInProgress) return;
    biddingInProgress = true;
    std::size_t carried = 0;
    // The line is read in place and emptied at the end, so its room is kept
    // for the next auction.
    for (std::size_t waiting = 0; waiting < bids.size(); ++waiting) {
        // Moved out before it runs: a nested Bid may grow the vector and so move its elements
        // while this decision is still running.
        std::function<void(Auction&)> next = std::move(bids[waiting]);
        // Asked for before each decision, as the one before may have ended the auction. The shared
        // pointer keeps the auction alive through the call.
        const std::shared_ptr<Auction> auction = game->GetActualAuction();
        if (auction == nullptr) {
            frontEnd.Fault("a bidder answered with no auction running");
            bids.clear();
            break;
        }
        // The 100000th decision is still carried out; the next one raises the fault and ends the
        // loop.
        if (++carried > kMaxDecisionsInOneCall) {
            frontEnd.Fault("a bidder keeps asking for what the auction refuses");
            bids.clear();
            break;
        }
        next(*auction);
    }
    bids.clear();
    biddingInProgress = false;
}

std::int32_t HostProtocol::RouletteStakeOf(Player& player) {
    const GameConfig& rules = game->GetGameConfig();
    return frontEnd.RouletteStake(player, rules.GetRouletteMinBid(), rules.GetRouletteMaxBid());
}

void HostProtocol::SpinRoulette(std::shared_ptr<RouletteResultAction> action, std::int32_t stake) {
    Later(Pace::Shown, [this, action = std::move(action), stake] {
        // Set when the step runs and before the host is asked, since the host may report the stop
        // from inside SpinRoulette.
        roulette = action;
        rouletteStake = stake;
        spinPending = true;
        frontEnd.SpinRoulette(action->GetPlayer());
    });
}

void HostProtocol::RouletteStopped(RouletteResult sector) {
    // A stop with no spin pending is ignored. When the bet refuses the stake, the spin is given up
    // and control handed back at once, so that the turn does not wait for a result.
    if (!spinPending || RouletteStopped(sector, rouletteStake)) return;
    spinPending = false;
    frontEnd.Fault("the roulette refused a stake within its bounds");
    game->EndBeforeMove();
}

bool HostProtocol::RouletteStopped(RouletteResult sector, std::int32_t stake) {
    if (!spinPending) return false;
    // A double bid asks for the next spin from inside the settlement.
    spinPending = false;
    if (roulette->DoAction(sector, stake)) return true;
    // The same bet stays open, so the host can report the stop again with another stake.
    spinPending = true;
    return false;
}

void HostProtocol::SubscribeTurns() {
    // For a person who is still in the match nothing is done here: his next throw comes from the
    // host.
    subscriptions.Listen(Game::onDoubleDice, [this](Game& match) {
        Player& player = match.GetActualPlayer();
        // A player who lost during his own move does not throw again.
        if (player.HasLost())
            EndTurnLater(Pace::Shown);
        else if (IAPlayer* computer = player.AsIA())
            computer->OnStartTurnBeforeMove(match);
    });
    subscriptions.Listen(Game::onEndTurnAfterMove, [this](Game&) {
        // The higher count is what makes steps left over from this turn drop out.
        ++clock.turnsPlayed;
        iaJailed = false; // whatever sequence ran, it ended with the turn
        computerThrowPending = false;
    });
    subscriptions.Listen(Game::onEndGame, [this](Game&) { clock.matchEnded = true; });
}

void HostProtocol::SubscribeLandings() {
    // Every landing answers with one of the events below; Walk hands back
    // for one that does not.
    auto landed = [this] {
        ++landingsAnswered;
        EndBeforeMoveLater();
    };
    // Counted but not handed back: the tile waits for a choice, and the purchase or auction that
    // follows hands back through its own event.
    subscriptions.Listen(Game::onEmptyObtainable,
                         [this](Game&, const PlayerActions&, ObtainableTile&) { ++landingsAnswered; });
    subscriptions.Listen(Game::onTileBought,
                         [this](Game&, Player&, ObtainableTile&, std::int32_t) { EndBeforeMoveLater(); });
    subscriptions.Listen(Game::onTileInvested, [this](Game&, Investment&) { EndBeforeMoveLater(); });
    subscriptions.Listen(Game::onPayRent, [landed](Player&, Player&, std::int32_t, ObtainableTile&) { landed(); });
    subscriptions.Listen(Game::onPayCompany, [landed](Player&, Player&, std::int32_t, ObtainableTile&) { landed(); });
    subscriptions.Listen(Game::onPayTax, [this, landed](Player&, std::int32_t, TaxTile&) {
        ++taxesCharged;
        landed();
    });
    subscriptions.Listen(Game::onPaySalaryLanded, [landed](Player&, std::int32_t) { landed(); });
    subscriptions.Listen(Game::onFailedToExitJail, [landed](Game&) { landed(); });
    subscriptions.Listen(Game::onNothingHappens, [landed](Tile&) { landed(); });
    subscriptions.Listen(Game::onNothingHappensFreeParking, [landed](FreeParkingTile&) { landed(); });
    subscriptions.Listen(Game::onNothingHappensBuildingTile, [landed](BuildingTile&) { landed(); });
    subscriptions.Listen(Game::onNothingHappensCompanyTile, [landed](CompanyTile&) { landed(); });
    subscriptions.Listen(Game::onNothingHappensJailTile, [landed](JailTile&) { landed(); });

    // The semaphore charges by the dice; a tax of 0 announces nothing, so
    // the hand-back is made here.
    subscriptions.Listen(Game::onSemaphore,
                         [this](Game& match, Player& player, const std::shared_ptr<SemaphoreAction>& action) {
                             ++landingsAnswered;
                             Later(Pace::Shown, [this, &match, &player, action] {
                                 // With a count of 4 before, an announced tax makes it 5 and
                                 // onPayTax has scheduled the hand-back. A count still at 4 leaves
                                 // it to this step.
                                 const std::int32_t charged = taxesCharged;
                                 action->PayTax(match, player, match.GetActualDices());
                                 if (taxesCharged == charged) match.EndBeforeMove();
                             });
                         });
    // The hand-back is left to CarryOutCard, which the host calls with the answer.
    subscriptions.Listen(Game::onPlayerGetCard, [this](Player& drawer, Card& card) {
        ++landingsAnswered;
        Later(Pace::Shown, [this, &drawer, &card] { frontEnd.ShowCard(drawer, card); });
    });

    subscriptions.Listen(Game::onRoulette,
                         [this](Game&, Player& player, const std::shared_ptr<RouletteResultAction>& action) {
                             // The stake is asked for now, while the spin itself waits for its
                             // step.
                             ++landingsAnswered;
                             SpinRoulette(action, RouletteStakeOf(player));
                         });
    // The stored pointer is passed on, since the event gives a plain reference and the next spin
    // needs shared ownership.
    subscriptions.Listen(Game::onRouletteDoubleBid, [this](Player&, RouletteResultAction&, std::int32_t stake,
                                                           std::int32_t) { SpinRoulette(roulette, stake); });
    subscriptions.Listen(Game::onRouletteResult,
                         [this](Player&, RouletteResult, std::int32_t) { EndBeforeMoveLater(); });

    // Jail: the jail sequence ends the turn itself.
    auto jailed = [this](Player&) {
        ++landingsAnswered;
        // Makes a computer player's next end-of-turn request be ignored.
        iaJailed = true;
        EndTurnLater(Pace::JailSequence);
    };
    subscriptions.Listen(Game::onJailed, jailed);
    subscriptions.Listen(Game::onJailedForDoubleDice, jailed);
}

void HostProtocol::SubscribeDealings() {
    subscriptions.Listen(Game::onJailCardUsed, [this](Game&, Player&, ObtainableCard&) { ResumeComputerOnTurn(); });

    // The bidding opens once the auction board has shown, by when the
    // computer players have drawn their limits. The opening belongs to the
    // auction, not to the turn.
    subscriptions.Listen(Game::onAuctionStarted, [this](const std::shared_ptr<Auction>& auction, Player&) {
        // The step gets no clock, unlike those of Later, so a passed turn does not drop it. The
        // comparison skips an auction that has ended or been replaced in the meantime.
        frontEnd.Schedule(Pace::AuctionBoard, HostStep([this, auction] {
                              if (game->GetActualAuction() == auction) auction->StartAuction();
                          }));
    });
    subscriptions.Listen(Game::onAuctionEnded,
                         [this](Player*, ObtainableTile&, std::int32_t) { EndBeforeMoveLater(); });

    // Whoever made or answered the offer, it is the player on turn who goes on deciding.
    auto answered = [this](const std::shared_ptr<Trade>&) { ResumeComputerOnTurn(); };
    subscriptions.Listen(Game::onPlayerAcceptsOffer, answered);
    subscriptions.Listen(Game::onPlayerRefusesOffer, answered);
    // A bankruptcy outside the player's own turn leaves that turn running.
    subscriptions.Listen(Game::onPlayerBankrupt, [this](Player& player) {
        if (&player == &game->GetActualPlayer()) EndTurnLater(Pace::Shown);
    });
}
