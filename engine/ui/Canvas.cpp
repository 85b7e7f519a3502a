/*
 * Fits the reference rectangle into a window, converts points both ways, and lists the enabled
 * canvases. Awake gives a canvas its root rectangle; enabling and disabling add it to and take it
 * from the registry that InDrawingOrder sorts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/ComponentRegistry.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScreenFit ScreenFit::For(float windowWidth, float windowHeight) {
    // The smaller ratio keeps the whole rectangle visible: a 1080 x 2400 window gives scale 1 and
    // offsetY (2400 - 1920) / 2 = 240.
    float scale = std::min(windowWidth / Canvas::kReferenceWidth, windowHeight / Canvas::kReferenceHeight);
    return ScreenFit{scale, (windowWidth - Canvas::kReferenceWidth * scale) * 0.5f,
                     (windowHeight - Canvas::kReferenceHeight * scale) * 0.5f};
}

// In a 1080 x 2400 window pixel (540, 1200) is canvas (0, 0): 540 - 540, and 960 - (1200 - 240).
Vector2 ScreenFit::ToCanvas(Vector2 pixel) const {
    return {(pixel.x - offsetX) / scale - Canvas::kReferenceWidth * 0.5f,
            Canvas::kReferenceHeight * 0.5f - (pixel.y - offsetY) / scale};
}

Vector2 ScreenFit::ToWindow(Vector2 canvasPoint) const {
    return {offsetX + (canvasPoint.x + Canvas::kReferenceWidth * 0.5f) * scale,
            offsetY + (Canvas::kReferenceHeight * 0.5f - canvasPoint.y) * scale};
}

std::vector<Canvas*> Canvas::InDrawingOrder(const Runtime& runtime) {
    std::vector<Canvas*> canvases = ComponentRegistry<Canvas>::In(runtime);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Canvas::Awake() {
    RectTransform* root = GetObject().GetComponent<RectTransform>();
    if (!root) root = &GetObject().AddComponent<RectTransform>();
    // A world canvas keeps the size and pivot its rectangle already has.
    if (mode_ == CanvasMode::Screen) {
        root->SetPivot({0.5f, 0.5f});
        root->SetSizeDelta({kReferenceWidth, kReferenceHeight});
    }
}

void Canvas::OnEnable() {
    ComponentRegistry<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    ComponentRegistry<Canvas>::Remove(this);
}

} // namespace engine
