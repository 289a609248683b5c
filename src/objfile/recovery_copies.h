// Recovery copies left behind by editors that ended without removing them (a crash, a
// kill, a lost display): found at start-up, then restored and removed, removed, kept
// for the next start, or set aside when damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objfile/recovery_folder.h"
#include "objfile/recovery_lock.h"
#include "objfile/recovery_record.h"

namespace tv {

// One copy, held with its lock while this object lives, so that no other editor
// starting at the same time takes it too. Letting it go without remove() or setAside()
// keeps the copy for the next start.
class AbandonedCopy {
  public:
    AbandonedCopy(RecoveryPaths paths, RecoveryLock lock, std::optional<RecoveryRecord> record,
                  std::vector<uint8_t> image);
    AbandonedCopy(AbandonedCopy&&) noexcept = default;
    AbandonedCopy& operator=(AbandonedCopy&&) noexcept = default;

    // Nothing when the copy is damaged: its record or its object file unreadable or
    // invalid.
    const std::optional<RecoveryRecord>& record() const { return record_; }
    bool damaged() const { return !record_; }
    // The copy, a complete current-format object file (empty when damaged).
    const std::vector<uint8_t>& image() const { return image_; }
    const RecoveryPaths& paths() const { return paths_; }

    // Deletes the copy, its record and its lock file.
    void remove();
    // Renames the copy and its record with kSetAsideSuffix, so they are never offered
    // again but stay for a closer look.
    void setAside();

  private:
    RecoveryPaths paths_;
    RecoveryLock lock_;
    std::optional<RecoveryRecord> record_;
    std::vector<uint8_t> image_;
};

// The copies in `folder` whose editor is no longer running, newest first, the damaged
// ones last. Leftovers of editors that never completed a copy are removed on the way.
std::vector<AbandonedCopy> findAbandonedCopies(const std::string& folder);

}  // namespace tv
