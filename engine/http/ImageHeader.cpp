#include "engine/http/ImageHeader.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = 0; i < length; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The first chunk of a PNG stream is IHDR: width and height, 4 bytes each.
std::optional<ImageHeader> ReadPng(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return ImageHeader{ImageFormat::Png, ReadBigEndian(bytes, 16, 4), ReadBigEndian(bytes, 20, 4)};
}

bool IsStartOfFrame(unsigned char marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool StandsAlone(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Walks the segments up to the first start-of-frame, which holds the size.
std::optional<ImageHeader> ReadJpeg(std::string_view bytes) {
    std::size_t at = 2;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) ++at;
        if (at >= bytes.size()) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at++]);
        if (StandsAlone(marker)) continue;
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) return std::nullopt;
        const std::uint32_t length = ReadBigEndian(bytes, at, 2);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Segment: length (2), precision (1), height (2), width (2).
            if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
            return ImageHeader{ImageFormat::Jpeg, ReadBigEndian(bytes, at + 5, 2), ReadBigEndian(bytes, at + 3, 2)};
        }
        at += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return ReadPng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return ReadJpeg(bytes);
    return std::nullopt;
}

} // namespace engine
