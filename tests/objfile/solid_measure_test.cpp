// The measures of the exported solid against computations that do not share their
// formulas: the mesh export writes (its triangles' signed volumes, areas and corners),
// volumes integrated slice by slice, and the textbook solids.
#include "objfile/solid_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "objfile/mesh_test_profiles.h"
#include "view3d/profile_region.h"
#include "view3d/solid_mesh.h"

namespace tv {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kScale = 50.0;

using test::RadialPoint;
using Loop = std::vector<RadialPoint>;

// What the mesh export writes adds up to: volume by the divergence theorem, area and
// corners triangle by triangle.
struct MeshSums {
    static constexpr bool kWantsVertices = true;
    static constexpr bool kWantsNormals = false;
    double volume = 0.0;
    double area = 0.0;
    Vec3 low{1e300, 1e300, 1e300};
    Vec3 high{-1e300, -1e300, -1e300};
    void beginShell(const MeshShell&) {}
    void vertex(const Vec3& v) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    void normal(const Vec3&) {}
    void triangle(const MeshCorner& a, const MeshCorner& b, const MeshCorner& c) {
        volume += dot(a.position, cross(b.position, c.position)) / 6.0;
        area += length(cross(b.position - a.position, c.position - a.position)) / 2.0;
    }
    void endShell() {}
};

MeshSums meshOf(const ProfileModel& profile, Axis axis, int steps, double wall_mm) {
    const ProfileRegion region = profileRegion(profile, axis, wall_mm / kScale);
    const SolidMesh mesh(regionShells(region), axis, steps, MeshPlacement{kScale, true});
    MeshSums sums;
    emitSolidMesh(mesh, sums, [](uint64_t) { return true; });
    return sums;
}

// The smooth solid's volume by the midpoint rule over thin slices across the axis: each
// slice is the rings between the loops' crossings, inside and outside by turns.
double slicedVolume(const std::vector<Loop>& loops) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Loop& loop : loops) {
        for (const RadialPoint& p : loop) {
            low = std::min(low, p.h);
            high = std::max(high, p.h);
        }
    }
    constexpr int kSlices = 40000;
    const double dh = (high - low) / kSlices;
    double volume = 0.0;
    std::vector<double> crossings;
    for (int i = 0; i < kSlices; ++i) {
        const double h = low + (i + 0.5) * dh;
        crossings.clear();
        for (const Loop& loop : loops) {
            for (size_t k = 0; k < loop.size(); ++k) {
                const RadialPoint& a = loop[k];
                const RadialPoint& b = loop[(k + 1) % loop.size()];
                if ((a.h <= h) != (b.h <= h)) {
                    crossings.push_back(a.r + (h - a.h) / (b.h - a.h) * (b.r - a.r));
                }
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            volume +=
                kPi * (crossings[k + 1] * crossings[k + 1] - crossings[k] * crossings[k]) * dh;
        }
    }
    return volume * kScale * kScale * kScale;
}

Loop arc(RadialPoint centre, double radius, double from, double to, int points) {
    Loop loop;
    for (int i = 0; i < points; ++i) {
        const double angle = from + (to - from) * i / (points - 1);
        loop.push_back({centre.r + radius * std::cos(angle), centre.h + radius * std::sin(angle)});
    }
    return loop;
}

test::Stroke closedStroke(const Loop& loop) {
    test::Stroke stroke(loop.begin(), loop.end());
    stroke.push_back(loop.front());
    return stroke;
}

struct Solid {
    const char* name;
    std::vector<test::Stroke> strokes;
    std::vector<Loop> loops;  // the region's boundaries, for slicing
    double wall_mm = 0.0;
    // The thinnest wall worked out by hand, between these bounds; absent where no two faces
    // face each other.
    std::optional<std::pair<double, double>> expected_wall_mm;
};

// A wall round the outer side of a corner is cut straight across between the ends of the
// two edges' walls, cos(turn / 2) as thick; the vase's sharpest such turn is its first.
const double kVaseTurn = std::atan2(0.5, 0.2);

std::vector<Solid> solids() {
    const Loop cylinder = {{0.0, -0.5}, {0.4, -0.5}, {0.4, 0.5}, {0.0, 0.5}};
    const Loop cone = {{0.0, -0.5}, {0.5, -0.5}, {0.0, 0.5}};
    const Loop torus = arc({0.7, 0.0}, 0.25, 0.0, 2.0 * kPi * 63 / 64, 64);
    Loop shell = arc({0.0, 0.0}, 0.8, -kPi / 2, kPi / 2, 65);
    const Loop inner = arc({0.0, 0.0}, 0.6, kPi / 2, -kPi / 2, 65);
    shell.insert(shell.end(), inner.begin(), inner.end());
    // The cylinder is thinnest across its diameter; the torus and the hollow sphere between
    // the parallel facets of their polygons; the cone only tapers.
    const auto exactly = [](double mm) { return std::make_pair(mm, mm); };
    return {
        {"cylinder", {closedStroke(cylinder)}, {cylinder}, 0.0, exactly(0.8 * kScale)},
        {"cone", {closedStroke(cone)}, {cone}, 0.0, std::nullopt},
        {"torus", {closedStroke(torus)}, {torus}, 0.0, exactly(0.5 * std::cos(kPi / 64) * kScale)},
        {"hollow sphere",
         {closedStroke(shell)},
         {shell},
         0.0,
         exactly(0.2 * std::cos(kPi / 128) * kScale)},
        {"vase, a stroke with a 2 mm wall",
         {{{0.0, -0.6}, {0.3, -0.6}, {0.5, -0.1}, {0.25, 0.4}, {0.35, 0.6}}},
         {},
         2.0,
         std::make_pair(2.0 * std::cos(kVaseTurn / 2), 2.0)},
    };
}

