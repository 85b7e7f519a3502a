/*
 * Connects a component to its object and runtime. Enabling and destruction are recorded in the
 * component's own flags and then reported to the runtime, while routines, delayed calls and
 * end-of-frame work go to the runtime's scheduler with this component as owner. Nearly all of it
 * reaches the runtime through the object, so it cannot be used in a constructor, before the object
 * is set.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw type name is returned.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

} // namespace

Component::~Component() = default;

Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }

std::string Component::Describe() const {
    std::string path = object_->GetName();
    // Walks up to the root, putting each parent in front: "hand" under "player" becomes
    // "player/hand".
    for (const SceneObject* parent = object_->GetParent(); parent; parent = parent->GetParent())
        path = parent->GetName() + "/" + path;
    return path + " (" + TypeName(typeid(*this)) + ")";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the runtime is told, so hooks that run during the sync already see the new
    // value.
    enabled_ = enabled;
    GetRuntime().SyncComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_->IsActiveInHierarchy(); }

void Component::Destroy() {
    if (destroyRequested_) return;
    // Set before the request, so the runtime is asked only once however often this is called.
    destroyRequested_ = true;
    GetRuntime().RequestDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, RoutineEnd end, std::source_location where) {
    return GetRuntime().scheduler_.Start(*this, std::move(routine), end, where);
}

void Component::StopRoutine(const RoutineHandle& handle) { GetRuntime().scheduler_.Stop(handle); }

void Component::StopAllRoutines() { GetRuntime().scheduler_.StopAll(*this); }

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    GetRuntime().scheduler_.Invoke(*this, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { GetRuntime().scheduler_.CancelInvoke(*this, name); }

void Component::CancelInvoke() { GetRuntime().scheduler_.CancelAllInvokes(*this); }

bool Component::IsInvoking(std::string_view name) const { return GetRuntime().scheduler_.IsInvoking(*this, name); }

void Component::RunAtEndOfFrame(std::function<void()> call) {
    GetRuntime().scheduler_.RunAtEndOfFrame(*this, std::move(call));
}

} // namespace engine
