/*
 * Poses a tree of scene objects for one moment of a clip. Each track's path is walked down from
 * the root by child name, its curve is evaluated, and the value goes to the component that holds
 * the property. Nothing is kept between calls: targets are looked up afresh, so a child that was
 * renamed or removed is skipped. Tracks run in list order, so of two that write the same property
 * the later wins.
 */
#include "engine/ui/AnimationClip.h"

#include <string_view>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

SceneObject* Find(SceneObject& root, std::string_view path) {
    SceneObject* at = &root;
    while (!path.empty() && at) {
        // For "a/b" the slash is at 1, giving the name "a" and the rest "b"; without a slash
        // substr takes the whole path and the loop ends.
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        SceneObject* found = nullptr;
        for (SceneObject* child : at->GetChildren())
            if (child->GetName() == name) {
                found = child;
                break;
            }
        at = found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

void SetPosition(SceneObject& target, AnimatedProperty axis, float value) {
    if (RectTransform* rect = target.GetComponent<RectTransform>()) {
        // Read first so that the other axis survives: X and Y come from separate tracks.
        Vector2 position = rect->GetAnchoredPosition();
        (axis == AnimatedProperty::PositionX ? position.x : position.y) = value;
        rect->SetAnchoredPosition(position);
        return;
    }
    Vector3 position = target.GetTransform().GetLocalPosition();
    (axis == AnimatedProperty::PositionX ? position.x : position.y) = value;
    target.GetTransform().SetLocalPosition(position);
}

void SetOpacity(SceneObject& target, float value) {
    if (CanvasGroup* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = value;
        return;
    }
    // Replaces the alpha of each graphic on this object only; children keep theirs.
    for (Graphic* graphic : target.GetComponents<Graphic>()) graphic->color.a = value;
}

} // namespace

void AnimationClip::Apply(SceneObject& root, float time) const {
    for (const ClipTrack& track : tracks) {
        SceneObject* target = Find(root, track.path);
        if (!target) continue;
        float value = track.curve.Evaluate(time);
        switch (track.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
            SetPosition(*target, track.property, value);
            break;
        case AnimatedProperty::Scale:
            target->GetTransform().SetLocalScale({value, value, value});
            break;
        case AnimatedProperty::Opacity:
            SetOpacity(*target, value);
            break;
        }
    }
}

} // namespace engine
