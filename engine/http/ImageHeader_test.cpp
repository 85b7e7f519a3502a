/*
 * Feeds ImageHeader::Read generated pictures, then bytes patched or cut so that parsing stops at a
 * particular check. Nothing is decoded, so a patched picture only has to satisfy the header
 * reader.
 */
#include "engine/http/ImageHeader.h"

#include "engine/http/testing/TestPictures.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ImageHeaderTest, ReadsThePngSize) {
    const std::optional<ImageHeader> header = ImageHeader::Read(TestPictures::Png(TestPictures::Pattern(5, 7)));

    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageFormat::Png);
    EXPECT_EQ(header->width, 5);
    EXPECT_EQ(header->height, 7);
}

TEST(ImageHeaderTest, ReadsTheJpegSizePastItsOtherSegments) {
    // Unequal sides reveal a swap: a JPEG frame stores height before width, the reverse of PNG.
    const std::optional<ImageHeader> header = ImageHeader::Read(TestPictures::Jpeg(TestPictures::Pattern(9, 4)));

    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageFormat::Jpeg);
    EXPECT_EQ(header->width, 9);
    EXPECT_EQ(header->height, 4);
}

TEST(ImageHeaderTest, ReadsTheFullRangeOfAPngSize) {
    std::string png = TestPictures::Png(TestPictures::Pattern(1, 1));
    // The explicit length 8 is needed because the literal holds zero bytes and would otherwise end
    // after five. Both values exceed the signed 32-bit range, so they would turn negative in a
    // narrower field.
    png.replace(16, 8, std::string("\xFF\xFF\xFF\xFF\x80\x00\x00\x01", 8));
    const std::optional<ImageHeader> header = ImageHeader::Read(png);

    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 0xFFFFFFFFLL);
    EXPECT_EQ(header->height, 0x80000001LL);
}

TEST(ImageHeaderTest, RefusesWhatIsNotAReadablePngOrJpeg) {
    const std::string png = TestPictures::Png(TestPictures::Pattern(2, 2));
    const std::string jpeg = TestPictures::Jpeg(TestPictures::Pattern(2, 2));
    // The PNG slices follow its layout: signature up to byte 8, chunk length up to 12, type up to
    // 16, width up to 20, height up to 24. A cut at 20 therefore loses the height. The JPEG
    // strings with zero bytes carry explicit lengths.
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "<html></html>"},
        {"gif", "GIF89a\x02\x00\x02\x00"},
        {"png signature only", png.substr(0, 8)},
        {"png cut inside its first chunk", png.substr(0, 20)},
        {"png whose first chunk is not IHDR", png.substr(0, 12) + "IDAT" + png.substr(16)},
        {"jpeg start only", jpeg.substr(0, 2)},
        {"jpeg cut before its frame", jpeg.substr(0, 6)},
        {"jpeg scan before any frame", std::string("\xFF\xD8\xFF\xDA\x00\x08", 6) + std::string(8, '\0')},
        {"jpeg end before any frame", std::string("\xFF\xD8\xFF\xD9", 4)},
        {"jpeg segment shorter than its length field", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6)},
        {"jpeg junk between segments", std::string("\xFF\xD8junk", 6)},
    };
    // The label names the failing case, as all share one assertion.
    for (const auto& bad : cases) EXPECT_FALSE(ImageHeader::Read(bad.bytes)) << bad.label;
}

} // namespace
} // namespace engine