TEST(SolidMeasure, AgreesWithTheMeshAndTheSlicedAndTextbookSolids) {
    for (const Solid& solid : solids()) {
        for (const Axis axis : {Axis::Y, Axis::X}) {
            for (const int steps : {3, 64, 999}) {
                SCOPED_TRACE(std::string(solid.name) +
                             (axis == Axis::Y ? " about Y, " : " about X, ") +
                             std::to_string(steps) + " steps");
                const auto profile = test::profileOf(solid.strokes, axis);
                SolidExportSettings settings;
                settings.axis = axis;
                settings.segments = steps;
                settings.wall = solid.wall_mm;
                const SolidMeasures m = measureSolid(*profile, settings, MeasureScope::Full);

                const MeshSums mesh = meshOf(*profile, axis, steps, solid.wall_mm);
                EXPECT_NEAR(m.faceted_volume, mesh.volume, 1e-9 * mesh.volume);
                EXPECT_NEAR(m.faceted_area, mesh.area, 1e-9 * mesh.area);
                EXPECT_NEAR(m.width, mesh.high.x - mesh.low.x, 1e-9);
                EXPECT_NEAR(m.depth, mesh.high.y - mesh.low.y, 1e-9);
                EXPECT_NEAR(m.height, mesh.high.z - mesh.low.z, 1e-9);
                if (!solid.loops.empty()) {
                    const double sliced = slicedVolume(solid.loops);
                    EXPECT_NEAR(m.smooth_volume, sliced, 1e-6 * sliced);
                }
                ASSERT_EQ(m.thinnest_wall.has_value(), solid.expected_wall_mm.has_value());
                if (solid.expected_wall_mm) {
                    EXPECT_GE(*m.thinnest_wall, solid.expected_wall_mm->first - 1e-9);
                    EXPECT_LE(*m.thinnest_wall, solid.expected_wall_mm->second + 1e-9);
                }
                EXPECT_EQ(m.strokes_left_out, 0);
            }
        }
    }
}

TEST(SolidMeasure, TextbookFiguresOfTheSmoothSolidAndTheFacets) {
    const auto profile = test::profileOf({closedStroke(solids()[0].loops[0])}, Axis::Y);
    SolidExportSettings settings;
    settings.segments = 7;
    settings.scale = 10.0;  // the cylinder: radius 4 mm, height 10 mm
    const SolidMeasures m = measureSolid(*profile, settings, MeasureScope::Glance);
    EXPECT_EQ(m.shells, 1);
    EXPECT_NEAR(m.smooth_volume, kPi * 16.0 * 10.0, 1e-9);
    EXPECT_NEAR(m.smooth_area, 2.0 * kPi * 4.0 * 10.0 + 2.0 * kPi * 16.0, 1e-9);
    EXPECT_NEAR(m.largest_diameter, 8.0, 1e-12);
    EXPECT_FALSE(m.thinnest_wall.has_value());
    // A chord of the 7-gon on the circle of radius 4 lies 4 cos(pi/7) from the axis.
    EXPECT_NEAR(m.facet_deviation, 4.0 - 4.0 * std::cos(kPi / 7), 1e-12);
    ASSERT_TRUE(m.segments_for_smooth_look.has_value());
    const int n = *m.segments_for_smooth_look;
    EXPECT_LT(4.0 * (1.0 - std::cos(kPi / n)), kVisibleFacetDeviation);
    EXPECT_GE(4.0 * (1.0 - std::cos(kPi / (n - 1))), kVisibleFacetDeviation);

    // Forty metres across: even 999 steps leave the facets visible.
    settings.scale = 50000.0;
    EXPECT_FALSE(measureSolid(*profile, settings, MeasureScope::Glance)
                     .segments_for_smooth_look.has_value());
}

TEST(SolidMeasure, StrokesThatBoundNothingAreLeftOutAndWarnedOfAsExportDoes) {
    const auto profile = test::profileOf({{{0.3, -0.5}, {0.5, 0.5}}}, Axis::Y);
    SolidExportSettings settings;
    const SolidMeasures bare = measureSolid(*profile, settings, MeasureScope::Full);
    EXPECT_EQ(bare.shells, 0);
    EXPECT_EQ(bare.strokes_left_out, 1);
    EXPECT_EQ(bare.faceted_volume, 0.0);
    EXPECT_FALSE(bare.thinnest_wall.has_value());
    EXPECT_EQ(bare.warnings, (std::vector<ExportWarning>{{ExportWarningKind::StrokesLeftOut, 1}}));
    settings.wall = 0.3;  // a wall thinner than a printer makes
    const SolidMeasures walled = measureSolid(*profile, settings, MeasureScope::Full);
    EXPECT_EQ(walled.shells, 1);
    EXPECT_EQ(walled.strokes_left_out, 0);
    EXPECT_EQ(walled.warnings, (std::vector<ExportWarning>{{ExportWarningKind::ThinParts, 1}}));
    EXPECT_NEAR(walled.thinnest_wall.value_or(0.0), 0.3, 1e-9);
}

}  // namespace
}  // namespace tv
