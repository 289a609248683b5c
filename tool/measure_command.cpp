/*
 * Loads a document, measures its solid over the full scope with the settings the options give, and
 * prints the measures as one line of JSON. Sizes are in millimetres as the keys name them;
 * optional measures show null when absent, and each warning carries a fixed key, its count and its
 * English text.
 */
#include <memory>
#include <nlohmann/json.hpp>

#include "lang/format_text.h"
#include "objfile/export_warning_text.h"
#include "objfile/solid_measure.h"
#include "tool/commands.h"
#include "tool/document_loading.h"
#include "tool/tool_messages.h"

namespace tv::tool {

namespace {

// Gives each warning kind the key printed in the JSON; a value outside these cases gives an empty
// string.
const char* warningKey(ExportWarningKind kind) {
    switch (kind) {
        case ExportWarningKind::StrokesLeftOut:
            return "strokes_left_out";
        case ExportWarningKind::CutAtAxis:
            return "cut_at_axis";
        case ExportWarningKind::CrossingResolved:
            return "crossing_resolved";
        case ExportWarningKind::ThinParts:
            return "thin_parts";
        case ExportWarningKind::LowParts:
            return "low_parts";
    }
    return "";
}

// An absent value becomes JSON null instead of a missing key, so every output has the same keys.
template <class T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// The wall thickness is the one value taken from the options rather than the measures.
nlohmann::ordered_json measuresJson(const SolidMeasures& m, double wall) {
    nlohmann::ordered_json warnings = nlohmann::ordered_json::array();
    for (const ExportWarning& warning : m.warnings) {
        warnings.push_back(
            {{"kind", warningKey(warning.kind)},
             {"count", warning.count},
             {"text", formatText(messageText(exportWarningText(warning.kind)), {warning.count})}});
    }
    // Keys appear in this order in the output, since ordered_json keeps insertion order.
    return {{"segments", m.segments},
            {"scale_mm_per_unit", m.scale},
            {"wall_mm", wall},
            {"shells", m.shells},
            {"volume_mm3", m.faceted_volume},
            {"smooth_volume_mm3", m.smooth_volume},
            {"area_mm2", m.faceted_area},
            {"smooth_area_mm2", m.smooth_area},
            {"width_mm", m.width},
            {"depth_mm", m.depth},
            {"height_mm", m.height},
            {"largest_diameter_mm", m.largest_diameter},
            {"facet_deviation_mm", m.facet_deviation},
            {"segments_for_0_05_mm", orNull(m.segments_for_smooth_look)},
            {"thinnest_wall_mm", orNull(m.thinnest_wall)},
            {"strokes_left_out", m.strokes_left_out},
            {"warnings", warnings}};
}

}  // namespace

int runMeasure(const ToolOptions& options) {
    const std::unique_ptr<LoadedDocument> loaded = loadDocument(options.input);
    if (!loaded) {
        return kExitFailed;
    }
    const ObjectDocument& doc = loaded->document;
    const SolidMeasures measures =
        measureSolid(*profileOf(doc), solidSettings(doc, options), MeasureScope::Full);
    return writeStandardOutput(measuresJson(measures, options.wall).dump() + "\n") ? kExitOk
                                                                                   : kExitFailed;
}

}  // namespace tv::tool
