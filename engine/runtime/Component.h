#pragma once
// Base of every behaviour attached to a scene object. The runtime calls the
// lifecycle hooks below; a component also owns the routines, delayed calls
// and end-of-frame work it starts, which end when it is destroyed.
//
// Hook order for one component: Awake (once, the first time its object is
// active in the hierarchy, enabled or not), OnEnable (each time it becomes
// enabled while its object is active in the hierarchy), Start (once, before
// its first FixedUpdate or Update), then FixedUpdate every fixed step and
// Update every frame while enabled and active, OnDisable (each time that
// ends), OnDestroy (once, when destroyed, only if it had woken).

#include "engine/runtime/Routine.h"
#include "engine/runtime/Trackable.h"

#include <cstddef>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

class Runtime;
class SceneObject;

class Component : public Trackable {
public:
    virtual ~Component();

    // The object it is attached to (not yet set while it is being built).
    SceneObject& GetObject() const { return *object_; }
    Runtime& GetRuntime() const;
    // "path/of/object (TypeName)", for diagnostics.
    std::string Describe() const;

    // The component's own flag; it acts only while this is set and its
    // object is active in the hierarchy.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Removes the component at the end of the frame; asking again does nothing.
    void Destroy();
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Runs the routine up to its first wait now, then on from the frame loop.
    // It ends with this component's destruction, or also when the component
    // stops being active and enabled if the policy says so (such a routine is
    // not run at all on a component that is not active and enabled).
    RoutineHandle StartRoutine(Routine routine, RoutineEnd end = RoutineEnd::OnDestroy,
                               std::source_location where = std::source_location::current());
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Runs call after the given game seconds, at the routines stage of the
    // first frame after it is due. Delayed calls run whether or not the
    // component is enabled, and end only with its destruction or a cancel.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Queues call for the end of the current frame (the end of the next one
    // when asked while the end-of-frame queue itself runs).
    void RunAtEndOfFrame(std::function<void()> call);

    // Lifecycle hooks, all empty by default.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class Runtime;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool destroyRequested_ = false;
    bool awoken_ = false;
    bool enableNotified_ = false; // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;      // being or been torn down: no more enables
    bool ownUpdate_ = true;       // has its own Update (else the frame loop skips it)
    bool ownFixedUpdate_ = true;  // has its own FixedUpdate
    std::size_t registryIndex_ = 0; // slot in the runtime's frame list
};

} // namespace engine
