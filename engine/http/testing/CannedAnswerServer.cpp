/*
 * Listens on a loopback port and answers a single connection from its own thread. The constructor
 * has the socket listening before the thread starts, so Url is usable at once and an early client
 * waits in the backlog until accept runs. The destructor wakes the thread, joins it and only then
 * closes the socket the thread uses.
 */
#include "engine/http/testing/CannedAnswerServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {

CannedAnswerServer::CannedAnswerServer(std::string answer) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (socket_ < 0) throw std::runtime_error("canned answer server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so bind picks a free one and getsockname reads it back. On failure
    // the socket is closed by hand, because a throwing constructor runs no destructor.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(socket_, 1) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(socket_);
        throw std::runtime_error("canned answer server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, answer = std::move(answer)] { AnswerOneConnection(answer); });
}

CannedAnswerServer::~CannedAnswerServer() {
    // Wakes an accept that is still waiting.
    ::shutdown(socket_, SHUT_RDWR);
    thread_.join();
    ::close(socket_);
}

std::string CannedAnswerServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void CannedAnswerServer::AnswerOneConnection(const std::string& answer) const {
    const int connection = ::accept(socket_, nullptr, nullptr);
    // Also the way out when the destructor shuts the socket down.
    if (connection < 0) return;
    // Bounds each read, so a client that goes quiet cannot block the destructor's join forever.
    const timeval readBound{.tv_sec = 5, .tv_usec = 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &readBound, sizeof readBound);
    std::string head;
    char buffer[1024];
    // The whole head is searched each time because the blank line may be split across two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) break;
        head.append(buffer, static_cast<std::size_t>(received));
    }
    for (std::size_t sent = 0; sent < answer.size();) {
        // send may take only part of the bytes. MSG_NOSIGNAL keeps a client that has hung up from
        // killing the process with SIGPIPE.
        const ssize_t written = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
    }
    ::close(connection);
}

} // namespace engine
