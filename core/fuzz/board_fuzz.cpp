// Fuzzes the board reader: a new match is built from any bytes or refused
// only with DocumentError. Building is all it does, so it tries thousands of
// inputs a second; the save round trip has a target of its own.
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
        NewMatchOnBoard(FuzzText(data, size), host);
    } catch (const DocumentError&) {}
    Game::UnSuscribeEventFromGame();
    return 0;
}
