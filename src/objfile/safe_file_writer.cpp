/*
 * Carries out the SafeFileWriter steps in the order begin, writeAll or writeAt, then commit. begin
 * resolves links, checks the target and opens a file without a name in the target's folder, or a
 * hidden temporary file made exclusively when unnamed files are refused, then gives it the old
 * target's owner and mode. Writes go by offset and set written_ and failed_, which commit checks
 * before it flushes, links or renames the file over the target. abort closes and removes whatever
 * is open, and begin and the destructor both call it, so one writer can be used for several saves.
 */
#include "objfile/safe_file_writer.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

namespace tv {

namespace {

constexpr uint32_t kPermissionBits = 0777;
constexpr uint32_t kNewFileMode = 0666;
constexpr uint32_t kPrivateMode = 0600;
// Passed as the owner so that setOwner changes only the group.
constexpr uint32_t kKeepId = UINT32_MAX;  // fchown's "leave as it is"
constexpr size_t kMaxNameStem = 200;      // leaves room for the suffix within NAME_MAX
// Random names tried before giving up with EEXIST.
constexpr int kNameAttempts = 32;

// A hidden name next to the target: ".<target name>.<random>.tmp".
std::string temporaryName(const std::filesystem::path& target) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::minstd_rand engine{std::random_device{}()};
    // sizeof counts the terminating zero, so 37 - 2 = 35 and the indices 0..35 pick any of the 36
    // letters and digits, never the terminator.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string name = ".";
    // The stem is cut to 200 bytes; "report.txt" in "/a" gives something like
    // "/a/.report.txt.k3x9q1.tmp".
    name += target.filename().string().substr(0, kMaxNameStem);
    name += '.';
    for (int i = 0; i < 6; ++i) {
        name += kAlphabet[pick(engine)];
    }
    name += ".tmp";
    const std::filesystem::path folder = target.parent_path();
    // A bare target name gives a bare temporary name, relative to the current folder like the
    // target.
    return (folder.empty() ? std::filesystem::path(name) : folder / name).string();
}

std::string folderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name lies in the current folder, so "." is given for the unnamed file and the folder
    // sync.
    return folder.empty() ? std::string(".") : folder.string();
}

// The kernel or the file system cannot make a file without a name.
bool unnamedUnsupported(int error) {
    // Only these errors fall back to a named temporary file; any other error fails begin.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

}  // namespace

SafeFileWriter::SafeFileWriter(FileOps& ops, Flush flush) : ops_(ops), flush_(flush) {}

SafeFileWriter::~SafeFileWriter() {
    abort();
}

void SafeFileWriter::fail(int error) {
    failed_ = true;
    error_ = error;
}

SafeFileWriter::BeginStatus SafeFileWriter::begin(const std::string& target) {
    // Drops any file left open by an earlier begin, so a writer can be used again.
    abort();
    error_ = 0;
    if (target.empty()) {
        error_ = ENOENT;
        return BeginStatus::CreateFailed;
    }
    // All later steps use the resolved path, so a symbolic link stays a link and the file it
    // points to is replaced.
    target_ = ops_.resolveLinks(target);
    existing_ = ops_.statPath(target_);
    if (existing_ && !existing_->regular) {
        error_ = existing_->directory ? EISDIR : EACCES;
        return BeginStatus::CreateFailed;
    }
    if (existing_ && !userMayWrite(*existing_, ops_.currentUser())) {
        error_ = EACCES;
        return BeginStatus::CreateFailed;
    }
    // A replaced file is made 0600 until passOnOwnership gives it the old mode, so its contents
    // are not open to others in between.
    const uint32_t mode = existing_ ? kPrivateMode : kNewFileMode;
    const IoResult unnamed = ops_.createUnnamed(folderOf(target_), mode);
    if (unnamed.ok()) {
        fd_ = static_cast<int>(unnamed.value);
        unnamed_ = true;
    } else if (!unnamedUnsupported(unnamed.error)) {
        error_ = unnamed.error;
        return BeginStatus::CreateFailed;
    } else if (!createNamed(mode)) {
        return BeginStatus::CreateFailed;
    }
    // Drops the new file before reporting, so a failed begin leaves no temporary file.
    if (existing_ && !passOnOwnership()) {
        const int cause = error_;
        abort();
        error_ = cause;
        return BeginStatus::CreateFailed;
    }
    return BeginStatus::Ok;
}

