#pragma once
// Loads a picture from the web into an image: a GET through the HTTP client
// (https only; the client bounds the answer's size), refused when its header
// claims more than kMaxPixels, decoded by SDL_image. Each download lives on
// an object of its own, destroyed when it finishes; a failed download leaves
// the image as it was. Nothing is kept: every call downloads again.

#include "base/Event.h"
#include "engine/http/HttpClient.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <string>

namespace online {

class ImageDownloader : public engine::Component {
public:
    static constexpr std::int64_t kMaxPixels = 4096 * 4096;

    // The client must outlive the download.
    explicit ImageDownloader(engine::HttpClient& http) : http_(http) {}

    // Starts the download into the image on a new object of the runtime.
    static ImageDownloader& GetImageByUrl(engine::Runtime& runtime, engine::HttpClient& http,
                                          const std::string& imageURL, engine::Image& target);

    base::Event<> OnDownloadFinish;

    void OnDestroy() override { http_.Cancel(request_); }

private:
    void getImageByUrl(const std::string& imageURL, engine::Image& target);
    void Finish(const engine::HttpResponse& response);

    engine::HttpClient& http_;
    engine::HttpRequestId request_ = 0;
    engine::Ref<engine::Image> target_;
};

} // namespace online
