/*
 * Drives HTTP transfers through one curl multi handle. Start puts a request into active_, or
 * straight into finished_ if it is refused; Pump advances the transfers, moves the ended ones to
 * finished_ and then runs their callbacks. An id is thus in one of the two containers until its
 * callback is taken out to run or it is cancelled. Pictures take the same path, with decoding
 * wrapped around the caller's callback.
 */
#include "engine/http/HttpClient.h"

#include "engine/http/HttpTransfer.h"
#include "engine/http/ImageDecoder.h"
#include "engine/log/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// If the initialiser throws, call_once leaves the flag unset, so the next client tries again.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl could not start");
    });
}

} // namespace

HttpClient::HttpClient(HttpClientOptions options) : options_(std::move(options)) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("curl could not start");
}

HttpClient::~HttpClient() {
    // The easy handles must leave the multi handle before it is cleaned up.
    CancelAll();
    curl_multi_cleanup(multi_);
}

HttpRequestId HttpClient::Send(const HttpRequest& request, ResponseCallback onDone) {
    // Zero redirects: a 302 is handed back as the answer instead of being followed.
    return Start(request, 0, options_.maxResponseBytes, std::move(onDone));
}

HttpRequestId HttpClient::DownloadImage(const std::string& url, ImageCallback onDone) {
    const HttpRequest request{.url = url};
    // The decoder is copied into the completion below, which therefore needs nothing from options_
    // when it runs.
    const ImageDecoder decoder(options_.maxImagePixels);
    return Start(request, options_.maxImageRedirects, options_.maxImageBytes,
                 [decoder, onDone = std::move(onDone)](HttpResponse response) {
                     HttpImageResponse result;
                     if (!response.error.empty()) {
                         result.error = std::move(response.error);
                     } else {
                         try {
                             result.image = decoder.Decode(response.body);
                         } catch (const std::runtime_error& refusal) {
                             // A refused picture reaches the caller as an error text, like a
                             // failed transfer; other exception types pass on out of Pump.
                             result.error = refusal.what();
                             Log::Warning(std::string("HTTP picture refused: ") + refusal.what());
                         }
                     }
                     onDone(std::move(result));
                 });
}

HttpRequestId HttpClient::Start(const HttpRequest& request, int maxRedirects, std::size_t maxBodyBytes,
                                Completion complete) {
    const HttpRequestId id = nextId_++;
    auto transfer = std::make_unique<HttpTransfer>(request, options_,
                                                   HttpTransfer::Limits{maxRedirects, maxBodyBytes});
    const auto active = active_.emplace(id, Active{std::move(transfer), std::move(complete)}).first;
    HttpTransfer& added = *active->second.transfer;

    std::string refusal = added.SetupError();
    if (refusal.empty()) {
        // The handle carries a pointer to the map's key, by which CollectFinished finds the entry.
        // Map nodes do not move when others are added or erased, so it stays valid until this
        // entry goes.
        curl_easy_setopt(added.Handle(), CURLOPT_PRIVATE, &active->first);
        if (curl_multi_add_handle(multi_, added.Handle()) == CURLM_OK) return id;
        refusal = "the request could not be started";
    }
    // Reported during the next pump, like every other outcome.
    HttpResponse response;
    response.error = std::move(refusal);
    Finish(active, std::move(response));
    return id;
}

void HttpClient::Pump() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    CollectFinished();

    // One at a time, so a callback that cancels or sends sees a consistent
    // client, and one that throws leaves the rest for the next pump.
    while (!finished_.empty()) {
        // The entry leaves the queue before its callback runs, so a throw or a nested Pump cannot
        // run it twice.
        Finished done = std::move(finished_.front());
        finished_.pop_front();
        done.complete(std::move(done.response));
    }
}

void HttpClient::CollectFinished() {
    int waiting = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal: read it first.
        const CURLcode result = message->data.result;
        CURL* handle = message->easy_handle;
        const HttpRequestId* id = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &id);
        curl_multi_remove_handle(multi_, handle);
        const auto active = active_.find(*id);
        // The transfer makes its response first, because the member Finish erases the entry that
        // owns it.
        Finish(active, active->second.transfer->Finish(result));
    }
}

void HttpClient::Finish(std::map<HttpRequestId, Active>::iterator active, HttpResponse response) {
    if (!response.error.empty()) {
        // The call's name and the status only: never the address, headers or bodies.
        Log::Warning("HTTP " + active->second.transfer->LogName() + " failed: " + response.error);
    }
    // The id and the callback are taken out before the erase below destroys them.
    finished_.push_back({active->first, std::move(active->second.complete), std::move(response)});
    active_.erase(active);
}

void HttpClient::Wait(std::chrono::milliseconds atMost) {
    // Waiting outcomes need a Pump, not a wait, and with nothing active no socket could end the
    // wait early.
    if (!finished_.empty() || active_.empty()) return;
    // A transfer just added or a timer due needs no socket activity to move on.
    long curlWants = -1;
    curl_multi_timeout(multi_, &curlWants);
    if (curlWants == 0) return;
    // curl's own timer shortens the wait: 20 ms wanted with atMost 50 waits 20. A value of -1
    // means no timer is set, and atMost stands alone.
    const long bound = curlWants > 0 ? std::min<long>(curlWants, atMost.count()) : atMost.count();
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(bound), nullptr);
}

void HttpClient::Cancel(HttpRequestId id) {
    if (const auto active = active_.find(id); active != active_.end()) {
        curl_multi_remove_handle(multi_, active->second.transfer->Handle());
        active_.erase(active);
        return;
    }
    // The request may have ended but still be queued; removing it here keeps its callback from
    // running.
    std::erase_if(finished_, [id](const Finished& done) { return done.id == id; });
}

void HttpClient::CancelAll() {
    // Handles are detached first, since clearing the map destroys the transfers that own them.
    for (const auto& [id, active] : active_) curl_multi_remove_handle(multi_, active.transfer->Handle());
    active_.clear();
    finished_.clear();
}

std::size_t HttpClient::PendingCount() const { return active_.size() + finished_.size(); }

} // namespace engine
