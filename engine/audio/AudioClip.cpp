/*
 * Turns a WAV file into a clip of signed 16-bit samples. LoadWav has SDL read the file, checks the
 * header values it will divide by, converts the data in one work buffer and hands the result to
 * the constructor. The constructor checks channels, rate and whole frames again, because clips can
 * also be built straight from samples. Failures on either path leave as AudioClipError.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipError.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace engine {
namespace {

std::string Describe(const std::filesystem::path& path, const std::string& reason) {
    return "Cannot load sound \"" + path.string() + "\": " + reason;
}

// Frees what SDL_LoadWAV allocated, whatever way the load ends.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

} // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
    // This check comes first because the frame check below divides by channels_, which must not be
    // 0.
    if (channels_ != 1 && channels_ != 2)
        throw AudioClipError("Sound \"" + name_ + "\" has " + std::to_string(channels_) + " channels; 1 or 2 are supported");
    if (sampleRate_ <= 0) throw AudioClipError("Sound \"" + name_ + "\" has no valid sample rate");
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw AudioClipError("Sound \"" + name_ + "\" ends in the middle of a frame");
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (file == nullptr) throw AudioClipError(Describe(path, SDL_GetError()));

    SDL_AudioSpec spec{};
    WavBuffer wav;
    // The argument 1 makes SDL close the file itself, on failure too, so no path here closes it.
    if (SDL_LoadWAV_RW(file, 1, &spec, &wav.data, &wav.length) == nullptr)
        throw AudioClipError(Describe(path, SDL_GetError()));
    if (spec.channels == 0 || spec.freq <= 0 || SDL_AUDIO_BITSIZE(spec.format) < 8)
        throw AudioClipError(Describe(path, "no channels, no sample size or no sample rate"));

    // Mono stays mono and stereo stays stereo; six channels become two. The rate is passed
    // unchanged on both sides below, so nothing is resampled.
    const Uint8 channels = std::min<Uint8>(spec.channels, 2);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) < 0)
        throw AudioClipError(Describe(path, SDL_GetError()));

    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // Drops a trailing partial frame: 6 bytes of 16-bit stereo, at 4 bytes a frame, become 4.
    const std::size_t inputBytes = wav.length - wav.length % frameBytes;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, the input
    // times len_mult. That product is kept within int, the type of SDL's lengths.
    const std::size_t growth = static_cast<std::size_t>(std::max(convert.len_mult, 1));
    if (inputBytes > static_cast<std::size_t>(INT_MAX) / growth) throw AudioClipError(Describe(path, "the sound is too long"));
    std::vector<Uint8> work(inputBytes * growth);
    std::memcpy(work.data(), wav.data, inputBytes);
    convert.buf = work.data();
    convert.len = static_cast<int>(inputBytes);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) throw AudioClipError(Describe(path, SDL_GetError()));

    // len_cvt is the size after conversion; when none was needed, the input bytes already are the
    // samples.
    const std::size_t outputBytes = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : inputBytes;
    std::vector<std::int16_t> samples(outputBytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<const AudioClip>(path.filename().string(), channels, spec.freq, std::move(samples));
}

} // namespace engine
