// Fuzzes the preference file reader: any text gives its values or is refused
// only with std::runtime_error, and the values, printed, read back the same.
// Anything else is a fault, reported by aborting so libFuzzer keeps the input.
#include "engine/storage/PreferenceText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::MemoryPreferenceStore::Values values;
    try {
        values = engine::ParsePreferenceText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string printed = engine::PrintPreferenceText(values);
    try {
        if (engine::ParsePreferenceText(printed) != values) {
            std::fprintf(stderr, "the printed preferences read back as other values\n");
            std::abort();
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "the printed preferences are refused: %s\n", error.what());
        std::abort();
    }
    return 0;
}
