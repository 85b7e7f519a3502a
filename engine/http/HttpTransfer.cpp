/*
 * Wraps one curl easy handle for one request, from its options to the finished response. The
 * constructor checks the headers and configures the handle, leaving a text in setupError_ if it
 * has to stop early. While curl runs the transfer, OnBody and OnHeaderLine collect the answer in
 * the object, which curl reaches through the pointer given as callback data. Finish then turns the
 * curl result and the collected parts into an HttpResponse, so it belongs after the transfer has
 * ended.
 */
#include "engine/http/HttpTransfer.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace engine {
namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Gives an empty string when the address lacks the part. Curl allocates the text, so it is copied
// and then released with curl_free.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string value(text);
    curl_free(text);
    return value;
}

std::optional<UrlParts> ParseUrl(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return UrlParts{UrlPart(url.get(), CURLUPART_SCHEME), UrlPart(url.get(), CURLUPART_HOST)};
}

// A name is a token: visible characters other than the separator.
bool IsValidHeaderName(std::string_view name) {
    // Bytes from 0x80 up are refused whether char is signed or not: they are either negative or
    // above the upper bound.
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c > ' ' && c < 0x7F && c != ':'; });
}

// A value must stay on its line.
bool IsValidHeaderValue(std::string_view value) {
    // The explicit length of 3 keeps the NUL in the set; a plain literal would end before it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

std::string_view TrimLeadingBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

} // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, const HttpClientOptions& options, const Limits& limits)
    : maxBodyBytes_(limits.maxBodyBytes) {
    SetUp(request, options, limits);
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::SetUp(const HttpRequest& request, const HttpClientOptions& options, const Limits& limits) {
    const std::optional<UrlParts> url = ParseUrl(request.url);
    // An unnamed POST is logged as "POST " and the host. An address that does not parse still gets
    // a name here and is left for curl to reject.
    logName_ = !request.name.empty() ? request.name
                                     : std::string(request.body ? "POST " : "GET ") + (url ? url->host : "(invalid address)");

    handle_.reset(curl_easy_init());
    if (!handle_) {
        setupError_ = "the request could not be set up";
        return;
    }
    // Runs before any option is set, so a request with a bad header stops here without an address
    // in its handle.
    if (!AddHeaders(request.headers)) {
        setupError_ = "a request header has an invalid name or a line break";
        return;
    }
    // Bodies go at once, without waiting for a "100 Continue".
    if (request.body && !FindHttpHeader(request.headers, "Expect") && !AppendHeaderLine("Expect:")) {
        setupError_ = "the request could not be set up";
        return;
    }

    CURL* handle = handle_.get();
    const bool plainHttp =
        options.allowPlainHttpToLoopback && url && url->scheme == "http" && url->host == "127.0.0.1";
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, plainHttp ? "http" : "https");
    // Set apart from the first address, so even a request that began on plain http can be
    // redirected to https only.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Keeps curl from using signals for its timeouts, which would affect the whole process and its
    // other threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // The file replaces curl's default bundle, and clearing CAPATH drops the default directory,
    // which would otherwise add its own trusted certificates.
    if (!options.trustedCaFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, options.trustedCaFile.c_str());
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
    // With a bound of 0 the option is left alone, and curl by default hands back the redirect as
    // the answer.
    if (limits.maxRedirects > 0) {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    // Curl keeps this raw pointer, so the object must stay at its address while the transfer runs.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    // Curl does not copy the list; headerList_ has to own it until the transfer is over.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList_.get());
    if (request.body) {
        // The size must come before COPYPOSTFIELDS, which copies that many bytes at once. Without
        // it curl would measure the body as a C string and cut it at the first NUL.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
}

bool HttpTransfer::AddHeaders(const HttpHeaders& headers) {
    for (const HttpHeader& header : headers) {
        if (!IsValidHeaderName(header.name) || !IsValidHeaderValue(header.value)) return false;
        if (!AppendHeaderLine(header.name + ": " + header.value)) return false;
    }
    return true;
}

bool HttpTransfer::AppendHeaderLine(const std::string& line) {
    // On failure curl leaves the list as it was, still ours to free.
    curl_slist* extended = curl_slist_append(headerList_.get(), line.c_str());
    if (!extended) return false;
    // Appending to a non-empty list returns the same head. Without the release, reset would free
    // the very list it is about to keep.
    static_cast<void>(headerList_.release());
    headerList_.reset(extended);
    return true;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    // A limit of 0 means no limit. With 4096 allowed and 4000 held, a chunk of 200 is refused
    // whole, and the error return makes curl abort the transfer.
    if (transfer.maxBodyBytes_ != 0 && transfer.body_.size() + bytes > transfer.maxBodyBytes_) {
        transfer.bodyCutOff_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body_.append(data, bytes);
    return bytes;
}

// Called once per header line of each answer, the status line first; a
// redirect or a "100 Continue" starts a new answer.
std::size_t HttpTransfer::OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    const std::string_view line = TrimLineEnd(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        transfer.statusLine_ = line;
        // Drops the headers of the answer before, so after redirects those of the last one remain.
        transfer.answerHeaders_.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so a value may contain more of them: "Location: /picture"
        // gives "Location" and "/picture". The blank line that ends the headers has no colon and
        // is skipped.
        transfer.answerHeaders_.push_back(
            {std::string(line.substr(0, colon)), std::string(TrimLeadingBlanks(line.substr(colon + 1)))});
    }
    // Any other count would tell curl to abort.
    return bytes;
}

// Moves the body out, so it can give the full response once.
HttpResponse HttpTransfer::Finish(CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // Filled in before the result is checked, so a transfer that failed midway, for example on a
    // body over the limit, still reports its status and headers.
    if (!statusLine_.empty()) {
        response.headers.push_back({std::string(kHttpStatusHeader), statusLine_});
        response.headers.insert(response.headers.end(), answerHeaders_.begin(), answerHeaders_.end());
    }
    if (result != CURLE_OK) {
        // A partial body is not the answer.
        response.error = TransportError(result);
        return response;
    }
    response.body = std::move(body_);
    if (response.status < 200 || response.status > 299) {
        response.error = !statusLine_.empty() ? statusLine_ : "HTTP status " + std::to_string(response.status);
    }
    return response;
}

// The cut-off is tested first because curl would merely report a failed write. Next comes curl's
// detailed message, and its general text for the code if there is none.
std::string HttpTransfer::TransportError(CURLcode result) const {
    if (bodyCutOff_) return "the answer is larger than " + std::to_string(maxBodyBytes_) + " bytes";
    if (errorBuffer_[0] != '\0') return errorBuffer_;
    return curl_easy_strerror(result);
}

} // namespace engine
