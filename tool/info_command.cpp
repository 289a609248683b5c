/*
 * Prints the loaded document as one line of compact JSON and a newline, failing if loading or
 * writing fails.
 */
#include <string>

#include "tool/commands.h"
#include "tool/document_json.h"
#include "tool/document_loading.h"
#include "tool/tool_messages.h"

namespace tv::tool {

int runInfo(const ToolOptions& options) {
    const std::unique_ptr<LoadedDocument> loaded = loadDocument(options.input);
    if (!loaded) {
        return kExitFailed;
    }
    return writeStandardOutput(documentJson(*loaded).dump() + "\n") ? kExitOk : kExitFailed;
}

}  // namespace tv::tool
