// Seeded whole matches of the shipped board and rules, saved at random moments
// (between turns and in the middle of them) and replaced by the match restored
// from the saved document, which then plays on to its end with every invariant
// checked. At each save: saving the restored match gives the same document
// again, and every saved value of the live match comes back.
//
// What the saved match does not keep, and so what may differ: the order of the
// decks and the discard piles, a running auction, the landed-tile-on-auction
// flag, the computer players' pending decisions and the host's own state, the
// buildings counter of human seats, the company travel mark and the computer
// players' turn counter. Tiles still waiting for their auction after a
// bankruptcy go back to the bank on restore, so a lost player's holdings (and
// the owner of a tile auctioned from them) count as the bank's here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Cards/ObtainableCard.h"
#include "DocumentReader.h"
#include "Game.h"
#include "HeadlessHost.h"
#include "HeadlessMatch.h"
#include "IAPlayer.h"
#include "InvariantChecker.h"
#include "Investment.h"
#include "Player.h"
#include "SeededRandom.h"
#include "Tiles/BuildingTile.h"
#include "Tiles/ObtainableTile.h"

namespace {

using Json = DocumentReader::Json;

// Frames a turn may take at most before the match counts as stuck.
constexpr std::int64_t kFramesPerTurn = 2000;

struct SoakOptions {
  std::vector<Seat> seats;
  std::int32_t matches = 12;
  std::uint32_t seed = 1;
  std::int32_t savesPerMatch = 4;
  // The match is stopped without a winner after this many turns.
  std::int32_t turnCap = 150;
  // A save falls after up to this many more turns, then up to this many frames.
  std::int32_t turnsBetweenSaves = 30;
  std::int32_t framesIntoTheTurn = 40;
  unsigned threads = 4;
};

std::string Describe(const std::vector<Seat>& seats) {
  std::string text;
  for (Seat seat : seats) text += seat == Seat::Computer ? 'C' : 'H';
  return text;
}

Json Shipped(const std::string& name) {
  return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + name);
}

std::int32_t SeatOf(const Game& game, const Player* player) {
  const Game::Players& players = game.GetPlayers();
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    if (players[seat].get() == player) return static_cast<std::int32_t>(seat);
  }
  return -1;
}

// The owner of a property as the saved match knows it: a lost owner is the bank.
std::int32_t SavedOwner(const Game& game, const ObtainableTile& tile) {
  const Player* owner = tile.GetOwner();
  return owner == nullptr || owner->HasLost() ? -1 : SeatOf(game, owner);
}

// Every value the saved match keeps, read from the live match (not from its document).
Json SavedValues(const Game& game) {
  Json values = Json::object();
  values["rules"] = game.GetGameConfig().GetJson();
  values["actualPlayerIndex"] = game.GetActualPlayerIndex();
  values["currentPlayer"] = SeatOf(game, &game.GetCurrentPlayer());
  values["actualDices"] = game.GetActualDices();
  values["moved"] = game.ActualPlayerHasMoved();
  values["taxesPot"] = game.GetTaxPayed();
  values["bankPot"] = game.GetBankPayed();
  values["doubles"] = game.GetAmountTurnsPlayedByActualPlayer();
  values["autoAuctionCounter"] = game.GetActualTurnsWithoutAutoAuction();
  values["phase"] = static_cast<int>(game.GetGameState());
  Json lost = Json::array();
  for (const Player* player : game.GetLostPlayers()) lost.push_back(SeatOf(game, player));
  values["lostPlayers"] = std::move(lost);

  Json tiles = Json::array();
  for (const std::unique_ptr<Tile>& tile : game.GetBoard()) {
    const ObtainableTile* property = tile->AsObtainable();
    if (property == nullptr) continue;
    Json entry = {{"id", property->GetId()}, {"owner", SavedOwner(game, *property)}, {"mortgaged", property->IsMortgaged()}};
    if (const BuildingTile* street = property->AsBuilding()) entry["buildings"] = street->GetAmountBuilt();
    if (const std::shared_ptr<Investment>& investment = property->GetInvestment())
      entry["investment"] = {SeatOf(game, investment->GetOwner()), investment->GetAmount()};
    tiles.push_back(std::move(entry));
  }
  values["properties"] = std::move(tiles);

  Json players = Json::array();
  for (const std::unique_ptr<Player>& player : game.GetPlayers()) {
    Json owned = Json::array();
    if (!player->HasLost())
      for (const ObtainableTile* tile : player->GetOwnedTiles()) owned.push_back(tile->GetId());
    Json cards = Json::array();
    for (const ObtainableCard* card : player->GetCards()) cards.push_back({card->GetId(), SeatOf(game, card->GetOwner())});
    Json investments = Json::array();
    for (const std::shared_ptr<Investment>& investment : player->GetOwnedInvestments())
      investments.push_back({investment->GetTile()->GetId(), investment->GetAmount()});
    players.push_back({{"name", player->GetName()},
                       {"cash", player->GetCash()},
                       {"color", player->GetColorType()},
                       {"position", player->GetPosition()->GetId()},
                       {"jailedTurns", player->GetJailedTurns()},
                       {"freeBuilding", player->CanUseFreeBuilding()},
                       {"halfPay", player->CanUseOneTimeHalfPay()},
                       {"trickDice", player->CanUseTrickDices()},
                       {"lost", player->HasLost()},
                       {"computer", player->IsIA()},
                       {"ownedTiles", std::move(owned)},
                       {"cards", std::move(cards)},
                       {"investments", std::move(investments)},
                       {"creditor", SeatOf(game, player->GetDebtCollector())},
                       {"creditorIsPlayer", player->GetDebtCollectorIsPlayer()}});
  }
  values["players"] = std::move(players);
  return values;
}

