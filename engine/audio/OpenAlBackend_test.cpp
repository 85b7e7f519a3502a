// Runs on OpenAL Soft's null device (ALSOFT_DRIVERS=null): a real context that
// mixes in real time and plays to nowhere.
#include "engine/audio/OpenAlBackend.h"

#include "engine/audio/testing/WavTestFile.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Long enough never to end during a test.
std::shared_ptr<const AudioClip> LongClip(int channels = 1) {
    // The sample count is multiplied by the channels so that a stereo clip also lasts 30 seconds:
    // 22050 * 30 * 2 samples are 661500 frames.
    return std::make_shared<const AudioClip>("long", channels, 22050,
                                             std::vector<std::int16_t>(22050 * 30 * channels, 0));
}

// Opens a fresh backend for each test. A failed ASSERT in SetUp makes GoogleTest skip the test
// body, so the tests can use backend without checking it for null.
class OpenAlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        backend = OpenAlBackend::Open();
        ASSERT_NE(backend, nullptr) << "no OpenAL device; run with ALSOFT_DRIVERS=null";
    }
    std::unique_ptr<OpenAlBackend> backend;
};

// The values set, then the values the voice must report; they differ where a negative input is
// raised to 0.
struct SettingCase {
    float gain;
    float pitch;
    float expectedGain;
    float expectedPitch;
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class OpenAlSettings : public OpenAlBackendTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(OpenAlSettings, GainAndPitchReachTheSource) {
    const SettingCase& c = GetParam();
    auto voice = backend->CreateVoice();
    voice->SetGain(c.gain);
    voice->SetPitch(c.pitch);
    EXPECT_FLOAT_EQ(voice->Gain(), c.expectedGain);
    EXPECT_FLOAT_EQ(voice->Pitch(), c.expectedPitch);
}

INSTANTIATE_TEST_SUITE_P(Values, OpenAlSettings,
                         testing::Values(SettingCase{1, 1, 1, 1}, SettingCase{0.5f, 0.7f, 0.5f, 0.7f},
                                         SettingCase{0, 1.5f, 0, 1.5f},
                                         // Below zero means nothing to OpenAL: taken as 0.
                                         SettingCase{-1, -2, 0, 0}));

TEST_F(OpenAlBackendTest, LoopingReachesTheSource) {
    auto voice = backend->CreateVoice();
    // Read before anything is set, so this pins down the default of a new voice.
    EXPECT_FALSE(voice->IsLooping());
    voice->SetLooping(true);
    EXPECT_TRUE(voice->IsLooping());
}

TEST_F(OpenAlBackendTest, PlayPauseAndStopFollowTheSourceState) {
    auto voice = backend->CreateVoice();
    voice->SetClip(LongClip());
    EXPECT_FALSE(voice->IsPlaying());
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    voice->Pause();
    EXPECT_FALSE(voice->IsPlaying());
    // This Play resumes the paused voice, while the Stop below rewinds it, which is why the
    // position reads 0 afterwards.
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FLOAT_EQ(voice->PlaybackSeconds(), 0);
}

TEST_F(OpenAlBackendTest, AClipReadFromAFilePlays) {
    // Silence16 is given no channel count, so its 441000 samples fill 220500 stereo frames, or 5
    // seconds, still plenty for the check below.
    WavTestFile file({1, 2, 44100, 16}, WavTestFile::Silence16(44100, 10));
    auto voice = backend->CreateVoice();
    voice->SetClip(AudioClip::LoadWav(file.Path()));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(OpenAlBackendTest, NothingPlaysWithoutAClip) {
    auto voice = backend->CreateVoice();
    // Play without a clip must be harmless and leave the voice not playing.
    voice->Play();
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(OpenAlBackendTest, ANewClipStopsThePlayingOne) {
    auto voice = backend->CreateVoice();
    voice->SetClip(LongClip());
    voice->Play();
    // The second clip is stereo, so the same voice also has to cope with a change of format.
    voice->SetClip(LongClip(2));
    EXPECT_FALSE(voice->IsPlaying());
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(OpenAlBackendTest, AVoiceMayOutliveItsBackend) {
    auto voice = backend->CreateVoice();
    voice->SetClip(LongClip());
    voice->Play();
    // Drops the backend's share of the device while the voice plays. Both the running sound and
    // later settings must keep working on what the voice itself holds.
    backend.reset();
    EXPECT_TRUE(voice->IsPlaying());
    voice->SetGain(0.25f);
    EXPECT_FLOAT_EQ(voice->Gain(), 0.25f);
}

TEST_F(OpenAlBackendTest, EveryVoiceHasASourceOfItsOwn) {
    // Holds all the voices at once, so that no source can be freed and handed out again during the
    // test.
    std::vector<std::unique_ptr<AudioVoice>> voices;
    for (int i = 0; i < 24; ++i) {
        voices.push_back(backend->CreateVoice());
        voices.back()->SetGain(static_cast<float>(i) / 24);
    }
    // Read back only after all gains are set: voices sharing one source would all report the last
    // gain, 23/24.
    for (int i = 0; i < 24; ++i) EXPECT_FLOAT_EQ(voices[i]->Gain(), static_cast<float>(i) / 24);
}

// Uses no fixture, because it needs a device that fails to open rather than a working one.
TEST(OpenAlBackend, AnUnknownDeviceGivesASilentBackendAndAWarning) {
    EXPECT_EQ(OpenAlBackend::Open("no such sound device"), nullptr);
    // Capturing starts before OpenOrSilent, which logs the warning while it runs.
    LogCapture log;
    auto backend = OpenAlBackend::OpenOrSilent("no such sound device");
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without sound"));
    auto voice = backend->CreateVoice();
    voice->SetClip(LongClip());
    voice->SetPitch(0.8f);
    voice->Play();
    // A silent voice never plays, yet it still keeps its settings, so code that reads them back
    // works without a device.
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FLOAT_EQ(voice->Pitch(), 0.8f);
}

} // namespace
} // namespace engine
