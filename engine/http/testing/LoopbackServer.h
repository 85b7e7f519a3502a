#pragma once
// A cpp-httplib server for tests on 127.0.0.1, at a port the system picks,
// plain or TLS, answering on its own thread from Start() until destroyed.
// Routes are added through Routes() before Start().

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class SelfSignedCertificate;

class LoopbackServer {
public:
    // Plain http.
    LoopbackServer();
    // https with this certificate.
    explicit LoopbackServer(const SelfSignedCertificate& certificate);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return *server_; }
    void Start();
    // "http://127.0.0.1:<port>" + path (or https).
    std::string Url(std::string_view path) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::atomic<bool> stopped_ = false;
    std::thread thread_;
};

} // namespace engine
