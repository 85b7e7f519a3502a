#pragma once
// Test helper: a test host with the toolkit drawing headless into a window
// of the given size (the reference canvas fitted and centred in it) and a
// screen canvas to build on. Shoot draws the frame with the real renderer,
// writes it as a PNG file into the build tree's screenshots folder
// (RONDA_SCREENSHOT_DIR) and reads it back for probing at canvas points.

#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace app {

class ScreenshotScene {
public:
    ScreenshotScene(int width, int height)
        : surface(engine::RenderSurface::CreateHeadless(width, height)),
          fit(engine::ScreenFit::For(static_cast<float>(width), static_cast<float>(height))) {
        host.GetRuntime().AddScene("Test", [](engine::Scene&) {});
        host.Start();
        ui.AttachSurface(surface.get());
        canvas = &host.GetRuntime().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    engine::Screenshot Shoot(const std::string& name) {
        ui.RenderNow();
        std::filesystem::create_directories(RONDA_SCREENSHOT_DIR);
        const std::string path = std::string(RONDA_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        return *engine::Screenshot::Load(path);
    }

    engine::Vector2 PixelOf(engine::Vector2 canvasPoint) const { return fit.ToWindow(canvasPoint); }
    engine::Pixel At(const engine::Screenshot& shot, engine::Vector2 canvasPoint) const {
        const engine::Vector2 pixel = PixelOf(canvasPoint);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // A tap at a canvas point, handled in the next frame.
    void Tap(engine::Vector2 canvasPoint) {
        host.Tap(PixelOf(canvasPoint));
        host.RunFrame();
    }

    engine::TestHost host;
    std::unique_ptr<engine::RenderSurface> surface;
    engine::UiSystem ui{host.GetRuntime()};
    engine::ScreenFit fit;
    engine::SceneObject* canvas = nullptr;
};

} // namespace app
