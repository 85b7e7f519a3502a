/*
 * Runs one picture download from request to display. The static call builds a scene object holding
 * the downloader and sends the request; the client's callback later enters Finish, which checks,
 * decodes and shows the picture. Success and failure both end there, with the event raised and the
 * object destroyed.
 */
#include "online/ImageDownloader.h"

#include "engine/http/ImageHeader.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

#include <span>

namespace online {
namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

} // namespace

// The returned reference lets the caller connect to OnDownloadFinish; it must not be used once the
// download has finished, since Finish destroys the object.
ImageDownloader& ImageDownloader::GetImageByUrl(engine::Runtime& runtime, engine::HttpClient& http,
                                                const std::string& imageURL, engine::Image& target) {
    ImageDownloader& downloader = runtime.CreateObject("ImageDownloader").AddComponent<ImageDownloader>(http);
    downloader.getImageByUrl(imageURL, target);
    return downloader;
}

void ImageDownloader::getImageByUrl(const std::string& imageURL, engine::Image& target) {
    target_.Reset(&target);
    request_ = http_.Send({.url = imageURL, .name = "Image download"},
                          [this](const engine::HttpResponse& response) { Finish(response); });
}

void ImageDownloader::Finish(const engine::HttpResponse& response) {
    // Cleared first, so that OnDestroy passes 0 to Cancel and not the id of a request already
    // answered.
    request_ = 0;
    const std::optional<engine::ImageHeader> header = engine::ImageHeader::Read(response.body);
    // Checked before decoding, so an oversized claim never reaches the decoder: 5000 x 5000 is
    // 25,000,000 pixels, above the limit of 16,777,216.
    const bool fits = header && header->width * header->height <= kMaxPixels;
    std::shared_ptr<engine::Sprite> picture;
    if (response.error.empty() && fits) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
        picture = engine::Sprite::FromBytes(std::span(bytes, response.body.size()), "downloaded picture");
    }
    if (picture && !target_) engine::Log::Error("Callback is null.");
    if (picture && target_) {
        target_->sprite = std::move(picture);
        target_->color = engine::Color::White();
    }
    if (!picture) {
        // Status 0 counts as no answer; a 404 therefore logs True and progress 1.
        const bool answered = response.status != 0;
        engine::Log::Info(std::string("IsDone: ") + TrueOrFalse(answered));
        engine::Log::Info(std::string("Progress: ") + (answered ? "1" : "0"));
        engine::Log::Info(std::string("Error is empty: ") + TrueOrFalse(response.error.empty()));
        engine::Log::Info(std::string("Error is null: ") + TrueOrFalse(false));
    }
    // Raised on failure too, so a listener learns only that the download ended. It comes before
    // Destroy because the event belongs to this component.
    OnDownloadFinish.Raise();
    GetObject().Destroy();
}

} // namespace online
