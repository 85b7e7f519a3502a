#pragma once
// A test server on 127.0.0.1 that answers one connection with fixed bytes:
// it reads the request head, writes the answer as given and closes. For
// answers no well-behaved server library would write (a status line holding
// control bytes).

#include <string>
#include <thread>

namespace engine {

class CannedAnswerServer {
public:
    explicit CannedAnswerServer(std::string answer);
    ~CannedAnswerServer();
    CannedAnswerServer(const CannedAnswerServer&) = delete;
    CannedAnswerServer& operator=(const CannedAnswerServer&) = delete;

    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

private:
    void AnswerOneConnection(const std::string& answer) const;

    int socket_ = -1;
    int port_ = -1;
    std::thread thread_;
};

} // namespace engine
