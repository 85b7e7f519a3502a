/*
 * Checks that a sound source passes its settings to its voice and plays only while it and its
 * object are switched on. The fixture runs a small runtime without rendering, and MakeSource puts
 * a source with a clip on a new object. Most tests use the recording backend, whose counters tell
 * a start from a resume; one repeats the settings on OpenAL.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/ManualClock.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Thirty seconds of mono silence, long enough not to run out while a test checks that it plays.
std::shared_ptr<const AudioClip> LongClip(const std::string& name) {
    return std::make_shared<const AudioClip>(name, 1, 22050, std::vector<std::int16_t>(22050 * 30, 0));
}

// Members are destroyed in reverse order: the recording backend goes before the runtime that holds
// the sources, which relies on voices being able to outlive their backend. The clock is declared
// first because the runtime is given its address.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        runtime.AddScene("Main", [](Scene&) {});
        runtime.Start();
    }
    AudioSource& MakeSource(AudioBackend& backend, SceneObject* parent = nullptr) {
        AudioSource& source = runtime.CreateObject("SFX-Die", parent).AddComponent<AudioSource>(backend);
        source.SetClip(LongClip("Die"));
        return source;
    }

    ManualClock clock;
    Runtime runtime{{.clock = &clock, .rendering = false}};
    RecordingAudioBackend recording;
};

// The same settings through the test sink and through OpenAL's null device.
TEST_F(AudioSourceTest, VolumePitchAndLoopReachTheVoiceOfEitherBackend) {
    std::unique_ptr<OpenAlBackend> openAl = OpenAlBackend::Open();
    ASSERT_NE(openAl, nullptr) << "no OpenAL device; run with ALSOFT_DRIVERS=null";
    // The element type is spelled out because the two pointers have different types and share only
    // the base class.
    for (AudioBackend* backend : std::vector<AudioBackend*>{&recording, openAl.get()}) {
        AudioSource& source = MakeSource(*backend);
        source.SetVolume(0.4f);
        source.SetPitch(0.85f);
        source.SetLoop(true);
        EXPECT_FLOAT_EQ(source.GetVoice().Gain(), 0.4f);
        EXPECT_FLOAT_EQ(source.GetVoice().Pitch(), 0.85f);
        EXPECT_TRUE(source.GetVoice().IsLooping());
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, MuteSilencesWithoutLosingTheVolume) {
    AudioSource& source = MakeSource(recording);
    source.SetVolume(0.7f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.GetVoice().Gain(), 0);
    // Changing the volume goes through ApplyGain too, which must still choose 0 while muted.
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.GetVoice().Gain(), 0) << "a volume change while muted stays silent";
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.5f);
    source.SetMute(false);
    EXPECT_FLOAT_EQ(source.GetVoice().Gain(), 0.5f);
}

TEST_F(AudioSourceTest, ASourceOnASwitchedOffObjectDoesNotPlay) {
    AudioSource& source = MakeSource(recording);
    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Zero starts shows that Play never reached the voice, rather than being started and then
    // stopped.
    EXPECT_EQ(recording.Voice(0).starts, 0);
}

TEST_F(AudioSourceTest, ASourceUnderASwitchedOffParentDoesNotPlay) {
    SceneObject& manager = runtime.CreateObject("AudioManager");
    AudioSource& source = MakeSource(recording, &manager);
    // The source's own object is not switched off here, so the parent's state alone must block
    // Play.
    manager.SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    manager.SetActive(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlay) {
    AudioSource& source = MakeSource(recording);
    // Disables the component and leaves its object active, the other half of the condition.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsThePlayingSound) {
    AudioSource& source = MakeSource(recording);
    source.Play();
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.GetObject().SetActive(true);
    EXPECT_FALSE(source.IsPlaying()) << "switching on again does not play by itself";
    // Stopped, not paused: the next Play begins the clip again instead of resuming it.
    EXPECT_EQ(recording.Voice(0).state, VoiceState::Stopped);
}

TEST_F(AudioSourceTest, PlayResumesAPausedSourceAndRestartsAPlayingOne) {
    AudioSource& source = MakeSource(recording);
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.Play();
    // The first Play starts the voice, the one after Pause resumes it, and the last finds it
    // playing and starts it over: one resume, two starts.
    EXPECT_EQ(recording.Voice(0).resumes, 1);
    EXPECT_EQ(recording.Voice(0).starts, 2);
}

TEST_F(AudioSourceTest, StartsWithTheDefaultSettings) {
    AudioSource& source = MakeSource(recording);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1);
    EXPECT_FLOAT_EQ(source.GetPitch(), 1);
    EXPECT_FALSE(source.IsLooping());
    EXPECT_FALSE(source.IsMuted());
    // The number is written out so that a change to kDefaultPriority fails here.
    EXPECT_EQ(source.GetPriority(), 128);
    EXPECT_EQ(source.GetClip()->Name(), "Die");
}

} // namespace
} // namespace engine
