#pragma once
// The game runtime: the loaded scenes and their objects, the build list, the
// fixed frame loop that calls the components' hooks, and the clocks, input,
// random source and routines they share. One runtime per thread is current
// (the most recently made one still alive), for class-wide accessors that
// must find an object among the loaded scenes.
//
// A frame (RunFrame) runs, in this order: PollEvents hooks; input latch;
// Input hooks; the fixed steps the accumulator holds (each: FixedSystems
// hooks, FixedContacts hooks, components' FixedUpdate); pending Starts;
// components' Update; due delayed calls and routines; Animators hooks;
// Render hooks (when rendering is on); the end-of-frame queue; requested
// destructions; a requested scene load. See FramePhase.h.

#include "base/Event.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FramePhase.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/SystemClock.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RuntimeOptions {
    // The wall clock; the operating system's when none is given. Not owned.
    Clock* clock = nullptr;
    std::uint32_t randomSeed = 5489u;
    // Off for headless runs: the Render stage is skipped.
    bool rendering = true;
};

class Runtime {
public:
    using SceneBuilder = std::function<void(Scene& scene)>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime of this thread, or nullptr.
    static Runtime* Current();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Input& GetInput() { return input_; }
    Random& GetRandom() { return random_; }
    const Clock& GetClock() const { return *clock_; }

    // Build list: scenes by list position, in the order added. The first
    // scene is position 0 unless SetFirstScene names another.
    int AddScene(std::string name, SceneBuilder builder);
    void SetFirstScene(std::string name);
    int GetSceneCount() const { return static_cast<int>(buildList_.size()); }
    // Loads the first scene at once (before the first frame).
    void Start();

    // Asks for a scene by name or list position; the load takes effect after
    // the current frame (the last request of a frame wins). Answers false,
    // changing nothing, for a scene not in the build list.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    bool IsSceneLoadPending() const { return pendingLoad_.has_value(); }
    Scene& GetActiveScene() { return *activeScene_; }
    const std::string& GetActiveSceneName() const { return activeScene_->GetName(); }
    // The scene of the objects kept across loads.
    Scene& GetPersistentScene() { return *persistentScene_; }
    // Raised after every object of a newly loaded scene has woken, before its
    // first frame.
    base::Event<Scene&>& SceneLoaded() { return sceneLoaded_; }

    // Makes an object at the top of the active scene, or under parent.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Makes an object from the template under parent (the active scene's top
    // when null), keeping the template's local placement; it and its
    // components wake once the template has filled it.
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    // The same, placed at the world position and rotation before it wakes.
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent, Vector3 position, Quaternion rotation);

    // The first component of type T on an object of the loaded scenes (the
    // active scene, then the persistent one), depth first; only on objects
    // active in the hierarchy unless asked.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
            for (SceneObject* root : scene->GetRootObjects())
                if (T* found = root->template GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
            for (SceneObject* root : scene->GetRootObjects()) CollectInTree<T>(*root, includeInactive, found);
        return found;
    }

    // One frame of the given real seconds.
    void RunFrame(double realSeconds);
    bool InFrame() const { return inFrame_; }

    // Hooks for systems that are not components (window, interface toolkit,
    // renderer, physics, HTTP); they run at their stage of every frame (the
    // fixed stages once per fixed step) while the connection lives.
    [[nodiscard]] base::Event<>::Connection OnPhase(FramePhase phase, std::function<void()> hook);
    void SetRenderingEnabled(bool enabled) { rendering_ = enabled; }
    bool IsRenderingEnabled() const { return rendering_; }

    // Application notifications, passed to every woken component that is
    // active and enabled (OnApplicationQuit, in Shutdown, to every woken one).
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    // Asks the main loop to stop; it then calls Shutdown.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    // Sends OnApplicationQuit, then tears every scene down with its disable
    // and destroy hooks. Runs once; the destructor runs it when not yet done.
    void Shutdown();

    RoutineScheduler& GetScheduler() { return scheduler_; }
    const RoutineScheduler& GetScheduler() const { return scheduler_; }

private:
    friend class Component;
    friend class SceneObject;
    friend class Scene;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    // Defers waking while a scene or template is being filled.
    class BuildScope;

    template <typename T>
    static void CollectInTree(SceneObject& object, bool includeInactive, std::vector<T*>& found) {
        if (!includeInactive && !object.IsActiveInHierarchy()) return;
        for (T* component : object.template GetComponents<T>()) found.push_back(component);
        for (SceneObject* child : object.GetChildren()) CollectInTree<T>(*child, includeInactive, found);
    }

    // Lifecycle bookkeeping, called by scene objects and components.
    void ComponentAdded(Component& component);
    void Sync(SceneObject& object);
    void SyncComponent(Component& component);
    void SyncWorld();
    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void TearDown(Component& component);
    void Unregister(Component& component);

    void RunFixedStep();
    void RunStarts();
    void RunUpdates();
    void RunDestructions();
    void CompactFrameList();
    void ApplySceneLoad(int buildIndex);
    void UnloadScene(Scene& scene);
    void Raise(FramePhase phase);
    template <typename Hook>
    void ForEachLiveComponent(Hook hook, bool steppingOnly = false);

    Runtime* previousCurrent_;
    SystemClock systemClock_;
    const Clock* clock_;
    Time time_;
    Input input_;
    Random random_;
    RoutineScheduler scheduler_{time_};
    bool rendering_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    int buildDepth_ = 0;

    std::vector<SceneEntry> buildList_;
    int firstScene_ = 0;
    std::optional<int> pendingLoad_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    base::Event<Scene&> sceneLoaded_;
    std::array<base::Event<>, 6> phaseHooks_;

    // Every live component in the order added (null for removed ones), with
    // whether it has its own Update or FixedUpdate, told without reading the
    // component itself.
    struct FrameSlot {
        Component* component;
        bool steps;
    };
    std::vector<FrameSlot> frameList_;
    std::size_t frameListHoles_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<SceneObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
};

} // namespace engine
