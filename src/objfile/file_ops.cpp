/*
 * Implements FileOps by calling POSIX directly, one system call per method. Each call's outcome
 * goes through fromSyscall, which turns a negative return into value -1 plus errno. Metadata comes
 * back as FileInfo, and userMayWrite judges write permission from that FileInfo and the process's
 * ids. Unnamed files are made with O_TMPFILE and named through their /proc/self/fd entry, so
 * createUnnamed checks for /proc first.
 */
#include "objfile/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

namespace tv {

namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

IoResult fromSyscall(int64_t value) {
    // errno is read straight after the call it belongs to, before anything else can overwrite it.
    return value < 0 ? IoResult{-1, errno} : IoResult{value, 0};
}

FileInfo toInfo(const struct stat& st) {
    FileInfo info;
    info.regular = S_ISREG(st.st_mode);
    info.directory = S_ISDIR(st.st_mode);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type
    // bits.
    info.mode = static_cast<uint32_t>(st.st_mode & 07777);
    info.size = static_cast<uint64_t>(st.st_size);
    info.owner = st.st_uid;
    info.group = st.st_gid;
    info.device = st.st_dev;
    info.inode = st.st_ino;
    // For example, tv_sec 2 and tv_nsec 500 give 2'000'000'500.
    info.modified_ns =
        static_cast<int64_t>(st.st_mtim.tv_sec) * kNanosecondsPerSecond + st.st_mtim.tv_nsec;
    return info;
}

}  // namespace

IoResult PosixFileOps::openRead(const std::string& path) {
    // Non-blocking so that opening a FIFO cannot hang; regular files ignore the flag.
    return fromSyscall(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
}

IoResult PosixFileOps::createExclusive(const std::string& path, uint32_t mode) {
    return fromSyscall(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
}

IoResult PosixFileOps::createUnnamed(const std::string& folder, uint32_t mode) {
    // Naming the file later goes through /proc; without it the file could never be kept.
    if (::access("/proc/self/fd", X_OK) != 0) {
        return {-1, EOPNOTSUPP};
    }
    // O_TMPFILE opens the folder itself, and the kernel makes an unnamed file in it.
    return fromSyscall(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
}

IoResult PosixFileOps::linkUnnamed(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // AT_SYMLINK_FOLLOW makes linkat follow the /proc entry to the open file rather than link the
    // entry itself.
    return fromSyscall(::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW));
}

std::optional<FileInfo> PosixFileOps::statPath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return toInfo(st);
}

std::optional<FileInfo> PosixFileOps::statOpen(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return std::nullopt;
    }
    return toInfo(st);
}

UserIds PosixFileOps::currentUser() {
    // The effective group comes first, and the supplementary groups are appended after it. An id
    // may then appear twice, which the membership test tolerates.
    UserIds ids{::geteuid(), {::getegid()}};
    // With a size of 0, getgroups returns only the count.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = ::getgroups(count, groups.data());
        // A failing second call returns -1; clamping to 0 then keeps no supplementary groups
        // instead of resizing to a negative size.
        groups.resize(static_cast<size_t>(std::max(got, 0)));
        ids.groups.insert(ids.groups.end(), groups.begin(), groups.end());
    }
    return ids;
}

IoResult PosixFileOps::readAt(int fd, uint8_t* buffer, size_t size, uint64_t offset) {
    return fromSyscall(::pread(fd, buffer, size, static_cast<off_t>(offset)));
}

IoResult PosixFileOps::writeAt(int fd, const uint8_t* data, size_t size, uint64_t offset) {
    return fromSyscall(::pwrite(fd, data, size, static_cast<off_t>(offset)));
}

IoResult PosixFileOps::truncate(int fd, uint64_t size) {
    return fromSyscall(::ftruncate(fd, static_cast<off_t>(size)));
}

IoResult PosixFileOps::setMode(int fd, uint32_t mode) {
    return fromSyscall(::fchmod(fd, mode));
}

IoResult PosixFileOps::setOwner(int fd, uint32_t owner, uint32_t group) {
    return fromSyscall(::fchown(fd, owner, group));
}

IoResult PosixFileOps::sync(int fd) {
    return fromSyscall(::fsync(fd));
}

IoResult PosixFileOps::close(int fd) {
    return fromSyscall(::close(fd));
}

IoResult PosixFileOps::rename(const std::string& from, const std::string& to) {
    return fromSyscall(::rename(from.c_str(), to.c_str()));
}

IoResult PosixFileOps::remove(const std::string& path) {
    return fromSyscall(::unlink(path.c_str()));
}

void PosixFileOps::syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A directory that cannot be opened is skipped silently, as the interface allows.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string PosixFileOps::resolveLinks(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    // When realpath fails, for example because the path does not exist, the path comes back
    // unchanged.
    return resolved ? std::string(resolved.get()) : path;
}

FileOps& posixFileOps() {
    // One instance for the whole process, created on first use.
    static PosixFileOps ops;
    return ops;
}

bool userMayWrite(const FileInfo& file, const UserIds& user) {
    constexpr uint32_t kGroupWrite = 0020;
    constexpr uint32_t kOthersWrite = 0002;
    // The superuser and the owner are accepted without looking at the mode bits.
    if (user.user == 0 || user.user == file.owner) {
        return true;
    }
    const bool member =
        std::find(user.groups.begin(), user.groups.end(), file.group) != user.groups.end();
    // A group member is judged by the group bit alone. For example, mode 0602 gives a member false
    // even though others may write.
    return (file.mode & (member ? kGroupWrite : kOthersWrite)) != 0;
}

}  // namespace tv
