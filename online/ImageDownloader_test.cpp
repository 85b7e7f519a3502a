/*
 * Tests the downloader end to end against a scripted local server. The fixture gives an image a
 * known sprite and colour, and Download serves one answer, starts the request and runs frames
 * until the finish event. The tests then compare the image with its starting state and check that
 * no downloader remains.
 */
#include "online/ImageDownloader.h"

#include "engine/http/testing/TestPictures.h"
#include "engine/runtime/SceneObject.h"
#include "online/testing/BackendTestServer.h"
#include "online/testing/ServiceTestHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace online {
namespace {

// A PNG whose header claims width x height pixels (its data is that of 1 x 1).
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string png = engine::TestPictures::Png(engine::TestPictures::Pattern(1, 1));
    for (int i = 0; i < 4; ++i) {
        // A PNG holds its width at byte 16 and its height at byte 20, four bytes each, highest
        // byte first: 5000 is written as 00 00 13 88.
        png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

class ImageDownloaderTest : public ::testing::Test {
protected:
    ImageDownloaderTest() {
        image_ = &harness_.GetRuntime().CreateObject("Avatar").AddComponent<engine::Image>();
        // before_ is declared below image_ yet already set here, because all members are
        // initialized before the constructor's body runs.
        image_->sprite = before_;
        // A grey tint, so that the change to white after a successful download can be seen.
        image_->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    }

    // Downloads the picture the server answers and waits for the end.
    void Download(int status, std::string body) {
        server_.Script("GET /pictures/ana.png", {{.status = status, .body = std::move(body)}});
        bool finished = false;
        ImageDownloader& downloader = ImageDownloader::GetImageByUrl(harness_.GetRuntime(), harness_.Http(),
                                                                     server_.BaseUrl() + "pictures/ana.png", *image_);
        // Connected after the request has started; the answer is handled while RunUntil below runs
        // the harness, so the event is not missed.
        connection_ = downloader.OnDownloadFinish.Connect([&] { finished = true; });
        ASSERT_TRUE(harness_.RunUntil([&] { return finished; }));
        // One more frame lets the destruction requested at the end of Finish take effect before a
        // test looks for leftover downloaders.
        harness_.Host().RunFrame();
    }

    ServiceTestHarness harness_;
    BackendTestServer server_;
    engine::Image* image_ = nullptr;
    const std::shared_ptr<engine::Sprite> before_ = engine::Sprite::Solid(1, 1, engine::Color::White(), "default");
    base::Event<>::Connection connection_;
};

TEST_F(ImageDownloaderTest, ADownloadedPictureIsShownOpaqueAndItsDownloaderIsGone) {
    Download(200, engine::TestPictures::Png(engine::TestPictures::Pattern(3, 2)));
    ASSERT_NE(image_->sprite, before_);
    EXPECT_EQ(image_->sprite->Width(), 3);
    EXPECT_EQ(image_->sprite->Height(), 2);
    EXPECT_EQ(image_->color, engine::Color::White());
    EXPECT_TRUE(harness_.GetRuntime().FindObjectsOfType<ImageDownloader>().empty());
}

TEST_F(ImageDownloaderTest, AFailedRefusedOrUnreadablePictureLeavesTheImageAsItWas) {
    // Each case stops at a different check: the 404 carries a valid picture, so only its status
    // can refuse it; the HTML has no image header; the last claims 25,000,000 pixels.
    const struct {
        const char* name;
        int status;
        std::string body;
    } cases[] = {
        {"not found", 404, engine::TestPictures::Png(engine::TestPictures::Pattern(2, 2))},
        {"no picture", 200, "<html>portal</html>"},
        {"too many pixels", 200, PngClaiming(5000, 5000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one harness, so without this the lines logged by an earlier case would
        // satisfy the checks of a later one.
        harness_.Log().Clear();
        Download(c.status, c.body);
        EXPECT_EQ(image_->sprite, before_);
        EXPECT_TRUE(harness_.Log().Contains(engine::LogLevel::Info, "IsDone: "));
        EXPECT_TRUE(harness_.Log().Contains(engine::LogLevel::Info, "Error is empty: "));
        EXPECT_TRUE(harness_.GetRuntime().FindObjectsOfType<ImageDownloader>().empty());
    }
}

} // namespace
} // namespace online
