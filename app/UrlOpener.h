#pragma once
// A button's action that opens a link in the user's browser (https only).

#include "engine/device/BrowserLauncher.h"
#include "engine/runtime/Component.h"

#include <string>
#include <utility>

namespace app {

class UrlOpener : public engine::Component {
public:
    explicit UrlOpener(engine::BrowserLauncher launcher = engine::BrowserLauncher()) : launcher_(std::move(launcher)) {}

    std::string androidUrl;
    std::string iOSUrl;

    void OpenUrl() const { launcher_.Open(androidUrl); }

private:
    engine::BrowserLauncher launcher_;
};

} // namespace app
