// The face of the cut-away view made from the profile's region: GLU's tessellator fills the
// region's boundaries with triangles, read under the odd winding rule as the region itself
// is, so every hole stays open. Worked out when the profile, the axis or the walls change,
// never in a frame that only shows it.
#pragma once

#include <cstdint>

#include "profile/profile_model.h"
#include "view3d/cut_face.h"
#include "view3d/profile_region.h"
#include "view3d/retained_surface.h"

namespace tv {

// The region's triangles and outline; no triangles when the tessellator refuses the
// boundaries.
CutFace tessellateCutFace(const ProfileRegion& region);

// The cut face of the latest profile, axis and wall thickness (in profile units, as
// profileRegion takes it).
class CutFaceCache {
  public:
    const CutFace& faceOf(const ProfileModel& profile, Axis axis, double wall);

  private:
    ProfileKey key_;
    uint64_t wall_bits_ = 0;
    bool made_ = false;
    CutFace face_;
};

}  // namespace tv
