#pragma once
// Finds the draws of a frame that need not be made: those wholly off the
// target, and those whose every pixel a later opaque draw paints over. Each
// draw gives the pixels it may touch and the pixels it surely paints opaque
// (none for a blended draw); a draw is hidden when one later draw's opaque
// pixels hold all of its touched ones.

#include <span>
#include <vector>

namespace engine {

// Whole pixels [x0, x1) x [y0, y1); empty when either side is.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Contains(const PixelBox& other) const {
        return x0 <= other.x0 && y0 <= other.y0 && other.x1 <= x1 && other.y1 <= y1;
    }
};

class OcclusionCulling {
public:
    OcclusionCulling(int width, int height);
    // hidden[i] for the i-th draw (in drawing order) of `touched` and `painted`.
    void FindHidden(std::span<const PixelBox> touched, std::span<const PixelBox> painted, std::vector<bool>& hidden);

private:
    static constexpr int kCellSize = 64;
    PixelBox Clip(const PixelBox& box) const;
    std::vector<int>& CellAt(int x, int y) { return cells_[(y / kCellSize) * columns_ + x / kCellSize]; }

    int width_, height_, columns_;
    // For each cell, the later opaque draws over some of its pixels.
    std::vector<std::vector<int>> cells_;
};

} // namespace engine
