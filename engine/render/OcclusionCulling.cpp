#include "engine/render/OcclusionCulling.h"

#include <algorithm>

namespace engine {

OcclusionCulling::OcclusionCulling(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), columns_((width_ + kCellSize - 1) / kCellSize),
      cells_(static_cast<std::size_t>(columns_) * ((height_ + kCellSize - 1) / kCellSize)) {}

PixelBox OcclusionCulling::Clip(const PixelBox& box) const {
    return PixelBox{std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
}

void OcclusionCulling::FindHidden(std::span<const PixelBox> touched, std::span<const PixelBox> painted,
                                  std::vector<bool>& hidden) {
    for (auto& cell : cells_) cell.clear();
    hidden.assign(touched.size(), false);
    // From the last draw back, so that the cells hold only later draws.
    for (std::size_t i = touched.size(); i-- > 0;) {
        PixelBox reach = Clip(touched[i]);
        if (reach.Empty()) {
            hidden[i] = true;
            continue;
        }
        // A box holding the whole reach holds its top-left pixel.
        for (int later : CellAt(reach.x0, reach.y0)) {
            if (painted[later].Contains(reach)) {
                hidden[i] = true;
                break;
            }
        }
        if (hidden[i]) continue;
        PixelBox opaque = Clip(painted[i]);
        if (opaque.Empty()) continue;
        for (int y = opaque.y0 / kCellSize; y <= (opaque.y1 - 1) / kCellSize; ++y)
            for (int x = opaque.x0 / kCellSize; x <= (opaque.x1 - 1) / kCellSize; ++x)
                cells_[y * columns_ + x].push_back(static_cast<int>(i));
    }
}

} // namespace engine
