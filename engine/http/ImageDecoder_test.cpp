/*
 * Runs the decoder on pictures generated in memory and compares pixels, sizes or refusal messages.
 * RefusalOf turns a thrown std::runtime_error into its text, with an empty string standing for a
 * successful decode. Broken input is made by overwriting or cutting the bytes of a valid PNG.
 */
#include "engine/http/ImageDecoder.h"

#include "engine/http/testing/TestPictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using ::testing::StartsWith;

std::string RefusalOf(const ImageDecoder& decoder, const std::string& bytes) {
    try {
        decoder.Decode(bytes);
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
    return "";
}

TEST(ImageDecoderTest, PngDecodesToItsExactRgbaPixels) {
    const DecodedImage pattern = TestPictures::Pattern(4, 3);
    const DecodedImage image = ImageDecoder(1000).Decode(TestPictures::Png(pattern));

    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.pixels, pattern.pixels);
}

TEST(ImageDecoderTest, JpegDecodesToItsSizeOpaque) {
    const DecodedImage image = ImageDecoder(1000).Decode(TestPictures::Jpeg(TestPictures::Pattern(6, 5)));

    EXPECT_EQ(image.width, 6);
    EXPECT_EQ(image.height, 5);
    ASSERT_EQ(image.pixels.size(), 6u * 5u * 4u);
    // Alpha is every fourth byte, starting at index 3. Colours are not compared because JPEG is
    // lossy.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) EXPECT_EQ(image.pixels[alpha], 255);
}

TEST(ImageDecoderTest, PixelBoundHoldsAtItsLimitAndRefusesOneMore) {
    const std::string png = TestPictures::Png(TestPictures::Pattern(4, 3));

    EXPECT_EQ(RefusalOf(ImageDecoder(12), png), "");
    EXPECT_EQ(RefusalOf(ImageDecoder(11), png), "the picture is 4x3, more than 11 pixels");
}

TEST(ImageDecoderTest, RefusesAHugeClaimedSizeBeforeDecoding) {
    std::string png = TestPictures::Png(TestPictures::Pattern(1, 1));
    // Width and height fill bytes 16 to 23, after the signature (8), chunk length (4) and chunk
    // type (4). The chunk checksum no longer matches, but the size is refused before anything
    // verifies it.
    png.replace(16, 8, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));

    EXPECT_EQ(RefusalOf(ImageDecoder(4096LL * 4096), png),
              "the picture is 4294967295x4294967295, more than 16777216 pixels");
}

TEST(ImageDecoderTest, RefusesBrokenOrEmptyPictures) {
    const std::string png = TestPictures::Png(TestPictures::Pattern(4, 3));
    std::string zeroWide = png;
    zeroWide.replace(16, 4, std::string(4, '\0'));
    const ImageDecoder decoder(1000);

    EXPECT_EQ(RefusalOf(decoder, "plain text"), "not a PNG or JPEG picture");
    EXPECT_EQ(RefusalOf(decoder, zeroWide), "the picture is empty");
    // Half the file still holds a whole header, so the refusal comes from the decoder. The rest of
    // the message is SDL_image's own text, hence only the start is matched.
    EXPECT_THAT(RefusalOf(decoder, png.substr(0, png.size() / 2)), StartsWith("the picture does not decode"));
}

} // namespace
} // namespace engine
