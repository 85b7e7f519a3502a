#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlSession.h"

namespace engine {
namespace {

class SpriteTest : public ::testing::Test {
protected:
    // A real PNG file: a headless frame cleared to one colour.
    std::string WritePng(const std::string& name, const Color& color) {
        auto surface = RenderSurface::CreateHeadless(12, 8);
        surface->Clear(color);
        std::string path = ::testing::TempDir() + name;
        EXPECT_TRUE(surface->SavePng(path));
        return path;
    }

    SdlSession session;
    LogCapture log;
};

TEST_F(SpriteTest, LoadsAPngFileAndItsBytes) {
    std::string path = WritePng("sprite.png", Color(1, 0, 0));
    auto fromFile = Sprite::Load(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->Width(), 12);
    EXPECT_EQ(fromFile->Height(), 8);

    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto fromBytes = Sprite::FromBytes(bytes, "download");
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->Name(), "download");
    EXPECT_NE(fromBytes->Id(), fromFile->Id());
}

TEST_F(SpriteTest, KnowsWhetherEveryPixelIsOpaque) {
    EXPECT_TRUE(Sprite::Solid(4, 4, Color(1, 1, 1), "opaque")->IsOpaque());
    EXPECT_FALSE(Sprite::Solid(4, 4, Color(1, 1, 1, 0.99f), "glass")->IsOpaque());
    EXPECT_TRUE(Sprite::Load(WritePng("opaque.png", Color(0, 1, 0)))->IsOpaque());
}

TEST_F(SpriteTest, UnreadablePictureIsReportedAndGivesNoSprite) {
    const std::vector<std::uint8_t> corrupt = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    EXPECT_EQ(Sprite::FromBytes(corrupt, "avatar"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite: cannot read avatar"));
    EXPECT_EQ(Sprite::FromBytes({}, "empty"), nullptr);
    EXPECT_EQ(Sprite::Load(::testing::TempDir() + "missing.png"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.png"));
}

TEST_F(SpriteTest, FrameThatCannotBeWrittenIsReported) {
    auto surface = RenderSurface::CreateHeadless(4, 4);
    EXPECT_FALSE(surface->SavePng("/nonexistent-folder/frame.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent-folder/frame.png"));
    EXPECT_FALSE(Screenshot::Load("/nonexistent-folder/frame.png"));
}

} // namespace
} // namespace engine
