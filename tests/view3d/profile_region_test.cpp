#include "view3d/profile_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "objfile/mesh_test_profiles.h"
#include "view3d/region_parts.h"

namespace tv {
namespace {

using test::Stroke;

// Shoelace area of a ring in the profile plane (x right, y up).
double signedArea(const RegionRing& ring) {
    double twice = 0.0;
    for (size_t i = 0; i < ring.points.size(); ++i) {
        const TProfilePoint& a = ring.points[i];
        const TProfilePoint& b = ring.points[(i + 1) % ring.points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

double areaOf(const ProfileRegion& region) {
    double area = 0.0;
    for (const RegionRing& ring : region.rings) {
        area += signedArea(ring);
    }
    return area;
}

// Exactly, or within `tolerance` for points the region made.
bool hasVertex(const ProfileRegion& region, const TProfilePoint& p, double tolerance = 0.0) {
    return std::any_of(region.rings.begin(), region.rings.end(), [&](const RegionRing& ring) {
        return std::any_of(ring.points.begin(), ring.points.end(), [&](const TProfilePoint& q) {
            return std::abs(q.x - p.x) <= tolerance && std::abs(q.y - p.y) <= tolerance;
        });
    });
}

TProfilePoint laidOut(const test::RadialPoint& p, Axis axis) {
    return axis == Axis::Y ? TProfilePoint{p.r, p.h} : TProfilePoint{p.h, p.r};
}

ProfileRegion regionOf(const std::vector<Stroke>& strokes, Axis axis, double wall = 0.0,
                       int8_t link = kLinkLeft) {
    return profileRegion(*test::profileOf(strokes, axis, link), axis, wall);
}

// About the X axis the roles of x and y swap, which turns the sign of the volume sum.
double mirrored(Axis axis) {
    return axis == Axis::Y ? 1.0 : -1.0;
}

TEST(ProfileRegion, LoopsBoundTheRegionUnderTheEvenOddRule) {
    const Stroke cavity = {{0.6, -0.25}, {0.6, 0.25}, {0.9, 0.25}, {0.9, -0.25}, {0.6, -0.25}};
    const Stroke up_from_axis = {{0.0, -0.5}, {1.0, -0.5}, {1.0, 0.5}, {0.0, 0.5}};
    const Stroke left = {{0.25, -0.25}, {0.5, -0.25}, {0.5, 0.25}, {0.25, 0.25}, {0.25, -0.25}};
    const Stroke right = {{0.5, -0.25}, {0.75, -0.25}, {0.75, 0.25}, {0.5, 0.25}, {0.5, -0.25}};
    // A loop with points no coarse grid holds; they must come back bit for bit.
    const Stroke odd = {{1.0 / 3, -0.7}, {0.9, 1.0 / 7}, {0.3 + 1e-13, 0.6}, {1.0 / 3, -0.7}};
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
        size_t outer;
        size_t holes;
        double area;
        size_t left_over = 0;
        bool crossing = false;
    };
    const Case cases[] = {
        {"a loop inside a loop", {test::kRing, cavity}, 1, 1, 0.5 - 0.15},
        {"a bow-tie", {test::kBowTie}, 2, 0, 0.25, 0, true},
        {"a spur on a loop", {test::kRing, {{1.0, 0.5}, {1.4, 0.8}}}, 1, 0, 0.5, 1},
        {"a chain closed along the axis", {up_from_axis}, 1, 0, 1.0},
        {"the same drawn downwards", test::reversed({up_from_axis}), 1, 0, 1.0},
        {"two loops sharing a side", {left, right}, 1, 0, 0.25},
        {"an open stroke", {{{0.5, -0.5}, {0.7, 0.5}}}, 0, 0, 0.0, 1},
    };
    for (const Axis axis : {Axis::Y, Axis::X}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (axis == Axis::Y ? ", about Y" : ", about X"));
            const ProfileRegion region = regionOf(c.strokes, axis);
            const size_t holes = std::count_if(region.rings.begin(), region.rings.end(),
                                               [](const RegionRing& r) { return r.hole; });
            EXPECT_EQ(region.rings.size() - holes, c.outer);
            EXPECT_EQ(holes, c.holes);
            for (const RegionRing& ring : region.rings) {
                EXPECT_EQ(signedArea(ring) < 0.0, ring.hole);
            }
            EXPECT_NEAR(areaOf(region), c.area, 1e-12);
            EXPECT_EQ(region.open_strokes.size(), c.left_over);
            EXPECT_EQ(region.crossing_resolved, c.crossing);
            EXPECT_FALSE(region.cut_at_axis);
            // Every drawn point of what bounds the region is one of its vertices.
            for (const Stroke& stroke : c.strokes) {
                for (const test::RadialPoint& p : stroke) {
                    EXPECT_TRUE(c.left_over > 0 || hasVertex(region, laidOut(p, axis)));
                }
            }
        }
        EXPECT_TRUE(hasVertex(regionOf({test::kBowTie}, axis), laidOut({0.5, 0.0}, axis)));
        EXPECT_FALSE(hasVertex(regionOf(cases[2].strokes, axis), laidOut({1.4, 0.8}, axis)));
        const ProfileRegion region = regionOf({odd}, axis);
        for (const test::RadialPoint& p : odd) {
            EXPECT_TRUE(hasVertex(region, laidOut(p, axis)));
        }
        // Turned, an outer ring's shell encloses a positive volume, a hole's a negative one.
        const ProfileRegion hollow = regionOf({test::kRing, cavity}, axis);
        const std::vector<ProfileChain> shells = regionShells(hollow);
        ASSERT_EQ(shells.size(), 2u);
        for (size_t s = 0; s < shells.size(); ++s) {
            EXPECT_TRUE(shells[s].closed);
            const double volume = mirrored(axis) * turnedVolumeSum(shells[s], axis);
            EXPECT_EQ(volume < 0.0, hollow.rings[s].hole);
        }
    }
}

TEST(ProfileRegion, WhatReachesAcrossTheAxisIsCutOffThere) {
    const Stroke across = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}};
    for (const Axis axis : {Axis::Y, Axis::X}) {
        const ProfileRegion region = regionOf({across}, axis);
        EXPECT_TRUE(region.cut_at_axis);
        ASSERT_EQ(region.rings.size(), 1u);
        for (const TProfilePoint& p : region.rings[0].points) {
            EXPECT_GE(axis == Axis::Y ? p.x : p.y, 0.0);
        }
        EXPECT_DOUBLE_EQ(areaOf(region), 0.5);
        EXPECT_FALSE(regionOf({test::kRing}, axis).cut_at_axis);
    }
}

