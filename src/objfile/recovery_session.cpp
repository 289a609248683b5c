#include "objfile/recovery_session.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include "objfile/process_start.h"
#include "objfile/recovery_record.h"

namespace tv {

namespace {

// The process id and a random part: a later process with the same id, also after a
// reboot, names its copies differently.
std::string newSessionId() {
    std::random_device entropy;
    char id[48];
    std::snprintf(id, sizeof id, "%ld-%08x%08x", static_cast<long>(::getpid()), entropy(),
                  entropy());
    return id;
}

}  // namespace

std::unique_ptr<RecoverySession> RecoverySession::start(const std::string& folder, int& error,
                                                        FileOps& ops) {
    error = makePrivateFolder(folder);
    if (error != 0) {
        return nullptr;
    }
    RecoveryPaths paths = recoveryPaths(folder, newSessionId());
    // Locked under another name first: a lock file in place is always locked by its
    // editor or abandoned, never caught between being made and being locked.
    const std::string unlocked = paths.lock + "ing";
    std::optional<RecoveryLock> lock = RecoveryLock::take(unlocked, error);
    if (!lock || ::rename(unlocked.c_str(), paths.lock.c_str()) != 0) {
        error = lock ? errno : error;
        ::unlink(unlocked.c_str());
        return nullptr;
    }
    return std::unique_ptr<RecoverySession>(
        new RecoverySession(ops, std::move(paths), std::move(*lock)));
}

RecoverySession::RecoverySession(FileOps& ops, RecoveryPaths paths, RecoveryLock lock)
    : ops_(ops), paths_(std::move(paths)), lock_(std::move(lock)) {}

RecoverySession::~RecoverySession() {
    if (!holds_copy_) {
        static_cast<void>(ops_.remove(paths_.lock));
    }
}

SafeSaveResult RecoverySession::write(std::span<const uint8_t> image,
                                      const std::string& document_name, int64_t now) {
    const SafeSaveResult copied =
        saveFileSafely(paths_.copy, image, ops_, SafeFileWriter::Flush::ToCache);
    if (!copied.ok()) {
        return copied;
    }
    holds_copy_ = true;
    const std::optional<uint64_t> started = processStartTicks(::getpid());
    const std::string record = encodeRecoveryRecord(
        {document_name, now, static_cast<int64_t>(::getpid()), started.value_or(0)});
    return saveFileSafely(paths_.record,
                          {reinterpret_cast<const uint8_t*>(record.data()), record.size()}, ops_,
                          SafeFileWriter::Flush::ToCache);
}

void RecoverySession::discard() {
    // The record goes first: a copy without a record is never offered.
    static_cast<void>(ops_.remove(paths_.record));
    static_cast<void>(ops_.remove(paths_.copy));
    holds_copy_ = false;
}

}  // namespace tv
