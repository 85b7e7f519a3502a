#pragma once
// The root of an interface tree. A screen canvas lays its tree out in the
// portrait reference resolution (1080 x 1920, origin at the centre, y up),
// scaled to fit the window and centred in it. A world canvas sits in the 3D
// world where its object's transform puts it (the board's tile views) and
// is seen through the main camera.

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace engine {

enum class CanvasMode { Screen, World };

// How the reference rectangle lands in a window of some size.
struct ScreenFit {
    float scale = 1;
    float offsetX = 0; // window pixels left of the reference rectangle
    float offsetY = 0; // window pixels above it

    static ScreenFit For(float windowWidth, float windowHeight);
    // Window pixels (y down) to canvas units (origin at the centre, y up), and back.
    Vector2 ToCanvas(Vector2 pixel) const;
    Vector2 ToWindow(Vector2 canvasPoint) const;
};

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    explicit Canvas(CanvasMode mode = CanvasMode::Screen) : mode_(mode) {}

    CanvasMode GetMode() const { return mode_; }
    // Screen canvases: a higher order is drawn later, on top. World
    // canvases: the world layer they are drawn in.
    int sortingOrder = 0;

    // The enabled canvases of the runtime in drawing order (screen canvases
    // by sorting order, equal orders in the order they were enabled).
    static std::vector<Canvas*> InDrawingOrder(const Runtime& runtime);

    // Adds the root rectangle when missing; a screen canvas's root is the
    // reference rectangle.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasMode mode_;
};

} // namespace engine
