/*
 * Runs the whole path from scene objects to pixels: components are set up in a runtime, painted
 * through its main camera into a batch, drawn to a headless surface and read back from a PNG. The
 * last test instead checks the camera's own viewport arithmetic without drawing.
 */
#include "engine/render/WorldRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/BoxRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlSession.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr Pixel kBackground{0, 0, 0, 255};

// A headless 200x200 frame with a main camera at z -10 looking along +z.
class WorldRendererTest : public ::testing::Test {
protected:
    WorldRendererTest() {
        // The scene starts empty; the camera and each test's objects are added once the runtime
        // has started.
        runtime.AddScene("World", [](Scene&) {});
        runtime.Start();
        SceneObject& eye = runtime.CreateObject("camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->SetViewportSize(200, 200);
    }

    Screenshot Shoot(const std::string& name) {
        // Batch and texture cache are new for each shot, so a test that changes a sprite or colour
        // and shoots again sees nothing left from the previous shot.
        GeometryBatch batch;
        TextureCache textures(surface->Renderer());
        // Looked up from the runtime rather than taken from the fixture, which also checks that
        // the camera component is found as the main one.
        Camera* main = Camera::Main(runtime);
        EXPECT_EQ(main, camera);
        WorldRenderer::Paint(runtime, main->GetView(), textures, batch);
        surface->Clear(Color::Black());
        batch.Draw(surface->Renderer());
        std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        return *Screenshot::Load(path);
    }

    SdlSession session;
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(200, 200);
    // Rendering is off because the tests paint by calling the renderer themselves rather than
    // through the frame loop.
    Runtime runtime{{.rendering = false}};
    Camera* camera = nullptr;
};

TEST_F(WorldRendererTest, BoardQuadShowsItsSpriteThroughTheCamera) {
    SceneObject& board = runtime.CreateObject("board");
    QuadRenderer& quad = board.AddComponent<QuadRenderer>();
    quad.size = {4, 4};
    quad.material.sprite = Sprite::Solid(8, 8, Color(0, 0, 1), "blue");
    Screenshot shot = Shoot("board");
    EXPECT_EQ(shot.At(100, 100), (Pixel{0, 0, 255, 255}));
    // The quad reaches 2 units from the axis at distance 10, which leaves the corners of the frame
    // black.
    EXPECT_EQ(shot.At(10, 10), kBackground);
}

TEST_F(WorldRendererTest, SeeThroughSpritesAndFadedQuadsBlendOpaqueOnesCover) {
    struct Case {
        Color sprite, tint;
        Pixel seen;
    };
    // An opacity of one half over black gives 255 * 0.5 = 127.5, whether it comes from the sprite
    // or the tint. The comparison allows a difference of 1 for rounding.
    const Case cases[] = {
        {Color(0, 0, 1), Color::White(), Pixel{0, 0, 255, 255}},
        {Color(0, 0, 1, 0.5f), Color::White(), Pixel{0, 0, 128, 255}},
        {Color(0, 0, 1), Color(1, 1, 1, 0.5f), Pixel{0, 0, 128, 255}},
    };
    SceneObject& board = runtime.CreateObject("board");
    QuadRenderer& quad = board.AddComponent<QuadRenderer>();
    quad.size = {4, 4};
    for (const Case& c : cases) {
        quad.material.sprite = Sprite::Solid(8, 8, c.sprite, "picture");
        quad.material.color = c.tint;
        Pixel seen = Shoot("blend").At(100, 100);
        EXPECT_NEAR(seen.b, c.seen.b, 1) << c.sprite.a << " " << c.tint.a;
        EXPECT_EQ(seen.r, 0);
    }
}

TEST_F(WorldRendererTest, SwitchedOffObjectIsNotDrawn) {
    SceneObject& board = runtime.CreateObject("board");
    board.AddComponent<QuadRenderer>().size = {4, 4};
    // The component's own flag stays set; it is the object being inactive that must keep the quad
    // out.
    board.SetActive(false);
    EXPECT_EQ(Shoot("inactive").At(100, 100), kBackground);
}

TEST_F(WorldRendererTest, RecolouringAMaterialRecoloursTheSidesThatUseIt) {
    SceneObject& token = runtime.CreateObject("token");
    // Turning about z, the viewing axis, keeps the front side towards the camera, so the centre
    // pixel still lies on it.
    token.GetTransform().SetEulerAngles({0, 0, 45});
    BoxRenderer& box = token.AddComponent<BoxRenderer>();
    box.size = {2, 2, 2};
    box.materials = {Material{Color::White(), nullptr}, Material{Color::White(), nullptr}};
    // Sides refer to materials by index, so the colour change on the next line reaches the front
    // side without assigning it again.
    box.sideMaterials[static_cast<std::size_t>(BoxSide::Front)] = 1;
    box.materials[1].color = Color(1, 1, 0);
    EXPECT_EQ(Shoot("token").At(100, 100), (Pixel{255, 255, 0, 255}));
}

TEST_F(WorldRendererTest, CameraAspectAndPointsFollowTheViewport) {
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.0f);
    camera->SetViewportSize(1080, 1920);
    // 1080 / 1920 = 0.5625, and a point on the viewing axis lands at half of each dimension.
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5625f);
    auto centre = camera->WorldToScreenPoint({0, 0, 0});
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, 540);
    EXPECT_FLOAT_EQ(centre->y, 960);
    // With the camera at z -10, this point lies 10 units behind it and has no screen position.
    EXPECT_FALSE(camera->WorldToScreenPoint({0, 0, -20}));
}

} // namespace
} // namespace engine
