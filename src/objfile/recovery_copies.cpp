/*
 * Scans the recovery folder for lock files that no running editor holds. For each, it builds an
 * AbandonedCopy that owns the lock together with its record and object image, when both are sound.
 * The lock is taken before any of the copy's files are read and stays held inside the
 * AbandonedCopy, so a second editor scanning at the same time skips that copy. Copies with no
 * record file are deleted outright. The rest are sorted with sound copies newest first and damaged
 * ones last.
 */
#include "objfile/recovery_copies.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <variant>

#include "objfile/object_decoder.h"
#include "objfile/whole_file_reader.h"

namespace tv {

namespace {

constexpr std::string_view kLockExtension = ".lock";

// Nothing when opening the file, with the size limit max_size, or reading it does not succeed.
std::optional<std::vector<uint8_t>> readBounded(const std::string& path, uint64_t max_size) {
    WholeFileReader reader;
    std::vector<uint8_t> bytes;
    if (reader.open(path, max_size) != WholeFileReader::OpenStatus::Ok ||
        reader.read(bytes) != WholeFileReader::ReadStatus::Ok) {
        return std::nullopt;
    }
    return bytes;
}

// The record, when both it and the copy it stands for are sound.
std::optional<RecoveryRecord> soundRecord(const RecoveryPaths& paths, std::vector<uint8_t>& image) {
    // Both files are read before either is judged, and the copy must decode as a current-format
    // file, so a legacy or corrupt image counts as damaged.
    const std::optional<std::vector<uint8_t>> record_bytes =
        readBounded(paths.record, kMaxRecoveryRecordSize);
    std::optional<std::vector<uint8_t>> copy = readBounded(paths.copy, objfile::kMaxFileSize);
    if (!record_bytes || !copy ||
        !std::holds_alternative<CurrentObjectFile>(decodeObjectFile(*copy))) {
        return std::nullopt;
    }
    std::optional<RecoveryRecord> record = parseRecoveryRecord(
        {reinterpret_cast<const char*>(record_bytes->data()), record_bytes->size()});
    // The image is handed over only when the record parses too, so a damaged copy keeps an empty
    // image.
    if (record) {
        image = std::move(*copy);
    }
    return record;
}

std::optional<RecoveryLock> lockAbandoned(const RecoveryPaths& paths) {
    int error = 0;
    // take makes the lock file when it is missing, and fails while another process holds it, that
    // is, while that copy's editor still runs.
    std::optional<RecoveryLock> lock = RecoveryLock::take(paths.lock, error);
    // The lock file may have been removed, and made anew by this take, while another
    // editor dealt with the copy.
    return lock && lock->heldAt(paths.lock) ? std::move(lock) : std::nullopt;
}

bool newerFirst(const AbandonedCopy& a, const AbandonedCopy& b) {
    // Damaged copies sort after sound ones, and among sound ones the later saved comes first; two
    // damaged copies compare equal, so their order after std::sort is unspecified.
    if (a.damaged() != b.damaged()) {
        return b.damaged();
    }
    return !a.damaged() && a.record()->saved > b.record()->saved;
}

}  // namespace

AbandonedCopy::AbandonedCopy(RecoveryPaths paths, RecoveryLock lock,
                             std::optional<RecoveryRecord> record, std::vector<uint8_t> image)
    : paths_(std::move(paths)),
      lock_(std::move(lock)),
      record_(std::move(record)),
      image_(std::move(image)) {}

void AbandonedCopy::remove() {
    ::unlink(paths_.record.c_str());
    ::unlink(paths_.copy.c_str());
    ::unlink(paths_.lock.c_str());
}

void AbandonedCopy::setAside() {
    for (const std::string* path : {&paths_.record, &paths_.copy}) {
        std::rename(path->c_str(), (*path + kSetAsideSuffix).c_str());
    }
    ::unlink(paths_.lock.c_str());
}

std::vector<AbandonedCopy> findAbandonedCopies(const std::string& folder) {
    std::vector<AbandonedCopy> copies;
    std::error_code error;
    // With the error_code overload, a folder that cannot be opened yields no entries, so the
    // result is an empty list rather than an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(kLockExtension)) {
            continue;
        }
        const RecoveryPaths paths =
            recoveryPaths(folder, name.substr(0, name.size() - kLockExtension.size()));
        std::optional<RecoveryLock> lock = lockAbandoned(paths);
        if (!lock) {
            continue;
        }
        if (::access(paths.record.c_str(), F_OK) != 0) {
            // An editor killed before its first record: nothing to offer.
            ::unlink(paths.copy.c_str());
            ::unlink(paths.lock.c_str());
            continue;
        }
        std::vector<uint8_t> image;
        std::optional<RecoveryRecord> record = soundRecord(paths, image);
        // A damaged copy is returned too, still holding its lock, so the caller can set it aside
        // or keep it.
        copies.emplace_back(paths, std::move(*lock), std::move(record), std::move(image));
    }
    std::sort(copies.begin(), copies.end(), newerFirst);
    return copies;
}

}  // namespace tv
