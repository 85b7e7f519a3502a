/*
 * Passes GET and POST requests on whatever path to Serve, which records each one and picks its
 * answer. Serve runs on the HTTP server's threads while the test calls Script and Requests from
 * its own, so mutex_ guards both the scripts and the record.
 */
#include "online/testing/BackendTestServer.h"

#include "engine/http/testing/SelfSignedCertificate.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace online {
namespace {

// Ranges of different length are unequal, so a name that is only the start of another does not
// match it.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return std::nullopt;
}

BackendTestServer::BackendTestServer() { Listen(); }

BackendTestServer::BackendTestServer(const engine::SelfSignedCertificate& certificate) : server_(certificate) {
    Listen();
}

void BackendTestServer::Listen() {
    httplib::Server& routes = server_.Routes();
    // The routes and the connection limit are set before Start, so the first request already finds
    // them.
    routes.Get(".*", [this](const httplib::Request& q, httplib::Response& a) { Serve(q, a); });
    routes.Post(".*", [this](const httplib::Request& q, httplib::Response& a) { Serve(q, a); });
    // One request per connection, so the server stops at once when the test ends.
    routes.set_keep_alive_max_count(1);
    server_.Start();
}

void BackendTestServer::Script(const std::string& route, std::vector<ScriptedAnswer> answers) {
    const std::lock_guard lock(mutex_);
    // Replaces the route's list, dropping answers not yet served.
    scripts_[route] = std::move(answers);
}

std::string BackendTestServer::BaseUrl() const { return server_.Url("/"); }

std::vector<RecordedRequest> BackendTestServer::Requests() const {
    // Returns a copy made under the lock, which the test can read while more requests arrive.
    const std::lock_guard lock(mutex_);
    return requests_;
}

void BackendTestServer::Serve(const httplib::Request& request, httplib::Response& response) {
    ScriptedAnswer answer{.status = 404, .body = ""};
    {
        // The lock ends with this block, before the delay, so a slow answer holds up neither
        // Script nor other requests.
        const std::lock_guard lock(mutex_);
        RecordedRequest recorded{request.method, request.target, {}, request.body};
        for (const auto& [name, value] : request.headers) recorded.headers.emplace_back(name, value);
        requests_.push_back(std::move(recorded));
        const auto script = scripts_.find(request.method + " " + request.path);
        if (script != scripts_.end() && !script->second.empty()) {
            answer = script->second.front();
            // The last answer is never removed: a list of A, B serves A, B, B. An empty list
            // leaves the 404.
            if (script->second.size() > 1) script->second.erase(script->second.begin());
        }
    }
    if (answer.delay.count() > 0) std::this_thread::sleep_for(answer.delay);
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

} // namespace online
