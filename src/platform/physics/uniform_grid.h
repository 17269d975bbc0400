// Broadphase: a uniform grid over the ground plane (x, z), kept up to date item by item.
//
// Items are numbered by the caller (the physics world's body slots). Each is listed in every cell
// its box touches; an item that moves stays where it is unless its cell range changes, so a step
// in which most colliders stand still or move within their cells costs almost nothing. Items that
// would span more than kLargeItemCells cells, items with non-finite boxes, and items outside the
// area the grid covers are kept apart in Apart() and never appear in cells. The covered area
// only grows: once items lie outside it, Relayout() spreads the grid over all items' boxes with a
// margin (the caller does so at its next synchronisation). The order of the items within a cell
// is arbitrary: callers sort what they find.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/shape.h"

namespace platform {

class UniformGrid {
  public:
    static constexpr int kMaxCells = 1 << 16;
    static constexpr int kLargeItemCells = 64;

    /// `cellSize` is the preferred cell edge (world units, > 0); it doubles until the covered
    /// area fits in kMaxCells cells.
    explicit UniformGrid(float cellSize = 8.0f) : preferredCellSize_(cellSize) {}

    /// Adds `item` with `box`. The item must not be in the grid.
    void Insert(std::uint32_t item, const Aabb& box);
    /// `item`'s box is now `box`: moves it when its cells change.
    void Update(std::uint32_t item, const Aabb& box);
    void Remove(std::uint32_t item);

    /// Some items lie outside the covered area (and so are walked by every query).
    bool NeedsRelayout() const { return outside_ > 0; }
    /// Spreads the grid over the boxes of the items in it (`boxes[item]`) and re-lists them all.
    void Relayout(std::span<const Aabb> boxes);

    float CellSize() const { return cellSize_; }
    int CellsX() const { return nx_; }
    int CellsZ() const { return nz_; }
    const std::vector<std::uint32_t>& Apart() const { return apart_; }

    /// Calls fn(item) once for every item in the cells of `box` (a superset of the items in
    /// cells whose boxes overlap it). Items kept apart are not included.
    template <class Fn>
    void ForEachNear(const Aabb& box, Fn&& fn) const;

    /// Walks the cells the ray `o + t*d` (d unit, 0 <= t <= tMax) passes through, plus a margin
    /// of `margin` world units around it, in order of entry: visit(tEnter, item) for each item
    /// of each cell; returning false stops the walk. An item may be visited more than once.
    /// Items kept apart are not included.
    template <class Fn>
    void ForEachAlongRay(const glm::vec3& o, const glm::vec3& d, float tMax, float margin,
                         Fn&& visit) const;

  private:
    // A cell entry: the item, and whether the cell is in the first column or row of the item's
    // range. That is enough to report an item only in the first cell its range shares with a
    // query's, without reading its range.
    static constexpr std::uint32_t kFirstColumn = 1u << 31;
    static constexpr std::uint32_t kFirstRow = 1u << 30;
    static constexpr std::uint32_t kItemMask = kFirstRow - 1;

    struct CellRange {
        int x0 = 1, z0 = 1, x1 = 0, z1 = 0;  // inclusive; the default is empty
        bool operator==(const CellRange&) const = default;
    };
    enum class Where : std::uint8_t { None, Cells, Apart };
    struct Place {
        Where where = Where::None;
        bool outside = false;  // apart because it is outside the covered area
        CellRange range;
    };

    int CellIndex(float v, float origin, int n) const {
        const float c = (v - origin) * inverseCellSize_;
        if (!(c >= 0.0f)) return 0;  // also NaN
        return c >= static_cast<float>(n) ? n - 1 : static_cast<int>(c);
    }
    CellRange RangeOf(const Aabb& box) const {
        return CellRange{
            CellIndex(box.min.x - pad_, originX_, nx_), CellIndex(box.min.z - pad_, originZ_, nz_),
            CellIndex(box.max.x + pad_, originX_, nx_), CellIndex(box.max.z + pad_, originZ_, nz_)};
    }
    bool TouchesGrid(const Aabb& box) const {
        return nx_ > 0 && box.min.x - pad_ <= maxX_ && box.max.x + pad_ >= originX_ &&
               box.min.z - pad_ <= maxZ_ && box.max.z + pad_ >= originZ_;
    }
    bool InsideGrid(const Aabb& box) const {
        return nx_ > 0 && box.min.x - pad_ >= originX_ && box.max.x + pad_ <= maxX_ &&
               box.min.z - pad_ >= originZ_ && box.max.z + pad_ <= maxZ_;
    }
    const std::vector<std::uint32_t>& Cell(int x, int z) const {
        return cells_[static_cast<std::size_t>(z) * nx_ + x];
    }
    /// Where `box` belongs.
    Place PlaceOf(const Aabb& box) const;
    void Add(std::uint32_t item, const Place& place);
    void Take(std::uint32_t item);
    void SetCellSize(double cellSize);

