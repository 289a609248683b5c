#include "objfile/solid_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mesh_file_checks.h"
#include "mesh_test_profiles.h"
#include "objfile/faulty_file_ops.h"
#include "objfile/scratch_folder.h"
#include "threemf_reading.h"

namespace tv {
namespace {

using test::Stroke;

// The ring and a cone closed on the axis (two shells), and an open wall drawn upwards at
// radius 1.2 (a third).
const Stroke kCone = {{0.0, 0.6}, {0.6, 0.6}, {0.0, 0.9}, {0.0, 0.6}};
const Stroke kWall = {{1.2, -0.5}, {1.2, 0.5}};

struct Bounds {
    Vec3 low{INFINITY, INFINITY, INFINITY};
    Vec3 high{-INFINITY, -INFINITY, -INFINITY};
};

Bounds boundsOf(const std::vector<test::FloatTriangle>& triangles) {
    Bounds b;
    for (const auto& t : triangles) {
        for (const auto& p : t) {
            b.low = {std::min<double>(b.low.x, p[0]), std::min<double>(b.low.y, p[1]),
                     std::min<double>(b.low.z, p[2])};
            b.high = {std::max<double>(b.high.x, p[0]), std::max<double>(b.high.y, p[1]),
                      std::max<double>(b.high.z, p[2])};
        }
    }
    return b;
}

class SolidExportTest : public ::testing::Test {
  protected:
    test::ScratchFolder folder;

