#pragma once
// Points the rules engine's log at the platform log while it lives: every
// information and warning line of the engine becomes a line of engine/log at
// the same level. On destruction the engine's log goes silent again.

namespace app {

class CoreLogBridge {
public:
    CoreLogBridge();
    ~CoreLogBridge();
    CoreLogBridge(const CoreLogBridge&) = delete;
    CoreLogBridge& operator=(const CoreLogBridge&) = delete;
};

} // namespace app
