/*
 * Lays out text with a real font at size 24. Line limits are taken from measured widths instead of
 * fixed pixel numbers, so the expectations hold whatever the glyphs' exact sizes.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlSession.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Order matters: the library is built inside a running session, and the font is fetched from
    // the library already built.
    SdlSession session;
    FontLibrary fonts;
    TTF_Font* font = fonts.At(24);
};

TEST_F(TextLayoutTest, EveryLineFitsAndNoWordIsLost) {
    struct Case {
        const char* text;
        int maxWidth;
        std::size_t lines;
    };
    const int word = TextLayout::MeasureWidth(font, "Compañía");
    // A limit of word + 2 has room for one word but not for a space and a second one, hence three
    // lines. The blank line between two newlines counts as a line of its own.
    const Case cases[] = {
        {"Compañía", 0, 1},
        {"Compañía Compañía Compañía", 0, 1},
        {"Compañía Compañía Compañía", word + 2, 3},
        {"Compañía\nCompañía", 0, 2},
        {"Compañía\n\nCompañía", 0, 3},
    };
    for (const Case& c : cases) {
        TextBlock block = TextLayout::Arrange(font, c.text, c.maxWidth);
        EXPECT_EQ(block.lines.size(), c.lines) << c.text << " in " << c.maxWidth;
        std::string joined;
        for (const TextLine& line : block.lines) {
            if (c.maxWidth > 0) {
                EXPECT_LE(line.width, c.maxWidth) << line.text;
            }
            joined += line.text;
        }
        // Wrapping drops the space at a break and newlines are not stored in lines, so both texts
        // are compared without them.
        std::string expected = c.text;
        std::erase(expected, ' ');
        std::erase(expected, '\n');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, expected);
        EXPECT_EQ(block.height, static_cast<int>(c.lines) * block.lineHeight);
    }
}

TEST_F(TextLayoutTest, WordWiderThanTheLineIsCutBetweenCharactersNotInsideThem) {
    // The limit is the width of three characters. Each takes two bytes, so an odd byte count would
    // mean a cut inside one.
    TextBlock block = TextLayout::Arrange(font, "ããããããããããããããã", TextLayout::MeasureWidth(font, "ããã"));
    ASSERT_GE(block.lines.size(), 5u);
    for (const TextLine& line : block.lines) {
        EXPECT_FALSE(line.text.empty());
        EXPECT_EQ(line.text.size() % 2, 0u) << "a two-byte character was split";
    }
}

TEST_F(TextLayoutTest, EmptyTextHasNoHeight) {
    TextBlock block = TextLayout::Arrange(font, "", 100);
    EXPECT_TRUE(block.lines.empty());
    EXPECT_EQ(block.height, 0);
    // The line height comes from the font, so it is known even without any line.
    EXPECT_GT(block.lineHeight, 0);
}

TEST_F(TextLayoutTest, FontHasTheAccentsAndTheInfiniteSign) {
    for (Uint32 glyph : {0x00BFu /* ¿ */, 0x00E1u /* á */, 0x00E7u /* ç */, 0x00E3u /* ã */, 0x221Eu /* ∞ */})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, glyph)) << std::hex << glyph;
}

TEST(FontLibraryTest, MissingFontFileIsAClearError) {
    SdlSession session;
    // Built outside the check, so the exception has to come from At and not from the constructor.
    FontLibrary fonts("/nonexistent/font.ttf");
    EXPECT_THROW(fonts.At(12), std::runtime_error);
}

} // namespace
} // namespace engine
