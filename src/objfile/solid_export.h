// Writing the solid of revolution to a mesh file, for the editor and the command-line tool
// alike. The solid is the profile's region (profile_region.h) turned about the axis: one
// closed shell per boundary, holes facing inward. STL and 3MF are ready to print: in
// millimetres, 50 to the profile unit unless a scale is given (the drawing area becomes
// 100 mm), standing upright on z = 0 with the axis as +Z; strokes that bound no region are
// left out unless a wall thickness makes walls of them. OBJ keeps the view's coordinates,
// in profile units unless a scale is given, and keeps such strokes as open surfaces. The
// file is written as the editor's Save writes: into a temporary file beside the target,
// renamed over it only when complete; a failed or cancelled export, or one with nothing to
// write, leaves the target as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "objfile/file_ops.h"
#include "objfile/safe_file_writer.h"
#include "objfile/solid_look.h"
#include "profile/profile_model.h"
#include "view3d/profile_region.h"
#include "view3d/solid_mesh.h"

namespace tv {

enum class MeshFormat { Stl, ThreeMf, Obj, Glb };

// Millimetres per profile unit of the printable formats unless told otherwise.
inline constexpr double kPrintMillimetresPerUnit = 50.0;

// The format a file name's extension (".stl", ".3mf", ".obj", ".glb", in any case) asks for.
std::optional<MeshFormat> meshFormatOfName(std::string_view file_name);

struct SolidExportSettings {
    MeshFormat format = MeshFormat::Stl;
    Axis axis = Axis::Y;
    int segments = 3;  // angular steps, 3..999
    // File units per profile unit; absent: kPrintMillimetresPerUnit for STL and 3MF, 1 for
    // OBJ.
    std::optional<double> scale;
    // The thickness of the walls the strokes that bound no region become, in file units
    // (millimetres for STL and 3MF); 0 makes no walls.
    double wall = 0.0;
    // The name and colour 3MF and OBJ's material file give the solid.
    SolidLook look{};
};

// The smallest sizes a printer is expected to reproduce, in millimetres.
inline constexpr double kThinnestPrintedPart = 0.4;
inline constexpr double kLowestPrintedPart = 0.2;

// What an export changed or left out of the profile as drawn.
enum class ExportWarningKind {
    StrokesLeftOut,    // count: strokes that bound no region, not written
    CutAtAxis,         // the region reached across the axis and was cut there
    CrossingResolved,  // a loop crossed itself; each lobe is filled once
    ThinParts,         // count: parts thinner than kThinnestPrintedPart everywhere
    LowParts,          // count: parts lower than kLowestPrintedPart
};

struct ExportWarning {
    ExportWarningKind kind = ExportWarningKind::StrokesLeftOut;
    int count = 0;
    bool operator==(const ExportWarning&) const = default;
};

// A wall thickness of `wall` file units at `scale` file units per profile unit, as
// profileRegion takes it: in profile units, 0 when `wall` is not a positive number.
double wallInProfileUnits(double wall, double scale);

// Where the solid goes in a file of the given settings.
MeshPlacement placementFor(const SolidExportSettings& settings);

// What an export of `region` changes or leaves out, `scale` file units to the profile unit;
// `print` for the formats that leave out strokes bounding no region and are printed.
std::vector<ExportWarning> exportWarnings(const ProfileRegion& region, Axis axis, double scale,
                                          bool print);

// Told the share of the export done so far (0 to 1), now and then; returning false cancels
// the export. Called on the exporting thread, at least every few thousand triangles.
using ExportProgress = std::function<bool(double share)>;

struct ExportResult {
    // Ok once the file is in place; otherwise what failed (the target is untouched).
    SafeSaveOutcome outcome = SafeSaveOutcome::Ok;
    int error = 0;           // the system's cause of a failure (errno), 0 when none is known
    bool cancelled = false;  // then outcome is Ok and no file was written
    // The profile gave nothing to write (no region, no wall, no surface): no file was
    // written; outcome is Ok.
    bool nothing_to_write = false;
    int shells = 0;
    uint64_t triangles = 0;
    std::vector<ExportWarning> warnings;  // in the order of ExportWarningKind
    bool written() const {
        return outcome == SafeSaveOutcome::Ok && !cancelled && !nothing_to_write;
    }
};

// Turns `profile` as `settings` say and writes the mesh to `path`. An empty `path` is
// refused before any file call.
ExportResult exportSolid(const ProfileModel& profile, const SolidExportSettings& settings,
                         const std::string& path, const ExportProgress& progress = {},
                         FileOps& ops = posixFileOps());

}  // namespace tv
