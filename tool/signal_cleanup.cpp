/*
 * Installs one handler for SIGINT, SIGTERM and SIGHUP that deletes the temporary files and then
 * ends the process by the same signal.
 */
#include "tool/signal_cleanup.h"

#include <csignal>

#include "objfile/temporary_files.h"

namespace tv::tool {

namespace {

extern "C" void removeAndEnd(int signal_number) {
    tv::removeTemporaryFilesNow();
    // The default action is restored first, so the raise ends the process instead of running this
    // handler again.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

void removeTemporaryFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&action.sa_mask, signal_number);
    }
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal_number, &action, nullptr);
    }
}

}  // namespace tv::tool
