#pragma once
// Test helper: a headless runtime with the toolkit installed, one loaded
// scene and a screen canvas, with short ways to make interface objects and
// to press the pointer at a canvas point.

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class UiTestScene {
public:
    UiTestScene() {
        runtime.AddScene("Test", [](Scene&) {});
        runtime.Start();
        canvasObject = &runtime.CreateObject("canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    // An interface object under parent (the canvas by default) with its
    // centre at `position` (canvas units from the parent's centre).
    SceneObject& Make(const std::string& name, Vector2 position = {}, Vector2 size = {100, 100},
                      SceneObject* parent = nullptr) {
        SceneObject& object = runtime.CreateObject(name, parent ? parent : canvasObject);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    void Frame() { runtime.RunFrame(Time::kFixedStepSeconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Vector2 PixelOf(Vector2 canvasPoint) const { return ui.GetRouter().GetScreenFit().ToWindow(canvasPoint); }
    // A tap (down and up) at a canvas point, handled in the next frame.
    void Tap(Vector2 canvasPoint) {
        runtime.GetInput().FeedPointerDown(PixelOf(canvasPoint));
        runtime.GetInput().FeedPointerUp(PixelOf(canvasPoint));
        Frame();
    }

    Runtime runtime{{.rendering = false}};
    UiSystem ui{runtime};
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine
