// The fuzzer's input bytes seen as the text of a document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}
