// Fuzzes the saved-match document: any bytes restore or are refused with
// DocumentError, a restored match resumes, and it survives its own save.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/SeededRandom.h"
#include "core/fuzz/FuzzHost.h"
#include "core/fuzz/JsonMutator.h"
#include "core/fuzz/SaveFixpoint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzHost host;
  try {
    Game game(DocumentReader::Parse("saved match", std::string_view(reinterpret_cast<const char*>(data), size)), host,
              std::make_unique<SeededRandom>(1));
    game.ResumeGame();
    RequireSaveFixpoint(game, host);
  } catch (const DocumentError&) {
  }
  Game::UnSuscribeEventFromGame();
  return 0;
}
