// The named temporary files a save or an export is writing right now, kept where a
// signal handler can reach them: a process ended by a signal removes them before it
// goes, so no half-written file is left behind.
#pragma once

#include <string>

namespace tv {

// Holds one path in the list while it lives. A path too long for the list is not held;
// the writer then still removes its file on every ordinary way out.
class TemporaryFileEntry {
  public:
    explicit TemporaryFileEntry(const std::string& path);
    ~TemporaryFileEntry();
    TemporaryFileEntry(const TemporaryFileEntry&) = delete;
    TemporaryFileEntry& operator=(const TemporaryFileEntry&) = delete;

  private:
    int slot_ = -1;
};

// Removes every file in the list. Safe to call from a signal handler: it only reads
// lock-free atomics and calls unlink().
void removeTemporaryFilesNow();

}  // namespace tv
