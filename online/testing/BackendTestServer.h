#pragma once
// A stand-in for the backend services in tests: an HTTP (or TLS) server on
// 127.0.0.1 that records every request (method, raw target, headers, body)
// and answers from a script kept per "METHOD /path" (the query left out).
// A scripted list of answers is served in order and its last one repeats;
// a request with no script gets a 404.

#include "engine/http/testing/LoopbackServer.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SelfSignedCertificate;
}

namespace online {

struct RecordedRequest {
    std::string method{};
    // The path and query as sent, percent-encoding kept.
    std::string target{};
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};

    // The value of the first header of this name (any case), or none.
    std::optional<std::string> Header(std::string_view name) const;
};

struct ScriptedAnswer {
    int status = 200;
    std::string body{};
    // The answer waits this long before it is written.
    std::chrono::milliseconds delay{0};
};

class BackendTestServer {
public:
    // Plain http.
    BackendTestServer();
    // https with this certificate.
    explicit BackendTestServer(const engine::SelfSignedCertificate& certificate);

    // Answers for "METHOD /path" ("POST /auth/"), in order; the last repeats.
    void Script(const std::string& route, std::vector<ScriptedAnswer> answers);
    // The base address of the service: "http://127.0.0.1:<port>/".
    std::string BaseUrl() const;
    std::vector<RecordedRequest> Requests() const;

private:
    void Listen();
    void Serve(const httplib::Request& request, httplib::Response& response);

    engine::LoopbackServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<ScriptedAnswer>> scripts_;
    std::vector<RecordedRequest> requests_;
};

} // namespace online
