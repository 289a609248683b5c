/*
 * Loads a document and exports its solid to the output file, naming it after the input file's stem
 * and giving it the object colour and derived opacity. Warnings are reported one per line; an
 * empty solid or an unwritten file gives kExitFailed.
 */
#include <filesystem>
#include <memory>

#include "lang/format_text.h"
#include "objfile/document_scene.h"
#include "objfile/export_warning_text.h"
#include "objfile/solid_export.h"
#include "profile/profile_model.h"
#include "tool/commands.h"
#include "tool/document_loading.h"
#include "tool/tool_messages.h"

namespace tv::tool {

int runExport(const ToolOptions& options) {
    const std::unique_ptr<LoadedDocument> loaded = loadDocument(options.input);
    if (!loaded) {
        return kExitFailed;
    }
    const ObjectDocument& doc = loaded->document;
    const std::unique_ptr<ProfileModel> profile = profileOf(doc);
    SolidExportSettings settings = solidSettings(doc, options);
    settings.look.name = std::filesystem::path(options.input).stem().string();
    settings.look.color = static_cast<uint32_t>(doc.colors[kColorObject]);
    settings.look.opacity = deriveValues(doc).opacity;
    const ExportResult result = exportSolid(*profile, settings, options.output);
    for (const ExportWarning& warning : result.warnings) {
        // Each warning's text is formatted with its count as the one argument.
        reportLine(formatText(messageText(exportWarningText(warning.kind)), {warning.count}));
    }
    // An empty solid is reported and fails before the write outcome is reported.
    if (result.nothing_to_write) {
        reportLine(messageText(kTextNothingToExport));
        return kExitFailed;
    }
    reportExportFailure({result.outcome, result.error}, options.output);
    return result.written() ? kExitOk : kExitFailed;
}

}  // namespace tv::tool
