// Fuzzes the board document: a new match is built from any bytes, refused
// only with DocumentError, and a built match survives its own save.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/SeededRandom.h"
#include "core/fuzz/FuzzHost.h"
#include "core/fuzz/JsonMutator.h"
#include "core/fuzz/SaveFixpoint.h"

namespace {
const nlohmann::ordered_json& Rules() {
  static const nlohmann::ordered_json rules = DocumentReader::ParseFile("rules", CORE_TESTDATA_DIR "/Rules.json");
  return rules;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzHost host;
  try {
    nlohmann::ordered_json board =
        DocumentReader::Parse("board", std::string_view(reinterpret_cast<const char*>(data), size));
    Game::Players seats;
    seats.push_back(std::make_unique<Player>("Ana", 1500, 0));
    seats.push_back(std::make_unique<Player>("Luis", 1500, 1));
    Game game(std::move(seats), std::move(board), GameConfig(Rules()), host, std::make_unique<SeededRandom>(1));
    RequireSaveFixpoint(game, host);
  } catch (const DocumentError&) {
  }
  return 0;
}
