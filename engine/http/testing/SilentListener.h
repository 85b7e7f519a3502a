#pragma once
// A socket on 127.0.0.1 that listens but never accepts nor answers: a
// connection to it opens (the system queues it) and then hears nothing.
// Once destroyed, its port refuses connections.

namespace engine {

class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = -1;
};

} // namespace engine
