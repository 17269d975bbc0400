#include "platform/physics/uniform_grid.h"

#include <algorithm>

namespace platform {

void UniformGrid::Build(std::span<const Aabb> boxes, float cellSize) {
    const std::size_t count = boxes.size();
    ranges_.assign(count, CellRange{});
    large_.clear();
    cellItems_.clear();

    float minX = std::numeric_limits<float>::infinity(), minZ = minX;
    float maxX = -minX, maxZ = -minX;
    for (const Aabb& b : boxes) {
        if (!b.IsFinite()) continue;
        minX = std::min(minX, b.min.x);
        minZ = std::min(minZ, b.min.z);
        maxX = std::max(maxX, b.max.x);
        maxZ = std::max(maxZ, b.max.z);
    }
    if (!(minX <= maxX)) {  // nothing finite to grid
        nx_ = nz_ = 0;
        cellStart_.assign(1, 0);
        for (std::uint32_t i = 0; i < count; ++i) large_.push_back(i);
        return;
    }

    double cs = cellSize > 1e-3f ? cellSize : 1e-3;
    double nxD, nzD;
    for (;;) {
        nxD = std::max(1.0, std::ceil((static_cast<double>(maxX) - minX) / cs));
        nzD = std::max(1.0, std::ceil((static_cast<double>(maxZ) - minZ) / cs));
        if (nxD * nzD <= kMaxCells) break;
        cs *= 2.0;
    }
    cellSize_ = static_cast<float>(cs);
    inverseCellSize_ = 1.0f / cellSize_;
    pad_ = cellSize_ * 1e-3f;
    nx_ = static_cast<int>(nxD);
    nz_ = static_cast<int>(nzD);
    originX_ = minX;
    originZ_ = minZ;
    maxX_ = originX_ + nx_ * cellSize_;
    maxZ_ = originZ_ + nz_ * cellSize_;

    // Counting sort of (cell, item) pairs into a compressed cell table.
    const std::size_t cells = static_cast<std::size_t>(nx_) * nz_;
    cellStart_.assign(cells + 1, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!boxes[i].IsFinite()) {
            large_.push_back(i);
            continue;
        }
        const CellRange r = RangeOf(boxes[i]);
        if ((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) > kLargeItemCells) {
            large_.push_back(i);
            continue;
        }
        ranges_[i] = r;
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                ++cellStart_[static_cast<std::size_t>(z) * nx_ + x + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellItems_.resize(cellStart_[cells]);
    cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        const CellRange& r = ranges_[i];
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                cellItems_[cursor_[static_cast<std::size_t>(z) * nx_ + x]++] = i;
    }
}

}  // namespace platform
