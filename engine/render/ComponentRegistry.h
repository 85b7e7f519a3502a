#pragma once
// The components of one type that are active and enabled, in the order they
// became so; a component adds itself in OnEnable and removes itself in
// OnDisable. The systems that draw, animate or route input walk these lists
// instead of the whole scene tree every frame. One list per thread, so
// runtimes on separate threads never meet.

#include <algorithm>
#include <vector>

#include "engine/runtime/Component.h"

namespace engine {

template <typename T>
class ComponentRegistry {
public:
    static void Add(T* component) {
        if (std::find(List().begin(), List().end(), component) == List().end()) List().push_back(component);
    }
    static void Remove(T* component) { std::erase(List(), component); }
    // Those of the given runtime, as a copy the caller may walk while hooks
    // enable or disable others.
    static std::vector<T*> In(const Runtime& runtime) {
        std::vector<T*> found;
        for (T* component : List())
            if (&static_cast<const Component*>(component)->GetRuntime() == &runtime) found.push_back(component);
        return found;
    }

private:
    static std::vector<T*>& List() {
        thread_local std::vector<T*> list;
        return list;
    }
};

} // namespace engine
