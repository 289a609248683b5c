// Replaces a file without ever leaving it half-written: the new contents go to a file
// without a name in the target's folder (or, where the file system cannot make one, to
// a hidden temporary file there), and only a complete, flushed file is put in the
// target's place. Whatever fails, the old target stays as it was and no temporary file
// is left; a process ended by a signal can remove a named one (temporary_files.h).
//
// A file the user could not write (not its owner, and no write permission for the
// user) is never replaced. A replaced file keeps its permission bits, and its owner
// and group where the user may set them; a read-only file of the user's own is
// replaced as well.
//
// The steps are separate calls so that an editor can ask the user between them:
//   begin(target)   CreateFailed -> "Unable to save"
//   writeAll(image) IoError      -> "Disk write error", Retry calls writeAll again,
//                                   Cancel calls abort() and reports "Unable to save"
//                   ShortWrite   -> the disk is full; abort()
//                   TooLarge     -> the file would pass a size limit; abort()
//   commit()        Failed       -> "Unable to save"
// After a failure, error() gives the system's cause (an errno value).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "objfile/file_identity.h"
#include "objfile/file_ops.h"
#include "objfile/temporary_files.h"

namespace tv {

class SafeFileWriter {
  public:
    enum class BeginStatus { Ok, CreateFailed };
    enum class WriteStatus { Ok, IoError, ShortWrite, TooLarge };
    enum class CommitStatus { Ok, Failed };
    // ToDisk waits until the file is on the disk before it takes the target's place, so
    // that it survives a crash of the system; ToCache only outlives the process.
    enum class Flush { ToDisk, ToCache };

    explicit SafeFileWriter(FileOps& ops = posixFileOps(), Flush flush = Flush::ToDisk);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Checks the target and creates the file the contents go to. An empty name is
    // refused before any file call (ENOENT, as the system refuses it); so are a folder
    // (EISDIR), any other file that is not a regular file and a file the user could not
    // write (EACCES). A symbolic link as target is kept: the file it points to is replaced.
    [[nodiscard]] BeginStatus begin(const std::string& target);

    // Writes the whole image; a second call (Retry) starts over.
    [[nodiscard]] WriteStatus writeAll(std::span<const uint8_t> image);

    // Writes bytes at `offset`, for files written piece by piece.
    [[nodiscard]] WriteStatus writeAt(uint64_t offset, std::span<const uint8_t> bytes);

    // Flushes the file and puts it in the target's place. Fails unless something was
    // written and no write failed since the last writeAll() began.
    [[nodiscard]] CommitStatus commit();

    // Drops what was written; the target is untouched. Harmless when nothing is open.
    void abort();

    // The errno value of the last failure; 0 when nothing failed.
    int error() const { return error_; }

    // The file the last commit() put in place, as it was written.
    const std::optional<FileIdentity>& committedIdentity() const { return committed_; }

    // The hidden temporary file while one exists; empty while the contents go to a file
    // without a name, and when nothing is open.
    const std::string& temporaryPath() const { return temp_path_; }

  private:
    [[nodiscard]] bool createNamed(uint32_t mode);
    [[nodiscard]] bool passOnOwnership();
    [[nodiscard]] bool linkIntoPlace();
    void fail(int error);

    FileOps& ops_;
    Flush flush_;
    std::string target_;
    std::optional<FileInfo> existing_;
    std::string temp_path_;
    std::unique_ptr<TemporaryFileEntry> temp_entry_;
    std::optional<FileIdentity> committed_;
    int fd_ = -1;
    bool unnamed_ = false;
    bool written_ = false;
    bool failed_ = false;
    int error_ = 0;
};

enum class SafeSaveOutcome { Ok, CreateFailed, IoError, ShortWrite, TooLarge, CommitFailed };

struct [[nodiscard]] SafeSaveResult {
    SafeSaveOutcome outcome = SafeSaveOutcome::Ok;
    int error = 0;  // the system's cause of a failure (errno), 0 when none is known
    bool ok() const { return outcome == SafeSaveOutcome::Ok; }
};

// All the steps at once, without retry, for callers that cannot ask the user.
SafeSaveResult saveFileSafely(const std::string& target, std::span<const uint8_t> image,
                              FileOps& ops = posixFileOps(),
                              SafeFileWriter::Flush flush = SafeFileWriter::Flush::ToDisk);

}  // namespace tv
