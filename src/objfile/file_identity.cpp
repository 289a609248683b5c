/*
 * Reduces a stat of a path to device, inode, size and modification time, and compares that with a
 * recorded one.
 */
#include "objfile/file_identity.h"

namespace tv {

FileIdentity identityOf(const FileInfo& info) {
    return {info.device, info.inode, info.size, info.modified_ns};
}

std::optional<FileIdentity> fileIdentity(const std::string& path, FileOps& ops) {
    const std::optional<FileInfo> info = ops.statPath(path);
    if (!info) {
        return std::nullopt;
    }
    return identityOf(*info);
}

DiskChange diskChangeSince(const FileIdentity& recorded, const std::string& path, FileOps& ops) {
    const std::optional<FileIdentity> now = fileIdentity(path, ops);
    if (!now) {
        return DiskChange::Gone;
    }
    // Any field differing counts as Changed. For example, the same device and inode with a newer
    // modification time means the file was rewritten in place.
    return *now == recorded ? DiskChange::None : DiskChange::Changed;
}

}  // namespace tv