// The saved document with a lost player's holdings dropped, as the restore does.
Json WithoutLostPlayersHoldings(Json document) {
  for (Json& player : document.at("players")) {
    if (player.at("lost").get<bool>()) player["ownedTiles"] = Json::array();
  }
  return document;
}

// One match played frame by frame on a headless host, its invariants checked
// after every event. Only one lives at a time on a thread: the events are
// class-wide.
class SoakedMatch {
 public:
  SoakedMatch(std::uint32_t seed, const std::function<std::unique_ptr<Game>(HeadlessHost&)>& build)
      : host(seed * 2654435761u + 1) {
    game = build(host);
    checker = std::make_unique<InvariantChecker>(*game, host);
    host.Attach(*game);
  }
  ~SoakedMatch() {
    host.Detach();
    checker.reset();
    game.reset();
    Game::UnSuscribeEventFromGame();
  }
  SoakedMatch(const SoakedMatch&) = delete;
  SoakedMatch& operator=(const SoakedMatch&) = delete;

  Game& GetGame() const { return *game; }
  bool Ended() const { return host.MatchEnded(); }
  std::int32_t Turns() const { return host.TurnsPlayed(); }
  std::string Failure() const {
    if (!host.Failure().empty()) return host.Failure();
    if (checker->Failed()) return checker->Failure();
    return stall;
  }

  // Runs frames until `turns` more turns have ended and then up to `frames`
  // more frames, or the match ends, something breaks or it stalls.
  void Play(std::int32_t turns, std::int32_t frames) {
    const std::int32_t goal = host.TurnsPlayed() + turns;
    std::int64_t framesThisCall = 0;
    while (!Ended() && Failure().empty() && host.TurnsPlayed() < goal) {
      if (!Frame()) return;
      if (++framesThisCall > kFramesPerTurn * (turns + 1)) {
        stall = "no progress: the turn does not end";
        return;
      }
    }
    for (std::int32_t frame = 0; frame < frames && !Ended() && Failure().empty(); ++frame) {
      if (!Frame()) return;
    }
  }

 private:
  bool Frame() {
    if (host.RunFrame()) return true;
    stall = "stalled: nothing is pending while the match waits";
    return false;
  }

  HeadlessHost host;
  std::unique_ptr<Game> game;
  std::unique_ptr<InvariantChecker> checker;
  std::string stall;
};

struct SoakReport {
  std::int32_t ended = 0;
  std::int32_t restores = 0;
  std::vector<std::string> failures;
};