    test::StlFile exportStl(const std::vector<Stroke>& strokes, Axis axis, int steps,
                            std::optional<double> scale = {}, int8_t link = kLinkLeft) {
        const std::string path = folder.file("solid.stl");
        const auto profile = test::profileOf(strokes, axis, link);
        EXPECT_TRUE(exportSolid(*profile, {MeshFormat::Stl, axis, steps, scale}, path).written());
        return test::readStl(test::readBytes(path));
    }
};

TEST_F(SolidExportTest, StrokesThatBoundNothingAreLeftOutOfPrintsAndKeptInObjAsDrawn) {
    const auto profile = test::profileOf({kWall}, Axis::Y);
    for (const char* name : {"solid.stl", "solid.3mf"}) {
        const ExportResult result =
            exportSolid(*profile, {*meshFormatOfName(name), Axis::Y, 16, {}}, folder.file(name));
        EXPECT_TRUE(result.nothing_to_write);
        EXPECT_FALSE(result.written());
        EXPECT_EQ(result.warnings,
                  (std::vector<ExportWarning>{{ExportWarningKind::StrokesLeftOut, 1}}));
        EXPECT_TRUE(folder.names().empty());
    }
    for (const int8_t link : {kLinkLeft, kLinkFlipped}) {
        const std::string path = folder.file("solid.obj");
        const ExportResult result = exportSolid(*test::profileOf({kWall}, Axis::Y, link),
                                                {MeshFormat::Obj, Axis::Y, 16, {}}, path);
        ASSERT_TRUE(result.written());
        EXPECT_TRUE(result.warnings.empty());
        const test::ObjFile obj = test::readObj(path);
        ASSERT_EQ(obj.shells.size(), 1u);
        for (const auto& f : obj.shells[0].faces) {
            // Drawn upwards, the left side faces the axis (the view's y).
            const Vec3& corner = obj.vertices[f[0] - 1];
            const double facing = dot(obj.normals[f[1] - 1], {corner.x, 0.0, corner.z});
            EXPECT_EQ(facing < 0.0, link == kLinkLeft);
        }
    }
}

// A stroke that bends a little at each of its points: the inner side of its wall has
// corners closer together than single-precision millimetres tell apart, which must not
// leave facets of no area.
TEST_F(SolidExportTest, AWallAlongAGentleCurveIsClosedWithoutFacetsOfNoArea) {
    Stroke curve;
    for (int i = 0; i < 3834; ++i) {
        const double t = i / 3833.0;
        curve.push_back({1.0 + 0.5 * std::sin(6.0 * std::numbers::pi * t), -0.9 + 1.8 * t});
    }
    const std::string path = folder.file("wall.stl");
    SolidExportSettings settings{MeshFormat::Stl, Axis::Y, 12, {}};
    settings.wall = 1.0;
    const ExportResult result =
        exportSolid(*test::profileOf({curve}, Axis::Y, kLinkFlipped), settings, path);
    ASSERT_TRUE(result.written());
    EXPECT_TRUE(result.warnings.empty());
    const test::SolidCheck check = test::checkSolid(test::readStl(test::readBytes(path)).triangles);
    EXPECT_EQ(check.parts, 1u);
    EXPECT_EQ(check.open_edges + check.backwards_edges + check.degenerate_facets, 0u);
    EXPECT_GT(check.volume, 0.0);
}

// About either axis the axis stands on z, its end with the lower profile coordinate at the
// bottom: the cone's tip (the end further along the axis) comes out on top.
TEST_F(SolidExportTest, PrintFormatsStandUprightOnTheirAxis) {
    // Four steps put meridians on both horizontal directions.
    for (const Axis axis : {Axis::Y, Axis::X}) {
        for (const std::optional<double> scale : {std::optional<double>{}, {10.0}}) {
            const double mm = scale.value_or(kPrintMillimetresPerUnit);
            const std::vector<test::FloatTriangle> triangles =
                exportStl({kCone}, axis, 4, scale).triangles;
            const Bounds b = boundsOf(triangles);
            for (const auto& [got, want] : {std::pair{b.low, Vec3{-0.6, -0.6, 0.0}},
                                            std::pair{b.high, Vec3{0.6, 0.6, 0.3}}}) {
                EXPECT_NEAR(got.x, want.x * mm, 1e-5);
                EXPECT_NEAR(got.y, want.y * mm, 1e-5);
                EXPECT_FLOAT_EQ(got.z, want.z * mm);
            }
            EXPECT_EQ(b.low.z, 0.0);
            const bool tip_on_top =
                std::any_of(triangles.begin(), triangles.end(), [&](const auto& t) {
                    return std::any_of(t.begin(), t.end(), [&](const test::FloatPoint& p) {
                        return p[0] == 0.0f && p[1] == 0.0f && p[2] == static_cast<float>(0.3 * mm);
                    });
                });
            EXPECT_TRUE(tip_on_top);
        }
    }
}

// One object for the whole solid, read back by the 3MF consortium's library, with the
// STL's triangles; the same solid gives the same bytes every time.
TEST_F(SolidExportTest, ThreeMfHoldsTheWholeSolidAsOneObjectWithTheTrianglesOfTheStl) {
    const std::string path = folder.file("solid.3mf");
    const auto profile = test::profileOf({test::kRing, kCone}, Axis::X);
    ASSERT_TRUE(exportSolid(*profile, {MeshFormat::ThreeMf, Axis::X, 24, {}}, path).written());
    const std::vector<uint8_t> bytes = test::readBytes(path);
    ASSERT_TRUE(exportSolid(*profile, {MeshFormat::ThreeMf, Axis::X, 24, {}}, path).written());
    EXPECT_EQ(test::readBytes(path), bytes);
    const test::StlFile stl = exportStl({test::kRing, kCone}, Axis::X, 24);

    const test::ThreeMfModel model = test::readThreeMf(path);
    ASSERT_TRUE(model.read);
    EXPECT_EQ(model.unit, static_cast<DWORD>(NMR::MODELUNIT_MILLIMETER));
    ASSERT_EQ(model.objects.size(), 1u);
    EXPECT_EQ(model.build_items, 1u);
    EXPECT_TRUE(model.manifold_and_oriented[0]);
    EXPECT_EQ(test::checkSolid(model.objects[0]).parts, 2u);
    EXPECT_EQ(model.objects[0], stl.triangles);
}

// The disk fills up while the file is written: the export fails as a save does, and
// leaves no file behind.
TEST_F(SolidExportTest, AFullDiskEndsTheExportInFailureWithNoFileLeft) {
    const auto profile = test::profileOf({test::kRing, kCone}, Axis::Y);
    for (const char* name : {"solid.stl", "solid.3mf", "solid.obj"}) {
        SCOPED_TRACE(name);
        test::FaultyFileOps full;
        full.write_limit = 1000;
        const ExportResult result = exportSolid(
            *profile, {*meshFormatOfName(name), Axis::Y, 64, {}}, folder.file(name), {}, full);
        EXPECT_FALSE(result.written());
        EXPECT_EQ(result.outcome, SafeSaveOutcome::ShortWrite);
        EXPECT_TRUE(folder.names().empty());
    }
}

TEST_F(SolidExportTest, ObjSharesPositionsAndNormalsInOneConnectedMeshPerShell) {
    const int steps = 12;
    const std::string path = folder.file("solid.obj");
    const auto profile = test::profileOf({test::kRing, kCone, kWall}, Axis::Y);
    ASSERT_TRUE(exportSolid(*profile, {MeshFormat::Obj, Axis::Y, steps, 2.0}, path).written());
    const test::ObjFile obj = test::readObj(path);
    // The material file beside it holds the object colour of a new document.
    const std::vector<uint8_t> material = test::readBytes(folder.file("solid.mtl"));
    EXPECT_EQ(std::string(material.begin(), material.end()),
              "# Torvelle solid of revolution: the object's colour\nnewmtl object\n"
              "Kd 0 0.5019608 1\nd 1\n");

    ASSERT_EQ(obj.shells.size(), 3u);
    EXPECT_EQ(obj.shells[0].name, "shell1");
    // Ring: four rings of vertices; cone: one ring and two points on the axis; wall: two.
    EXPECT_EQ(obj.vertices.size(), size_t(4 * steps + steps + 2 + 2 * steps));
    for (const test::ObjFile::Shell& shell : obj.shells) {
        EXPECT_EQ(test::connectedPieces(shell.faces), 1u) << shell.name;
    }
    // The view's coordinates, times the scale: the ring's first point on meridian 0.
    EXPECT_NE(std::find_if(obj.vertices.begin(), obj.vertices.end(),
                           [](const Vec3& v) { return v.x == 1.0 && v.y == -1.0 && v.z == 0.0; }),
              obj.vertices.end());
    for (const Vec3& n : obj.normals) {
        EXPECT_NEAR(length(n), 1.0, 1e-12);
    }
    for (const test::ObjFile::Shell& shell : obj.shells) {
        for (const auto& f : shell.faces) {
            Vec3 corners[3];
            Vec3 normal_sum;
            for (int c = 0; c < 3; ++c) {
                ASSERT_GE(f[2 * c], 1u);
                ASSERT_LE(f[2 * c], obj.vertices.size());
                ASSERT_GE(f[2 * c + 1], 1u);
                ASSERT_LE(f[2 * c + 1], obj.normals.size());
                corners[c] = obj.vertices[f[2 * c] - 1];
                normal_sum = normal_sum + obj.normals[f[2 * c + 1] - 1];
            }
            // Wound counter-clockwise seen from the side of the normals.
            EXPECT_GT(dot(cross(corners[1] - corners[0], corners[2] - corners[0]), normal_sum),
                      0.0);
        }
    }
}

TEST_F(SolidExportTest, ProgressRunsToTheEndAndCancellingLeavesNoFile) {
    const auto profile = test::profileOf({test::kRing, kCone}, Axis::Y);
    for (const char* name : {"solid.stl", "solid.3mf", "solid.obj"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.file(name);
        const SolidExportSettings settings{*meshFormatOfName(name), Axis::Y, 999, {}};
        std::vector<double> shares;
        const ExportResult done = exportSolid(*profile, settings, path, [&](double share) {
            shares.push_back(share);
            return true;
        });
        ASSERT_TRUE(done.written());
        ASSERT_FALSE(shares.empty());
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        EXPECT_GE(shares.front(), 0.0);
        EXPECT_EQ(shares.back(), 1.0);

        const std::vector<uint8_t> old_contents = test::readBytes(path);
        const std::vector<std::string> names = folder.names();
        // Cancelled while the mesh is built, and (for 3MF) while it is packed.
        for (const double cancel_at : {0.0, 0.75}) {
            const ExportResult cancelled = exportSolid(
                *profile, settings, path, [&](double share) { return share < cancel_at; });
            EXPECT_TRUE(cancelled.cancelled);
            EXPECT_FALSE(cancelled.written());
            EXPECT_EQ(test::readBytes(path), old_contents);
            EXPECT_EQ(folder.names(), names);
        }
    }
}

TEST_F(SolidExportTest, FullDiskEndsEveryFormatInAFailureWithNoFileLeft) {
    const auto profile = test::profileOf({test::kRing, kCone}, Axis::Y);
    test::FaultyFileOps full;
    full.write_limit = 4096;
    for (const char* name : {"solid.stl", "solid.3mf", "solid.obj"}) {
        SCOPED_TRACE(name);
        const SolidExportSettings settings{*meshFormatOfName(name), Axis::Y, 999, {}};
        const ExportResult result = exportSolid(*profile, settings, folder.file(name), {}, full);
        EXPECT_EQ(result.outcome, SafeSaveOutcome::ShortWrite);
        EXPECT_EQ(result.error, ENOSPC);
        EXPECT_TRUE(folder.names().empty());
    }
    const int creates = full.creates;
    const ExportResult unnamed =
        exportSolid(*profile, {MeshFormat::Stl, Axis::Y, 3, {}}, "", {}, full);
    EXPECT_EQ(unnamed.outcome, SafeSaveOutcome::CreateFailed);
    EXPECT_EQ(unnamed.error, ENOENT);
    EXPECT_EQ(full.creates, creates);
}

}  // namespace
}  // namespace tv
