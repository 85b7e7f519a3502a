/*
 * Checks that clips load correctly from WAV files in several encodings, and that bad files or
 * samples are refused with a useful error. WavTestFile supplies the files, so each test states its
 * header and data in code. One parameterized suite compares decoded samples, another damages a
 * good file in one place at a time. The remaining tests cover downmixing, length, a missing file
 * and the constructor's own checks.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipError.h"
#include "engine/audio/testing/WavTestFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

// Copies the floats' memory unchanged, since a float WAV stores the same four bytes per sample.
std::vector<std::uint8_t> FloatBytes(const std::vector<float>& samples) {
    std::vector<std::uint8_t> bytes(samples.size() * sizeof(float));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

// The format and raw data go into the file; channels and samples are what the loaded clip must
// hold.
struct DecodeCase {
    std::string name;
    WavFormat format;
    std::vector<std::uint8_t> data;
    int channels;
    std::vector<std::int16_t> samples;
};

class AudioClipDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(AudioClipDecode, GivesSixteenBitSamplesOfAtMostTwoChannels) {
    const DecodeCase& c = GetParam();
    WavTestFile file(c.format, c.data);
    auto clip = AudioClip::LoadWav(file.Path());
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), static_cast<int>(c.format.sampleRate));
    ASSERT_EQ(clip->Samples().size(), c.samples.size());
    // The tolerance of 2 leaves room for rounding and scaling: 0.5 gives 16384 when scaled by
    // 32768, but about 16383 when scaled by 32767.
    for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(clip->Samples()[i], c.samples[i], 2) << i;
    EXPECT_EQ(clip->Name(), file.Path().filename().string());
}

// The format values are encoding, channels, sample rate and bits. Unsigned 8-bit data is centred
// on 0x80, so 0xff becomes (255 - 128) * 256 = 32512 and 0x00 becomes -128 * 256 = -32768.
INSTANTIATE_TEST_SUITE_P(
    Encodings, AudioClipDecode,
    testing::Values(
        DecodeCase{"pcm16_mono", {1, 1, 22050, 16}, WavTestFile::Pcm16({0, 1000, -1000, 32767}), 1,
                   {0, 1000, -1000, 32767}},
        DecodeCase{"pcm16_stereo", {1, 2, 44100, 16}, WavTestFile::Pcm16({1, 2, 3, 4}), 2, {1, 2, 3, 4}},
        DecodeCase{"pcm8_unsigned", {1, 1, 8000, 8}, {0x80, 0xff, 0x00}, 1, {0, 32512, -32768}},
        DecodeCase{"float32", {3, 1, 22050, 32}, FloatBytes({0.0f, 0.5f, -1.0f}), 1, {0, 16384, -32767}},
        // A trailing half frame is dropped rather than read past the data.
        DecodeCase{"partial_frame", {1, 2, 22050, 16}, WavTestFile::Pcm16({5, 6, 7}), 2, {5, 6}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(AudioClip, MixesMoreThanTwoChannelsDownToStereo) {
    // 400 interleaved samples in four channels are 100 frames; mixing down changes the channels
    // but must keep the frame count.
    std::vector<std::int16_t> quad(4 * 100, 1000);
    WavTestFile file({1, 4, 22050, 16}, WavTestFile::Pcm16(quad));
    auto clip = AudioClip::LoadWav(file.Path());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FrameCount(), 100u);
}

TEST(AudioClip, LengthFollowsFramesAndRate) {
    // 1.5 seconds at 22050 Hz are 33075 mono frames, and dividing by the rate gives 1.5 again.
    WavTestFile file({1, 1, 22050, 16}, WavTestFile::Silence16(22050, 1.5f));
    EXPECT_FLOAT_EQ(AudioClip::LoadWav(file.Path())->LengthSeconds(), 1.5f);
}

TEST(AudioClip, MissingFileNamesTheFile) {
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "no-such-sound.wav";
    try {
        AudioClip::LoadWav(missing);
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not hide it.
        FAIL() << "a missing file loaded";
    } catch (const AudioClipError& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
}

struct DamageCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The intact file that most damage cases start from, so what differs from it is the one thing
// under test.
std::vector<std::uint8_t> GoodFile() { return WavTestFile::Encode({1, 1, 22050, 16}, WavTestFile::Pcm16({1, 2, 3, 4})); }

// Takes the bytes by value, so the caller's file stays intact; at() throws if the offset lies
// outside it. One byte is enough to zero the little-endian channel and bit counts, whose high
// bytes are already 0.
std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

// Cutting at 30 ends the file inside the format chunk, after the channel count at 22 but before
// the bit count at 34.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

class AudioClipDamaged : public testing::TestWithParam<DamageCase> {};

TEST_P(AudioClipDamaged, ThrowsAnErrorNamingTheFile) {
    WavTestFile file(GetParam().bytes);
    try {
        AudioClip::LoadWav(file.Path());
        FAIL() << "a damaged file loaded";
    } catch (const AudioClipError& error) {
        // Both parts are checked because LoadWav puts the path and the reason into one message,
        // whichever step failed.
        const std::string message = error.what();
        EXPECT_NE(message.find("Cannot load sound"), std::string::npos) << message;
        EXPECT_NE(message.find(file.Path().string()), std::string::npos) << message;
    }
}

// Offsets in the header: 8 "WAVE", 12 "fmt ", 20 encoding, 22 channels, 34 bits.
INSTANTIATE_TEST_SUITE_P(Files, AudioClipDamaged,
                         testing::Values(DamageCase{"empty", {}},
                                         DamageCase{"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'a', 'v'}},
                                         DamageCase{"not_wave", WithByte(GoodFile(), 8, 'X')},
                                         DamageCase{"no_format_chunk", WithByte(GoodFile(), 12, 'X')},
                                         DamageCase{"unknown_encoding", WithByte(GoodFile(), 20, 0x77)},
                                         DamageCase{"zero_channels", WithByte(GoodFile(), 22, 0)},
                                         DamageCase{"zero_bits", WithByte(GoodFile(), 34, 0)},
                                         DamageCase{"header_cut", Cut(GoodFile(), 30)}),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(AudioClip, RefusesSamplesThatDoNotFitTheFormat) {
    // Six samples divide evenly by three, so the channel count alone is at fault here.
    EXPECT_THROW(AudioClip("three", 3, 22050, std::vector<std::int16_t>(6)), AudioClipError);
    EXPECT_THROW(AudioClip("rate", 1, 0, std::vector<std::int16_t>(6)), AudioClipError);
    // Three samples in two channels leave half a frame over.
    EXPECT_THROW(AudioClip("half", 2, 22050, std::vector<std::int16_t>(3)), AudioClipError);
    // No samples at all are still whole frames, so an empty clip is allowed.
    EXPECT_NO_THROW(AudioClip("empty", 2, 22050, {}));
}

} // namespace
} // namespace engine
