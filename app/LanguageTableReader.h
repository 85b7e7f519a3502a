#pragma once
// Reads a language table document: {"m_lang": <Language number>, "m_items":
// [{"key": text, "value": text}, ...]}. The items keep their order, repeated
// keys included (whoever merges them keeps the first text). The text is data
// from outside (a file, the remote values): it is only parsed, never logged.

#include "app/LanguajeData.h"

#include <cstddef>
#include <string_view>

namespace app {

class LanguageTableReader {
public:
    // Larger documents are refused unread.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // Throws LanguageTableError naming `source` and the key at fault when the
    // text is not valid JSON, is too large, lacks "m_lang" or "m_items", or
    // holds a value of the wrong type.
    static LanguajeData Read(std::string_view text, std::string_view source);
};

} // namespace app
