// Reads an object file for the tool's commands exactly as the editor's Open reads it:
// every refusal with the editor's message, and the document as the editor then holds it.
#pragma once

#include <memory>
#include <string>

#include "objfile/solid_export.h"
#include "profile/profile_model.h"
#include "session/document_files.h"
#include "tool/tool_options.h"

namespace tv::tool {

using LoadedDocument = OpenedFile;

// The editor's messages in their English wording on standard error, one line each; where
// the editor asks (a flat DOS image) the tool reads on, and it never retries.
class StandardErrorTalk final : public FileTalk {
  public:
    void tell(Kind kind, const std::string& message) override;
    bool confirm(const std::string& question) override;
    bool retry(const std::string& message) override;
    std::string lineBreak() const override { return " "; }
};

// Refusals ("Cannot open", "File is not a Torvelle object", "File is corrupt") are
// reported on standard error and give nullptr. What the editor asks or tells on the way
// (a newer version, a flat legacy image, a file of the DOS edition) is reported as one
// line each, and the file is read anyway.
[[nodiscard]] std::unique_ptr<LoadedDocument> loadDocument(const std::string& path);

// The document's profile, as the editor holds it.
std::unique_ptr<ProfileModel> profileOf(const ObjectDocument& doc);

// The solid of the document as the options turn it: its axis, the options' steps (the
// document's when absent), scale and wall, in the options' format.
SolidExportSettings solidSettings(const ObjectDocument& doc, const ToolOptions& options);

}  // namespace tv::tool
