/*
 * Runs picture downloads against a loopback server through a table of answers, from good pictures
 * to broken, oversized and missing ones. Each parameter is an index into Cases(), and the test
 * serves that row's status and body, downloads it and compares either the decoded picture or the
 * start of the error. The client's limits are set low so that small bodies can exceed them.
 */
#include "engine/http/HttpClient.h"

#include "engine/http/testing/LoopbackServer.h"
#include "engine/http/testing/PumpUntil.h"
#include "engine/http/testing/TestPictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;

struct DownloadCase {
    std::string label;
    int status;
    std::string body;
    std::string error; // the start of the expected error text; empty: the picture decodes
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels{}; // compared when not empty (JPEG is lossy)
};

DownloadCase Decodes(std::string label, std::string body, int width, int height, std::vector<std::uint8_t> pixels) {
    return {std::move(label), 200, std::move(body), "", width, height, std::move(pixels)};
}

// Width, height and pixels keep their defaults, since a refused download is checked for its error
// and an empty image.
DownloadCase Refused(std::string label, int status, std::string body, std::string error) {
    return {std::move(label), status, std::move(body), std::move(error)};
}

// Begins with the eight-byte PNG signature, so the body looks like a PNG at its start although no
// picture follows.
std::string PngSignedJunk(std::size_t size) { return "\x89PNG\r\n\x1a\n" + std::string(size, 'j'); }

// Rows differ from a good download in one respect each. The 20x20 picture has 400 pixels against a
// limit of 256, the junk has 10,008 bytes against 4096, and the 404 carries a valid PNG, so its
// status is what refuses it.
std::vector<DownloadCase> Cases() {
    const DecodedImage small = TestPictures::Pattern(4, 3);
    return {
        Decodes("Png", TestPictures::Png(small), 4, 3, small.pixels),
        Decodes("Jpeg", TestPictures::Jpeg(TestPictures::Pattern(8, 8)), 8, 8, {}),
        Refused("NotAPicture", 200, "<html>portal</html>", "not a PNG or JPEG picture"),
        Refused("TruncatedPng", 200, TestPictures::Png(small).substr(0, 40), "the picture does not decode"),
        Refused("TooManyPixels", 200, TestPictures::Png(TestPictures::Pattern(20, 20)),
                "the picture is 20x20, more than 256 pixels"),
        Refused("TooManyBytes", 200, PngSignedJunk(10'000), "the answer is larger than 4096 bytes"),
        Refused("NotFound", 404, TestPictures::Png(small), "HTTP/1.1 404 Not Found"),
    };
}

class HttpImageDownloadTest : public ::testing::TestWithParam<std::size_t> {
protected:
    static HttpClientOptions Options() {
        HttpClientOptions options;
        options.allowPlainHttpToLoopback = true;
        options.maxImageBytes = 4096;
        options.maxImagePixels = 256;
        return options;
    }
};

TEST_P(HttpImageDownloadTest, DecodesOrRefusesWithAReason) {
    // Declared before the server, whose handler reads it by reference.
    const DownloadCase download = Cases().at(GetParam());
    LoopbackServer server;
    server.Routes().Get("/picture", [&](const httplib::Request&, httplib::Response& answer) {
        answer.status = download.status;
        answer.set_content(download.body, "image/png");
    });
    server.Start();
    HttpClient client(Options());

    std::optional<HttpImageResponse> result;
    client.DownloadImage(server.Url("/picture"), [&](HttpImageResponse answer) { result = std::move(answer); });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));

    if (download.error.empty()) {
        EXPECT_EQ(result->error, "");
        EXPECT_EQ(result->image.width, download.width);
        EXPECT_EQ(result->image.height, download.height);
        // Four bytes per pixel: the 4x3 picture must give 48.
        EXPECT_EQ(result->image.pixels.size(), static_cast<std::size_t>(download.width * download.height * 4));
        if (!download.pixels.empty()) {
            EXPECT_EQ(result->image.pixels, download.pixels);
        }
    } else {
        EXPECT_THAT(result->error, ::testing::StartsWith(download.error));
        EXPECT_TRUE(result->image.pixels.empty());
    }
}

// The range follows the table's size, so a new row runs without further changes. Labels become
// test names and must therefore be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, HttpImageDownloadTest, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const auto& info) { return Cases().at(info.param).label; });

} // namespace
} // namespace engine
