// Fuzzes the saved-match reader: any bytes restore or are refused only with
// DocumentError, and a restored match resumes. The save round trip has a
// target of its own.
#include <cstddef>
#include <cstdint>

#include "core/DocumentError.h"
#include "core/fuzz/FuzzHost.h"
#include "core/fuzz/FuzzMatches.h"
#include "core/fuzz/FuzzText.h"
#include "core/fuzz/JsonMutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHost host;
    try {
        RestoredMatch(FuzzText(data, size), host)->ResumeGame();
    } catch (const DocumentError&) {}
    Game::UnSuscribeEventFromGame();
    return 0;
}
