/*
 * Walks a canvas's object tree depth first and hands each active object to a callback before its
 * children. The matrix and the group effect are passed down as arguments, so a node's values are
 * built from its parent's.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/render/SceneMatrix.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

void VisitTree(SceneObject& object, const glm::mat4& toTarget, const GroupEffect& above,
               const std::function<void(const UiNode&)>& visit) {
    // Skips the whole subtree, not just this object.
    if (!object.IsActiveSelf()) return;
    UiNode node{&object, toTarget, above.Through(object)};
    visit(node);
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        VisitTree(child, toTarget * LocalMatrix(child.GetTransform()), node.effect, visit);
    }
}

} // namespace

glm::mat4 CanvasWalk::RootMatrix(const Canvas& canvas) {
    return canvas.GetMode() == CanvasMode::World ? WorldMatrix(canvas.GetObject()) : glm::mat4(1.0f);
}

void CanvasWalk::Visit(Canvas& canvas, const std::function<void(const UiNode&)>& visit) {
    SceneObject& root = canvas.GetObject();
    if (!root.IsActiveInHierarchy()) return;
    // Groups above the canvas's own object still fade it.
    GroupEffect above = root.GetParent() ? GroupEffect::Of(*root.GetParent()) : GroupEffect{};
    VisitTree(root, RootMatrix(canvas), above, visit);
}

} // namespace engine
