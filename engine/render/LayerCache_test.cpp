/*
 * Draws one-triangle batches through a LayerCache on a headless 100 by 100 surface and checks both
 * the resulting pixels and whether the kept picture was used. The tests call the fixture's Draw
 * several times in a row, because what one draw does depends on those before it. That Draw hands
 * the batch to the cache, saves the frame as a PNG, reads it back and returns the colour of one
 * pixel inside the triangle.
 */
#include "engine/render/LayerCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlSession.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

const Color kClear = Color::FromBytes(0, 0, 80);

// A triangle of the world and what the headless frame shows of it.
class LayerCacheTest : public ::testing::Test {
protected:
    // At row 70 the default triangle spans about x 20 to 80, so the probe at (50, 70) lies inside
    // it and the one at (5, 5) outside. Moving the tip to 60 changes the vertices but neither
    // probe.
    static GeometryBatch Triangle(SDL_Color color, const DrawnTexture& texture = {}, float tipX = 50) {
        GeometryBatch batch;
        SDL_Vertex corners[3] = {{{tipX, 10}, color, {0.5f, 0}}, {{90, 90}, color, {1, 1}}, {{10, 90}, color, {0, 1}}};
        static constexpr int kIndices[3] = {0, 1, 2};
        batch.Add(texture, corners, kIndices);
        return batch;
    }

    // The batch comes by value because LayerCache::Draw takes a non-const reference, while the
    // tests pass temporaries.
    Pixel Draw(GeometryBatch batch, const Color& clear = kClear) {
        cache.Draw(batch, clear);
        std::string path =
            ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        auto shot = Screenshot::Load(path);
        // Rounds as ChannelToByte does but without its clamp, so a clear colour used here must
        // keep its channels within 0 to 1.
        auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
        EXPECT_EQ(shot->At(5, 5), (Pixel{byte(clear.r), byte(clear.g), byte(clear.b), 255}))
            << "cleared around the triangle";
        return shot->At(50, 70);
    }

    // Members are made in this order and destroyed in reverse: SDL is up before the surface, and
    // the cache and textures go before the renderer they use.
    SdlSession session;
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(100, 100);
    TextureCache textures{surface->Renderer()};
    LayerCache cache{surface->Renderer()};
};

// The first frame is drawn, the second kept, the third and on copied.
TEST_F(LayerCacheTest, SameDrawingIsCopiedFromTheKeptPicture) {
    for (bool reused : {false, false, true, true}) {
        // White differs from kClear at (5, 5), so a copied frame passes only if the picture was
        // really put back, not if old pixels were left standing.
        surface->Clear(Color::White()); // the frame is drawn over in between
        EXPECT_EQ(Draw(Triangle({255, 0, 0, 255})), (Pixel{255, 0, 0, 255}));
        EXPECT_EQ(cache.LastDrawReused(), reused);
    }
}

TEST_F(LayerCacheTest, ChangedColourOrPlaceIsDrawnAnew) {
    Draw(Triangle({255, 0, 0, 255}));
    // The second equal draw gets a picture kept, so the next one has something it could wrongly
    // copy.
    Draw(Triangle({255, 0, 0, 255}));
    EXPECT_EQ(Draw(Triangle({0, 255, 0, 255})), (Pixel{0, 255, 0, 255}));
    EXPECT_FALSE(cache.LastDrawReused());
    // Only the tip moves and the probe stays green, so LastDrawReused alone can tell that this was
    // drawn anew.
    Draw(Triangle({0, 255, 0, 255}, {}, 60));
    EXPECT_FALSE(cache.LastDrawReused());
}

TEST_F(LayerCacheTest, ChangedClearColourIsDrawnAnew) {
    Draw(Triangle({255, 0, 0, 255}), Color::White());
    Draw(Triangle({255, 0, 0, 255}), Color::White());
    Draw(Triangle({255, 0, 0, 255}));
    EXPECT_FALSE(cache.LastDrawReused());
}

// A picture made anew may reuse a freed texture's address; its pixels are
// not taken for the old ones.
TEST_F(LayerCacheTest, NewPictureIsDrawnAnewWhereverItsTextureLies) {
    auto red = Sprite::Solid(4, 4, Color(1, 0, 0), "red");
    DrawnTexture redTexture = textures.Get(red);
    Draw(Triangle({255, 255, 255, 255}, redTexture));
    // White vertices leave the texture's own colour unchanged, so the probe shows which texture
    // was drawn.
    EXPECT_EQ(Draw(Triangle({255, 255, 255, 255}, redTexture)), (Pixel{255, 0, 0, 255}));
    red.reset();
    textures.DropUnused();
    auto green = Sprite::Solid(4, 4, Color(0, 1, 0), "green");
    DrawnTexture greenTexture = textures.Get(green);
    EXPECT_EQ(Draw(Triangle({255, 255, 255, 255}, greenTexture)), (Pixel{0, 255, 0, 255}));
    EXPECT_FALSE(cache.LastDrawReused());
}

} // namespace
} // namespace engine
