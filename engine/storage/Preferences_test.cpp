/*
 * Checks that the installed store is the very object handed out, and that a reset puts an empty
 * one in its place.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Preferences, TheInstalledStoreIsSharedUntilReset) {
    auto installed = std::make_unique<MemoryPreferenceStore>();
    // Taken before the move gives the ownership away.
    PreferenceStore* raw = installed.get();
    Preferences::Install(std::move(installed));
    Preferences::Current().SetInt("BGMVolume", 1);
    EXPECT_EQ(&Preferences::Current(), raw);
    EXPECT_EQ(raw->GetInt("BGMVolume"), 1);

    Preferences::Reset();
    // Compares addresses only, as the reset has destroyed the store behind raw.
    EXPECT_NE(&Preferences::Current(), raw);
    EXPECT_FALSE(Preferences::Current().HasKey("BGMVolume"));
}

} // namespace
} // namespace engine
