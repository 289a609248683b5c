// Ends the tool on SIGINT, SIGTERM and SIGHUP without leaving a temporary file behind.
#pragma once

namespace tv::tool {

// From now on each of those signals removes the temporary files being written and ends
// the process by that signal, so its exit status says it did not succeed.
void removeTemporaryFilesOnSignals();

}  // namespace tv::tool
