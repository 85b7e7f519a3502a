/*
 * Walks a frame's draws from last to first, noting in a grid of cells which draws paint opaque
 * pixels there. Each draw is clipped to the target and tested against the later ones in the grid:
 * first whether one of them holds it all, then, if it may be cut, what they leave of it. The
 * pieces are found in that backward order and finally put in drawing order, so Hidden and PiecesOf
 * answer for the latest Find.
 */
#include "engine/render/OcclusionCulling.h"

#include <algorithm>

namespace engine {

// Rounds the grid up to cover partial cells: 300 by 200 pixels give 5 columns and 4 rows of
// 64-pixel cells. A negative size counts as 0, which leaves no cells, and then every clipped box
// is empty and no cell is read.
void OcclusionCulling::Resize(int width, int height) {
    width = std::max(width, 0), height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width, height_ = height;
    columns_ = (width_ + kCellSize - 1) / kCellSize;
    cells_.assign(static_cast<std::size_t>(columns_) * ((height_ + kCellSize - 1) / kCellSize), {});
}

// A box off the target comes out inverted, as x from -50 to -1 becomes 0 to -1. Callers must test
// Empty before turning corners into cell numbers.
PixelBox OcclusionCulling::Clip(const PixelBox& box) const {
    return PixelBox{std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
}

// Takes away from the reach every later opaque box over it.
void OcclusionCulling::Cut(const PixelBox& reach, std::span<const CulledDraw> draws, std::vector<PixelBox>& pieces) {
    cutting_.assign(1, reach);
    // A later draw is listed in each cell it spans. Find sets seen_ to 0 and the stamp starts at
    // 1, so no draw looks seen before its first visit.
    int stamp = ++cutStamp_;
    // The far edges are exclusive, hence the -1: a box ending at 64 stays in the first row. The
    // reach must be clipped and not empty.
    for (int y = reach.y0 / kCellSize; y <= (reach.y1 - 1) / kCellSize; ++y) {
        for (int x = reach.x0 / kCellSize; x <= (reach.x1 - 1) / kCellSize; ++x) {
            for (int later : cells_[y * columns_ + x]) {
                if (seen_[later] == stamp) continue;
                seen_[later] = stamp;
                const PixelBox& cover = draws[later].painted;
                if (!cover.Overlaps(reach)) continue;
                cut_.clear();
                for (const PixelBox& p : cutting_) {
                    if (!cover.Overlaps(p)) {
                        cut_.push_back(p);
                        continue;
                    }
                    // The bands above and below the cover, then beside it.
                    int top = std::max(p.y0, cover.y0), bottom = std::min(p.y1, cover.y1);
                    // Above and below take the piece's full width and the sides only the rows
                    // between, so no pieces overlap. A cover (60, 20, 80, 40) on (10, 10, 110, 60)
                    // leaves (10, 10, 110, 20), (10, 40, 110, 60), (10, 20, 60, 40) and (80, 20,
                    // 110, 40).
                    if (p.y0 < top) cut_.push_back(PixelBox{p.x0, p.y0, p.x1, top});
                    if (bottom < p.y1) cut_.push_back(PixelBox{p.x0, bottom, p.x1, p.y1});
                    if (p.x0 < cover.x0) cut_.push_back(PixelBox{p.x0, top, cover.x0, bottom});
                    if (cover.x1 < p.x1) cut_.push_back(PixelBox{cover.x1, top, p.x1, bottom});
                }
                cutting_.swap(cut_);
                // Cutting less costs only time: the pieces still hold every pixel in sight, along
                // with some that are painted over.
                if (cutting_.size() > kMostPieces) break;
            }
        }
    }
    pieces.insert(pieces.end(), cutting_.begin(), cutting_.end());
}

void OcclusionCulling::Find(std::span<const CulledDraw> draws, int width, int height) {
    Resize(width, height);
    for (auto& cell : cells_) cell.clear();
    std::size_t count = draws.size();
    hidden_.assign(count, false);
    seen_.assign(count, 0);
    cutStamp_ = 0;
    pieces_.clear();
    std::vector<std::size_t> pieceEnd(count, 0), pieceStart(count, 0);
    // From the last draw back, so that the cells hold only later draws.
    for (std::size_t i = count; i-- > 0;) {
        const CulledDraw& draw = draws[i];
        PixelBox reach = Clip(draw.touched);
        pieceStart[i] = pieces_.size();
        if (reach.Empty()) {
            hidden_[i] = true;
        } else {
            // One cell is enough, since a box that holds the whole reach also holds its top-left
            // pixel and so is listed in that pixel's cell.
            for (int later : CellAt(reach.x0, reach.y0)) {
                if (draws[later].painted.Contains(reach)) {
                    hidden_[i] = true;
                    break;
                }
            }
        }
        if (!hidden_[i] && draw.mayBeCut) {
            Cut(reach, draws, pieces_);
            // Wholly under later draws, if no one of them holds it all.
            hidden_[i] = pieces_.size() == pieceStart[i];
        }
        pieceEnd[i] = pieces_.size();
        // A hidden draw stays out of the grid, as the later draws over it already cover its
        // pixels.
        if (hidden_[i]) continue;
        PixelBox opaque = Clip(draw.painted);
        if (opaque.Empty()) continue;
        for (int y = opaque.y0 / kCellSize; y <= (opaque.y1 - 1) / kCellSize; ++y)
            for (int x = opaque.x0 / kCellSize; x <= (opaque.x1 - 1) / kCellSize; ++x)
                cells_[y * columns_ + x].push_back(static_cast<int>(i));
    }
    // The extra entry lets PiecesOf find the end of the last draw's pieces.
    firstPiece_.assign(count + 1, 0);
    // Pieces were found last draw first; PiecesOf reads them by draw.
    std::vector<PixelBox> ordered;
    ordered.reserve(pieces_.size());
    for (std::size_t i = 0; i < count; ++i) {
        firstPiece_[i] = ordered.size();
        ordered.insert(ordered.end(), pieces_.begin() + static_cast<std::ptrdiff_t>(pieceStart[i]),
                       pieces_.begin() + static_cast<std::ptrdiff_t>(pieceEnd[i]));
    }
    firstPiece_[count] = ordered.size();
    pieces_.swap(ordered);
}

} // namespace engine