bool SafeFileWriter::createNamed(uint32_t mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = temporaryName(target_);
        const IoResult created = ops_.createExclusive(candidate, mode);
        // Another EEXIST-free error ends the loop at once; only a name clash draws a new name.
        if (created.ok()) {
            // Listed only once it is this writer's own: a file that was there under the
            // same name is never removed by a signal.
            fd_ = static_cast<int>(created.value);
            temp_entry_ = std::make_unique<TemporaryFileEntry>(candidate);
            temp_path_ = std::move(candidate);
            return true;
        }
        if (created.error != EEXIST) {
            error_ = created.error;
            return false;
        }
    }
    error_ = EEXIST;
    return false;
}

bool SafeFileWriter::passOnOwnership() {
    // Owner and group only where the user may set them (the superuser may give back the
    // owner; a member of the group may set the group); otherwise the new file is the user's.
    if (!ops_.setOwner(fd_, existing_->owner, existing_->group).ok()) {
        // Failure here is ignored: the file then keeps the user as its owner and its group.
        static_cast<void>(ops_.setOwner(fd_, kKeepId, existing_->group));
    }
    // Masking with 0777 carries over the read, write and execute bits but not setuid, setgid or
    // sticky.
    const IoResult mode = ops_.setMode(fd_, existing_->mode & kPermissionBits);
    if (!mode.ok()) {
        error_ = mode.error;
        return false;
    }
    return true;
}

SafeFileWriter::WriteStatus SafeFileWriter::writeAll(std::span<const uint8_t> image) {
    if (fd_ < 0) {
        return WriteStatus::IoError;
    }
    if (written_) {
        // On a retry the file is emptied first, so a shorter image leaves no tail of the earlier
        // attempt.
        const IoResult emptied = ops_.truncate(fd_, 0);
        if (!emptied.ok()) {
            fail(emptied.error);
            return WriteStatus::IoError;
        }
    }
    // A successful retry clears the earlier failure, so commit can go ahead.
    failed_ = false;
    error_ = 0;
    return writeAt(0, image);
}

SafeFileWriter::WriteStatus SafeFileWriter::writeAt(uint64_t offset,
                                                    std::span<const uint8_t> bytes) {
    if (fd_ < 0) {
        return WriteStatus::IoError;
    }
    // Set before writing, so commit sees that this file was written to and then checks failed_.
    written_ = true;
    size_t done = 0;
    while (done < bytes.size()) {
        const IoResult wrote =
            ops_.writeAt(fd_, bytes.data() + done, bytes.size() - done, offset + done);
        // An interrupted call is simply repeated at the same offset.
        if (!wrote.ok() && wrote.error == EINTR) {
            continue;
        }
        if (!wrote.ok()) {
            fail(wrote.error);
            if (wrote.error == ENOSPC || wrote.error == EDQUOT) {
                return WriteStatus::ShortWrite;
            }
            return wrote.error == EFBIG ? WriteStatus::TooLarge : WriteStatus::IoError;
        }
        // A write that takes no bytes would loop forever; it is treated as a full disk.
        if (wrote.value == 0) {
            fail(ENOSPC);
            return WriteStatus::ShortWrite;
        }
        // Partial writes move on: of 10000 bytes with 4096 written, the next call writes 5904 at
        // offset + 4096.
        done += static_cast<size_t>(wrote.value);
    }
    return WriteStatus::Ok;
}

bool SafeFileWriter::linkIntoPlace() {
    // A new target gets its name at once; an existing one is replaced by a rename, from
    // a hidden name that is listed for the signal handlers while it exists.
    if (!existing_) {
        // EEXIST means a file appeared under the target's name since begin; it is then replaced by
        // the rename path below.
        const IoResult linked = ops_.linkUnnamed(fd_, target_);
        if (linked.ok()) {
            return true;
        }
        if (linked.error != EEXIST) {
            error_ = linked.error;
            return false;
        }
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = temporaryName(target_);
        const IoResult linked = ops_.linkUnnamed(fd_, candidate);
        if (linked.ok()) {
            // The entry lists the hidden name for the signal handlers until the rename or removal
            // below is done.
            const TemporaryFileEntry entry(candidate);
            const IoResult renamed = ops_.rename(candidate, target_);
            if (!renamed.ok()) {
                error_ = renamed.error;
                // The hidden name is removed so that nothing is left; the target is untouched.
                static_cast<void>(ops_.remove(candidate));
            }
            return renamed.ok();
        }
        if (linked.error != EEXIST) {
            error_ = linked.error;
            return false;
        }
    }
    error_ = EEXIST;
    return false;
}

