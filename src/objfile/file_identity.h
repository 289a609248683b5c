// Which file a name stands for, and in which state: enough to notice that another
// program replaced or rewrote a document's file since the editor opened or saved it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "objfile/file_ops.h"

namespace tv {

struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t modified_ns = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const FileInfo& info);

// The identity of the file `path` names now; nothing when there is none.
[[nodiscard]] std::optional<FileIdentity> fileIdentity(const std::string& path,
                                                       FileOps& ops = posixFileOps());

enum class DiskChange {
    None,     // the same file, unchanged
    Changed,  // another file, or the same one written since
    Gone,     // no file by that name any more
};

// How the file `path` names now compares with `recorded`, taken when it was opened or
// last saved.
[[nodiscard]] DiskChange diskChangeSince(const FileIdentity& recorded, const std::string& path,
                                         FileOps& ops = posixFileOps());

}  // namespace tv
