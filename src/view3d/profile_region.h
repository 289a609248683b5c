// The profile read as a region of the drawing plane: the part of the plane the solid of
// revolution fills, before it is turned. The closed chains of the profile, and every open
// chain whose two ends lie on the axis (closed along the axis), bound it under the
// even-odd rule: a point inside an odd number of them is inside the region. A loop inside
// a loop is a hole, a loop that crosses itself fills each of its lobes once, and loops
// that overlap or touch are merged. The part of the region across the axis is cut off.
//
// Chains that bound nothing (spurs, open strokes) take no part, unless a wall thickness is
// given: then each becomes a wall of that thickness on the side away from its normals (the
// drawn line stays the outer surface), with flat ends, united with the region.
//
// The profile's own points stay vertices, bit for bit, wherever the region keeps them;
// points where boundaries cross are new.
#pragma once

#include <vector>

#include "profile/profile_model.h"
#include "view3d/profile_chains.h"

namespace tv {

// One boundary of the region, in profile units, without its first point repeated. The
// region lies on the left of the running direction (x right, y up): an outer boundary runs
// anticlockwise, a hole clockwise.
struct RegionRing {
    std::vector<TProfilePoint> points;
    bool hole = false;
};

struct ProfileRegion {
    std::vector<RegionRing> rings;
    // The chains that bound no region, as drawn (with their normal sides). With a wall
    // thickness they are part of the region as walls; otherwise the region leaves them out.
    std::vector<ProfileChain> open_strokes;
    bool walled = false;
    // Some of what the chains bound reached across the axis and was cut off there.
    bool cut_at_axis = false;
    // A closed chain crossed itself; each of its lobes was filled once.
    bool crossing_resolved = false;
};

// `wall` is the thickness in profile units; 0 leaves the open strokes out of the region.
ProfileRegion profileRegion(const ProfileModel& profile, Axis axis, double wall = 0.0);

// The region's boundaries as closed chains (first point repeated at the end) with every
// normal on the side away from the region, ready to be turned into closed shells.
std::vector<ProfileChain> regionShells(const ProfileRegion& region);

}  // namespace tv
