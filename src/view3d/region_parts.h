// The parts of a profile region (each outer boundary with the holes inside it) that a
// printer may not reproduce: too thin everywhere, or too low along the axis.
#pragma once

#include "view3d/profile_region.h"

namespace tv {

struct SmallParts {
    int thin = 0;  // nowhere as thick as the minimum width
    int low = 0;   // lower along the axis than the minimum height
};

// Widths and heights in profile units. A part is thin when shrinking the region by half the
// minimum width from every boundary leaves nothing of it.
SmallParts findSmallParts(const ProfileRegion& region, Axis axis, double min_width,
                          double min_height);

}  // namespace tv
