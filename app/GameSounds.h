#pragma once
// The game's sound entries for the audio manager: the 22 effects that the
// screens and dialogs play by name (every scene, started only when asked) and
// one looping music track per scene (the menu's shared by the main menu and
// the match set-up, so it carries on between them), read from the WAV files
// in the assets folder ("Audio/Effects/<name>", "Audio/Music/<name>").
// A file that is missing or damaged leaves its entry without a clip, silent,
// with one warning line.

#include "app/Audio.h"
#include "engine/storage/Resources.h"

#include <array>
#include <string_view>
#include <vector>

namespace app {

class GameSounds {
public:
    static constexpr std::array<std::string_view, 22> kEffectNames = {
        "Auction",  "Bankrupt",  "Card",      "Cash",      "Click",  "Close",      "Construction", "Die",
        "FbAlert",  "FbError2",  "FbGood2",   "Magic",     "Magic2", "Play",       "PlayerList",   "Prison",
        "Roulette", "Selected1", "Selected2", "Selected3", "Tick",   "VictoryWave"};

    static std::vector<Audio> Effects(const engine::Resources& resources);
    static std::vector<Audio> Music(const engine::Resources& resources);

    // The clip of a sound resource, or null with a warning naming it.
    static Audio::Clip LoadClip(const engine::Resources& resources, std::string_view resource);
};

} // namespace app
