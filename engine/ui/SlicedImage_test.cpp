/*
 * Draws sliced images through the real renderer into a headless surface and checks the colours of
 * single pixels. Sliced places an image whose borders match the cells of a generated grid sprite,
 * Shoot runs a frame, renders it and reads the result back from a PNG, and At finds a pixel by its
 * distance from the rectangle's bottom-left corner. Since corners, edges and middle have different
 * colours, a probe tells which part was stretched over that point. A test needs its image set up
 * before it calls Shoot, and probes with the same centre and size it was made with.
 */
#include "engine/ui/SlicedImage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Screenshot.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

// Probes compare for exact equality, so they are placed some units inside a part, where no
// blending between neighbouring cells reaches them.
constexpr Pixel kCorner{255, 0, 0, 255};
constexpr Pixel kEdge{0, 255, 0, 255};
constexpr Pixel kMiddle{0, 0, 255, 255};
constexpr Pixel kBackground{0, 0, 0, 255};

// A 3 x 3 grid picture: red corners, green edges, a blue middle, each cell a
// third of the side.
std::shared_ptr<Sprite> GridSprite(int side) {
    std::string path = ::testing::TempDir() + "grid.svg";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before LoadSvg reads it. Later shapes cover earlier ones: red everywhere, a green column and
    // row over it, then blue where these cross.
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">)"
                        << R"(<rect width="30" height="30" fill="#ff0000"/>)"
                        << R"(<rect x="10" width="10" height="30" fill="#00ff00"/>)"
                        << R"(<rect y="10" width="30" height="10" fill="#00ff00"/>)"
                        << R"(<rect x="10" y="10" width="10" height="10" fill="#0000ff"/></svg>)";
    // The view box is 30 wide with cells of 10, so a side divisible by 3 puts the cell borders on
    // whole pixels: side 60 gives cells of 20.
    return Sprite::LoadSvg(path, side, side);
}

// Sliced pictures on a black frame at the reference size, written to a PNG
// file and probed.
class SlicedImageTest : public ::testing::Test {
protected:
    SlicedImage& Sliced(Vector2 at, Vector2 size, int spriteSide, float pixelsPerUnit) {
        SlicedImage& image = scene.Make("sliced", at, size).AddComponent<SlicedImage>();
        image.sprite = GridSprite(spriteSide);
        // The border is in sprite pixels, so it follows the sprite's side and not the size of the
        // rectangle; it has to equal the cell size for each part to show a single colour.
        float third = static_cast<float>(spriteSide) / 3;
        image.border = {third, third, third, third};
        image.pixelsPerUnit = pixelsPerUnit;
        return image;
    }

    Screenshot Shoot() {
        // The frame runs before the explicit render, so that the picture is taken of a scene that
        // has been through its frame phases.
        scene.Frame();
        renderer.Render(scene.runtime);
        // Named after the running test, so that the tests of this fixture don't overwrite each
        // other's pictures.
        std::string path =
            ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        return *Screenshot::Load(path);
    }

    // Canvas units from the bottom-left corner of a rectangle centred at `centre`.
    Pixel At(const Screenshot& shot, Vector2 centre, Vector2 size, Vector2 fromCorner) const {
        // The fit uses the same 1080 x 1920 as the surface. With centre {-200, 300} and size {600,
        // 240} the bottom-left corner is at (-500, 180), so {10, 10} probes canvas point (-490,
        // 190) before conversion to window pixels.
        Vector2 pixel = ScreenFit::For(1080, 1920)
                            .ToWindow({centre.x - size.x / 2 + fromCorner.x, centre.y - size.y / 2 + fromCorner.y});
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    UiTestScene scene;
    // Must stay declared above the renderer, which is built from a reference to it: members are
    // built in this order and destroyed in reverse.
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(1080, 1920);
    FrameRenderer renderer{*surface};
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeWhileEdgesAndMiddleStretch) {
    const Vector2 centre{-200, 300}, size{600, 240};
    Sliced(centre, size, 60, 1);
    Screenshot shot = Shoot();
    EXPECT_EQ(At(shot, centre, size, {10, 10}), kCorner);
    EXPECT_EQ(At(shot, centre, size, {590, 230}), kCorner);
    EXPECT_EQ(At(shot, centre, size, {10, 120}), kEdge) << "left edge, half way up";
    EXPECT_EQ(At(shot, centre, size, {300, 230}), kEdge) << "top edge, half way along";
    EXPECT_EQ(At(shot, centre, size, {25, 10}), kEdge) << "the corner is 20 units, not a third of the width";
    EXPECT_EQ(At(shot, centre, size, {300, 120}), kMiddle);
    EXPECT_EQ(At(shot, centre, size, {-5, 120}), kBackground);
}

// At 2 pixels per unit the 40-pixel border comes to 20 units, so x = 15 is still in the corner and
// x = 25 is past it. Without the division the corner would reach 40 units and the second probe
// would be red.
TEST_F(SlicedImageTest, ASharperSpriteIsDrawnWithCornersOfTheSameSize) {
    const Vector2 centre{0, -300}, size{300, 300};
    Sliced(centre, size, 120, 2); // corners of 40 pixels, 20 units
    Screenshot shot = Shoot();
    EXPECT_EQ(At(shot, centre, size, {15, 15}), kCorner);
    EXPECT_EQ(At(shot, centre, size, {25, 15}), kEdge);
    EXPECT_EQ(At(shot, centre, size, {150, 150}), kMiddle);
}

// Two corners need 60 units across a width of 20, so the shrink is 1/3 and each corner becomes 10
// units. The middle column then has no width and is skipped, which makes both x = 5 and x = 15
// red. Height alone would need no shrink, but the same 10 units apply there, so y = 15 is already
// edge.
TEST_F(SlicedImageTest, CornersShrinkToMeetInARectangleTooSmallForThem) {
    const Vector2 centre{300, 0}, size{20, 200};
    Sliced(centre, size, 90, 1); // corners of 30 units on a side of 20
    Screenshot shot = Shoot();
    EXPECT_EQ(At(shot, centre, size, {5, 5}), kCorner);
    EXPECT_EQ(At(shot, centre, size, {15, 5}), kCorner);
    EXPECT_EQ(At(shot, centre, size, {5, 15}), kEdge) << "shrunk up the side too, so they stay square";
    EXPECT_EQ(At(shot, centre, size, {5, 100}), kEdge);
    EXPECT_EQ(At(shot, centre, size, {25, 100}), kBackground);
}

// Without a sprite, Paint hands over to Image::Paint and the border plays no part: a point inside
// the 30-unit corner and the centre have the same colour.
TEST_F(SlicedImageTest, WithoutASpriteItIsAPlainRectangleOfItsColour) {
    const Vector2 centre{0, 600}, size{200, 100};
    SlicedImage& image = scene.Make("plain", centre, size).AddComponent<SlicedImage>();
    image.color = Color(1, 1, 0);
    image.border = {30, 30, 30, 30};
    Screenshot shot = Shoot();
    EXPECT_EQ(At(shot, centre, size, {5, 5}), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(shot, centre, size, {100, 50}), (Pixel{255, 255, 0, 255}));
}

} // namespace
} // namespace engine
