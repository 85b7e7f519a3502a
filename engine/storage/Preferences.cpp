/*
 * Owns the one preference store of the process in a function-local static, made on first use and
 * swapped by an install or a reset.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/MemoryPreferenceStore.h"

#include <utility>

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Installed() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

} // namespace

PreferenceStore& Preferences::Current() { return *Installed(); }

void Preferences::Install(std::unique_ptr<PreferenceStore> store) {
    // Keeps the pointer non-null, since Current dereferences it unchecked.
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    // Destroys the previous store, so a reference kept from Current must not be used afterwards.
    Installed() = std::move(store);
}

void Preferences::Reset() { Install(nullptr); }

} // namespace engine
