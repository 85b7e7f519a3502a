#pragma once
// The pieces the menu scenes and their templates are made of: the widget
// factory over the game's pictures, and a few more (a picture, an icon
// button, a dimming backdrop, a stretched layer). Cheap to make: a template
// keeps the shared pictures and makes its pieces when it is copied.

#include "app/GamePictures.h"
#include "app/WidgetFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace scenes {

class ScenePieces {
public:
    // Canvas units: past the edges of any window the canvas is fitted into.
    static constexpr engine::Vector2 kBeyondTheWindow{20000, 20000};

    ScenePieces(engine::Runtime& runtime, std::shared_ptr<app::GamePictures> pictures);

    app::WidgetFactory& Widgets() { return widgets_; }
    app::GamePictures& Pictures() { return *pictures_; }
    const std::shared_ptr<app::GamePictures>& SharedPictures() const { return pictures_; }
    engine::Runtime& GetRuntime() { return runtime_; }

    // A picture of the given size centred at `at`; it takes no presses.
    engine::Image& Picture(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                           engine::Vector2 size, const app::Picture& picture);
    // A square touch target with the icon in the given colour at its centre.
    engine::Button& IconButton(const std::string& name, engine::SceneObject& parent, engine::Vector2 at, float side,
                               const app::Picture& icon, engine::Color color);
    // A hidden dimming backdrop that swallows presses, centred on its
    // parent and reaching past the window's edges.
    engine::SceneObject& Backdrop(const std::string& name, engine::SceneObject& parent, engine::Color color);
    // A stretched object with nothing on it.
    engine::SceneObject& Layer(const std::string& name, engine::SceneObject& parent);

private:
    engine::Runtime& runtime_;
    std::shared_ptr<app::GamePictures> pictures_;
    app::WidgetFactory widgets_;
};

} // namespace scenes
