/*
 * Draws texts through a real headless renderer and tells cached from new results by comparing
 * texture pointers and the cache's size.
 */
#include "engine/render/TextTextureCache.h"

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/SdlSession.h"

namespace engine {
namespace {

class TextTextureCacheTest : public ::testing::Test {
protected:
    SdlSession session;
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(64, 64);
    FontLibrary fonts;
    // Declared last so that it is destroyed first, while the renderer and the fonts it refers to
    // still exist.
    TextTextureCache cache{surface->Renderer(), fonts};
};

TEST_F(TextTextureCacheTest, SameTextIsDrawnOnceAndWrappingMakesItTaller) {
    const RenderedText& first = cache.Get("Avenida Paulista", 24, 0, TextAlign::Left);
    const RenderedText& again = cache.Get("Avenida Paulista", 24, 0, TextAlign::Left);
    EXPECT_EQ(first.texture, again.texture);
    const RenderedText& wrapped = cache.Get("Avenida Paulista", 24, 120, TextAlign::Left);
    // first is still readable after another text was added, because Get's references survive
    // insertions.
    EXPECT_NE(wrapped.texture, first.texture);
    EXPECT_GT(wrapped.height, first.height);
    EXPECT_LE(wrapped.width, 120);
    EXPECT_EQ(cache.Get("", 24, 0, TextAlign::Left).texture, nullptr);
}

TEST_F(TextTextureCacheTest, TextUnusedForAWholeFrameIsFreed) {
    cache.Get("kept", 24, 0, TextAlign::Center);
    cache.Get("dropped", 24, 0, TextAlign::Center);
    // "dropped" is stamped with frame 0, so it outlives the calls ending frames 0 and 1 and is
    // freed by the third, when 0 + 1 < 2.
    for (int frame = 0; frame < 3; ++frame) {
        cache.EndFrame();
        cache.Get("kept", 24, 0, TextAlign::Center);
    }
    EXPECT_EQ(cache.Size(), 1u);
}

} // namespace
} // namespace engine
