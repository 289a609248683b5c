// torvelle-tool: checks, converts, exports, measures and renders the editor's object files from the
// command line, on the same core as the editor.
#include <cstdio>
#include <string>
#include <vector>

#include "tool/commands.h"
#include "tool/signal_cleanup.h"
#include "tool/tool_messages.h"
#include "tool/tool_options.h"

int main(int argc, char** argv) {
    using namespace tv::tool;
    // Installed before parsing, so it is in place before any command runs.
    removeTemporaryFilesOnSignals();
    // The program name is left out of the arguments; argv[0] goes only to the render command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = parseCommandLine(args);
    if (!parsed.options) {
        // A parse failure prints the error, a blank line and the usage text, and exits with the
        // usage status.
        std::fprintf(stderr, "torvelle-tool: %s\n\n%s", parsed.error.c_str(), usageText());
        return kExitUsage;
    }
    const ToolOptions& options = *parsed.options;
    switch (options.command) {
        case Command::Help:
            return writeStandardOutput(usageText()) ? kExitOk : kExitFailed;
        case Command::Info:
            return runInfo(options);
        case Command::Convert:
            return runConvert(options);
        case Command::Export:
            return runExport(options);
        case Command::Measure:
            return runMeasure(options);
        case Command::Render:
            return runRender(options, argv[0]);
    }
    // Reached only if the command holds a value outside the enumerators handled above.
    return kExitUsage;
}
