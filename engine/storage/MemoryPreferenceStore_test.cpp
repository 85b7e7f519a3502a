/*
 * Checks the in-memory store through its public calls: defaults for absent keys, exact type
 * matching on reads, replacement and deletion.
 */
#include "engine/storage/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MemoryPreferenceStore, AbsentKeysReadZeroOrEmpty) {
    MemoryPreferenceStore store;
    EXPECT_FALSE(store.HasKey("SFXVolume"));
    EXPECT_EQ(store.GetInt("SFXVolume"), 0);
    EXPECT_EQ(store.GetFloat("PlayerTranslateSpeed"), 0.0f);
    EXPECT_EQ(store.GetString("PlayerName"), "");
}

TEST(MemoryPreferenceStore, AValueReadWithAnotherTypeReadsAsAbsent) {
    MemoryPreferenceStore store;
    store.SetString("MatchDuration", "12");
    store.SetFloat("BGMVolume", 1.0f);
    // The text "12" is not converted to a number; a type mismatch gives the default.
    EXPECT_EQ(store.GetInt("MatchDuration"), 0);
    EXPECT_EQ(store.GetInt("BGMVolume"), 0);
    EXPECT_EQ(store.GetString("BGMVolume"), "");
    // HasKey ignores the type, so it tells a mismatched read from an absent key.
    EXPECT_TRUE(store.HasKey("BGMVolume"));
}

TEST(MemoryPreferenceStore, ASetReplacesTheValueAndItsTypeAndDeleteRemovesIt) {
    MemoryPreferenceStore store;
    store.SetInt("SFXVolume", 1);
    store.SetInt("SFXVolume", 0);
    EXPECT_EQ(store.GetInt("SFXVolume"), 0);
    // A stored 0 reads just like an absent key, so only HasKey shows that it is there.
    EXPECT_TRUE(store.HasKey("SFXVolume"));
    store.SetString("SFXVolume", "off");
    EXPECT_EQ(store.GetString("SFXVolume"), "off");
    EXPECT_EQ(store.GetInt("SFXVolume"), 0);
    store.DeleteKey("SFXVolume");
    store.DeleteKey("NeverSet");
    EXPECT_FALSE(store.HasKey("SFXVolume"));
    EXPECT_TRUE(store.Save());
}

} // namespace
} // namespace engine
