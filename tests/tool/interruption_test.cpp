// The tool ended by a signal, and writing into a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tool_files.h"
#include "tool_runner.h"

namespace tv {
namespace {

using test::ScratchFolder;

std::string readText(const std::string& path) {
    const std::vector<uint8_t> bytes = test::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

TEST(ToolInterruption, FullStandardOutputIsAFailureWithItsCause) {
    ScratchFolder folder;
    const std::string in = test::writeDocument(folder.file("in.tvl"), ObjectDocument{});
    const std::string err = folder.file("err.txt");
    for (const std::string& args : {"info '" + in + "'", std::string("--help")}) {
        const std::string command =
            "'" TORVELLE_TOOL_PATH "' " + args + " > /dev/full 2> '" + err + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), 1) << args;
        EXPECT_EQ(readText(err), "Unable to write standard output\nNo space left on the disk.\n");
    }
}

// True once process `pid` holds a file open in `folder`, named or not.
bool writesInto(pid_t pid, const std::string& folder) {
    std::error_code ec;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(fds, ec)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), ec).string();
        if (!ec && target.starts_with(folder + "/") && !target.ends_with("in.tvl")) {
            return true;
        }
    }
    return false;
}

TEST(ToolInterruption, SignalDuringAnExportEndsTheToolAndLeavesNoFile) {
    ScratchFolder folder;
    ObjectDocument doc;
    // The longest profile a file holds, in a zigzag with a wall: its STL at 999 steps takes
    // seconds.
    for (int i = 0; i < kMaxSavablePoints; ++i) {
        doc.profile.links[i] = i == 0 ? 0 : 1;
        doc.profile.points[i] = {1.0 + 0.5 * std::sin(i * 0.7), -0.9 + 1.8 * i / kMaxSavablePoints};
    }
    doc.profile.count = kMaxSavablePoints;
    const std::string in = test::writeDocument(folder.file("in.tvl"), doc);
    const std::string out = folder.file("out.stl");
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::execl(TORVELLE_TOOL_PATH, TORVELLE_TOOL_PATH, "export", in.c_str(), out.c_str(),
                    "--segments", "999", "--wall", "1", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!writesInto(pid, folder.path()) && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::kill(pid, signal_number);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"in.tvl"});
    }
}

}  // namespace
}  // namespace tv
