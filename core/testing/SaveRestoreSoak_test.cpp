// Seeded whole matches of the shipped board and rules, saved at random moments
// (between turns and in the middle of them) and replaced by the match restored
// from the saved document, which then plays on to its end with every invariant
// checked. At each save: saving the restored match gives the same document
// again, and every saved value of the live match comes back.
//
// What the saved match does not keep, and so what may differ: the order of the
// decks and the discard piles, a running auction, the landed-tile-on-auction
// flag, the computer players' pending decisions and the host's own state, the
// buildings counter of human seats, the company travel mark and the players'
// round counter of the salary log line. Tiles still waiting for their auction after a
// bankruptcy go back to the bank on restore, so a lost player's holdings (and
// the owner of a tile auctioned from them) count as the bank's here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/Cards/ObtainableCard.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/HeadlessMatch.h"

namespace {

using Json = DocumentReader::Json;

struct SoakOptions {
  std::vector<Seat> seats;
  Json ruleChanges = Json::object();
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

struct SoakReport {
  std::int32_t ended = 0;
  std::int32_t restores = 0;
  std::vector<std::string> failures;
};

// One seeded match: played, saved, replaced by its restored copy (only one
// match lives at a time on a thread: the events are class-wide), and so on,
// then played to its end.
void SoakOne(const SoakOptions& options, const Json& board, const Json& rules, std::uint32_t seed, SoakReport& report) {
  std::mt19937 moments(seed);
  const std::string name = "seed " + std::to_string(seed) + " seats " + Describe(options.seats);
  auto fail = [&](std::int32_t turn, const std::string& what) {
    report.failures.push_back(name + " turn " + std::to_string(turn) + ": " + what);
  };

  HeadlessMatchOptions matchOptions{.seats = options.seats, .seed = seed, .turnCap = options.turnCap};
  auto match = std::make_unique<HeadlessMatch>(board, rules, matchOptions);
  std::int32_t turns = 0;  // over every host the match has had
  // Plays the current match (which starts or resumes it) and counts its turns.
  auto play = [&](const std::function<void()>& run) {
    const std::int32_t before = match->GetHost().TurnsPlayed();
    run();
    turns += match->GetHost().TurnsPlayed() - before;
  };

  for (std::int32_t save = 0; save < options.savesPerMatch; ++save) {
    play([&] { match->PlayTurns(std::uniform_int_distribution<std::int32_t>(0, options.turnsBetweenSaves)(moments)); });
    play([&] { match->PlayFrames(std::uniform_int_distribution<std::int32_t>(0, options.framesIntoTheTurn)(moments)); });
    if (!match->Failure().empty()) return fail(turns, match->Failure());
    if (match->Over()) break;

    // The text travels as a stored match does; the live values are kept to
    // compare, then the match is dropped before its copy is built.
    const std::string text = match->GetGame().SaveGame().dump();
    const Json values = SavedValues(match->GetGame());
    match.reset();
    const Json saved = DocumentReader::Parse("saved match", text);
    matchOptions.seed = seed + 7919u * static_cast<std::uint32_t>(save + 1);
    matchOptions.turnCap = options.turnCap - turns;
    try {
      match = std::make_unique<HeadlessMatch>(saved, matchOptions);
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
  }

  play([&] { match->PlayTurns(options.turnCap); });
  if (!match->Failure().empty()) return fail(turns, match->Failure());
  if (match->GetHost().MatchEnded()) ++report.ended;
}

// options.matches matches with seeds seed, seed + 1, ... spread over threads
// (the match events are per thread).
SoakReport Soak(const SoakOptions& options) {
  const Json board = Shipped("Board.json");
  Json rules = Shipped("GameConfig.json");
  for (const auto& [key, value] : options.ruleChanges.items()) rules[key] = value;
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

// Seats, and rule values changed from the shipped rules.
struct SoakCase {
  const char* name;
  std::vector<Seat> seats;
  const char* ruleChanges = "{}";
};

void PrintTo(const SoakCase& soakCase, std::ostream* out) { *out << soakCase.name << " " << soakCase.ruleChanges; }

class SaveRestoreSoakTest : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SaveRestoreSoakTest, RestoredMatchesComeBackWholeAndPlayToTheEnd) {
  const SoakCase& soakCase = GetParam();
  const SoakReport report =
      Soak({.seats = soakCase.seats, .ruleChanges = Json::parse(soakCase.ruleChanges), .matches = 40, .seed = 5000});
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  // The soak must restore, and some restored matches must reach their end.
  EXPECT_GT(report.restores, 0);
  EXPECT_GT(report.ended, 0) << "no restored match of " << soakCase.name << " ended within the turn cap";
}

using enum Seat;
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRestoreSoakTest,
    ::testing::Values(SoakCase{"CC", {Computer, Computer}}, SoakCase{"CCCC", {Computer, Computer, Computer, Computer}},
                      SoakCase{"HC", {Human, Computer}}, SoakCase{"HHC", {Human, Human, Computer}},
                      SoakCase{"HHCC", {Human, Human, Computer, Computer}},
                      // Saves fall in the automatic auctions at the start of turns.
                      SoakCase{"CCC_AutomaticAuctionEveryLap", {Computer, Computer, Computer},
                               R"({"useAutoAuction": true, "autoAuctionTurns": 1})"},
                      SoakCase{"HCC_JailOnFirstDouble", {Human, Computer, Computer}, R"({"maxTurnsOfDoubleDice": 0})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
