#pragma once
// What a test of the online clients stands on: the test host's runtime, a
// real HTTP client pumped by it once a frame (plain http to 127.0.0.1
// allowed, a test certificate trusted when given, short time-outs, a small
// answer cap), and a bounded loop that runs frames until a condition holds,
// waiting on the client's sockets in between.

#include "engine/http/HttpClient.h"
#include "engine/http/HttpFramePump.h"
#include "engine/testhost/TestHost.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace online {

struct ServiceTestHarnessOptions {
    std::string trustedCaFile{};
    std::chrono::milliseconds totalTimeout{3'000};
    std::size_t maxResponseBytes = 64 * 1024;
};

class ServiceTestHarness {
public:
    explicit ServiceTestHarness(ServiceTestHarnessOptions options = {});

    engine::TestHost& Host() { return host_; }
    engine::Runtime& GetRuntime() { return host_.GetRuntime(); }
    engine::HttpClient& Http() { return http_; }
    engine::LogCapture& Log() { return host_.GetLog(); }

    // Runs frames until the condition holds; false when it did not within
    // ten seconds of wall time.
    bool RunUntil(const std::function<bool()>& condition);
    // Runs frames for about this long (lets a late answer arrive).
    void RunFor(std::chrono::milliseconds span);

private:
    engine::TestHost host_;
    engine::HttpClient http_;
    engine::HttpFramePump pump_;
};

} // namespace online
