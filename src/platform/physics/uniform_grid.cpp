/*
 * Keeps one placement record per item beside the lists that hold it, and the two change together.
 * Insert and Update work out a placement from the box; Add writes it into the lists, and Take
 * later undoes exactly what the record says, so a record must not change while its item is still
 * listed. Until the first Relayout there are no cells, so finite boxes go to the apart list and
 * count as outside, which is what asks for a layout.
 */
#include "platform/physics/uniform_grid.h"

#include <algorithm>

#include "platform/log/assert.h"

namespace platform {

namespace {

constexpr std::size_t kFirstCellCapacity = 16;

// Fills the gap with the last entry, so erasing shifts nothing but changes the list's order. The
// mask strips flag bits before comparing.
void EraseOne(std::vector<std::uint32_t>& list, std::uint32_t value, std::uint32_t mask) {
    for (std::uint32_t& v : list)
        if ((v & mask) == value) {
            v = list.back();
            list.pop_back();
            return;
        }
    VYR_ASSERT(false, "grid item missing from its cell");
}

}  // namespace

UniformGrid::Place UniformGrid::PlaceOf(const Aabb& box) const {
    // Tested before the area check so that a non-finite box is not counted as outside: no new
    // layout could ever cover it.
    if (!box.IsFinite()) return Place{Where::Apart, false, {}};
    if (!InsideGrid(box)) return Place{Where::Apart, true, {}};
    const CellRange r = RangeOf(box);
    // Ranges are inclusive: 8 by 8 cells gives 64 and stays in cells, 9 by 8 gives 72 and goes
    // apart.
    if ((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) > kLargeItemCells)
        return Place{Where::Apart, false, {}};
    return Place{Where::Cells, false, r};
}

void UniformGrid::Add(std::uint32_t item, const Place& place) {
    places_[item] = place;
    if (place.where == Where::Apart) {
        apart_.push_back(item);
        if (place.outside) ++outside_;
        return;
    }
    const CellRange& r = place.range;
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) {
            std::vector<std::uint32_t>& cell = cells_[static_cast<std::size_t>(z) * nx_ + x];
            // A cell's list keeps its size as units come and go; starting it at a crowd's worth
            // spares the steps in which units first reach new ground most of their allocations.
            if (cell.size() == cell.capacity())
                cell.reserve(std::max<std::size_t>(kFirstCellCapacity, 2 * cell.capacity()));
            // For columns 2 to 3 of row 4, cell (2, 4) gets both flags and cell (3, 4) only the
            // row flag.
            cell.push_back(item | (x == r.x0 ? kFirstColumn : 0) | (z == r.z0 ? kFirstRow : 0));
        }
}

void UniformGrid::Take(std::uint32_t item) {
    Place& place = places_[item];
    if (place.where == Where::Apart) {
        // Apart entries carry no flags, so the whole number is compared.
        EraseOne(apart_, item, ~0u);
        if (place.outside) --outside_;
    } else if (place.where == Where::Cells) {
        const CellRange& r = place.range;
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                EraseOne(cells_[static_cast<std::size_t>(z) * nx_ + x], item, kItemMask);
    }
    place = Place{};
}

void UniformGrid::Insert(std::uint32_t item, const Aabb& box) {
    VYR_ASSERT(item <= kItemMask, "grid item number too large");
    if (item >= places_.size()) places_.resize(item + 1);
    VYR_ASSERT(places_[item].where == Where::None, "grid item inserted twice");
    Add(item, PlaceOf(box));
}

void UniformGrid::Update(std::uint32_t item, const Aabb& box) {
    const Place next = PlaceOf(box);
    const Place& now = places_[item];
    VYR_ASSERT(now.where != Where::None, "grid item updated before it was inserted");
    if (next.where == now.where &&
        (next.where == Where::Cells ? next.range == now.range : next.outside == now.outside))
        return;
    // Take must come first, as it finds the old cells through the record that Add overwrites.
    Take(item);
    Add(item, next);
}

void UniformGrid::Remove(std::uint32_t item) {
    // An item that is not listed has an empty record, so removing it twice changes nothing.
    if (item < places_.size()) Take(item);
}

void UniformGrid::SetCellSize(double cellSize) {
    cellSize_ = static_cast<float>(std::min(cellSize, double(std::numeric_limits<float>::max())));
    inverseCellSize_ = 1.0f / cellSize_;
    pad_ = cellSize_ * 1e-3f;
}

void UniformGrid::Relayout(std::span<const Aabb> boxes) {
    float minX = std::numeric_limits<float>::infinity(), minZ = minX;
    float maxX = -minX, maxZ = -minX;
    for (std::uint32_t i = 0; i < places_.size(); ++i) {
        if (places_[i].where == Where::None || !boxes[i].IsFinite()) continue;
        minX = std::min(minX, boxes[i].min.x);
        minZ = std::min(minZ, boxes[i].min.z);
        maxX = std::max(maxX, boxes[i].max.x);
        maxZ = std::max(maxZ, boxes[i].max.z);
    }
    // Clearing each list rather than the outer vector keeps the capacity already allocated.
    for (auto& cell : cells_) cell.clear();
    apart_.clear();
    outside_ = 0;
    // With no finite box the bounds keep their starting infinities, minimum above maximum.
    if (!(minX <= maxX)) {  // nothing finite to grid
        nx_ = nz_ = 0;
    } else {
        // A margin, so that items moving about the edge do not call for a new layout each step
        // (in double: a float sum could overflow).
        const double cs = std::max(preferredCellSize_, 1e-3f);
        const double mx = std::max(2.0 * cs, 0.125 * (static_cast<double>(maxX) - minX));
        const double mz = std::max(2.0 * cs, 0.125 * (static_cast<double>(maxZ) - minZ));
        const double x0 = minX - mx, x1 = maxX + mx, z0 = minZ - mz, z1 = maxZ + mz;
        double size = cs;
        double nxD, nzD;
        // With size 8, a 4096 by 4096 area needs 512 * 512 = 262144 cells; at 16 it needs 256 *
        // 256 = 65536, which just fits.
        for (;;) {
            nxD = std::max(1.0, std::ceil((x1 - x0) / size));
            nzD = std::max(1.0, std::ceil((z1 - z0) / size));
            if (nxD * nzD <= kMaxCells) break;
            size *= 2.0;
        }
        SetCellSize(size);
        nx_ = static_cast<int>(nxD);
        nz_ = static_cast<int>(nzD);
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        originX_ = static_cast<float>(std::clamp(x0, -kFloatMax, kFloatMax));
        originZ_ = static_cast<float>(std::clamp(z0, -kFloatMax, kFloatMax));
        maxX_ = originX_ + nx_ * cellSize_;
        maxZ_ = originZ_ + nz_ * cellSize_;
    }
    cells_.resize(static_cast<std::size_t>(nx_) * nz_);
    // Old records serve here only to tell which items are present; Add replaces each one using the
    // new origin and cell size.
    for (std::uint32_t i = 0; i < places_.size(); ++i)
        if (places_[i].where != Where::None) Add(i, PlaceOf(boxes[i]));
}

}  // namespace platform
