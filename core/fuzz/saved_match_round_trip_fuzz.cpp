// Fuzzes the save round trip of restored matches: a match restored from a
// saved match resumes and survives its own save. Documents past the round
// trip's size bound are left to the reader target.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/DocumentError.h"
#include "core/fuzz/FuzzHost.h"
#include "core/fuzz/FuzzMatches.h"
#include "core/fuzz/FuzzText.h"
#include "core/fuzz/JsonMutator.h"
#include "core/fuzz/SaveFixpoint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxRoundTripBytes) return 0;
    FuzzHost host;
    std::unique_ptr<Game> game;
    try {
        game = RestoredMatch(FuzzText(data, size), host);
        game->ResumeGame();
    } catch (const DocumentError&) {
        Game::UnSuscribeEventFromGame();
        return 0;
    }
    RequireSaveFixpoint(*game, host);
    return 0;
}
