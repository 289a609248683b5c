#include "session/document_files.h"
#include "tool/commands.h"
#include "tool/document_loading.h"
#include "tool/tool_messages.h"

namespace tv::tool {

int runConvert(const ToolOptions& options) {
    const std::unique_ptr<LoadedDocument> loaded = loadDocument(options.input);
    if (!loaded) {
        return kExitFailed;
    }
    // The editor saves the document it holds after opening: the same image, byte for byte.
    // A DOS file may hold more points than a current-format file can.
    StandardErrorTalk talk;
    const std::optional<std::vector<uint8_t>> image =
        encodeForSaving(loaded->document, englishTexts(), talk);
    if (!image || !writeDocumentFile(fullPath(options.output), *image, englishTexts(), talk)) {
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace tv::tool
