/*
 * Checks the recording backend through the same voice interface that players of sound use. Each
 * test builds its own backend, drives voices from CreateVoice and compares the records, where
 * index 0 is the first voice created. Between them the tests cover the stored settings, the rules
 * for play, pause and stop, and how long a record lives.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The tests tell clips apart by name, so the samples are all zero.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    return std::make_shared<const AudioClip>(name, 1, 22050, std::vector<std::int16_t>(100, 0));
}

TEST(RecordingAudioBackend, KeepsWhatEachVoiceWasTold) {
    RecordingAudioBackend backend;
    auto voice = backend.CreateVoice();
    voice->SetClip(Clip("Die"));
    voice->SetGain(0.6f);
    voice->SetPitch(0.9f);
    voice->SetLooping(true);
    // The reference stays valid while the backend lives, since each record is allocated on its
    // own.
    const VoiceRecord& record = backend.Voice(0);
    EXPECT_EQ(record.clip->Name(), "Die");
    EXPECT_FLOAT_EQ(record.gain, 0.6f);
    EXPECT_FLOAT_EQ(record.pitch, 0.9f);
    EXPECT_TRUE(record.looping);
    EXPECT_EQ(backend.FindByClip("Die"), &record);
    EXPECT_EQ(backend.FindByClip("Tick"), nullptr);
}

TEST(RecordingAudioBackend, CountsStartsApartFromResumes) {
    RecordingAudioBackend backend;
    auto voice = backend.CreateVoice();
    voice->SetClip(Clip("Tick"));
    const VoiceRecord& record = backend.Voice(0);

    voice->Play();
    // Playing twice without a pause gives two starts and no resume.
    voice->Play();  // restarts
    EXPECT_EQ(record.starts, 2);
    voice->Pause();
    EXPECT_EQ(record.state, VoiceState::Paused);
    voice->Play();
    EXPECT_EQ(record.resumes, 1);
    EXPECT_EQ(record.starts, 2);
    // Stop drops the position, so the Play after it is a third start, not a second resume.
    voice->Stop();
    voice->Play();
    EXPECT_EQ(record.starts, 3);
    EXPECT_TRUE(voice->IsPlaying());
}

TEST(RecordingAudioBackend, PauseOnlyHoldsAPlayingVoice) {
    RecordingAudioBackend backend;
    auto voice = backend.CreateVoice();
    voice->SetClip(Clip("Tick"));
    // Nothing is playing yet, so this must not leave the voice paused; otherwise the Play below
    // would count as a resume.
    voice->Pause();
    EXPECT_EQ(backend.Voice(0).state, VoiceState::Stopped);
    voice->Play();
    EXPECT_EQ(backend.Voice(0).starts, 1);
    EXPECT_EQ(backend.Voice(0).resumes, 0);
}

TEST(RecordingAudioBackend, AVoiceWithoutAClipNeverPlays) {
    RecordingAudioBackend backend;
    auto voice = backend.CreateVoice();
    voice->Play();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(backend.Voice(0).starts, 0);
}

TEST(RecordingAudioBackend, FinishEndsOnlyAPlayingVoiceThatDoesNotLoop) {
    RecordingAudioBackend backend;
    auto once = backend.CreateVoice();
    auto looping = backend.CreateVoice();
    once->SetClip(Clip("Card"));
    looping->SetClip(Clip("Music"));
    looping->SetLooping(true);
    once->Play();
    looping->Play();
    backend.Finish(0);
    // The same call that stops voice 0 must leave the looping voice 1 playing.
    backend.Finish(1);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
}

TEST(RecordingAudioBackend, RecordsOutliveTheirVoices) {
    RecordingAudioBackend backend;
    {
        // The inner scope destroys the voice while the backend lives on.
        auto voice = backend.CreateVoice();
        voice->SetClip(Clip("Close"));
    }
    ASSERT_EQ(backend.VoiceCount(), 1u);
    EXPECT_TRUE(backend.Voice(0).destroyed);
    // The record still holds the clip, but a lookup by name skips destroyed voices.
    EXPECT_EQ(backend.FindByClip("Close"), nullptr);
}

} // namespace
} // namespace engine
