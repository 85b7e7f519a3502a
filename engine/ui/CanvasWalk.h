#pragma once
// Visits the shown objects of a canvas in drawing order (each object before
// its children, children in sibling order) with the matrix from the
// object's local terms to the canvas's target space (canvas units for a
// screen canvas, the world for a world canvas) and the fading groups'
// combined effect. Drawing and pointer routing share it, so what is hit is
// what is seen.

#include <functional>

#include <glm/mat4x4.hpp>

#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class SceneObject;

struct UiNode {
    SceneObject* object;
    glm::mat4 toTarget;
    GroupEffect effect;
};

class CanvasWalk {
public:
    static void Visit(Canvas& canvas, const std::function<void(const UiNode&)>& visit);
    // A screen canvas's objects are laid out in canvas units whatever its
    // own transform says; a world canvas stands where its transform puts it.
    static glm::mat4 RootMatrix(const Canvas& canvas);
};

} // namespace engine