    float preferredCellSize_;
    float cellSize_ = 1.0f;
    float inverseCellSize_ = 1.0f;
    float pad_ = 0.0f;  // boxes are padded by this so rounding at cell borders loses nothing
    float originX_ = 0.0f, originZ_ = 0.0f, maxX_ = 0.0f, maxZ_ = 0.0f;
    int nx_ = 0, nz_ = 0;
    std::vector<Place> places_;  // per item
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> apart_;
    std::size_t outside_ = 0;
};

template <class Fn>
void UniformGrid::ForEachNear(const Aabb& box, Fn&& fn) const {
    if (!TouchesGrid(box)) return;
    const CellRange q = RangeOf(box);
    // The first cell shared by an item's range and the query's is where the item's first
    // column (or the query's, when that is further on) meets its first row (likewise).
    for (int z = q.z0; z <= q.z1; ++z)
        for (int x = q.x0; x <= q.x1; ++x) {
            const std::uint32_t needs =
                (x == q.x0 ? 0 : kFirstColumn) | (z == q.z0 ? 0 : kFirstRow);
            for (std::uint32_t entry : Cell(x, z))
                if ((entry & needs) == needs) fn(entry & kItemMask);
        }
}

template <class Fn>
void UniformGrid::ForEachAlongRay(const glm::vec3& o, const glm::vec3& d, float tMax, float margin,
                                  Fn&& visit) const {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (nx_ == 0 || !(tMax >= 0.0f)) return;
    const int k = margin > 0.0f ? static_cast<int>(std::ceil(
                                      std::min(margin / cellSize_, static_cast<float>(nx_ + nz_))))
                                : 0;
    // Clip the ray to the grid grown by k cells.
    const float lo[2] = {originX_ - k * cellSize_, originZ_ - k * cellSize_};
    const float hi[2] = {originX_ + (nx_ + k) * cellSize_, originZ_ + (nz_ + k) * cellSize_};
    const float po[2] = {o.x, o.z}, pd[2] = {d.x, d.z};
    float t0 = 0.0f, t1 = tMax;
    for (int a = 0; a < 2; ++a) {
        if (pd[a] == 0.0f) {
            if (!(po[a] >= lo[a] && po[a] <= hi[a])) return;
            continue;
        }
        float ta = (lo[a] - po[a]) / pd[a], tb = (hi[a] - po[a]) / pd[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (!(t0 <= t1)) return;

    const float start[2] = {po[0] + pd[0] * t0, po[1] + pd[1] * t0};
    const float org[2] = {originX_, originZ_};
    const int n[2] = {nx_, nz_};
    int cell[2], step[2];
    float tNext[2], tDelta[2];
    for (int a = 0; a < 2; ++a) {
        double c = std::floor((static_cast<double>(start[a]) - org[a]) / cellSize_);
        if (c != c) c = 0.0;
        cell[a] = static_cast<int>(std::clamp(c, -static_cast<double>(k), n[a] + k - 1.0));
        step[a] = pd[a] > 0.0f ? 1 : (pd[a] < 0.0f ? -1 : 0);
        if (step[a] == 0) {
            tNext[a] = tDelta[a] = kInf;
            continue;
        }
        const float border = org[a] + (cell[a] + (step[a] > 0 ? 1 : 0)) * cellSize_;
        tNext[a] = (border - po[a]) / pd[a];
        tDelta[a] = cellSize_ / std::abs(pd[a]);
    }
    float tEnter = t0;
    for (;;) {
        const int zLo = std::max(cell[1] - k, 0), zHi = std::min(cell[1] + k, nz_ - 1);
        const int xLo = std::max(cell[0] - k, 0), xHi = std::min(cell[0] + k, nx_ - 1);
        for (int z = zLo; z <= zHi; ++z)
            for (int x = xLo; x <= xHi; ++x)
                for (std::uint32_t entry : Cell(x, z))
                    if (!visit(tEnter, entry & kItemMask)) return;
        const int a = tNext[0] <= tNext[1] ? 0 : 1;
        if (tNext[a] == kInf || tNext[a] > t1) return;
        tEnter = std::max(tEnter, tNext[a]);
        cell[a] += step[a];
        tNext[a] += tDelta[a];
        if (cell[a] < -k || cell[a] > n[a] + k - 1) return;
    }
}

}  // namespace platform
