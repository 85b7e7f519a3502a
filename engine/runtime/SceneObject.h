#pragma once
// A node of a scene: a name, its own active flag, a parent and ordered
// children, a transform and the components attached to it. Scene objects are
// made by the runtime (Scene::CreateObject, Runtime::Instantiate) and owned
// by their parent or, at the top, by their scene.

#include "engine/runtime/Component.h"
#include "engine/runtime/ComponentKind.h"
#include "engine/runtime/Trackable.h"
#include "engine/runtime/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Runtime;
class Scene;

class SceneObject : public Trackable {
public:
    ~SceneObject();

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Runtime& GetRuntime() const { return runtime_; }
    // The scene that holds the object's top ancestor.
    Scene& GetScene() const;
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // The object's own flag, and whether it and every ancestor are active.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy. A null parent puts the object at the top of its scene. With
    // keepWorldPose the world position, rotation and scale stay as they were.
    SceneObject* GetParent() const { return parent_; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    std::size_t GetChildCount() const { return children_.size(); }
    SceneObject& GetChild(std::size_t index) const { return *children_.at(index); }
    std::vector<SceneObject*> GetChildren() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // Attaches a new T built from the arguments. On an object active in the
    // hierarchy it wakes at once (unless a scene or template is being built,
    // in which case every new component wakes when the build is done).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentKind::Of<T>(), Overrides<T>());
        return added;
    }

    // The first attached component that is a T (T itself or derived from it).
    template <typename T>
    T* GetComponent() const {
        for (const Entry& entry : components_)
            if (Matches<T>(entry)) return static_cast<T*>(entry.component.get());
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        VisitComponents<T>([&](T& component) { found.push_back(&component); });
        return found;
    }
    // Calls visit on each attached T in order, without making a list; the
    // visit must not add or remove components of this object.
    template <typename T, typename Visit>
    void VisitComponents(Visit&& visit) const {
        for (const Entry& entry : components_)
            if (Matches<T>(entry)) visit(*static_cast<T*>(entry.component.get()));
    }
    // Searches this object, then its descendants depth first; inactive ones
    // only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->template GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    std::vector<Component*> GetAllComponents() const;

    // Destroys the object with its children and components at the end of the
    // frame; asking again does nothing.
    void Destroy();
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Keeps the object's top ancestor (and so the object) across scene loads.
    void MarkPersistent();

private:
    friend class Runtime;
    friend class Scene;

    struct Entry {
        std::unique_ptr<Component> component;
        std::size_t kind;
    };
    // Which per-step hooks a type has its own version of; the frame loop
    // skips the others. A hook it cannot see (a hidden override) counts as its own.
    struct OwnHooks {
        bool update;
        bool fixedUpdate;
    };

    SceneObject(Runtime& runtime, std::string name);

    template <typename T>
    static bool Matches(const Entry& entry) {
        return ComponentKind::IsA<T>(entry.kind, entry.component.get());
    }
    template <typename T>
    static constexpr OwnHooks Overrides() {
        using Hook = void (Component::*)();
        bool update = true, fixedUpdate = true;
        if constexpr (requires { &T::Update; }) update = !std::is_same_v<decltype(&T::Update), Hook>;
        if constexpr (requires { &T::FixedUpdate; }) fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
        return {update, fixedUpdate};
    }

    void Attach(std::unique_ptr<Component> component, std::size_t kind, OwnHooks hooks);
    // The list that owns this object: its parent's children or its scene's
    // top-level objects.
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> TakeFromSiblings();
    SceneObject& Top();

    Runtime& runtime_;
    std::string name_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on top-level objects only
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<Entry> components_;
};

} // namespace engine
