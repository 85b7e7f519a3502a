/*
 * Takes pictures through real files: the fixture has a headless surface write a PNG, or a test
 * writes SVG text into the temporary folder, and Sprite then reads it back. A refused picture is
 * checked from two sides, as a null result and as an error line caught by the fixture's log
 * capture. Pixels are read straight from the sprite's SDL surface, so no texture is involved.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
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
        // 12 by 8 is deliberately not square, so swapped width and height would show up in the
        // size checks.
        auto surface = RenderSurface::CreateHeadless(12, 8);
        surface->Clear(color);
        std::string path = ::testing::TempDir() + name;
        EXPECT_TRUE(surface->SavePng(path));
        return path;
    }

    // Built first and destroyed last, after the log capture and after the sprites, which are
    // locals of the test bodies.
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
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto fromBytes = Sprite::FromBytes(bytes, "download");
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->Name(), "download");
    // Same pixels, yet two ids: the texture cache would otherwise hand one sprite the other's
    // texture.
    EXPECT_NE(fromBytes->Id(), fromFile->Id());
}

// The pixel of a sprite's surface (ARGB8888).
std::uint32_t PixelOf(const Sprite& sprite, int x, int y) {
    const SDL_Surface& surface = *sprite.Surface();
    // The pitch counts bytes and may include padding after the last pixel, so the row is found in
    // bytes before it is read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

TEST_F(SpriteTest, DrawsAnSvgDocumentAsLargeAsFitsKeepingItsProportions) {
    std::string path = ::testing::TempDir() + "halves.svg";
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
                        << R"(<rect width="10" height="10" fill="#ff0000"/>)"
                        << R"(<rect x="10" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/></svg>)";
    // The 20 x 10 document grows by the smaller of 400/20 and 400/10, so by 20, to 400 x 200.
    // Column 100 then lies in the red half and column 300 in the blue one.
    auto wide = Sprite::LoadSvg(path, 400, 400);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Width(), 400);
    EXPECT_EQ(wide->Height(), 200);
    EXPECT_EQ(PixelOf(*wide, 100, 100), 0xFFFF0000u);
    // Half of 255 is 127.5, so the tolerance of one accepts rounding either way.
    EXPECT_NEAR(PixelOf(*wide, 300, 100) >> 24, 0x80u, 1) << "half transparent";
    EXPECT_FALSE(wide->IsOpaque());

    // Here height is the limit: the smaller of 30/20 and 5/10 is 0.5, which gives 10 x 5.
    auto small = Sprite::LoadSvg(path, 30, 5);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 10);
    EXPECT_EQ(small->Height(), 5);
}

TEST_F(SpriteTest, SvgDocumentThatCannotBeReadIsReportedAndGivesNoSprite) {
    std::string path = ::testing::TempDir() + "not-svg.svg";
    std::ofstream(path) << "plain words";
    EXPECT_EQ(Sprite::LoadSvg(path, 10, 10), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite: cannot read " + path));
    EXPECT_EQ(Sprite::LoadSvg(::testing::TempDir() + "missing.svg", 10, 10), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.svg"));
}

TEST_F(SpriteTest, KnowsWhetherEveryPixelIsOpaque) {
    EXPECT_TRUE(Sprite::Solid(4, 4, Color(1, 1, 1), "opaque")->IsOpaque());
    // An alpha just below one must still count, or the sprite would be drawn without blending.
    EXPECT_FALSE(Sprite::Solid(4, 4, Color(1, 1, 1, 0.99f), "glass")->IsOpaque());
    EXPECT_TRUE(Sprite::Load(WritePng("opaque.png", Color(0, 1, 0)))->IsOpaque());
}

TEST_F(SpriteTest, UnreadablePictureIsReportedAndGivesNoSprite) {
    // Starts like a PNG and then goes wrong, so the decoder has to reject it by more than its
    // first letters.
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
