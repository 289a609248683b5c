// The tool's 3MF and glTF files opened by other programs: assimp (Debian's assimp-utils)
// and the Khronos glTF validator (npm's gltf-validator). Each check is skipped when its
// program is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "objfile/scratch_folder.h"
#include "tool_files.h"
#include "tool_runner.h"

namespace tv {
namespace {

struct ShellRun {
    int status = -1;
    std::string output;
};

ShellRun runShell(const std::string& command) {
    ShellRun run;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        run.output.append(chunk, n);
    }
    run.status = ::pclose(pipe);
    return run;
}

// A ring with a cavity, turned about X: two shells, one of them a hole.
std::string hollowDocument(test::ScratchFolder& folder) {
    ObjectDocument doc;
    doc.axis_x = true;
    doc.segments = 24;
    test::setProfile(doc, {{-0.5, 0.5, 0},
                           {-0.5, 1.0, 1},
                           {0.5, 1.0, 1},
                           {0.5, 0.5, 1},
                           {-0.5, 0.5, 1},
                           {-0.25, 0.6, 0},
                           {0.25, 0.6, 1},
                           {0.25, 0.9, 1},
                           {-0.25, 0.9, 1},
                           {-0.25, 0.6, 1}});
    return test::writeDocument(folder.file("hollow.tvl"), doc);
}

TEST(ToolExportReaders, AssimpOpensThe3mfAndTheGlb) {
    if (std::system("command -v assimp > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "assimp is not installed (Debian package assimp-utils): not checked";
    }
    test::ScratchFolder folder;
    const std::string in = hollowDocument(folder);
    for (const char* name : {"hollow.3mf", "hollow.glb"}) {
        const std::string out = folder.file(name);
        ASSERT_EQ(test::runTool({"export", in, out}).status, 0);
        const ShellRun info = runShell("assimp info '" + out + "'");
        EXPECT_EQ(info.status, 0) << name << info.output;
        // Four rings of 24 steps, two triangles each per step and segment.
        EXPECT_NE(info.output.find("Faces:              384\n"), std::string::npos)
            << name << info.output;
        // Named after the document: the 3MF's material, the glTF's node.
        EXPECT_NE(info.output.find(name[7] == '3' ? "'id1_hollow'" : "hollow (mesh 0)"),
                  std::string::npos)
            << name << info.output;
    }
}

TEST(ToolExportReaders, TheGlbPassesTheKhronosValidator) {
    const std::string node_path = "NODE_PATH=\"$(npm root -g 2>/dev/null)\" ";
    if (runShell(node_path + "node -e \"require('gltf-validator')\"").status != 0) {
        GTEST_SKIP() << "node or the npm package gltf-validator is missing "
                        "(scripts/install-deps.sh installs it where npm is): not checked";
    }
    test::ScratchFolder folder;
    const std::string out = folder.file("hollow.glb");
    ASSERT_EQ(test::runTool({"export", hollowDocument(folder), out}).status, 0);
    const std::string script =
        "const v = require('gltf-validator');"
        "v.validateBytes(require('fs').readFileSync(process.argv[1]))"
        ".then((r) => { console.log(JSON.stringify(r.issues));"
        " process.exit(r.issues.numErrors + r.issues.numWarnings > 0 ? 1 : 0); })"
        ".catch((e) => { console.log(String(e)); process.exit(2); });";
    const ShellRun check = runShell(node_path + "node -e \"" + script + "\" '" + out + "'");
    EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
}  // namespace tv
