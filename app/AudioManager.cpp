/*
 * Gives each sound entry its own source on a child object and switches those sources on and off as
 * scenes change. Awake claims the per-thread single instance, builds both channels, applies the
 * settings, enters the active scene and then listens for scene loads. Calls by name go through
 * Find to a source, while setters store a value and have ApplyToSources recompute every source
 * from its entry. Until Awake has run there are no sources, so playing by name logs an error. The
 * SFX and BGM methods are thin pairs over shared code that takes a Channel.
 */
#include "app/AudioManager.h"

#include "app/GameManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <set>
#include <utility>

namespace app {
namespace {

// One per thread, as the runtime that holds it.
thread_local AudioManager* storedInstance = nullptr;

// An entry with an empty scene list names no scene, so LeaveScene passes it over and it plays on
// across loads; EnterScene tests for the empty list itself.
bool Names(const Audio& entry, const std::string& scene) {
    return std::find(entry.scenesUsed.begin(), entry.scenesUsed.end(), scene) != entry.scenesUsed.end();
}

// A stored on/off setting as a channel volume.
float SettingVolume(std::string_view key) {
    // Clamping makes any stored number a plain on or off: 7 becomes 1.0 and -3 becomes 0.0.
    return static_cast<float>(std::clamp(engine::Preferences::Current().GetInt(key), 0, 1));
}

} // namespace

// These belong to the thread, not to a manager, so listeners stay connected when one manager goes
// and another wakes.
thread_local base::Event<> AudioManager::onAudioManagerInstanceCreated;
thread_local base::Event<> AudioManager::onAudioManagerMuted;
thread_local base::Event<> AudioManager::onAudioManagerUnmuted;
thread_local base::Event<float, float> AudioManager::onAudioManagerVolumeChanged;
thread_local base::Event<float, float> AudioManager::onAudioManagerPitchChanged;
thread_local base::Event<> AudioManager::onSfxMuted;
thread_local base::Event<> AudioManager::onSfxUnmuted;
thread_local base::Event<float, float> AudioManager::onSfxVolumeChanged;
thread_local base::Event<float, float> AudioManager::onSfxPitchChanged;
thread_local base::Event<> AudioManager::onBgmMuted;
thread_local base::Event<> AudioManager::onBgmUnmuted;
thread_local base::Event<float, float> AudioManager::onBgmVolumeChanged;
thread_local base::Event<float, float> AudioManager::onBgmPitchChanged;

// Only stores its arguments. The channels hold references to the two public lists, which is why
// the lists must stay declared before sfx_ and bgm_.
AudioManager::AudioManager(engine::AudioBackend& backend, std::vector<Audio> sfxList, std::vector<Audio> bgmList)
    : sfxList(std::move(sfxList)), bgmList(std::move(bgmList)), backend_(backend) {}

AudioManager::~AudioManager() {
    // A duplicate that Awake turned away is destroyed too, and it must not clear the pointer to
    // the manager that stays.
    if (storedInstance == this) storedInstance = nullptr;
}

AudioManager* AudioManager::instance() {
    // A miss is not remembered, so a later call searches again. An instance found here before its
    // Awake still wakes fully, because Awake turns away only a manager on a different object.
    if (storedInstance) return storedInstance;
    engine::Runtime* runtime = engine::Runtime::Current();
    AudioManager* found = runtime ? runtime->FindObjectOfType<AudioManager>() : nullptr;
    if (found) {
        storedInstance = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

// ---- waking and scene loads

void AudioManager::Awake() {
    // Leaves before any source is built or the scene signal is connected, so a second manager
    // makes no sound while it waits to be destroyed.
    if (storedInstance && &storedInstance->GetObject() != &GetObject()) {
        GetObject().Destroy();
        return;
    }
    storedInstance = this;
    GetObject().MarkPersistent();
    // Raised before the channels exist: a listener may keep the instance, but cannot play by name
    // yet.
    onAudioManagerInstanceCreated.Raise();

    BuildChannel(sfx_);
    BuildChannel(bgm_);
    // Volumes and pitches are set before the scene is entered, so a sound that starts by itself is
    // right from its first moment.
    ApplyToSources();
    const std::string active = GetRuntime().GetActiveSceneName();
    // No scene has been left yet, so this first switch only enters.
    SwitchToScene(active);
    previousLoadedScene_ = active;

    // Connected after the first switch. On a reload of the same scene, an entry of that scene
    // alone is stopped and started again if it plays on activation, while one shared with other
    // scenes is paused and then played.
    sceneLoaded_ = GetRuntime().SceneLoaded().Connect([this](engine::Scene& scene) {
        if (storedInstance && storedInstance != this) return;
        SwitchToScene(scene.GetName());
        previousLoadedScene_ = scene.GetName();
    });
}

// A repeated name is a mistake of the scene: the first entry is kept.
void AudioManager::BuildChannel(Channel& channel) {
    std::set<std::string, std::less<>> seen;
    // channel.entries refers to sfxList or bgmList, so duplicates vanish from the public list as
    // well. Afterwards names and sources match one to one, which the map keyed by name relies on.
    std::erase_if(channel.entries, [&](const Audio& entry) {
        if (seen.insert(entry.name).second) return false;
        engine::Log::Error(std::string(channel.label) + " " + entry.name +
                           " is listed twice; the first entry is used.");
        return true;
    });
    for (const Audio& entry : channel.entries) {
        engine::SceneObject& child = GetRuntime().CreateObject(std::string(channel.prefix) + entry.name, &GetObject());
        engine::AudioSource& source = child.AddComponent<engine::AudioSource>(backend_);
        source.SetClip(entry.clip);
        source.SetLoop(entry.audioOptions.loop);
        source.SetPriority(entry.audioOptions.priority);
        channel.sources.emplace(entry.name, source);
        // Every source starts switched off; EnterScene then turns on those that the active scene
        // needs.
        child.SetActive(false);
    }
}

// Both channels are left before either is entered. Take an entry used in "Menu" and "Match": going
// from one to the other pauses it and then plays it. In the reverse order it would be found
// playing, then paused, and stay silent.
void AudioManager::SwitchToScene(const std::string& scene) {
    LeaveScene(sfx_, previousLoadedScene_);
    LeaveScene(bgm_, previousLoadedScene_);
    EnterScene(sfx_, scene);
    EnterScene(bgm_, scene);
}

void AudioManager::LeaveScene(const Channel& channel, const std::string& scene) {
    for (const Audio& entry : channel.entries) {
        if (!Names(entry, scene)) continue;
        engine::AudioSource* source = SourceOf(channel, entry);
        if (!source) continue;
        // A shared entry keeps its object on and its place in the clip, even if the new scene does
        // not use it. An entry of one scene gives up both.
        if (entry.scenesUsed.size() > 1) {
            if (source->IsPlaying()) source->Pause();
        } else {
            if (source->IsPlaying()) source->Stop();
            source->GetObject().SetActive(false);
        }
    }
}

void AudioManager::EnterScene(const Channel& channel, const std::string& scene) {
    for (const Audio& entry : channel.entries) {
        if (!entry.scenesUsed.empty() && !Names(entry, scene)) continue;
        engine::AudioSource* source = SourceOf(channel, entry);
        if (!source) continue;
        source->GetObject().SetActive(true);
        // A shared entry that was paused on leaving and does not play on activation stays paused
        // here, until it is asked for by name.
        if (entry.audioOptions.playOnAwake && !source->IsPlaying()) Play(channel, entry.name, false);
    }
}

// ---- playing by name

engine::AudioSource* AudioManager::SourceOf(const Channel& channel, const Audio& entry) {
    // Says nothing on a miss, as the loops over whole channels simply skip an entry without a
    // source.
    const auto found = channel.sources.find(entry.name);
    return found == channel.sources.end() ? nullptr : found->second.Get();
}

engine::AudioSource* AudioManager::Find(const Channel& channel, std::string_view name) const {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    // A source that has since been destroyed is reported like an unknown name.
    const auto found = channel.sources.find(name);
    if (found != channel.sources.end() && found->second) return found->second.Get();
    engine::Log::Error(std::string(channel.label) + " " + std::string(name) + " does not exists.");
    return nullptr;
}

// Searches the list, not the sources, so it also finds an entry added after waking, for which Find
// would log an error. The result points into the vector and goes stale when the list changes.
const Audio* AudioManager::FindEntry(const Channel& channel, std::string_view name) {
    for (const Audio& entry : channel.entries)
        if (entry.name == name) return &entry;
    engine::Log::Error(std::string(channel.label) + " " + std::string(name) + " does not exists.");
    return nullptr;
}

void AudioManager::Play(const Channel& channel, std::string_view name, bool fromStart) {
    engine::AudioSource* source = Find(channel, name);
    if (!source) return;
    if (fromStart) {
        // Stopping first puts the source back to the start; Play alone would not restart one that
        // is already playing.
        source->Stop();
        source->Play();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

void AudioManager::PlaySfx(std::string_view name) { Play(sfx_, name, false); }
void AudioManager::ForcePlaySfx(std::string_view name) { Play(sfx_, name, true); }
void AudioManager::PlayBgm(std::string_view name) { Play(bgm_, name, false); }
void AudioManager::ForcedPlayBgm(std::string_view name) { Play(bgm_, name, true); }
engine::AudioSource* AudioManager::GetSfx(std::string_view name) { return Find(sfx_, name); }
engine::AudioSource* AudioManager::GetBgm(std::string_view name) { return Find(bgm_, name); }

void AudioManager::PauseSfx(std::string_view name) {
    // An unknown name is logged by GetSfx, whereas a known source that is not playing is left
    // alone without a word.
    if (engine::AudioSource* source = GetSfx(name); source && source->IsPlaying()) source->Pause();
}
void AudioManager::StopSfx(std::string_view name) {
    if (engine::AudioSource* source = GetSfx(name); source && source->IsPlaying()) source->Stop();
}
void AudioManager::PauseBgm(std::string_view name) {
    if (engine::AudioSource* source = GetBgm(name); source && source->IsPlaying()) source->Pause();
}
void AudioManager::StopBgm(std::string_view name) {
    if (engine::AudioSource* source = GetBgm(name); source && source->IsPlaying()) source->Stop();
}

// Even this query logs the error line for an unknown name, so it is no quiet way to test whether
// an effect exists.
bool AudioManager::SfxIsPlaying(std::string_view name) {
    const engine::AudioSource* source = GetSfx(name);
    return source && source->IsPlaying();
}
bool AudioManager::BgmIsPlaying(std::string_view name) {
    const engine::AudioSource* source = GetBgm(name);
    return source && source->IsPlaying();
}
Audio::Clip AudioManager::GetSfxClip(std::string_view name) {
    const engine::AudioSource* source = GetSfx(name);
    // Null has two meanings: no such source, or an entry whose clip could not be read.
    return source ? source->GetClip() : nullptr;
}
Audio::Clip AudioManager::GetBgmClip(std::string_view name) {
    const engine::AudioSource* source = GetBgm(name);
    return source ? source->GetClip() : nullptr;
}
float AudioManager::GetSfxActualTime(std::string_view name) {
    const engine::AudioSource* source = GetSfx(name);
    return source ? source->GetTime() : 0.0f;
}
float AudioManager::GetBgmActualTime(std::string_view name) {
    const engine::AudioSource* source = GetBgm(name);
    return source ? source->GetTime() : 0.0f;
}
const Audio* AudioManager::getSfxAudio(std::string_view name) const { return FindEntry(sfx_, name); }
const Audio* AudioManager::getBgmAudio(std::string_view name) const { return FindEntry(bgm_, name); }

// ---- settings

void AudioManager::ApplyToSources() {
    for (const Channel* channel : {&sfx_, &bgm_}) {
        const bool silent = muted_ || channel->muted;
        for (const Audio& entry : channel->entries) {
            engine::AudioSource* source = SourceOf(*channel, entry);
            if (!source) continue;
            source->SetVolume(silent ? 0.0f : entry.audioOptions.volume * volume_ * channel->volume);
            source->SetPitch(entry.audioOptions.pitch * pitch_ * channel->pitch);
        }
    }
}

void AudioManager::volume(float value) {
    // exchange keeps the old value for the event. The value is not clamped, and the event is
    // raised even when nothing changed. Listeners run after the sources are updated.
    const float previous = std::exchange(volume_, value);
    ApplyToSources();
    onAudioManagerVolumeChanged.Raise(value, previous);
}

void AudioManager::pitch(float value) {
    const float previous = std::exchange(pitch_, value);
    ApplyToSources();
    onAudioManagerPitchChanged.Raise(value, previous);
}

// Unlike the volume and pitch setters, this one raises its event first: listeners already read the
// new flag, but the sources still have their old volumes.
void AudioManager::muted(bool value) {
    muted_ = value;
    (value ? onAudioManagerMuted : onAudioManagerUnmuted).Raise();
    ApplyToSources();
}

void AudioManager::sfxVolume(float value) {
    // Changes this channel's factor alone, though the recomputation walks both channels.
    const float previous = std::exchange(sfx_.volume, value);
    ApplyToSources();
    onSfxVolumeChanged.Raise(value, previous);
}

void AudioManager::sfxPitch(float value) {
    const float previous = std::exchange(sfx_.pitch, value);
    ApplyToSources();
    onSfxPitchChanged.Raise(value, previous);
}

void AudioManager::sfxIsMuted(bool value) {
    // The flag combines with the master mute, so clearing it while muted_ is set leaves the
    // effects silent.
    sfx_.muted = value;
    (value ? onSfxMuted : onSfxUnmuted).Raise();
    ApplyToSources();
}

void AudioManager::bgmVolume(float value) {
    const float previous = std::exchange(bgm_.volume, value);
    ApplyToSources();
    onBgmVolumeChanged.Raise(value, previous);
}

void AudioManager::bgmPitch(float value) {
    const float previous = std::exchange(bgm_.pitch, value);
    ApplyToSources();
    onBgmPitchChanged.Raise(value, previous);
}

void AudioManager::bgmIsMuted(bool value) {
    bgm_.muted = value;
    (value ? onBgmMuted : onBgmUnmuted).Raise();
    ApplyToSources();
}

// Uses the ordinary setters, so the volume events are raised for each channel. A stored 0 gives
// volume 0 and leaves the mute flags as they were.
void AudioManager::ApplyVolumeSettings() {
    bgmVolume(SettingVolume(GameManager::BGM_VOLUME_KEY));
    sfxVolume(SettingVolume(GameManager::SFX_VOLUME_KEY));
}

// ---- whole channels

void AudioManager::SetAllMuted(const Channel& channel, bool muted) {
    for (const auto& [name, source] : channel.sources)
        if (source) source->SetMute(muted);
}

void AudioManager::MuteAllSfx() { SetAllMuted(sfx_, true); }
void AudioManager::UnmuteAllSfx() { SetAllMuted(sfx_, false); }
void AudioManager::MuteAllBgm() { SetAllMuted(bgm_, true); }
void AudioManager::UnmuteAllBgm() { SetAllMuted(bgm_, false); }

// Takes every entry, whatever scenes it names, and leaves previousLoadedScene_ as it was.
void AudioManager::Activate(const Channel& channel) {
    for (const Audio& entry : channel.entries) {
        engine::AudioSource* source = SourceOf(channel, entry);
        if (!source) continue;
        source->GetObject().SetActive(true);
        if (entry.audioOptions.playOnAwake) Play(channel, entry.name, false);
    }
}

void AudioManager::Deactivate(const Channel& channel) {
    for (const Audio& entry : channel.entries) {
        engine::AudioSource* source = SourceOf(channel, entry);
        if (!source) continue;
        // Sounds that play on activation are paused with their object left on, so that Activate
        // can play them again from where they were; the others lose their place.
        if (entry.audioOptions.playOnAwake) {
            source->Pause();
        } else {
            source->Stop();
            source->GetObject().SetActive(false);
        }
    }
}

void AudioManager::ActivateAllAudios() {
    Activate(sfx_);
    Activate(bgm_);
}

void AudioManager::DeactivateAllAudios() {
    Deactivate(sfx_);
    Deactivate(bgm_);
}

} // namespace app
