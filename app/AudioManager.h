#pragma once
// The persistent sound manager. The single AudioManager stands in the start-up
// scene and is kept across scene loads. Its entries come in two channels,
// sound effects (SFX) and music (BGM); each entry gets one sound source on a
// child object named "SFX-" or "BGM-" + its name, and the rest of the game
// plays effects by name. On every scene load the entries of the scene left are
// paused (entries of several scenes) or stopped and switched off (entries of
// that scene only), and the entries of the new scene are switched on, those
// marked to play on activation played: that is how each scene's music starts.
//
// A source's volume is its entry's volume x master volume x channel volume,
// or 0 while the master or its channel is muted; its pitch is the entry's
// pitch x master pitch x channel pitch. Every setter recomputes them. The
// properties read as `sfxVolume()` and are set with `sfxVolume(value)`.

#include "app/Audio.h"
#include "base/Event.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Scene.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class AudioManager : public engine::Component {
public:
    static constexpr float DEFAULT_VOLUME = 1.0f;
    static constexpr float DEFAULT_PITCH = 1.0f;
    static constexpr bool DEFAULT_MUTE_STATE = false;
    static constexpr std::string_view SFX_PREFIX = "SFX-";
    static constexpr std::string_view BGM_PREFIX = "BGM-";

    // The backend is not owned and must outlive the manager's sources.
    AudioManager(engine::AudioBackend& backend, std::vector<Audio> sfxList, std::vector<Audio> bgmList);
    ~AudioManager() override;

    // The stored instance; when none is stored, the AudioManager found among
    // the loaded scenes is stored, kept across scene loads and returned.
    static AudioManager* instance();

    // Play unless already playing; the forced forms restart from the start.
    void PlaySfx(std::string_view name);
    void ForcePlaySfx(std::string_view name);
    void PlayBgm(std::string_view name);
    void ForcedPlayBgm(std::string_view name);
    // The entry's source, or null with the error line "Sfx <name> does not exists.".
    engine::AudioSource* GetSfx(std::string_view name);
    engine::AudioSource* GetBgm(std::string_view name);
    // Pause or stop the source when it is playing.
    void PauseSfx(std::string_view name);
    void StopSfx(std::string_view name);
    void PauseBgm(std::string_view name);
    void StopBgm(std::string_view name);
    bool SfxIsPlaying(std::string_view name);
    bool BgmIsPlaying(std::string_view name);
    Audio::Clip GetSfxClip(std::string_view name);
    Audio::Clip GetBgmClip(std::string_view name);
    // Seconds into the clip; 0 for an unknown name.
    float GetSfxActualTime(std::string_view name);
    float GetBgmActualTime(std::string_view name);
    // The first entry with that name, or null with the error line.
    const Audio* getSfxAudio(std::string_view name) const;
    const Audio* getBgmAudio(std::string_view name) const;

    float volume() const { return volume_; }
    void volume(float value);
    float pitch() const { return pitch_; }
    void pitch(float value);
    bool muted() const { return muted_; }
    void muted(bool value);
    float sfxVolume() const { return sfx_.volume; }
    void sfxVolume(float value);
    float sfxPitch() const { return sfx_.pitch; }
    void sfxPitch(float value);
    bool sfxIsMuted() const { return sfx_.muted; }
    void sfxIsMuted(bool value);
    float bgmVolume() const { return bgm_.volume; }
    void bgmVolume(float value);
    float bgmPitch() const { return bgm_.pitch; }
    void bgmPitch(float value);
    bool bgmIsMuted() const { return bgm_.muted; }
    void bgmIsMuted(bool value);

    // The stored music and effects settings ("BGMVolume", "SFXVolume": 1 on,
    // 0 off) become the channel volumes.
    void ApplyVolumeSettings();

    // Set or clear the mute flag of every source of the channel.
    void MuteAllSfx();
    void UnmuteAllSfx();
    void MuteAllBgm();
    void UnmuteAllBgm();
    // Every entry's object on, those that play on activation played; or the
    // reverse: those paused, the others stopped and switched off.
    void ActivateAllAudios();
    void DeactivateAllAudios();

    // The scene whose entries are switched on.
    const std::string& previousLoadedScene() const { return previousLoadedScene_; }

    std::vector<Audio> sfxList;
    std::vector<Audio> bgmList;

    // Class-wide notifications of the setters (no arguments, or the new and
    // the previous value).
    static thread_local base::Event<> onAudioManagerInstanceCreated;
    static thread_local base::Event<> onAudioManagerMuted;
    static thread_local base::Event<> onAudioManagerUnmuted;
    static thread_local base::Event<float, float> onAudioManagerVolumeChanged;
    static thread_local base::Event<float, float> onAudioManagerPitchChanged;
    static thread_local base::Event<> onSfxMuted;
    static thread_local base::Event<> onSfxUnmuted;
    static thread_local base::Event<float, float> onSfxVolumeChanged;
    static thread_local base::Event<float, float> onSfxPitchChanged;
    static thread_local base::Event<> onBgmMuted;
    static thread_local base::Event<> onBgmUnmuted;
    static thread_local base::Event<float, float> onBgmVolumeChanged;
    static thread_local base::Event<float, float> onBgmPitchChanged;

    void Awake() override;

private:
    // One channel: its entries, the source of each entry name, its settings.
    struct Channel {
        std::string_view label; // "Sfx" or "Bgm", for the error lines
        std::string_view prefix;
        std::vector<Audio>& entries;
        std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> sources;
        float volume = DEFAULT_VOLUME;
        float pitch = DEFAULT_PITCH;
        bool muted = DEFAULT_MUTE_STATE;
    };

    void BuildChannel(Channel& channel);
    // The entry's source; null once it is gone or for an entry added after waking.
    static engine::AudioSource* SourceOf(const Channel& channel, const Audio& entry);
    // The entry's source, or null with the channel's error line.
    engine::AudioSource* Find(const Channel& channel, std::string_view name) const;
    static const Audio* FindEntry(const Channel& channel, std::string_view name);
    void Play(const Channel& channel, std::string_view name, bool fromStart);
    void SwitchToScene(const std::string& scene);
    void LeaveScene(const Channel& channel, const std::string& scene);
    void EnterScene(const Channel& channel, const std::string& scene);
    void Activate(const Channel& channel);
    void Deactivate(const Channel& channel);
    void SetAllMuted(const Channel& channel, bool muted);
    // Volume and pitch of every source from its entry and the settings.
    void ApplyToSources();

    engine::AudioBackend& backend_;
    float volume_ = DEFAULT_VOLUME;
    float pitch_ = DEFAULT_PITCH;
    bool muted_ = DEFAULT_MUTE_STATE;
    Channel sfx_{"Sfx", SFX_PREFIX, sfxList, {}};
    Channel bgm_{"Bgm", BGM_PREFIX, bgmList, {}};
    std::string previousLoadedScene_;
    base::Event<engine::Scene&>::Connection sceneLoaded_;
};

} // namespace app
