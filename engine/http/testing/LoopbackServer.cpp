#include "engine/http/testing/LoopbackServer.h"

#include "engine/http/testing/SelfSignedCertificate.h"

#include <chrono>
#include <stdexcept>

namespace engine {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") {}

LoopbackServer::LoopbackServer(const SelfSignedCertificate& certificate)
    : server_(std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key())), scheme_("https") {
    if (!server_->is_valid()) throw std::runtime_error("test server: TLS set-up failed");
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Start() {
    // Answers written in pieces would otherwise wait on delayed acknowledgements.
    server_->set_tcp_nodelay(true);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server: no port on 127.0.0.1");
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        stopped_ = true;
    });
    // A stop before the accept loop runs would be missed, and the join would hang.
    while (!server_->is_running() && !stopped_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (stopped_) throw std::runtime_error("test server: could not listen");
}

std::string LoopbackServer::Url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

} // namespace engine
