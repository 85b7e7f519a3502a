/*
 * Builds WAV bytes in memory and keeps them on disk for the life of one object. Encode writes the
 * RIFF header, a 16-byte format chunk and the data chunk through small little-endian helpers. The
 * constructor that takes a format encodes first and then delegates to the one that writes raw
 * bytes, so both kinds of file share one path for naming, writing and failing.
 */
#include "engine/audio/testing/WavTestFile.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace engine {
namespace {

// Low byte first: 0x1234 is written as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xffff));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

std::filesystem::path FreshPath() {
    // The process id separates test programs running side by side, and the atomic counter
    // separates files within one program.
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("engine-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".wav");
}

} // namespace

std::vector<std::uint8_t> WavTestFile::Encode(const WavFormat& format, const std::vector<std::uint8_t>& sampleBytes) {
    // Bytes for one sample on every channel: 2 channels of 16 bits give 2 * 16 / 8 = 4.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(format.channels * format.bitsPerSample / 8);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // Counts everything after this field: the WAVE tag (4), the format chunk's header (8) and body
    // (16), the data chunk's header (8) and the samples. 200 sample bytes give 236.
    Put32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + sampleBytes.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, format.encoding);
    Put16(out, format.channels);
    Put32(out, format.sampleRate);
    // Bytes per second: 22050 Hz mono at 16 bits gives 22050 * 2 = 44100.
    Put32(out, format.sampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, format.bitsPerSample);
    PutTag(out, "data");
    Put32(out, static_cast<std::uint32_t>(sampleBytes.size()));
    out.insert(out.end(), sampleBytes.begin(), sampleBytes.end());
    return out;
}

std::vector<std::uint8_t> WavTestFile::Pcm16(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    for (std::int16_t sample : samples) Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::vector<std::uint8_t> WavTestFile::Silence16(std::uint32_t sampleRate, float seconds) {
    // A fraction of a sample is cut off before doubling, so the byte count stays even.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(sampleRate * seconds) * 2, 0);
}

WavTestFile::WavTestFile(const WavFormat& format, const std::vector<std::uint8_t>& sampleBytes)
    : WavTestFile(Encode(format, sampleBytes)) {}

WavTestFile::WavTestFile(const std::vector<std::uint8_t>& fileBytes) : path_(FreshPath()) {
    std::ofstream file(path_, std::ios::binary);
    file.write(reinterpret_cast<const char*>(fileBytes.data()), static_cast<std::streamsize>(fileBytes.size()));
    if (!file) throw std::runtime_error("Cannot write " + path_.string());
}

WavTestFile::~WavTestFile() {
    // With an error code, remove reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace engine
