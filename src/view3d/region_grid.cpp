#include "view3d/region_grid.h"

#include <algorithm>
#include <cmath>

namespace tv {

RegionGrid::RegionGrid(double extent) {
    int exponent = 0;
    // Finite and above zero, so that the exponent is defined; the clamp keeps the scale
    // finite for the tiniest extents.
    std::frexp(std::clamp(extent, 1e-300, 1e300), &exponent);
    scale_ = std::ldexp(1.0, std::min(kBits - exponent, 1000));
}

ClipperLib::IntPoint RegionGrid::toGrid(const TProfilePoint& p, bool drawn) {
    const ClipperLib::IntPoint q(std::llround(p.x * scale_), std::llround(p.y * scale_));
    if (drawn) {
        exact_.try_emplace(q, TProfilePoint{p.x + 0.0, p.y + 0.0});
    }
    return q;
}

TProfilePoint RegionGrid::fromGrid(const ClipperLib::IntPoint& q) const {
    if (const auto at = exact_.find(q); at != exact_.end()) {
        return at->second;
    }
    return {static_cast<double>(q.X) / scale_ + 0.0, static_cast<double>(q.Y) / scale_ + 0.0};
}

}  // namespace tv
