/*
 * Keeps a scene's top-level objects in an owning vector that Adopt adds to and Release takes from,
 * so ownership moves as a unique_ptr.
 */
#include "engine/runtime/Scene.h"

#include "engine/runtime/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying roots_ needs the complete SceneObject type, which the header
// only forward-declares.
Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
    // The constructor is private to SceneObject and its friends, so std::make_unique could not
    // call it.
    std::unique_ptr<SceneObject> object(new SceneObject(runtime_, std::move(name)));
    SceneObject& made = *object;
    Adopt(std::move(object));
    return made;
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& root) { return root.get() == &object; });
    if (it == roots_.end()) throw std::logic_error("scene object is not at the top of this scene");
    // Moved out first, since erasing an owning entry would delete the object.
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots_.erase(it);
    released->scene_ = nullptr;
    return released;
}

} // namespace engine
