// The cut-away view's face from GLU's tessellator: the region's holes stay open, and the
// cache follows the profile and the walls.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "view3d/cut_face_tessellation.h"

namespace tv {
namespace {

double area(const std::vector<TProfilePoint>& triangles) {
    double sum = 0.0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const TProfilePoint& a = triangles[i];
        const TProfilePoint& b = triangles[i + 1];
        const TProfilePoint& c = triangles[i + 2];
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return sum;
}

TEST(CutFaceTessellation, FillsTheRegionAroundItsHoles) {
    // A square with a square hole.
    const TProfilePoint points[] = {{0.2, -0.6}, {1.0, -0.6}, {1.0, 0.6}, {0.2, 0.6}, {0.2, -0.6},
                                    {0.4, -0.3}, {0.8, -0.3}, {0.8, 0.3}, {0.4, 0.3}, {0.4, -0.3}};
    const int8_t links[] = {kLinkStart, 1, 1, 1, 1, kLinkStart, 1, 1, 1, 1};
    ProfileModel profile;
    profile.replace(10, links, points, false);
    const CutFace face = tessellateCutFace(profileRegion(profile, Axis::Y));

    // With its hole filled the square would measure 0.96.
    ASSERT_EQ(face.triangles.size() % 3, 0u);
    EXPECT_NEAR(area(face.triangles), 0.96 - 0.24, 1e-9);
    EXPECT_EQ(face.outline.size(), 16u);
}

TEST(CutFaceTessellation, CacheFollowsTheProfileAndTheWalls) {
    // An open stroke: a wall only with a thickness.
    const TProfilePoint points[] = {{0.5, -0.5}, {0.5, 0.5}};
    const int8_t links[] = {kLinkStart, kLinkLeft};
    ProfileModel profile;
    profile.replace(2, links, points, false);
    CutFaceCache cache;
    EXPECT_TRUE(cache.faceOf(profile, Axis::Y, 0.0).triangles.empty());
    EXPECT_NEAR(area(cache.faceOf(profile, Axis::Y, 0.1).triangles), 0.1, 1e-4);
    profile.points[1].y = 0.0;
    EXPECT_NEAR(area(cache.faceOf(profile, Axis::Y, 0.1).triangles), 0.05, 1e-4);
}

}  // namespace
}  // namespace tv