// One seeded match: played, saved, replaced by its restored copy, and so on,
// then played to its end.
void SoakOne(const SoakOptions& options, const Json& board, const Json& rules, std::uint32_t seed, SoakReport& report) {
  std::mt19937 moments(seed);
  const std::string name = "seed " + std::to_string(seed) + " seats " + Describe(options.seats);
  auto fail = [&](std::int32_t turn, const std::string& what) {
    report.failures.push_back(name + " turn " + std::to_string(turn) + ": " + what);
  };

  auto match = std::make_unique<SoakedMatch>(seed, [&](HeadlessHost& host) {
    GameConfig config(rules);
    Game::Players players;
    for (std::size_t seat = 0; seat < options.seats.size(); ++seat) {
      const std::string player = "Seat " + std::to_string(seat);
      const auto color = static_cast<std::int32_t>(seat);
      if (options.seats[seat] == Seat::Computer)
        players.push_back(std::make_unique<IAPlayer>(player, config.GetInitialAmountOfCash(), color));
      else
        players.push_back(std::make_unique<Player>(player, config.GetInitialAmountOfCash(), color));
    }
    return std::make_unique<Game>(std::move(players), board, config, host, std::make_unique<SeededRandom>(seed));
  });
  match->GetGame().StartGame();

  std::int32_t turns = 0;  // over every host the match has had
  for (std::int32_t save = 0; save < options.savesPerMatch; ++save) {
    const std::int32_t turnsBefore = match->Turns();
    match->Play(std::uniform_int_distribution<std::int32_t>(0, options.turnsBetweenSaves)(moments),
                std::uniform_int_distribution<std::int32_t>(0, options.framesIntoTheTurn)(moments));
    turns += match->Turns() - turnsBefore;
    if (!match->Failure().empty()) return fail(turns, match->Failure());
    if (match->Ended() || turns >= options.turnCap) break;

    // The text travels as a stored match does; the live values are kept to
    // compare, then the match is dropped before its copy is built.
    const std::string text = match->GetGame().SaveGame().dump();
    const Json values = SavedValues(match->GetGame());
    match.reset();
    const Json saved = DocumentReader::Parse("saved match", text);
    try {
      match = std::make_unique<SoakedMatch>(seed + 7919u * static_cast<std::uint32_t>(save + 1), [&](HeadlessHost& host) {
        return std::make_unique<Game>(saved, host, std::make_unique<SeededRandom>(seed ^ 0x5bd1e995u));
      });
    } catch (const DocumentError& error) {
      return fail(turns, std::string("its own save is refused: ") + error.what());
    }
    ++report.restores;
    Game& restored = match->GetGame();
    if (SavedValues(restored) != values) {
      return fail(turns, "a saved value did not come back:\n  saved    " + values.dump() + "\n  restored " +
                             SavedValues(restored).dump());
    }
    if (restored.SaveGame() != WithoutLostPlayersHoldings(saved)) {
      return fail(turns, "saving the restored match gives another document:\n  saved   " + saved.dump() +
                             "\n  again   " + restored.SaveGame().dump());
    }
    restored.ResumeGame();
  }

  const std::int32_t turnsBefore = match->Turns();
  match->Play(std::max(0, options.turnCap - turns), 0);
  turns += match->Turns() - turnsBefore;
  if (!match->Failure().empty()) return fail(turns, match->Failure());
  if (match->Ended()) ++report.ended;
}

// options.matches matches with seeds seed, seed + 1, ... spread over threads
// (the match events are per thread).
SoakReport Soak(const SoakOptions& options) {
  const Json board = Shipped("Board.json");
  const Json rules = Shipped("GameConfig.json");
  const unsigned threads = std::max(1u, std::min<unsigned>(options.threads, static_cast<unsigned>(options.matches)));
  std::vector<SoakReport> reports(threads);
  std::vector<std::thread> workers;
  for (unsigned worker = 0; worker < threads; ++worker) {
    workers.emplace_back([&, worker] {
      for (auto match = static_cast<std::int32_t>(worker); match < options.matches; match += static_cast<std::int32_t>(threads))
        SoakOne(options, board, rules, options.seed + static_cast<std::uint32_t>(match), reports[worker]);
    });
  }
  for (std::thread& worker : workers) worker.join();
  SoakReport total;
  for (const SoakReport& report : reports) {
    total.ended += report.ended;
    total.restores += report.restores;
    total.failures.insert(total.failures.end(), report.failures.begin(), report.failures.end());
  }
  return total;
}

class SaveRestoreSoakTest : public ::testing::TestWithParam<std::vector<Seat>> {};

TEST_P(SaveRestoreSoakTest, RestoredMatchesComeBackWholeAndPlayToTheEnd) {
  const SoakReport report = Soak({.seats = GetParam(), .matches = 40, .seed = 5000});
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  // The soak must restore, and some restored matches must reach their end.
  EXPECT_GT(report.restores, 0);
  EXPECT_GT(report.ended, 0) << "no restored match of " << Describe(GetParam()) << " ended within the turn cap";
}

using enum Seat;
INSTANTIATE_TEST_SUITE_P(Seats, SaveRestoreSoakTest,
                         ::testing::Values(std::vector<Seat>{Computer, Computer},
                                           std::vector<Seat>{Computer, Computer, Computer, Computer},
                                           std::vector<Seat>{Human, Computer}, std::vector<Seat>{Human, Human, Computer},
                                           std::vector<Seat>{Human, Human, Computer, Computer}),
                         [](const auto& info) { return Describe(info.param); });

}  // namespace
