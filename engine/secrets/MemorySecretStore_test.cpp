/*
 * Takes one store through an absent name, a first value, a replacement and a deletion; each check
 * relies on the steps before it.
 */
#include "engine/secrets/MemorySecretStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MemorySecretStoreTest, AValueIsKeptUntilDeletedAndReplacedBySet) {
    MemorySecretStore store;
    EXPECT_FALSE(store.Get("KestroToken"));
    EXPECT_TRUE(store.Set("KestroToken", "first"));
    EXPECT_TRUE(store.Set("KestroToken", "second"));
    EXPECT_EQ(store.Get("KestroToken"), "second");
    EXPECT_TRUE(store.Delete("KestroToken"));
    EXPECT_FALSE(store.Get("KestroToken"));
    // Deleting an absent name counts as success.
    EXPECT_TRUE(store.Delete("never set"));
}

} // namespace
} // namespace engine
