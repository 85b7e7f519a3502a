#pragma once
// Walking UTF-8 text character by character (never inside a character).

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Bytes of the character that starts with this byte (1 for a stray byte).
inline std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The characters of the text, each as its bytes; a sequence cut short at the
// end of the text is kept as it stands.
inline std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[at]));
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

} // namespace engine
