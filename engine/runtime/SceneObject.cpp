/*
 * Moves, reorders, switches and destroys nodes of an ownership tree. A node is owned by one list,
 * its parent's children or its scene's top-level objects, so a move takes the owning pointer out
 * of one list before handing it to the next. The scene is known only at the top of a tree, and
 * lookups from below walk up to it. A change of active flag or parent ends with a Sync call to the
 * runtime, once the new state is in place.
 */
#include "engine/runtime/SceneObject.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Top() {
    SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

// The cast is needed because Top is not const; the walk itself changes nothing. The top object
// must already be in a scene, since its scene pointer is dereferenced.
Scene& SceneObject::GetScene() const { return *const_cast<SceneObject*>(this)->Top().scene_; }

bool SceneObject::IsActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (!object->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    runtime_.Sync(*this);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : GetScene().roots_;
}

// The object must be in the list, as the search result is used unchecked. The caller has to hold
// on to the returned pointer: dropping it would delete this object inside its own method.
std::unique_ptr<SceneObject> SceneObject::TakeFromSiblings() {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> taken = std::move(*it);
    siblings.erase(it);
    return taken;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Checked before any change, so a throw leaves the tree as it was. A cycle would make every
    // walk up the parents endless.
    if (parent && (parent == this || parent->IsDescendantOf(*this)))
        throw std::invalid_argument("a scene object cannot become a child of itself or its descendants");

    // World values are computed through the parent chain, so they must be read while the old
    // parent is still linked.
    const Vector3 position = transform_.GetPosition();
    const Quaternion rotation = transform_.GetRotation();
    const Vector3 scale = transform_.GetLossyScale();

    Scene& scene = GetScene();
    std::unique_ptr<SceneObject> self = TakeFromSiblings();
    if (parent) {
        scene_ = nullptr;
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene.Adopt(std::move(self));
    }

    if (keepWorldPose) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // World scale is undone axis by axis: a world scale of 3 under a parent scale of 2 gives a
        // local 1.5. An axis the parent flattens to 0 gets 0 instead of a division by zero.
        const Vector3 parentScale = parent ? parent->GetTransform().GetLossyScale() : Vector3::One();
        transform_.SetLocalScale({parentScale.x == 0 ? 0 : scale.x / parentScale.x,
                                  parentScale.y == 0 ? 0 : scale.y / parentScale.y,
                                  parentScale.z == 0 ? 0 : scale.z / parentScale.z});
    }
    runtime_.Sync(*this);
}

std::vector<SceneObject*> SceneObject::GetChildren() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int SceneObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = GetSiblingIndex();
    // Out-of-range indexes go to the nearest end: with three siblings, 99 becomes 2.
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The target is the final position, counted after the erase. Moving a from 0 to 2 in a, b, c
    // leaves b, c, and inserting at 2 gives b, c, a.
    siblings.insert(siblings.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = parent_; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

std::vector<Component*> SceneObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const Entry& entry : components_) all.push_back(entry.component.get());
    return all;
}

void SceneObject::Destroy() {
    if (destroyRequested_) return;
    // Set before the request, so the runtime is asked at most once for an object.
    destroyRequested_ = true;
    runtime_.RequestDestroy(*this);
}

void SceneObject::MarkPersistent() {
    SceneObject& top = Top();
    Scene& persistent = runtime_.GetPersistentScene();
    if (top.scene_ == &persistent) return;
    // The whole tree changes scene, since a child cannot be owned apart from its parent.
    persistent.Adopt(top.scene_->Release(top));
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::size_t kind, OwnHooks hooks) {
    component->object_ = this;
    component->ownUpdate_ = hooks.update;
    component->ownFixedUpdate_ = hooks.fixedUpdate;
    // Taken before the move below, which leaves the local pointer null. The owner and hook flags
    // are also set by then, so the runtime is told of a fully linked component.
    Component& attached = *component;
    components_.push_back(Entry{std::move(component), kind});
    runtime_.ComponentAdded(attached);
}

} // namespace engine