// A vase drawn as one line from the axis, out and up, its normals facing out: the wall goes
// inward and the floor upward, the drawn line stays the outer surface.
TEST(ProfileRegion, WallsTurnOpenStrokesIntoBandsAwayFromTheirNormals) {
    const Stroke vase = {{0.0, -0.5}, {0.5, -0.5}, {0.5, 0.5}};
    const double wall = 0.1;
    for (const Axis axis : {Axis::Y, Axis::X}) {
        // Drawn left to right with y up about Y, the flipped normal points down and out.
        const int8_t outward = axis == Axis::Y ? kLinkFlipped : kLinkLeft;
        const ProfileRegion region = regionOf({vase}, axis, wall, outward);
        EXPECT_TRUE(region.walled);
        EXPECT_EQ(region.open_strokes.size(), 1u);
        ASSERT_EQ(region.rings.size(), 1u);
        EXPECT_NEAR(areaOf(region), 0.5 * wall + wall * (1.0 - wall), 1e-12);
        for (const test::RadialPoint& p : vase) {
            EXPECT_TRUE(hasVertex(region, laidOut(p, axis)));
        }
        // Inside the vase the floor's top is 0.1 up, the wall's inside 0.1 in.
        EXPECT_TRUE(hasVertex(region, laidOut({0.0, -0.4}, axis), 1e-14));
        EXPECT_TRUE(hasVertex(region, laidOut({0.4, 0.5}, axis), 1e-14));
        EXPECT_TRUE(regionOf({vase}, axis).rings.empty());
    }
}

TEST(RegionParts, PartsTooThinEverywhereOrTooLowAreCounted) {
    const Stroke thin = {{0.5, -0.5}, {0.505, -0.5}, {0.505, 0.5}, {0.5, 0.5}, {0.5, -0.5}};
    const Stroke low = {{1.0, 0.0}, {1.5, 0.0}, {1.5, 0.015}, {1.0, 0.015}, {1.0, 0.0}};
    const Stroke block = {{1.6, -0.5}, {1.9, -0.5}, {1.9, 0.5}, {1.6, 0.5}, {1.6, -0.5}};
    // Thin only at one end: a wedge is not a thin part.
    const Stroke wedge = {{0.7, -0.5}, {0.9, -0.5}, {0.7, 0.5}, {0.7, -0.5}};
    for (const Axis axis : {Axis::Y, Axis::X}) {
        const SmallParts parts =
            findSmallParts(regionOf({thin, low, wedge, block}, axis), axis, 0.01, 0.02);
        EXPECT_EQ(parts.thin, 1);
        EXPECT_EQ(parts.low, 1);
    }
}

}  // namespace
}  // namespace tv
