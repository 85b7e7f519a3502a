#pragma once
// A sound held in memory as signed 16-bit samples, mono or stereo (channels
// interleaved), ready for any audio backend. Clips are shared between sources
// and never change once built.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws AudioClipError unless channels is 1 or 2, the rate is positive and
    // the samples hold whole frames.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    // Reads a WAV file in any encoding SDL understands and converts it to 16-bit
    // samples (more than two channels are mixed down to stereo). Throws
    // AudioClipError naming the file when it is missing, unreadable or damaged.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float LengthSeconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

} // namespace engine
