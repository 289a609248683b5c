// The tool's messages: the editor's texts in their built-in English wording, written to
// standard error one per line, with a file's full path where the editor shows one.
#pragma once

#include <string>
#include <string_view>

#include "lang/text_table.h"
#include "objfile/safe_file_writer.h"

namespace tv::tool {

// The text table in its built-in English wording.
const TextTable& englishTexts();

// The path made absolute, as the editor's file dialogs give it.
std::string fullPath(const std::string& path);

// Text `id` with its "%s" replaced by the full path of `path`.
std::string messageWithPath(TextId id, const std::string& path);

// Text `id` as it stands.
const std::string& messageText(TextId id);

// Writes `line` and a line break to standard error.
void reportLine(std::string_view line);

// Reports a failed save of `target` (a picture) as the editor reports a failed save,
// with the system's cause as a second line; nothing for a success.
void reportSaveFailure(const SafeSaveResult& result, const std::string& target);

// The same for an export, in the words of exporting.
void reportExportFailure(const SafeSaveResult& result, const std::string& target);

// Writes `text` to standard output and flushes it; on failure reports it ("Unable to
// write standard output" and the cause) and returns false.
[[nodiscard]] bool writeStandardOutput(std::string_view text);

}  // namespace tv::tool
