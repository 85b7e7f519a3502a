/*
 * Plays a whole match between IAPlayer seats and writes its course as lines of text. Play builds
 * the game, connects the printing listeners and the protocol, starts the game and pumps the queue
 * frame by frame until the match ends, the turn limit is reached, or a fault or stall stops it.
 * Dice, roulette and cards are settled at once and passed back through the protocol. One generator
 * feeds the game's own seed, the dice and the roulette, so the order of draws is part of what a
 * seed produces.
 */
#include "app/TerminalMatch.h"

#include <array>

#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/SeededRandom.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/TaxTile.h"
#include "core/Trade.h"

namespace {
// Frames a turn may take at most before the match counts as stalled.
constexpr std::int64_t kFramesPerTurn = 2000;
} // namespace

namespace app {

// The stream is held by reference and must outlive this object, whose listeners write to it during
// the match.
TerminalMatch::TerminalMatch(std::ostream& out, std::uint32_t seed) : out(out), random(seed), protocol(*this) {}

// The game's events are static and outlive this object, while the listeners hold its this pointer.
// Everything is therefore disconnected and the queue emptied before the members are destroyed.
TerminalMatch::~TerminalMatch() {
    protocol.Detach();
    printing.Clear();
    queue.Clear();
    Game::UnSuscribeEventFromGame();
}

std::string TerminalMatch::Money(std::int32_t amount) const { return PersistenceHelper::ToMoneyFormat(amount); }

std::string TerminalMatch::Play(nlohmann::ordered_json board, nlohmann::ordered_json rules,
                                const std::vector<std::string>& seats, int maxTurns) {
    GameConfig config(std::move(rules));
    Game::Players players;
    // The position in seats, counted from 0, goes to the player along with its name and the
    // starting cash from the rules.
    for (std::size_t i = 0; i < seats.size(); ++i)
        players.push_back(
            std::make_unique<IAPlayer>(seats[i], config.GetInitialAmountOfCash(), static_cast<std::int32_t>(i)));
    // The game gets a generator of its own, seeded with the first number drawn from random. This
    // draw comes before any dice, so moving it would change the match that a given seed produces.
    game = std::make_unique<Game>(std::move(players), std::move(board), config, static_cast<GameHost&>(*this),
                                  std::make_unique<SeededRandom>(static_cast<std::uint32_t>(random())));
    // Printing and protocol must both be connected before StartGame, or the events it raises would
    // go unprinted and unanswered.
    Print();
    protocol.Attach(*game);
    game->StartGame();
    RunFrames(maxTurns);

    // Picks the richest player who has not lost. The comparison is strict, so on equal cash the
    // earlier seat wins: with 500, 700 and 700 the second player is chosen.
    Player* winner = nullptr;
    for (const std::unique_ptr<Player>& player : game->GetPlayers()) {
        if (player->HasLost()) continue;
        if (winner == nullptr || player->GetCash() > winner->GetCash()) winner = player.get();
    }
    if (!protocol.MatchEnded()) out << "Turn limit reached; the richest player wins\n";
    out << "Winner: " << winner->GetName() << " with " << Money(winner->GetCash()) << "\n";
    return winner->GetName();
}

void TerminalMatch::RunFrames(int maxTurns) {
    // The budget covers the whole run and is not reset per turn: a limit of 10 turns gives 2000 *
    // 11 = 22000 frames, so a long turn can use what short ones left over.
    const std::int64_t frameBudget = kFramesPerTurn * (maxTurns + 1);
    // The stop conditions are checked before each frame, so the game is not advanced any further
    // once one of them holds.
    for (std::int64_t frame = 0; !broken && !protocol.MatchEnded() && protocol.TurnsPlayed() < maxTurns; ++frame) {
        // A false result from RunFrame counts as a stall just like a used-up budget, and ends the
        // run without waiting for the remaining frames.
        if (frame >= frameBudget || !queue.RunFrame(*game)) {
            out << "The match stalled in turn " << protocol.TurnsPlayed() << "\n";
            return;
        }
    }
}

void TerminalMatch::RollDice(Player& player) {
    std::uniform_int_distribution<std::int32_t> face(1, 6);
    // The braced list fixes the order of evaluation from left to right, so the first face printed
    // is the first one drawn.
    const std::array<std::int32_t, 2> faces{face(random), face(random)};
    // Printed before the faces are handed over, so this line precedes whatever the throw causes to
    // be printed.
    out << player.GetName() << " throws " << faces[0] << " and " << faces[1] << "\n";
    protocol.Throw(player, faces);
}

// Stakes the lower bound it is given, whatever the player's cash, and draws nothing from random.
std::int32_t TerminalMatch::RouletteStake(Player&, std::int32_t lowest, std::int32_t) { return lowest; }

void TerminalMatch::SpinRoulette(Player&) {
    // Both bounds are inclusive, giving seven equally likely values. The range must be kept in
    // step with the values of RouletteResult, because the cast does not check it.
    protocol.RouletteStopped(static_cast<RouletteResult>(std::uniform_int_distribution<int>(0, 6)(random)));
}

// Accepts each card as soon as it is shown, so a card does not hold up the match.
void TerminalMatch::ShowCard(Player& drawer, Card& card) {
    protocol.CarryOutCard(drawer, card, HostProtocol::CardAnswer::Accept);
}

void TerminalMatch::CashMovedUnannounced(Player& player, std::int32_t delta) {
    // The sign chooses the verb and is then dropped: -50 reads as "pays" with the money text of
    // 50, while 0 reads as "receives".
    out << player.GetName() << (delta < 0 ? " pays " : " receives ") << Money(delta < 0 ? -delta : delta) << "\n";
}

// Only reports and sets the flag. The frame loop sees it at its next check, so the work of the
// current frame still runs to its end.
void TerminalMatch::Fault(std::string message) {
    out << "Host protocol fault: " << message << "\n";
    broken = true;
}

// Connects one line of output to each event of interest. The listeners run long after this method
// has returned, so they capture the local name helper by value; this is captured as a pointer and
// stays valid until the destructor clears printing.
void TerminalMatch::Print() {
    auto name = [](const Player& player) { return player.GetName(); };
    printing.Listen(Game::onStartGame,
                    [this](Game& match) { out << "Match starts with " << match.GetPlayers().size() << " players\n"; });
    printing.Listen(Game::onStartTurnBeforeMove, [this, name](Game& match) {
        out << "Turn of " << name(match.GetActualPlayer()) << " (" << Money(match.GetActualPlayer().GetCash()) << ")\n";
    });
    printing.Listen(Game::onDoubleDice, [this, name](Game& match) {
        out << name(match.GetActualPlayer()) << " threw a double and throws again\n";
    });
    printing.Listen(Game::onEmptyObtainable, [this, name](Game& match, const PlayerActions&, ObtainableTile& tile) {
        out << name(match.GetActualPlayer()) << " stops on " << tile.GetId() << ", unowned\n";
    });
    printing.Listen(Game::onTileBought, [this, name](Game&, Player& player, ObtainableTile& tile, std::int32_t amount) {
        out << name(player) << " buys " << tile.GetId() << " for " << Money(amount) << "\n";
    });
    printing.Listen(Game::onAuctionStarted, [this](const std::shared_ptr<Auction>& auction, Player&) {
        out << "Auction of " << auction->GetTile().GetId() << "\n";
    });
    // A null winner means that nobody bought the tile, so the pointer is tested before it is
    // dereferenced for the name.
    printing.Listen(Game::onAuctionEnded, [this, name](Player* winner, ObtainableTile& tile, std::int32_t bid) {
        if (winner == nullptr)
            out << "Auction of " << tile.GetId() << " ends without a buyer\n";
        else
            out << name(*winner) << " wins the auction of " << tile.GetId() << " for " << Money(bid) << "\n";
    });
    printing.Listen(Game::onPayRent,
                    [this, name](Player& occupier, Player& owner, std::int32_t rent, ObtainableTile& tile) {
                        out << name(occupier) << " pays " << Money(rent) << " rent for " << tile.GetId() << " to "
                            << name(owner) << "\n";
                    });
    printing.Listen(
        Game::onPayCompany, [this, name](Player& occupier, Player& owner, std::int32_t fee, ObtainableTile& tile) {
            out << name(occupier) << " pays " << Money(fee) << " for " << tile.GetId() << " to " << name(owner) << "\n";
        });
    printing.Listen(Game::onPaySalary, [this, name](Player& player, std::int32_t salary) {
        out << name(player) << " passes the start and earns " << Money(salary) << "\n";
    });
    printing.Listen(Game::onPaySalaryLanded, [this, name](Player& player, std::int32_t salary) {
        out << name(player) << " stops on the start and earns " << Money(salary) << "\n";
    });
    // The amount is negated for printing, as a tax arrives as a negative change of cash: -200 is
    // shown as the money text of 200.
    printing.Listen(Game::onPayTax, [this, name](Player& player, std::int32_t amount, TaxTile& tile) {
        out << name(player) << " pays " << Money(-amount) << " tax at " << tile.GetId() << "\n";
    });
    // Unlike the tax line, this one passes the amount on with its sign.
    printing.Listen(Game::onRouletteResult, [this, name](Player& player, RouletteResult, std::int32_t amount) {
        out << name(player) << " plays the roulette: " << Money(amount) << "\n";
    });
    printing.Listen(Game::onPlayerGetCard, [this, name](Player& owner, Card& card) {
        out << name(owner) << " draws card " << card.GetId() << ": "
            << PersistenceHelper::ToStringUnquoted(card.GetTitleId()) << "\n";
    });
    // Shares the wording of CashMovedUnannounced, so a negative amount would read as a payment.
    printing.Listen(Game::onPlayerGainsMoney,
                    [this](Player& player, std::int32_t amount) { CashMovedUnannounced(player, amount); });
    printing.Listen(Game::onJailed, [this, name](Player& player) { out << name(player) << " goes to jail\n"; });
    printing.Listen(Game::onJailedForDoubleDice, [this, name](Player& player) {
        out << name(player) << " threw too many doubles and goes to jail\n";
    });
    printing.Listen(Game::onFailedToExitJail,
                    [this, name](Game& match) { out << name(match.GetActualPlayer()) << " stays in jail\n"; });
    printing.Listen(Game::onSuccessToExitJail, [this, name](Game& match) {
        out << name(match.GetActualPlayer()) << " leaves jail with a double\n";
    });
    printing.Listen(Game::onJailCardUsed, [this, name](Game&, Player& player, ObtainableCard&) {
        out << name(player) << " uses a card to leave jail\n";
    });
    printing.Listen(Game::onIaPaysToExitJail,
                    [this, name](IAPlayer& player) { out << name(player) << " pays the bail\n"; });
    printing.Listen(Game::onIaBuilt, [this, name](IAPlayer& player, const Constructions&, std::int32_t price) {
        out << name(player) << " builds for " << Money(price) << "\n";
    });
    printing.Listen(Game::onPlayerMortgaged, [this, name](Player& player, ObtainableTile& tile, std::int32_t amount) {
        out << name(player) << " mortgages " << tile.GetId() << " for " << Money(amount) << "\n";
    });
    // Accepts either sign, so -110 and 110 print alike.
    printing.Listen(Game::onPlayerUnmortaged, [this, name](Player& player, ObtainableTile& tile, std::int32_t amount) {
        out << name(player) << " redeems " << tile.GetId() << " for " << Money(amount < 0 ? -amount : amount) << "\n";
    });
    // The accepting player is the one the offer was made to, so the To side is named first.
    printing.Listen(Game::onPlayerAcceptsOffer, [this, name](const std::shared_ptr<Trade>& trade) {
        out << name(trade->GetToPlayerOffer().GetPlayer()) << " accepts a trade from "
            << name(trade->GetFromPlayerOffer().GetPlayer()) << "\n";
    });
    printing.Listen(Game::onPlayerHasNegativeCash,
                    [this, name](Player& player) { out << name(player) << " is in debt\n"; });
    printing.Listen(Game::onPlayerBankrupt,
                    [this, name](Player& player) { out << name(player) << " goes bankrupt\n"; });
    // Gives the number of tiles only, not their ids as the purchase and mortgage lines do.
    printing.Listen(Game::onPlayerGetsTilesFromBankrupt,
                    [this, name](const std::vector<ObtainableTile*>& tiles, Player& player) {
                        out << name(player) << " receives " << tiles.size() << " properties from the bankrupt\n";
                    });
    printing.Listen(Game::onEndGame, [this](Game&) { out << "The match is over\n"; });
}

} // namespace app
