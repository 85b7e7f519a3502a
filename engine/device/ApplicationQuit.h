#pragma once
// A request to end the application. The runtime installs the handler that
// ends its frame loop; the request is remembered either way.

#include <functional>

namespace engine {

class ApplicationQuit {
public:
    static void Request();
    static bool IsRequested();
    static void SetHandler(std::function<void()> handler);
    // No handler and no request (between tests).
    static void Reset();
};

} // namespace engine
