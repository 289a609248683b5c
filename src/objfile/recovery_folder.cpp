/*
 * Works out the per-user recovery folder from XDG_STATE_HOME, HOME or the password database, makes
 * it with owner-only permissions, and derives the three file names of one copy from an id.
 */
#include "objfile/recovery_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tv {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;

bool isAbsolute(const char* folder) {
    return folder != nullptr && folder[0] == '/';
}

}  // namespace

std::string recoveryFolderFor(const char* state_home, const char* home) {
    std::string base;
    // A relative value is ignored: a state_home of "state" falls through to home, and with no
    // absolute home either, the result is empty.
    if (isAbsolute(state_home)) {
        base = state_home;
    } else if (isAbsolute(home)) {
        base = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    // A state_home of "/var/st" gives "/var/st/torvelle/recovery/", and "/var/st/" gives the same,
    // without a doubled slash.
    if (base.back() != '/') {
        base.push_back('/');
    }
    return base + "torvelle/recovery/";
}

std::string recoveryFolder() {
    const char* home = std::getenv("HOME");
    if (!isAbsolute(home)) {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    return recoveryFolderFor(std::getenv("XDG_STATE_HOME"), home);
}

int makePrivateFolder(const std::string& folder) {
    if (folder.empty()) {
        return ENOENT;
    }
    // The search starts at index 1, so the root is never made; "/a/b/" makes "/a", then "/a/b",
    // and stops at the trailing slash.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string step = folder.substr(0, slash);
        // A step that already exists is accepted, and it keeps the mode it has.
        if (::mkdir(step.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            return errno;
        }
        if (slash == std::string::npos || slash + 1 == folder.size()) {
            break;
        }
    }
    // The final stat catches a path that exists as something other than a folder, which mkdir
    // reports only as EEXIST.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        return errno;
    }
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

RecoveryPaths recoveryPaths(const std::string& folder, const std::string& id) {
    const std::string stem = folder + id;
    return {stem + ".tvl", stem + kRecordExtension, stem + ".lock"};
}

}  // namespace tv
