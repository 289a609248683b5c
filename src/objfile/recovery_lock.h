// The lock by which a running editor holds its recovery copy: a lock file locked with
// flock() while the editor lives. The system drops the lock when the process ends in any
// way (a crash and kill -9 included), so an unlocked copy belongs to no running editor.
#pragma once

#include <optional>
#include <string>

namespace tv {

class RecoveryLock {
  public:
    // Locks the file `path`, made when missing. Nothing when another process holds it
    // (`error` EWOULDBLOCK) or it cannot be made or locked (`error` the errno value).
    [[nodiscard]] static std::optional<RecoveryLock> take(const std::string& path, int& error);

    RecoveryLock(RecoveryLock&& other) noexcept;
    RecoveryLock& operator=(RecoveryLock&& other) noexcept;
    RecoveryLock(const RecoveryLock&) = delete;
    RecoveryLock& operator=(const RecoveryLock&) = delete;
    ~RecoveryLock();

    // True while `path` still names the locked file, not one made anew after another
    // editor removed it.
    bool heldAt(const std::string& path) const;

  private:
    explicit RecoveryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace tv
