#include "engine/render/GeometryBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlSession.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr Pixel kBackground{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
const SDL_Color kWhite{255, 255, 255, 255};

// Quads drawn into a headless 100x100 frame, read back from its PNG file.
class GeometryBatchTest : public ::testing::Test {
protected:
    Screenshot Shoot() {
        surface->Clear(Color::Black());
        batch.Draw(surface->Renderer());
        // One file per test (ctest runs them side by side), named without the case's slash.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        return *Screenshot::Load(path);
    }

    // Corners round the edge from the top-left of a square of side 2 *
    // `half` about (cx, cy), turned by `degrees`.
    void Square(float cx, float cy, float half, float degrees, SDL_Color color, const DrawnTexture& texture = {}) {
        float turn = degrees * 3.14159265f / 180.0f, c = std::cos(turn), s = std::sin(turn);
        const float offsets[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            float x = offsets[i][0], y = offsets[i][1];
            corners[i] = SDL_Vertex{SDL_FPoint{cx + x * c - y * s, cy + x * s + y * c}, color,
                                    SDL_FPoint{uvs[i][0], uvs[i][1]}};
        }
        batch.AddQuad(texture, corners);
    }

    SdlSession session;
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(100, 100);
    TextureCache textures{surface->Renderer()};
    GeometryBatch batch;
};

struct QuadCase {
    std::string name;
    bool textured;
    float degrees;
};

void PrintTo(const QuadCase& c, std::ostream* out) {
    *out << c.name;
}

class GeometryBatchQuadTest : public GeometryBatchTest, public ::testing::WithParamInterface<QuadCase> {};

// An upright quad is drawn as a rectangle, a turned one as triangles: both
// land on their own pixels, edges included.
TEST_P(GeometryBatchQuadTest, QuadLandsOnItsPixels) {
    const QuadCase& c = GetParam();
    auto red = Sprite::Solid(8, 8, Color(1, 0, 0), "red");
    SDL_Color color = c.textured ? kWhite : SDL_Color{255, 0, 0, 255};
    Square(50, 50, 20, c.degrees, color, c.textured ? textures.Get(red) : DrawnTexture{});
    Screenshot shot = Shoot();
    EXPECT_EQ(shot.At(50, 50), kRed);
    if (c.degrees == 0) {
        EXPECT_EQ(shot.At(30, 30), kRed) << "top-left pixel";
        EXPECT_EQ(shot.At(69, 69), kRed) << "bottom-right pixel";
        EXPECT_EQ(shot.At(29, 50), kBackground);
        EXPECT_EQ(shot.At(70, 50), kBackground);
        EXPECT_EQ(shot.At(50, 29), kBackground);
        EXPECT_EQ(shot.At(50, 70), kBackground);
    } else {
        EXPECT_EQ(shot.At(31, 31), kBackground) << "corner of the upright square";
        // Within two pixels of the corners: triangle edges round their own way.
        EXPECT_EQ(shot.At(50, 24), kRed) << "the turned square's top corner";
        EXPECT_EQ(shot.At(75, 50), kRed) << "its right corner";
        EXPECT_EQ(shot.At(50, 80), kBackground);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GeometryBatchQuadTest,
                         ::testing::Values(QuadCase{"PlainUpright", false, 0}, QuadCase{"PictureUpright", true, 0},
                                           QuadCase{"PlainTurned", false, 45}, QuadCase{"PictureTurned", true, 45}),
                         [](const ::testing::TestParamInfo<QuadCase>& info) { return info.param.name; });

TEST_F(GeometryBatchTest, PictureIsTintedByItsVertexColour) {
    auto white = Sprite::Solid(4, 4, Color::White(), "white");
    Square(50, 50, 10, 0, SDL_Color{0, 255, 0, 255}, textures.Get(white));
    EXPECT_EQ(Shoot().At(50, 50), kGreen);
}

TEST_F(GeometryBatchTest, HalfTransparentRectangleBlendsOverWhatIsBelow) {
    Square(50, 50, 20, 0, SDL_Color{255, 0, 0, 255});
    Square(50, 50, 10, 0, SDL_Color{0, 255, 0, 128});
    Pixel mixed = Shoot().At(50, 50);
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.g, 128, 2);
}

TEST_F(GeometryBatchTest, OpaqueRectangleHidesWhatIsBelowButNotWhatIsAbove) {
    Square(50, 50, 10, 0, SDL_Color{255, 0, 0, 255});   // hidden
    Square(50, 50, 20, 0, SDL_Color{0, 255, 0, 255});   // cover
    Square(50, 50, 5, 0, SDL_Color{255, 0, 0, 255});    // on top
    Square(80, 50, 10, 0, SDL_Color{255, 0, 0, 255});   // half under the cover
    Screenshot shot = Shoot();
    EXPECT_EQ(shot.At(50, 50), kRed);
    EXPECT_EQ(shot.At(42, 50), kGreen);
    EXPECT_EQ(shot.At(85, 50), kRed) << "the uncovered half is drawn";
}

// A renderer may round a rectangle off whole pixels either way, so such a
// rectangle hides nothing below it.
TEST_F(GeometryBatchTest, RectangleOffWholePixelsHidesNothing) {
    Square(50, 50, 20, 0, SDL_Color{255, 0, 0, 255});
    Square(50, 50, 19.6f, 0, SDL_Color{0, 255, 0, 255});
    Screenshot shot = Shoot();
    EXPECT_EQ(shot.At(50, 50), kGreen);
    EXPECT_NE(shot.At(69, 69), kBackground) << "the rectangle below is still drawn";
}

// SDL's software rasteriser reads outside the texture on a large textured
// triangle that reaches past the frame (and crashed on this one); the batch
// cuts such triangles smaller, so the picture lands whole where it should.
TEST(GeometryBatchLargePicture, ALargeTurnedPictureReachingPastTheFrameIsDrawnWhole) {
    SdlSession session;
    auto surface = RenderSurface::CreateHeadless(1080, 1920);
    TextureCache textures{surface->Renderer()};
    auto picture = Sprite::Solid(1024, 1024, Color::White(), "picture");
    const SDL_Color green{0, 255, 0, 255};
    SDL_Vertex corners[4] = {{{-324, -384}, green, {0, 0}},
                             {{756, -192}, green, {1, 0}},
                             {{648, 1536}, green, {1, 1}},
                             {{-432, 1440}, green, {0, 1}}};
    GeometryBatch batch;
    batch.AddQuad(textures.Get(picture), corners);
    surface->Clear(Color::Black());
    batch.Draw(surface->Renderer());
    const std::string path = ::testing::TempDir() + "large_turned_picture.png";
    ASSERT_TRUE(surface->SavePng(path));
    Screenshot shot = *Screenshot::Load(path);
    for (auto [x, y] : {std::pair{5, 5}, std::pair{200, 600}, std::pair{600, 1400}, std::pair{700, 10}})
        EXPECT_EQ(shot.At(x, y), kGreen) << "inside at " << x << ", " << y;
    for (auto [x, y] : {std::pair{1000, 1800}, std::pair{1070, 100}, std::pair{5, 1900}})
        EXPECT_EQ(shot.At(x, y), kBackground) << "outside at " << x << ", " << y;
}

} // namespace
} // namespace engine
