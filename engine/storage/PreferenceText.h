#pragma once
// The text of the preference file: one JSON object whose values are ints,
// floats and texts. Reading and writing it touch no file, so the reader can
// be fuzzed on its own.

#include "engine/storage/MemoryPreferenceStore.h"

#include <string>
#include <string_view>

namespace engine {

// The values of the text. Throws std::runtime_error saying why it is not a
// preference file; a broken JSON text is named by byte position only, never
// by quoting its content.
MemoryPreferenceStore::Values ParsePreferenceText(std::string_view text);

// The text of the values, pretty-printed. A text that is not valid UTF-8 is
// written with U+FFFD in place of each broken sequence.
std::string PrintPreferenceText(const MemoryPreferenceStore::Values& values);

} // namespace engine
