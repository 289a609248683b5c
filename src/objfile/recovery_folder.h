// Where recovery copies live, and the names of one copy's files there.
#pragma once

#include <string>

namespace tv {

// "$XDG_STATE_HOME/torvelle/recovery/" when that variable holds an absolute folder, else
// "$HOME/.local/state/torvelle/recovery/"; empty when `home` is no absolute folder either.
std::string recoveryFolderFor(const char* state_home, const char* home);

// The folder for this process's user, from its environment (the password database when
// HOME is not set).
std::string recoveryFolder();

// Makes `folder` and its missing parents, each readable by the user alone. Returns 0, or
// the errno value of the step that failed.
int makePrivateFolder(const std::string& folder);

// The files of the copy `id` in `folder` (which ends in "/").
struct RecoveryPaths {
    std::string copy;    // the document, as a current-format object file
    std::string record;  // recovery_record.h
    std::string lock;    // held with flock() by the editor that writes the copy
};
RecoveryPaths recoveryPaths(const std::string& folder, const std::string& id);

inline constexpr const char* kRecordExtension = ".rec";
// Appended to the names of a copy set aside as damaged.
inline constexpr const char* kSetAsideSuffix = ".damaged";

}  // namespace tv
