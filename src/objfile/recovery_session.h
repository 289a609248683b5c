// The running editor's own recovery copy: the document as it is now, written into the
// recovery folder while it has unsaved changes, with a record of its file name and the
// time. Each editor writes copies under a name of its own and holds them with a lock,
// so two editors never take each other's copies, and a copy whose lock nobody holds
// belongs to an editor that ended without removing it (recovery_copies.h).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "objfile/file_ops.h"
#include "objfile/recovery_folder.h"
#include "objfile/recovery_lock.h"
#include "objfile/safe_file_writer.h"

namespace tv {

class RecoverySession {
  public:
    // Claims a new copy in `folder` (which ends in "/"), made when missing. Nothing is
    // written yet. Fails with the errno value in `error` when the folder cannot be made or
    // the lock file cannot be made and locked.
    [[nodiscard]] static std::unique_ptr<RecoverySession> start(const std::string& folder,
                                                                int& error,
                                                                FileOps& ops = posixFileOps());

    // Drops the lock. A copy that was written and not discarded stays for the next start.
    ~RecoverySession();
    RecoverySession(const RecoverySession&) = delete;
    RecoverySession& operator=(const RecoverySession&) = delete;

    // Writes `image` (the encoded document) as the copy, then its record naming
    // `document_name` (empty for an untitled document) and `now` (seconds since 1970).
    // Each file is replaced whole through the safe writer, so a kill at any moment leaves
    // the last complete copy. The files are not forced to the disk: they only need to
    // outlive the editor, and flushing would keep the editor waiting.
    SafeSaveResult write(std::span<const uint8_t> image, const std::string& document_name,
                         int64_t now);

    // Removes the copy and its record: after a save, New or Open, and at a normal exit.
    void discard();

    // True while a written copy has not been discarded.
    bool holdsCopy() const { return holds_copy_; }

    const RecoveryPaths& paths() const { return paths_; }

  private:
    RecoverySession(FileOps& ops, RecoveryPaths paths, RecoveryLock lock);

    FileOps& ops_;
    RecoveryPaths paths_;
    RecoveryLock lock_;
    bool holds_copy_ = false;
};

}  // namespace tv
