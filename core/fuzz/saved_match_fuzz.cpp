// Fuzzes the saved-match document: any bytes restore or are refused with
// DocumentError, a restored match resumes, and it survives its own save.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "DocumentReader.h"
#include "JsonMutator.h"
#include "FuzzHost.h"
#include "Game.h"
#include "SaveFixpoint.h"
#include "SeededRandom.h"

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
