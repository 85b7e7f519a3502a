// Shared by the round-trip fuzzers: a match that was built must save, restore
// from its own document and save to the same document again. Anything else
// is a fault, reported by aborting so libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/DocumentError.h"
#include "core/Game.h"
#include "core/SeededRandom.h"

// The round trip costs a save, a restore and a second save: only inputs up
// to this size (a shipped board and then some) go through it.
constexpr std::size_t kMaxRoundTripBytes = 32 * 1024;

inline void RequireSaveFixpoint(Game& game, GameHost& host) {
  const nlohmann::ordered_json saved = game.SaveGame();
  try {
    Game restored(saved, host, std::make_unique<SeededRandom>(1));
    if (restored.SaveGame() != saved) {
      std::fprintf(stderr, "saving the restored match gives another document\n");
      std::abort();
    }
    restored.ResumeGame();
  } catch (const DocumentError& error) {
    std::fprintf(stderr, "a match's own save is refused: %s\n", error.what());
    std::abort();
  }
  Game::UnSuscribeEventFromGame();
}
