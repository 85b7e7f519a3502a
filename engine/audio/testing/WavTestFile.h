#pragma once
// Test support: a WAV file written into the temporary folder from a format
// description and raw sample bytes (or any bytes at all, for damaged files),
// removed when the object goes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct WavFormat {
    std::uint16_t encoding = 1;  // 1 integer PCM, 3 float
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
};

class WavTestFile {
public:
    // A well-formed file holding the sample bytes as its data chunk.
    WavTestFile(const WavFormat& format, const std::vector<std::uint8_t>& sampleBytes);
    // A file holding exactly these bytes.
    explicit WavTestFile(const std::vector<std::uint8_t>& fileBytes);
    ~WavTestFile();
    WavTestFile(const WavTestFile&) = delete;
    WavTestFile& operator=(const WavTestFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // The bytes of a well-formed file, for tests that damage one.
    static std::vector<std::uint8_t> Encode(const WavFormat& format, const std::vector<std::uint8_t>& sampleBytes);
    // Little-endian 16-bit samples as bytes.
    static std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples);
    // A silent 16-bit mono clip of the given length.
    static std::vector<std::uint8_t> Silence16(std::uint32_t sampleRate, float seconds);

private:
    std::filesystem::path path_;
};

} // namespace engine
