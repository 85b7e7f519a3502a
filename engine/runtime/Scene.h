#pragma once
// One loaded scene: a name, its position in the build list (-1 for scenes
// outside it) and the top-level objects it owns.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class SceneObject;

class Scene {
public:
    Scene(Runtime& runtime, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name_; }
    int GetBuildIndex() const { return buildIndex_; }
    Runtime& GetRuntime() const { return runtime_; }

    // Makes a new top-level object in this scene.
    SceneObject& CreateObject(std::string name);
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class Runtime;
    friend class SceneObject;

    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    Runtime& runtime_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace engine
