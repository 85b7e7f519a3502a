#pragma once
// The layout pass: every active interface object is placed from its anchors
// within its parent, top-down, and every enabled layout group arranges its
// children before they place their own. Run once a frame before drawing
// and before the end-of-frame work, so "at the end of the frame" the layout
// has settled.

namespace engine {

class Canvas;
class Runtime;

class CanvasLayout {
public:
    static void Update(const Runtime& runtime);
    static void Update(Canvas& canvas);
};

} // namespace engine
