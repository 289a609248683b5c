/*
 * Builds the solid of revolution from a profile and writes it as STL, 3MF, OBJ or GLB. exportSolid
 * takes the scale and placement from the settings, converts the wall thickness to profile units,
 * gathers the region's shells and warnings, and for OBJ and GLB adds the open strokes when there
 * are no walls. A mesh with no shells returns before any file is opened; otherwise the bytes go
 * through a StreamingFileWriter that is committed only when the format writer finished and did not
 * fail, and is aborted on cancel or failure. OBJ's material file is written only after the mesh
 * file is in place.
 */
#include "objfile/solid_export.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "objfile/gltf_writer.h"
#include "objfile/obj_material.h"
#include "objfile/obj_writer.h"
#include "objfile/stl_writer.h"
#include "objfile/streaming_file_writer.h"
#include "objfile/threemf_writer.h"
#include "view3d/profile_region.h"
#include "view3d/region_parts.h"

namespace tv {

namespace {

// Compares the tail with only ASCII A to Z folded, so "Part.STL" matches ".stl".
bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(), [](char a, char b) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(a) == lower(b);
    });
}

// Asks `progress` after each strip, with the share of the mesh's triangles done.
struct MeshProgress {
    const ExportProgress& progress;
    uint64_t total;
    bool operator()(uint64_t done) const {
        // An empty progress never cancels; otherwise the share is done / total, e.g. 3000 of 12000
        // triangles gives 0.25.
        return !progress || progress(static_cast<double>(done) / static_cast<double>(total));
    }
};

template <class Writer>
bool streamMesh(const SolidMesh& mesh, Writer&& writer, const ExportProgress& progress) {
    // A cancel returns before finish, so the caller aborts the file instead of completing it.
    if (!emitSolidMesh(mesh, writer, MeshProgress{progress, mesh.triangleCount()})) {
        return false;
    }
    writer.finish();
    return true;
}

// Returns whether the writer ran to its end; a failure still returns true and sets `failure`, so
// the caller treats it as an error rather than a cancel.
bool packThreeMf(const SolidMesh& mesh, const SolidLook& look, StreamingFileWriter& out,
                 const ExportProgress& progress, SafeSaveOutcome& failure) {
    switch (writeThreeMf(mesh, look, out, progress)) {
        case ThreeMfResult::Written:
            return true;
        case ThreeMfResult::Cancelled:
            return false;
        case ThreeMfResult::Failed:
            failure = SafeSaveOutcome::IoError;
            return true;
    }
    return true;
}

}  // namespace

std::vector<ExportWarning> exportWarnings(const ProfileRegion& region, Axis axis, double scale,
                                          bool print) {
    std::vector<ExportWarning> warnings;
    // Strokes are counted as left out only for print formats and only when no walls are made of
    // them.
    const int left_out = print && !region.walled ? static_cast<int>(region.open_strokes.size()) : 0;
    if (left_out > 0) {
        warnings.push_back({ExportWarningKind::StrokesLeftOut, left_out});
    }
    if (region.cut_at_axis) {
        warnings.push_back({ExportWarningKind::CutAtAxis, 0});
    }
    if (region.crossing_resolved) {
        warnings.push_back({ExportWarningKind::CrossingResolved, 0});
    }
    // OBJ and GLB get at most the first three kinds of warning.
    if (!print) {
        return warnings;
    }
    // The sizes in millimetres become profile units: at scale 50, 0.4 mm is 0.008 and 0.2 mm is
    // 0.004.
    const SmallParts small =
        findSmallParts(region, axis, kThinnestPrintedPart / scale, kLowestPrintedPart / scale);
    if (small.thin > 0) {
        warnings.push_back({ExportWarningKind::ThinParts, small.thin});
    }
    if (small.low > 0) {
        warnings.push_back({ExportWarningKind::LowParts, small.low});
    }
    return warnings;
}

