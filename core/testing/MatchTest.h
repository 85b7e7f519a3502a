// The base of the GoogleTest fixtures that build one match per test: the
// match of a MatchFixture's options on a passive host, a recorder of the
// events raised, and short names for the seats and tiles. Class-wide events
// are cleared before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Player.h"
#include "core/ScriptedRandom.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/Tile.h"
#include "core/testing/EventRecorder.h"
#include "core/testing/MatchFixture.h"
#include "core/testing/PassiveHost.h"

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override { Game::UnSuscribeEventFromGame(); }
    void TearDown() override { Game::UnSuscribeEventFromGame(); }

    // `seats` people "P0", "P1", ... with 1500 each; `editRules` may change
    // the fixture rules first.
    Game& Build(int seats = 2, const std::function<void(DocumentReader::Json&)>& editRules = {},
                DocumentReader::Json board = LoadFixture("TinyBoard.json")) {
        return Build(
            {.seats = NumberedSeats(seats, "P"), .cash = 1500, .board = std::move(board), .editRules = editRules});
    }
    // Replaces the match by the one of `options`.
    Game& Build(MatchOptions options) {
        game = MatchFixture::NewMatch(std::move(options), host);
        random = dynamic_cast<ScriptedRandom*>(&game->GetRandom());
        return *game;
    }

    Player& P(int seat) const { return *game->GetPlayers()[static_cast<std::size_t>(seat)]; }
    Tile& T(const std::string& id) const { return *game->FindTile(id); }
    ObtainableTile& Property(const std::string& id) const { return *T(id).AsObtainable(); }
    BuildingTile& Street(const std::string& id) const { return *T(id).AsBuilding(); }
    void Give(Player& player, const std::string& id) const { GiveProperty(*game, player, Property(id)); }
    // Puts the player on a tile (index) before a throw.
    void Place(Player& player, int index) const {
        player.SetPosition(game->GetBoard()[static_cast<std::size_t>(index)].get());
    }
    bool Throw(Player& player, std::vector<std::int32_t> faces) const { return game->ThrowDice(player, faces); }

    PassiveHost host;
    // The match's scripted source; null when it draws from a seed.
    ScriptedRandom* random = nullptr;
    std::unique_ptr<Game> game;
    EventRecorder log;
};
