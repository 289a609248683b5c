/*
 * Reads a whole regular file through a POSIX descriptor that FileDescriptor closes on every
 * return. readTextFile checks the opened file with fstat and refuses it before reading when its
 * size exceeds kMaxTextFileSize. It then reads 64 KiB chunks to the end of the file, checking the
 * limit again as the bytes grow. readFileBytes reduces the result to optional bytes.
 */
#include "lang/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tv {

namespace {

// Closes the descriptor however the read ends.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // Copying is deleted because two copies would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

TextFileRead readTextFile(const std::string& path) {
    using Status = TextFileRead::Status;
    // A NUL inside the path would make the system open a different file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return {};
    }
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; such a file is then refused
    // by the S_ISREG check. O_CLOEXEC keeps the descriptor out of child processes.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    // fstat on the opened descriptor checks the very file that will be read.
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size < 0) {
        return {};
    }
    // The limit is 64 << 20 = 67,108,864 bytes.
    if (static_cast<unsigned long long>(info.st_size) > kMaxTextFileSize) {
        return {Status::TooLarge, {}};
    }
    TextFileRead read;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {};
        }
        if (got == 0) {
            read.status = Status::Ok;
            return read;
        }
        // The file may grow while it is read.
        if (read.bytes.size() + static_cast<size_t>(got) > kMaxTextFileSize) {
            return {Status::TooLarge, {}};
        }
        read.bytes.append(buffer, static_cast<size_t>(got));
    }
}

std::optional<std::string> readFileBytes(const std::string& path) {
    TextFileRead read = readTextFile(path);
    if (read.status != TextFileRead::Status::Ok) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace tv