std::optional<MeshFormat> meshFormatOfName(std::string_view file_name) {
    if (endsWithNoCase(file_name, ".stl")) {
        return MeshFormat::Stl;
    }
    if (endsWithNoCase(file_name, ".3mf")) {
        return MeshFormat::ThreeMf;
    }
    if (endsWithNoCase(file_name, ".obj")) {
        return MeshFormat::Obj;
    }
    if (endsWithNoCase(file_name, ".glb")) {
        return MeshFormat::Glb;
    }
    return std::nullopt;
}

double wallInProfileUnits(double wall, double scale) {
    // NaN, infinity, zero and negative walls all give 0, no walls; 2 mm at scale 50 gives 0.04
    // profile units.
    return std::isfinite(wall) && wall > 0.0 ? wall / scale : 0.0;
}

MeshPlacement placementFor(const SolidExportSettings& settings) {
    // Every format but OBJ, GLB included, stands upright and defaults to 50 units per profile
    // unit; OBJ defaults to 1.
    const bool upright = settings.format != MeshFormat::Obj;
    return {settings.scale.value_or(upright ? kPrintMillimetresPerUnit : 1.0), upright};
}

ExportResult exportSolid(const ProfileModel& profile, const SolidExportSettings& settings,
                         const std::string& path, const ExportProgress& progress, FileOps& ops) {
    const MeshPlacement placement = placementFor(settings);
    // Files to print leave out what bounds no region; files for 3D programs keep it as
    // open surfaces.
    const bool print = settings.format == MeshFormat::Stl || settings.format == MeshFormat::ThreeMf;
    const ProfileRegion region =
        profileRegion(profile, settings.axis, wallInProfileUnits(settings.wall, placement.scale));
    std::vector<ProfileChain> chains = regionShells(region);
    ExportResult result;
    result.warnings = exportWarnings(region, settings.axis, placement.scale, print);
    // OBJ and GLB keep the strokes that bound no region as extra open chains, unless they became
    // walls.
    if (!print && !region.walled) {
        chains.insert(chains.end(), region.open_strokes.begin(), region.open_strokes.end());
    }
    const auto mesh =
        std::make_unique<SolidMesh>(chains, settings.axis, settings.segments, placement);
    result.shells = static_cast<int>(mesh->shells().size());
    result.triangles = mesh->triangleCount();
    // Returns before any file call, so the target stays as it was.
    if (result.shells == 0) {
        result.nothing_to_write = true;
        return result;
    }

    // Computed once so the OBJ file refers to the same material file that is written afterwards.
    const std::string material_path = objMaterialPath(path);
    StreamingFileWriter out(ops);
    if (!out.begin(path)) {
        result.outcome = SafeSaveOutcome::CreateFailed;
        result.error = out.beginError();
        return result;
    }
    SafeSaveOutcome failure = SafeSaveOutcome::Ok;
    bool finished = false;
    switch (settings.format) {
        case MeshFormat::Stl:
            finished = streamMesh(*mesh, StlWriter(out), progress);
            break;
        case MeshFormat::Obj:
            finished = streamMesh(*mesh, ObjWriter(out, material_path), progress);
            break;
        case MeshFormat::ThreeMf:
            finished = packThreeMf(*mesh, settings.look, out, progress, failure);
            break;
        case MeshFormat::Glb:
            // GLB takes no progress, so it cannot be cancelled; a writer failure becomes IoError.
            failure = writeGlb(*mesh, settings.look, out) ? failure : SafeSaveOutcome::IoError;
            finished = true;
            break;
    }
    if (!finished) {
        out.abort();
        // A cancel leaves outcome Ok and error 0; only cancelled marks it.
        result.cancelled = true;
        return result;
    }
    if (failure != SafeSaveOutcome::Ok) {
        out.abort();
        result.outcome = failure;
        return result;
    }
    const SafeSaveResult committed = out.commit();
    result.outcome = committed.outcome;
    result.error = committed.error;
    // The material file is written only once the mesh file is committed, and its result then
    // becomes the export's outcome.
    if (settings.format == MeshFormat::Obj && result.outcome == SafeSaveOutcome::Ok) {
        const SafeSaveResult material = writeObjMaterial(material_path, settings.look, ops);
        result.outcome = material.outcome;
        result.error = material.error;
    }
    return result;
}

}  // namespace tv
