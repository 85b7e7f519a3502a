#pragma once
// What the application says about itself: bundle identifier, version (the
// build's project version) and the name of the platform it runs on.

#include <string_view>

namespace engine {

class AppInfo {
public:
    static std::string_view BundleIdentifier();
    static std::string_view Version();
    static std::string_view PlatformName();
};

} // namespace engine
