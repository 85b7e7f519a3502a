/*
 * Builds the lists of effects and music that an audio manager plays. Effects and Music go through
 * their names, load each clip with LoadClip and pair it with fixed options. A clip that fails to
 * load becomes null but its entry is still added, so the lists keep their length and order.
 */
#include "app/GameSounds.h"

#include "app/GameManager.h"
#include "engine/audio/AudioClipError.h"
#include "engine/log/Log.h"

#include <string>

namespace app {
namespace {

struct MusicTrack {
    std::string_view name;
    std::vector<std::string> scenes;
};

std::vector<MusicTrack> MusicTracks() {
    return {
        {"Menu", {std::string(GameManager::SCENE_MAINMENU_KEY), std::string(GameManager::SCENE_SELECTION_KEY)}},
        {"Match", {std::string(GameManager::SCENE_GAME_KEY)}},
    };
}

// Effects wait to be played; music loops from the moment its scene starts.
const AudioOptions kEffectOptions{1.0f, false, false, 1.0f, 128};
const AudioOptions kMusicOptions{1.0f, true, true, 1.0f, 0};

} // namespace

// A ResourceError or an AudioClipError is logged and turned into null; an exception of another
// type still reaches the caller.
Audio::Clip GameSounds::LoadClip(const engine::Resources& resources, std::string_view resource) {
    try {
        return engine::AudioClip::LoadWav(resources.Require(resource));
    } catch (const engine::ResourceError& error) {
        engine::Log::Warning("Cannot load sound: " + std::string(error.what()) + "; that sound stays silent");
    } catch (const engine::AudioClipError& error) {
        engine::Log::Warning(std::string(error.what()) + "; that sound stays silent");
    }
    return nullptr;
}

std::vector<Audio> GameSounds::Effects(const engine::Resources& resources) {
    std::vector<Audio> effects;
    for (std::string_view name : kEffectNames)
        effects.emplace_back(std::string(name), LoadClip(resources, "Audio/Effects/" + std::string(name)),
                             std::vector<std::string>{}, kEffectOptions);
    return effects;
}

std::vector<Audio> GameSounds::Music(const engine::Resources& resources) {
    std::vector<Audio> music;
    // MusicTracks builds a new list on each call and the loop keeps it alive, so the scene names
    // can be moved out of it.
    for (MusicTrack& track : MusicTracks())
        music.emplace_back(std::string(track.name), LoadClip(resources, "Audio/Music/" + std::string(track.name)),
                           std::move(track.scenes), kMusicOptions);
    return music;
}

} // namespace app
