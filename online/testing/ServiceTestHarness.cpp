/*
 * Drives frames and network waits by turns on one thread: a frame runs on the test host, then the
 * client waits briefly on its sockets, until a condition or a deadline ends the loop.
 */
#include "online/testing/ServiceTestHarness.h"

namespace online {
namespace {

engine::HttpClientOptions ClientOptions(const ServiceTestHarnessOptions& options) {
    engine::HttpClientOptions client;
    client.connectTimeout = options.totalTimeout;
    client.totalTimeout = options.totalTimeout;
    client.trustedCaFile = options.trustedCaFile;
    client.allowPlainHttpToLoopback = true;
    client.maxResponseBytes = options.maxResponseBytes;
    return client;
}

} // namespace

// The pump is built from the host's runtime and the client, so both must be declared before it in
// the class.
ServiceTestHarness::ServiceTestHarness(ServiceTestHarnessOptions options)
    : http_(ClientOptions(options)), pump_(host_.GetRuntime(), http_) {}

bool ServiceTestHarness::RunUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        host_.RunFrame();
        // The condition is tested again after the frame, so an answer handled in it ends the loop
        // without another 20 ms wait.
        if (!condition()) http_.Wait(20ms);
    }
    return true;
}

void ServiceTestHarness::RunFor(std::chrono::milliseconds span) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        host_.RunFrame();
        http_.Wait(10ms);
    }
}

} // namespace online
