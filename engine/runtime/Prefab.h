#pragma once
// A template for scene objects: a name and a function that fills a freshly
// made object (its components, children and settings). Runtime::Instantiate
// makes a copy from it; every component of the copy wakes once it is built.

#include <functional>
#include <string>
#include <utility>

namespace engine {

class SceneObject;

struct Prefab {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

} // namespace engine
