#pragma once
// Routes the application's quit requests (engine::ApplicationQuit) to a
// runtime's main loop while it lives; afterwards a request is only
// remembered.

namespace engine {
class Runtime;
}

namespace app {

class QuitHandlerInstallation {
public:
    explicit QuitHandlerInstallation(engine::Runtime& runtime);
    ~QuitHandlerInstallation();
    QuitHandlerInstallation(const QuitHandlerInstallation&) = delete;
    QuitHandlerInstallation& operator=(const QuitHandlerInstallation&) = delete;
};

} // namespace app
