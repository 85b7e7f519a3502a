#pragma once
// Opens a link in the user's browser through xdg-open, started directly with
// an argument list (no shell). Only https links are opened; anything else is
// refused with a warning line that names the scheme when it is a well-formed
// scheme name, and nothing else of the link.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BrowserLauncher {
public:
    // Starts a program from its argument list; false when it could not start.
    using Spawner = std::function<bool(const std::vector<std::string>& arguments)>;

    explicit BrowserLauncher(Spawner spawner = SpawnDetached);

    bool Open(std::string_view url) const;

    static bool IsOpenable(std::string_view url);
    // Starts the program found on PATH and reaps it in the background.
    static bool SpawnDetached(const std::vector<std::string>& arguments);

private:
    Spawner spawner_;
};

} // namespace engine
