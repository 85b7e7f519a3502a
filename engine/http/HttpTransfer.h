#pragma once
// One request in flight: the curl handle set up from an HttpRequest, the
// buffers the answer is gathered into, and the HttpResponse built from them
// when curl reports the transfer done. Owned by HttpClient.

#include "engine/http/HttpClientOptions.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class HttpTransfer {
public:
    // How far the answer may go: redirects followed and bytes accepted.
    struct Limits {
        int maxRedirects = 0;       // 0: redirects are answers like any other
        std::size_t maxBodyBytes = 0; // 0: no bound
    };

    HttpTransfer(const HttpRequest& request, const HttpClientOptions& options, const Limits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    // Why the request could not be set up (a header that would break the
    // request apart, a handle curl could not make); empty when it can start.
    const std::string& SetupError() const { return setupError_; }
    // "GET 127.0.0.1" or the request's own name: what log lines call it.
    const std::string& LogName() const { return logName_; }

    // The response, once curl has reported the transfer done with this result.
    HttpResponse Finish(CURLcode result);

private:
    struct HandleDeleter {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };
    struct HeaderListDeleter {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    void SetUp(const HttpRequest& request, const HttpClientOptions& options, const Limits& limits);
    bool AddHeaders(const HttpHeaders& headers);
    bool AppendHeaderLine(const std::string& line);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self);
    std::string TransportError(CURLcode result) const;

    std::unique_ptr<CURL, HandleDeleter> handle_;
    std::unique_ptr<curl_slist, HeaderListDeleter> headerList_;
    std::string setupError_;
    std::string logName_;
    std::size_t maxBodyBytes_ = 0;
    bool bodyCutOff_ = false;
    std::string statusLine_;
    HttpHeaders answerHeaders_;
    std::string body_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

} // namespace engine
