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

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/Cards/ObtainableCard.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/HeadlessMatch.h"
#include "core/testing/Soak.h"

namespace {

using Json = DocumentReader::Json;

// When a match is saved and replaced by its restored copy.
struct SaveOptions {
  std::int32_t savesPerMatch = 4;
  // A save falls after up to this many more turns, then up to this many frames.
  std::int32_t turnsBetweenSaves = 30;
  std::int32_t framesIntoTheTurn = 40;
};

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

// One seeded match: played, saved, replaced by its restored copy (only one
// match lives at a time on a thread: the events are class-wide), and so on,
// then played to its end.
HeadlessMatchResult SaveAndRestore(const SoakMatch& soakMatch, const SaveOptions& saves, std::atomic<std::int32_t>& restores) {
  std::mt19937 moments(soakMatch.options.seed);
  HeadlessMatchResult result;
  auto fail = [&](const std::string& what) {
    result.failure = what;
    return result;
  };

  HeadlessMatchOptions matchOptions = soakMatch.options;
  auto match = std::make_unique<HeadlessMatch>(soakMatch.board, soakMatch.rules, matchOptions);
  // Plays the current match (which starts or resumes it) and counts its turns
  // over every host the match has had.
  auto play = [&](const std::function<void()>& run) {
    const std::int32_t before = match->GetHost().TurnsPlayed();
    run();
    result.turns += match->GetHost().TurnsPlayed() - before;
  };

  for (std::int32_t save = 0; save < saves.savesPerMatch; ++save) {
    play([&] { match->PlayTurns(std::uniform_int_distribution<std::int32_t>(0, saves.turnsBetweenSaves)(moments)); });
    play([&] { match->PlayFrames(std::uniform_int_distribution<std::int32_t>(0, saves.framesIntoTheTurn)(moments)); });
    if (!match->Failure().empty()) return fail(match->Failure());
    if (match->Over()) break;

    // The text travels as a stored match does; the live values are kept to
    // compare, then the match is dropped before its copy is built.
    const std::string text = match->GetGame().SaveGame().dump();
    const Json values = SavedValues(match->GetGame());
    match.reset();
    const Json saved = DocumentReader::Parse("saved match", text);
    matchOptions.seed = soakMatch.options.seed + 7919u * static_cast<std::uint32_t>(save + 1);
    matchOptions.turnCap = soakMatch.options.turnCap - result.turns;
    try {
      match = std::make_unique<HeadlessMatch>(saved, matchOptions);
    } catch (const DocumentError& error) {
      return fail(std::string("its own save is refused: ") + error.what());
    }
    ++restores;
    Game& restored = match->GetGame();
    if (SavedValues(restored) != values) {
      return fail("a saved value did not come back:\n  saved    " + values.dump() + "\n  restored " +
                  SavedValues(restored).dump());
    }
    if (restored.SaveGame() != WithoutLostPlayersHoldings(saved)) {
      return fail("saving the restored match gives another document:\n  saved   " + saved.dump() + "\n  again   " +
                  restored.SaveGame().dump());
    }
  }

  play([&] { match->PlayTurns(soakMatch.options.turnCap); });
  if (!match->Failure().empty()) return fail(match->Failure());
  result.ended = match->GetHost().MatchEnded();
  return result;
}

// Seats, and rule values changed from the shipped rules.
struct SoakCase {
  const char* name;
  std::vector<Seat> seats;
  Json rules = Json::object();
};

void PrintTo(const SoakCase& soakCase, std::ostream* out) { *out << soakCase.name << " " << soakCase.rules.dump(); }

class SaveRestoreSoakTest : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SaveRestoreSoakTest, RestoredMatchesComeBackWholeAndPlayToTheEnd) {
  const SoakCase& soakCase = GetParam();
  std::atomic<std::int32_t> restores = 0;
  const SoakReport report =
      Soak({.matches = 40, .seed = 5000, .seats = soakCase.seats, .rules = soakCase.rules}).Run([&](const SoakMatch& match) {
        return SaveAndRestore(match, SaveOptions{}, restores);
      });
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  // The soak must restore, and some restored matches must reach their end.
  EXPECT_GT(restores, 0);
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
                               Soak::RuleVariant("AutomaticAuctionEveryLap")},
                      SoakCase{"HCC_JailOnFirstDouble", {Human, Computer, Computer}, Soak::RuleVariant("JailOnFirstDouble")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
