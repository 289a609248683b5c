// The file-system operations that saving and opening use, behind an interface so that
// tests can make any of them fail. The real implementation calls POSIX directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv {

struct FileInfo {
    bool regular = false;
    bool directory = false;
    uint32_t mode = 0;  // permission bits
    uint64_t size = 0;
    uint32_t owner = 0;  // user id
    uint32_t group = 0;  // group id
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t modified_ns = 0;  // last modification, nanoseconds since 1970
};

// Who the process acts as when it opens files.
struct UserIds {
    uint32_t user = 0;             // effective user id
    std::vector<uint32_t> groups;  // effective and supplementary group ids
};

// A count or a file descriptor, or 0 for an operation without a result; on failure
// `value` is -1 and `error` an errno value.
struct [[nodiscard]] IoResult {
    int64_t value = -1;
    int error = 0;
    bool ok() const { return value >= 0; }
};

class FileOps {
  public:
    virtual ~FileOps() = default;

    virtual IoResult openRead(const std::string& path) = 0;
    // Creates a new file for writing; fails if `path` exists. `mode` is subject to umask.
    virtual IoResult createExclusive(const std::string& path, uint32_t mode) = 0;
    // Creates a file without a name in `folder`, for writing; it vanishes when closed
    // unless linkUnnamed() gave it a name. Fails with EOPNOTSUPP, EISDIR or EINVAL where
    // the file system or the kernel cannot make one.
    virtual IoResult createUnnamed(const std::string& folder, uint32_t mode) = 0;
    // Gives the unnamed file `fd` the name `path`, which must not exist yet.
    virtual IoResult linkUnnamed(int fd, const std::string& path) = 0;
    [[nodiscard]] virtual std::optional<FileInfo> statPath(const std::string& path) = 0;
    [[nodiscard]] virtual std::optional<FileInfo> statOpen(int fd) = 0;
    [[nodiscard]] virtual UserIds currentUser() = 0;
    virtual IoResult readAt(int fd, uint8_t* buffer, size_t size, uint64_t offset) = 0;
    virtual IoResult writeAt(int fd, const uint8_t* data, size_t size, uint64_t offset) = 0;
    virtual IoResult truncate(int fd, uint64_t size) = 0;
    virtual IoResult setMode(int fd, uint32_t mode) = 0;
    virtual IoResult setOwner(int fd, uint32_t owner, uint32_t group) = 0;
    virtual IoResult sync(int fd) = 0;
    virtual IoResult close(int fd) = 0;
    virtual IoResult rename(const std::string& from, const std::string& to) = 0;
    virtual IoResult remove(const std::string& path) = 0;
    // Makes a completed rename durable; failures are ignored by the callers.
    virtual void syncDirectory(const std::string& dir) = 0;
    // The path with symbolic links resolved when it exists, else `path` unchanged.
    virtual std::string resolveLinks(const std::string& path) = 0;
};

class PosixFileOps : public FileOps {
  public:
    IoResult openRead(const std::string& path) override;
    IoResult createExclusive(const std::string& path, uint32_t mode) override;
    IoResult createUnnamed(const std::string& folder, uint32_t mode) override;
    IoResult linkUnnamed(int fd, const std::string& path) override;
    [[nodiscard]] std::optional<FileInfo> statPath(const std::string& path) override;
    [[nodiscard]] std::optional<FileInfo> statOpen(int fd) override;
    [[nodiscard]] UserIds currentUser() override;
    IoResult readAt(int fd, uint8_t* buffer, size_t size, uint64_t offset) override;
    IoResult writeAt(int fd, const uint8_t* data, size_t size, uint64_t offset) override;
    IoResult truncate(int fd, uint64_t size) override;
    IoResult setMode(int fd, uint32_t mode) override;
    IoResult setOwner(int fd, uint32_t owner, uint32_t group) override;
    IoResult sync(int fd) override;
    IoResult close(int fd) override;
    IoResult rename(const std::string& from, const std::string& to) override;
    IoResult remove(const std::string& path) override;
    void syncDirectory(const std::string& dir) override;
    std::string resolveLinks(const std::string& path) override;
};

// The process-wide real file system.
FileOps& posixFileOps();

// True when `user` may write into `file` as the system decides by its permission bits:
// the superuser and the file's owner always (an owner may make the file writable), a
// member of its group by the group's write bit, anyone else by the others' write bit.
bool userMayWrite(const FileInfo& file, const UserIds& user);

}  // namespace tv
