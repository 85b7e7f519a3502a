#pragma once
// The accessor of the run's single instance of a component type: the stored
// one while it lives; when none is stored, the first one of the loaded
// scenes, which is then stored and kept across scene loads. Null when none
// stands in the scenes.

#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

namespace online {

template <typename T>
T* FindSceneInstance(engine::Ref<T>& stored) {
    if (T* current = stored.Get()) return current;
    engine::Runtime* runtime = engine::Runtime::Current();
    T* found = runtime ? runtime->template FindObjectOfType<T>() : nullptr;
    if (!found) return nullptr;
    stored.Reset(found);
    found->GetObject().MarkPersistent();
    return found;
}

} // namespace online
