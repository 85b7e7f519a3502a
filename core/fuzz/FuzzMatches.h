// The matches the fuzzers build from their input: a new match on a fuzzed
// board (two seats, the test rules) and a match restored from a fuzzed saved
// match. Both throw DocumentError when the text cannot be read as one.
#pragma once

#include <memory>
#include <string_view>

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/Player.h"
#include "core/SeededRandom.h"

inline std::unique_ptr<Game> NewMatchOnBoard(std::string_view board, GameHost& host) {
    static const nlohmann::ordered_json rules = DocumentReader::ParseFile("rules", CORE_TESTDATA_DIR "/Rules.json");
    Game::Players seats;
    seats.push_back(std::make_unique<Player>("Ana", 1500, 0));
    seats.push_back(std::make_unique<Player>("Luis", 1500, 1));
    return std::make_unique<Game>(std::move(seats), DocumentReader::Parse("board", board), GameConfig(rules), host,
                                  std::make_unique<SeededRandom>(1));
}

inline std::unique_ptr<Game> RestoredMatch(std::string_view savedMatch, GameHost& host) {
    return std::make_unique<Game>(DocumentReader::Parse("saved match", savedMatch), host,
                                  std::make_unique<SeededRandom>(1));
}
