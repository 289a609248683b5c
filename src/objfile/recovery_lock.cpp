/*
 * Wraps a file descriptor that holds an exclusive flock on a lock file; the lock lasts while the
 * descriptor stays open, and the descriptor moves between objects but is never copied.
 */
#include "objfile/recovery_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tv {

std::optional<RecoveryLock> RecoveryLock::take(const std::string& path, int& error) {
    // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_CLOEXEC keeps the
    // descriptor, and so the lock, out of programs this process runs.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        return std::nullopt;
    }
    error = 0;
    return RecoveryLock(fd);
}

RecoveryLock::RecoveryLock(RecoveryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

RecoveryLock& RecoveryLock::operator=(RecoveryLock&& other) noexcept {
    // Without this guard, a self-move would close the descriptor it then keeps.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

RecoveryLock::~RecoveryLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // drops the lock
    }
}

bool RecoveryLock::heldAt(const std::string& path) const {
    struct stat held {};
    struct stat named {};
    // The same device and inode mean the name still refers to the file that this descriptor has
    // open; the result is false when either stat fails, as it does once the name is removed.
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace tv
