#include "engine/render/RenderSurface.h"

#include <gtest/gtest.h>

#include "engine/render/Screenshot.h"
#include "engine/render/SdlSession.h"

namespace engine {
namespace {

// The window (on the dummy video driver here) and the headless surface draw
// and write their frames alike.
TEST(RenderSurfaceTest, WindowAndHeadlessSurfaceWriteTheSameFrame) {
    SdlSession session;
    std::unique_ptr<RenderSurface> surfaces[] = {RenderSurface::CreateHeadless(90, 160),
                                                 RenderSurface::OpenWindow("frame", 90, 160)};
    for (auto& surface : surfaces) {
        EXPECT_EQ(surface->Width(), 90);
        EXPECT_EQ(surface->Height(), 160);
        EXPECT_FLOAT_EQ(surface->PixelScale(), 1.0f);
        surface->Clear(Color::FromBytes(10, 200, 30));
        std::string path = ::testing::TempDir() + "surface.png";
        ASSERT_TRUE(surface->SavePng(path));
        auto shot = Screenshot::Load(path);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), 90);
        EXPECT_EQ(shot->At(45, 80), (Pixel{10, 200, 30, 255}));
    }
}

} // namespace
} // namespace engine
