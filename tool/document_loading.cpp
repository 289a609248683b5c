/*
 * Loads documents for the tool's commands as the editor's Open does, reporting its prompts on
 * standard error, and turns a loaded document into a profile model and solid-export settings.
 */
#include "tool/document_loading.h"

#include "tool/tool_messages.h"

namespace tv::tool {

namespace {

// A legacy file with an unknown mode byte keeps the drawing mode of a new editor.
constexpr bool kEditorStartsContinuous = ObjectDocument{}.continuous;

}  // namespace

void StandardErrorTalk::tell(Kind /*kind*/, const std::string& message) {
    reportLine(message);
}

bool StandardErrorTalk::confirm(const std::string& question) {
    reportLine(question);
    // Every question counts as answered yes, so reading goes on.
    return true;
}

// The editor's error box, answered with Cancel.
bool StandardErrorTalk::retry(const std::string& message) {
    reportLine(message);
    return false;
}

std::unique_ptr<LoadedDocument> loadDocument(const std::string& path) {
    StandardErrorTalk talk;
    std::optional<OpenedFile> opened =
        openDocumentFile(fullPath(path), kEditorStartsContinuous, englishTexts(), talk);
    // A refused file gives nullptr, its reason already reported through talk.
    return opened ? std::make_unique<LoadedDocument>(std::move(*opened)) : nullptr;
}

std::unique_ptr<ProfileModel> profileOf(const ObjectDocument& doc) {
    auto profile = std::make_unique<ProfileModel>();
    // The model takes the point count with pointers to the links and points; the last argument is
    // true when the document is not continuous.
    profile->replace(doc.profile.count, doc.profile.links.data(), doc.profile.points.data(),
                     !doc.continuous);
    return profile;
}

SolidExportSettings solidSettings(const ObjectDocument& doc, const ToolOptions& options) {
    SolidExportSettings settings;
    settings.format = options.mesh_format;
    settings.axis = doc.axis_x ? Axis::X : Axis::Y;
    // A segment count given in the options overrides the document's.
    settings.segments = options.segments.value_or(doc.segments);
    settings.scale = options.scale;
    settings.wall = options.wall;
    return settings;
}

}  // namespace tv::tool
