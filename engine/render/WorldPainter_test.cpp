/*
 * Checks the painter through the pixels it finally produces: shapes go into the batch, the batch
 * is drawn over a black frame, and chosen pixels are compared. Where the point is that something
 * is skipped, the triangle count of the batch is checked before any drawing.
 */
#include "engine/render/WorldPainter.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlSession.h"

namespace engine {
namespace {

constexpr Pixel kBackground{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Draws into a headless 200x200 frame through a camera at z -10 looking +z,
// then reads the frame back from its PNG file.
class WorldPainterTest : public ::testing::Test {
protected:
    WorldPainterTest() {
        // The painter already holds a reference to this view, so values set here still reach it.
        view.position = {0, 0, -10};
        view.viewport = {0, 0, 200, 200};
    }

    Screenshot Shoot(const std::string& name) {
        surface->Clear(Color::Black());
        batch.Draw(surface->Renderer());
        std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        auto shot = Screenshot::Load(path);
        EXPECT_TRUE(shot);
        return *shot;
    }

    // Corners run clockwise from the top left as the camera sees them, with v growing downwards.
    static std::array<WorldVertex, 4> Square(float halfSide, float z) {
        return {WorldVertex{{-halfSide, halfSide, z}, {0, 0}}, WorldVertex{{halfSide, halfSide, z}, {1, 0}},
                WorldVertex{{halfSide, -halfSide, z}, {1, 1}}, WorldVertex{{-halfSide, -halfSide, z}, {0, 1}}};
    }

    // Members are destroyed in reverse order, so the session outlasts the surface, and the painter
    // goes before the view and batch it refers to.
    SdlSession session;
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(200, 200);
    CameraView view;
    GeometryBatch batch;
    WorldPainter painter{view, batch};
};

TEST_F(WorldPainterTest, QuadCoversItsProjectedAreaOnly) {
    painter.Quad(Square(1, 0), DrawnTexture{}, Color{1, 0, 0, 1}, 0, 4);
    Screenshot shot = Shoot("quad");
    EXPECT_EQ(shot.At(100, 100), kRed);
    EXPECT_EQ(shot.At(5, 5), kBackground);
    EXPECT_EQ(shot.At(195, 100), kBackground);
}

TEST_F(WorldPainterTest, NearerQuadHidesFartherOneWhateverTheOrderAdded) {
    // Blue is at distance 10 and red at 15. Blue is added first, so drawing in the order of adding
    // would wrongly leave red on top.
    painter.Quad(Square(1, 0), DrawnTexture{}, Color{0, 0, 1, 1}, 0);
    painter.Quad(Square(2, 5), DrawnTexture{}, Color{1, 0, 0, 1}, 0);
    Screenshot shot = Shoot("painter");
    EXPECT_EQ(shot.At(100, 100), kBlue);
    // Half width over distance is 1/10 for blue and 2/15 for red, so red shows only as a narrow
    // rim.
    EXPECT_EQ(shot.At(100 + 20, 100), kRed) << "the far quad shows round the near one";
}

TEST_F(WorldPainterTest, LowerLayerIsDrawnFirstEvenWhenNearer) {
    painter.Quad(Square(1, 0), DrawnTexture{}, Color{0, 0, 1, 1}, 0);
    // The same squares as in the depth test, but the higher layer puts the farther one on top.
    painter.Quad(Square(2, 5), DrawnTexture{}, Color{1, 0, 0, 1}, 1);
    EXPECT_EQ(Shoot("layers").At(100, 100), kRed);
}

TEST_F(WorldPainterTest, QuadCrossingTheNearPlaneIsCutNotDropped) {
    // Camera-space z runs from -10 to 30. One of the two triangles has a single corner in front
    // and stays three-cornered, the other has two and becomes four-cornered, so both cut shapes
    // are exercised.
    std::array<WorldVertex, 4> floor = {
        WorldVertex{{-5, -1, -20}, {0, 0}}, WorldVertex{{5, -1, -20}, {1, 0}},
        WorldVertex{{5, -1, 20}, {1, 1}}, WorldVertex{{-5, -1, 20}, {0, 1}}};
    painter.Quad(floor, DrawnTexture{}, Color{0, 1, 0, 1}, 0, 1);
    Screenshot shot = Shoot("near_cut");
    EXPECT_EQ(shot.At(100, 195), kGreen) << "the floor runs to the bottom edge";
    EXPECT_EQ(shot.At(100, 60), kBackground) << "nothing above the horizon";
}

TEST_F(WorldPainterTest, BoxShowsTheSideFacingTheCameraAndSkipsTheOthers) {
    std::array<BoxFace, 6> faces;
    faces.fill(BoxFace{DrawnTexture{}, Color{1, 0, 0, 1}});
    faces[static_cast<int>(BoxSide::Front)] = BoxFace{DrawnTexture{}, Color{0, 1, 0, 1}};
    glm::mat4 transform = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    painter.Box(transform, faces, 0);
    // The right side, for example, is centred at (1, 0, 0), reached from the camera along (1, 0,
    // 10). That points the same way as its +x normal, so the side is skipped.
    EXPECT_EQ(batch.TriangleCount(), 2u) << "only the front side faces a camera on the axis";
    EXPECT_EQ(Shoot("box").At(100, 100), kGreen);
}

TEST_F(WorldPainterTest, TransparentQuadAddsNothing) {
    painter.Quad(Square(1, 0), DrawnTexture{}, Color{1, 0, 0, 0}, 0);
    EXPECT_EQ(batch.TriangleCount(), 0u);
}

} // namespace
} // namespace engine