SafeFileWriter::CommitStatus SafeFileWriter::commit() {
    // Nothing written, a failed write or no open file: the new file is dropped and the last cause
    // kept.
    if (fd_ < 0 || !written_ || failed_) {
        const int cause = error_;
        abort();
        error_ = cause;
        return CommitStatus::Failed;
    }
    // ToCache skips the sync and counts it as done.
    const IoResult synced = flush_ == Flush::ToDisk ? ops_.sync(fd_) : IoResult{0, 0};
    // Stated before placing, so committedIdentity describes the file as written.
    const std::optional<FileInfo> info = synced.ok() ? ops_.statOpen(fd_) : std::nullopt;
    bool placed = synced.ok() && info;
    // The cause is the sync's error, EIO when only the stat failed, or 0.
    error_ = synced.ok() ? (info ? 0 : EIO) : synced.error;
    if (placed && unnamed_) {
        placed = linkIntoPlace();
    }
    const IoResult closed = ops_.close(fd_);
    fd_ = -1;
    if (placed && !closed.ok()) {
        // A named temporary file is not in place yet, so a failed close fails the commit.
        placed = unnamed_;  // an unnamed file is in place and complete once linked
        error_ = closed.error;
    }
    if (placed && !unnamed_) {
        // The named file replaces the target only after it is closed; error_ is the rename's
        // result.
        const IoResult renamed = ops_.rename(temp_path_, target_);
        placed = renamed.ok();
        error_ = renamed.error;
    }
    if (!placed) {
        const int cause = error_;
        // abort removes a named temporary file; an unnamed one that was never linked vanishes with
        // its close.
        abort();
        error_ = cause;
        return CommitStatus::Failed;
    }
    error_ = 0;
    committed_ = identityOf(*info);
    // Cleared so that a later abort, from the destructor or the next begin, removes nothing.
    temp_path_.clear();
    temp_entry_.reset();
    written_ = false;
    failed_ = false;
    if (flush_ == Flush::ToDisk) {
        // The result is ignored: the file is already in place, and the folder sync only makes its
        // new name last through a crash.
        ops_.syncDirectory(folderOf(target_));
    }
    return CommitStatus::Ok;
}

void SafeFileWriter::abort() {
    // What was written is being dropped and the target was never touched: when closing or
    // removing fails there is nothing left to do and nobody to tell.
    if (fd_ >= 0) {
        static_cast<void>(ops_.close(fd_));
        fd_ = -1;
    }
    if (!temp_path_.empty()) {
        static_cast<void>(ops_.remove(temp_path_));
        temp_path_.clear();
    }
    temp_entry_.reset();
    unnamed_ = false;
    written_ = false;
    failed_ = false;
}

SafeSaveResult saveFileSafely(const std::string& target, std::span<const uint8_t> image,
                              FileOps& ops, SafeFileWriter::Flush flush) {
    // Each early return ends the writer, whose destructor aborts, so a failed save leaves no
    // temporary file.
    SafeFileWriter writer(ops, flush);
    if (writer.begin(target) != SafeFileWriter::BeginStatus::Ok) {
        return {SafeSaveOutcome::CreateFailed, writer.error()};
    }
    switch (writer.writeAll(image)) {
        case SafeFileWriter::WriteStatus::Ok:
            break;
        case SafeFileWriter::WriteStatus::IoError:
            return {SafeSaveOutcome::IoError, writer.error()};
        case SafeFileWriter::WriteStatus::ShortWrite:
            return {SafeSaveOutcome::ShortWrite, writer.error()};
        case SafeFileWriter::WriteStatus::TooLarge:
            return {SafeSaveOutcome::TooLarge, writer.error()};
    }
    if (writer.commit() != SafeFileWriter::CommitStatus::Ok) {
        return {SafeSaveOutcome::CommitFailed, writer.error()};
    }
    return {};
}

}  // namespace tv
