/*
 * Counts the outer parts of a region that a printer may miss. Its rings are put on one grid and
 * shrunk together by half the minimum width. Each anticlockwise piece that survives is credited to
 * the smallest outer ring holding its first point, and every outer ring credited with nothing
 * counts as thin. Separately, an outer ring whose span along the axis is under the minimum height
 * counts as low.
 */
#include "view3d/region_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "view3d/region_grid.h"

namespace tv {

namespace {

double extentOf(const ProfileRegion& region) {
    double extent = 0.0;
    for (const RegionRing& ring : region.rings) {
        for (const TProfilePoint& p : ring.points) {
            extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
        }
    }
    return extent;
}

bool lowerThan(const RegionRing& ring, Axis axis, double min_height) {
    double bottom = std::numeric_limits<double>::infinity();
    double top = -bottom;
    for (const TProfilePoint& p : ring.points) {
        // The height is measured along the axis: y when turning about Y, x otherwise.
        const double h = axis == Axis::Y ? p.y : p.x;
        bottom = std::min(bottom, h);
        top = std::max(top, h);
    }
    return top - bottom < min_height;
}

}  // namespace

SmallParts findSmallParts(const ProfileRegion& region, Axis axis, double min_width,
                          double min_height) {
    RegionGrid grid(extentOf(region));
    ClipperLib::Paths rings;
    for (const RegionRing& ring : region.rings) {
        ClipperLib::Path& path = rings.emplace_back();
        for (const TProfilePoint& p : ring.points) {
            path.push_back(grid.toGrid(p));
        }
    }
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(rings, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths shrunk;
    // The offset distance is in grid units, hence the scale. Holes run clockwise, so a negative
    // offset shrinks outer boundaries and widens holes. For example, a strip 1 wide with min_width
    // 2 loses 1 from each side and vanishes.
    offset.Execute(shrunk, -0.5 * min_width * grid.scale());

    // What is left of a part lies inside its outer boundary and inside no smaller outer
    // boundary: parts nest only in each other's holes.
    std::vector<bool> kept(rings.size(), false);
    for (const ClipperLib::Path& piece : shrunk) {
        // Clockwise pieces are holes of the shrunk region and own nothing.
        if (piece.empty() || !ClipperLib::Orientation(piece)) {
            continue;
        }
        size_t owner = rings.size();
        for (size_t r = 0; r < rings.size(); ++r) {
            if (region.rings[r].hole || ClipperLib::PointInPolygon(piece.front(), rings[r]) == 0) {
                continue;
            }
            // The smallest containing outer ring is the innermost, since parts nest only in holes.
            if (owner == rings.size() ||
                std::abs(ClipperLib::Area(rings[r])) < std::abs(ClipperLib::Area(rings[owner]))) {
                owner = r;
            }
        }
        if (owner < rings.size()) {
            kept[owner] = true;
        }
    }
    SmallParts parts;
    for (size_t r = 0; r < rings.size(); ++r) {
        // Holes are not parts, so they add to neither count.
        if (region.rings[r].hole) {
            continue;
        }
        parts.thin += kept[r] ? 0 : 1;
        parts.low += lowerThan(region.rings[r], axis, min_height) ? 1 : 0;
    }
    return parts;
}

}  // namespace tv
