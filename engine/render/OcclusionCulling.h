#pragma once
// Finds the draws of a frame that need not be made, or not whole: those
// wholly off the target, and those whose every pixel a later opaque draw
// paints over. Each draw gives the pixels it may touch and the pixels it
// surely paints opaque (none for a blended draw); a draw is hidden when one
// later draw's opaque pixels hold all of its touched ones. A draw that may
// be cut (a plain fill on whole pixels, the same whichever part of it is
// drawn) is cut to the pieces no later opaque draw paints over.

#include <cstddef>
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
    bool Overlaps(const PixelBox& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
};

struct CulledDraw {
    PixelBox touched;
    PixelBox painted;
    bool mayBeCut = false;
};

class OcclusionCulling {
public:
    // For the draws in drawing order, on a target of the given size.
    void Find(std::span<const CulledDraw> draws, int width, int height);

    bool Hidden(std::size_t draw) const { return hidden_[draw]; }
    // The pieces left of a draw that may be cut and is not hidden.
    std::span<const PixelBox> PiecesOf(std::size_t draw) const {
        return std::span<const PixelBox>(pieces_).subspan(firstPiece_[draw], firstPiece_[draw + 1] - firstPiece_[draw]);
    }

private:
    static constexpr int kCellSize = 64;
    // Beyond this many pieces a draw is left as cut so far.
    static constexpr std::size_t kMostPieces = 48;
    PixelBox Clip(const PixelBox& box) const;
    const std::vector<int>& CellAt(int x, int y) const { return cells_[(y / kCellSize) * columns_ + x / kCellSize]; }
    void Cut(const PixelBox& reach, std::span<const CulledDraw> draws, std::vector<PixelBox>& pieces);

    void Resize(int width, int height);

    int width_ = 0, height_ = 0, columns_ = 0;
    // For each cell, the later opaque draws over some of its pixels.
    std::vector<std::vector<int>> cells_;
    std::vector<bool> hidden_;
    // The pieces of each draw in turn, firstPiece_[i] the first of draw i.
    std::vector<PixelBox> pieces_;
    std::vector<std::size_t> firstPiece_;
    // The Cut that last looked at each draw, so each later draw cuts once.
    std::vector<int> seen_;
    int cutStamp_ = 0;
    std::vector<PixelBox> cutting_, cut_;
};

} // namespace engine
