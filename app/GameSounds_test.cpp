/*
 * Checks the sound lists at three levels: the shipped clips' format, length and loudness, their
 * playback through OpenAL as scenes change, and the handling of spoiled files. Loudness and Peak
 * measure samples in decibels below full scale, which lets effects and music be compared by
 * number. The playback tests hand the lists to an AudioManager created inside a scene and then ask
 * it what is playing.
 */
#include "app/GameSounds.h"

#include "app/AudioManager.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace app {
namespace {

using engine::LogLevel;

const engine::Resources kShipped(engine::Resources::DefaultAssetsFolder());

// Full scale for 16-bit samples, 32768, is 0 dB. Half of that, 16384, gives about -6, and silence
// gives minus infinity.
double Decibels(double level) { return 20.0 * std::log10(level / 32768.0); }

// The RMS of the loudest tenth of a second (the whole clip when shorter).
double Loudness(const engine::AudioClip& clip) {
    const std::vector<std::int16_t>& samples = clip.Samples();
    // At 22050 samples a second the window is 2205 samples.
    const std::size_t window = std::min<std::size_t>(samples.size(), clip.SampleRate() / 10);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        // Slides the window by dropping the sample that has just left it. The squares are whole
        // numbers far below the limit of exact doubles, so adding and subtracting them leaves no
        // drift.
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    // Dividing by the full window is right even though the first sums cover fewer samples: until
    // the window fills, the sum can only grow, so a partial one never beats the full one.
    return Decibels(std::sqrt(loudest / window));
}

double Peak(const engine::AudioClip& clip) {
    int peak = 0;
    // Widening to int first matters for -32768, whose absolute value does not fit in 16 bits.
    for (std::int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(int(sample)));
    return Decibels(peak);
}

TEST(GameSoundsTest, EveryEffectIsAShortMonoClipOfEveryScenePlayedOnlyWhenAsked) {
    engine::LogCapture log;
    const std::vector<Audio> effects = GameSounds::Effects(kShipped);
    ASSERT_EQ(effects.size(), 22u);
    for (const Audio& effect : effects) {
        SCOPED_TRACE(effect.name);
        ASSERT_NE(effect.clip, nullptr);
        EXPECT_EQ(effect.clip->Channels(), 1);
        EXPECT_EQ(effect.clip->SampleRate(), 22050);
        EXPECT_GT(effect.clip->LengthSeconds(), 0.02f);
        EXPECT_LT(effect.clip->LengthSeconds(), 1.0f);
        EXPECT_TRUE(effect.scenesUsed.empty());
        EXPECT_FALSE(effect.audioOptions.playOnAwake);
        EXPECT_FALSE(effect.audioOptions.loop);
        // A limit of -0.9 dB is about 90 percent of full scale.
        EXPECT_LE(Peak(*effect.clip), -0.9) << "no clipping";
        // Accepts -18.5 to -13.5 dB.
        EXPECT_NEAR(Loudness(*effect.clip), -16, 2.5) << "one loudness";
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(GameSoundsTest, EachSceneHasOneLoopingTrackQuietBesideTheEffects) {
    const std::vector<Audio> music = GameSounds::Music(kShipped);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].name, "Menu");
    // Scene names are spelled out here instead of taken from GameManager, so a changed key shows
    // up as a failure.
    EXPECT_EQ(music[0].scenesUsed, (std::vector<std::string>{"MainMenu", "SelectionMenu"}));
    EXPECT_EQ(music[1].name, "Match");
    EXPECT_EQ(music[1].scenesUsed, (std::vector<std::string>{"InGame"}));
    for (const Audio& track : music) {
        SCOPED_TRACE(track.name);
        ASSERT_NE(track.clip, nullptr);
        EXPECT_TRUE(track.audioOptions.loop);
        EXPECT_TRUE(track.audioOptions.playOnAwake);
        EXPECT_GE(track.clip->LengthSeconds(), 4.0f);
        EXPECT_LE(track.clip->LengthSeconds(), 12.0f);
        // The quietest effect allowed is -18.5 dB, so music stays at least 5.5 dB below it.
        EXPECT_LT(Loudness(*track.clip), -24) << "well below the effects";
        // A seamless loop: the last sample leads into the first without a jump.
        const std::vector<std::int16_t>& samples = track.clip->Samples();
        // 600 is just under 2 percent of full scale.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 600);
    }
}

TEST(GameSoundsTest, TheShippedSoundsPlayInTheirScenesThroughOpenAl) {
    // Declared before the host so that it is destroyed after it: the AudioManager in the host's
    // scene is given a reference to this backend.
    std::unique_ptr<engine::OpenAlBackend> openAl = engine::OpenAlBackend::Open();
    ASSERT_NE(openAl, nullptr) << "no OpenAL device; run with ALSOFT_DRIVERS=null";
    engine::TestHost host;
    host.GetRuntime().AddScene("Splash", [&openAl](engine::Scene& scene) {
        scene.CreateObject("AudioManager")
            .AddComponent<AudioManager>(*openAl, GameSounds::Effects(kShipped), GameSounds::Music(kShipped));
    });
    host.GetRuntime().AddScene("MainMenu", [](engine::Scene&) {});
    host.GetRuntime().AddScene("InGame", [](engine::Scene&) {});
    host.Start();
    AudioManager& audio = *AudioManager::instance();
    // Splash is in neither track's scene list, so no music has started yet.
    EXPECT_FALSE(audio.BgmIsPlaying("Menu"));

    host.GetRuntime().LoadScene("MainMenu");
    // The checks come after a frame has run, by which time the new scene's music must have taken
    // over. The reference to the manager made in Splash is used throughout, so it has to survive
    // scene changes.
    host.RunFrame();
    EXPECT_TRUE(audio.BgmIsPlaying("Menu"));
    audio.ForcePlaySfx("Cash");
    EXPECT_TRUE(audio.SfxIsPlaying("Cash"));

    host.GetRuntime().LoadScene("InGame");
    host.RunFrame();
    EXPECT_FALSE(audio.BgmIsPlaying("Menu"));
    EXPECT_TRUE(audio.BgmIsPlaying("Match"));
    EXPECT_EQ(host.GetLog().Count(LogLevel::Warning), 0);
    EXPECT_EQ(host.GetLog().Count(LogLevel::Error), 0);
}

// A copy of the shipped sounds with three effects spoiled.
class SpoiledSounds {
public:
    // Spoils the copies in different ways. Die is gone, so looking it up fails. Tick and Cash are
    // still found and fail in the WAV loader: one has text for content, the other is cut to 30
    // bytes, less than the usual 44-byte header.
    SpoiledSounds() {
        std::filesystem::copy(kShipped.AssetsFolder() / "Audio", folder_.Path() / "Audio",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(Effect("Die"));
        std::ofstream(Effect("Tick"), std::ios::binary | std::ios::trunc) << "RIFF, but not a sound at all";
        std::filesystem::resize_file(Effect("Cash"), 30);
    }
    std::filesystem::path Effect(const std::string& name) const {
        return folder_.Path() / "Audio" / "Effects" / (name + ".wav");
    }
    engine::Resources Resources() const { return engine::Resources(folder_.Path()); }

private:
    engine::TemporaryFolder folder_;
};

TEST(GameSoundsTest, AMissingOrDamagedEffectStaysSilentWithOneWarning) {
    const SpoiledSounds sounds;
    engine::RecordingAudioBackend backend;
    engine::TestHost host;
    host.GetRuntime().AddScene("MainMenu", [&](engine::Scene& scene) {
        scene.CreateObject("AudioManager")
            .AddComponent<AudioManager>(backend, GameSounds::Effects(sounds.Resources()),
                                        GameSounds::Music(sounds.Resources()));
    });
    host.Start();
    engine::LogCapture& log = host.GetLog();
    // The music is copied intact, so the three warnings belong to the three effects. The missing
    // one is named by its resource, the damaged ones by their file path.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Audio/Effects/Die"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, sounds.Effect("Tick").string()), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, sounds.Effect("Cash").string()), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "that sound stays silent"), 3);

    AudioManager& audio = *AudioManager::instance();
    // Drops the loading warnings, so the last check sees just what playing the sounds logs.
    log.Clear();
    for (const char* name : {"Die", "Tick", "Cash"}) {
        SCOPED_TRACE(name);
        audio.ForcePlaySfx(name);
        EXPECT_FALSE(audio.SfxIsPlaying(name));
        EXPECT_EQ(audio.GetSfxClip(name), nullptr);
    }
    audio.PlaySfx("Magic");
    EXPECT_TRUE(audio.SfxIsPlaying("Magic")) << "the others play";
    EXPECT_TRUE(log.Lines().empty()) << "warned once, when read";
}

} // namespace
} // namespace app
