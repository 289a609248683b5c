// The closed paths the profile's chains make, for the even-odd rule of profile_region.h.
// A closed chain is a path of its own. Open chains that meet at points where more than two
// segments end, and the axis between the ends of chains that stop on it, are joined into
// closed paths: under the even-odd rule only how often each piece of line is drawn
// matters, so any way of joining them gives the same region. The axis is used between
// such ends taken in pairs along it, which is the same as closing each chain with both
// ends on the axis along the axis. What cannot be part of a closed path (a spur, an open
// stroke) is left over as it was drawn.
#pragma once

#include <vector>

#include "profile/profile_model.h"
#include "view3d/profile_chains.h"

namespace tv {

struct ProfileLoops {
    // Closed paths, each without its first point repeated.
    std::vector<std::vector<TProfilePoint>> paths;
    // The chains that bound nothing, with the sides their normals were drawn on.
    std::vector<ProfileChain> left_over;
};

ProfileLoops findLoops(const ProfileModel& profile, Axis axis);

}  // namespace tv
