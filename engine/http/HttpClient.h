#pragma once
// Sends HTTP requests and downloads pictures without blocking: transfers move
// only inside Pump(), which the runtime calls once a frame, and every
// completion callback runs there, on the thread that pumps (the main thread).
// Only https is spoken, with the peer's certificate and host name verified.
// Destroying the client cancels whatever is pending; no callback runs after.
//
// Not thread-safe: create, send, pump and destroy on one thread. A callback
// may send, cancel or pump, but must not destroy the client.

#include "engine/http/HttpClientOptions.h"
#include "engine/http/HttpImageResponse.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

typedef void CURLM; // as curl declares it

namespace engine {

class HttpTransfer;

using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    using ResponseCallback = std::function<void(HttpResponse)>;
    using ImageCallback = std::function<void(HttpImageResponse)>;

    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request (a POST when it has a body, else a GET). The callback
    // runs exactly once, during a later Pump, unless the request is cancelled.
    // An answer whose body passes the options' bound fails the call.
    HttpRequestId Send(const HttpRequest& request, ResponseCallback onDone);
    // Starts a GET of a PNG or JPEG picture and decodes it when it arrives.
    // Follows a few https redirects; bounded in bytes and pixels (options).
    HttpRequestId DownloadImage(const std::string& url, ImageCallback onDone);

    // Moves every transfer on without blocking, then runs the callbacks of
    // those that finished.
    void Pump();
    // Blocks until a transfer has something to do or the time is up; for
    // loops that have no frame to wait for (tests, tools).
    void Wait(std::chrono::milliseconds atMost);

    // Drops a request: its callback will not run. Unknown or finished ids are ignored.
    void Cancel(HttpRequestId id);
    // Drops every pending request.
    void CancelAll();
    // Requests whose callback has not run yet.
    std::size_t PendingCount() const;

private:
    using Completion = std::function<void(HttpResponse)>;
    struct Active {
        std::unique_ptr<HttpTransfer> transfer;
        Completion complete;
    };
    struct Finished {
        HttpRequestId id;
        Completion complete;
        HttpResponse response;
    };

    HttpRequestId Start(const HttpRequest& request, int maxRedirects, std::size_t maxBodyBytes, Completion complete);
    void CollectFinished();
    void Finish(std::map<HttpRequestId, Active>::iterator active, HttpResponse response);

    HttpClientOptions options_;
    CURLM* multi_ = nullptr;
    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, Active> active_;
    std::deque<Finished> finished_;
};

} // namespace engine
