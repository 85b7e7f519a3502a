/*
 * Makes the small building blocks of the menus by combining the widget factory, which places an
 * object, with the pictures or a plain image that give it a face. Pieces start either closed to
 * presses, as pictures do, or open to them, as icon buttons do.
 */
#include "scenes/ScenePieces.h"

#include "engine/ui/RectTransform.h"

namespace scenes {

// The factory is given the member and not the parameter, which has been moved from by then; this
// relies on pictures_ being declared before widgets_.
ScenePieces::ScenePieces(engine::Runtime& runtime, std::shared_ptr<app::GamePictures> pictures)
    : runtime_(runtime), pictures_(std::move(pictures)), widgets_(runtime, *pictures_) {}

engine::Image& ScenePieces::Picture(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                                    engine::Vector2 size, const app::Picture& picture) {
    engine::Image& image = pictures_->AddTo(widgets_.Make(name, parent, at, size), picture);
    image.raycastTarget = false;
    return image;
}

engine::Button& ScenePieces::IconButton(const std::string& name, engine::SceneObject& parent, engine::Vector2 at,
                                        float side, const app::Picture& icon, engine::Color color) {
    engine::SceneObject& object = widgets_.Make(name, parent, at, {side, side});
    engine::Image& target = object.AddComponent<engine::Image>();
    // Fully transparent, yet it gives the button a target over the whole square, while the icon
    // fills only half the side: a side of 100 shows an icon of 50.
    target.color = engine::Color(0, 0, 0, 0);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &target;
    Picture(name + " icon", object, {}, {side / 2, side / 2}, icon).color = color;
    return button;
}

engine::SceneObject& ScenePieces::Backdrop(const std::string& name, engine::SceneObject& parent, engine::Color color) {
    engine::SceneObject& backdrop = widgets_.Make(name, parent, {}, kBeyondTheWindow);
    backdrop.AddComponent<engine::Image>().color = color;
    backdrop.SetActive(false);
    return backdrop;
}

engine::SceneObject& ScenePieces::Layer(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& layer = widgets_.Make(name, parent, {}, {});
    layer.GetComponent<engine::RectTransform>()->Stretch();
    return layer;
}

} // namespace scenes
