// Reads a whole language or settings file into memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tv {

// No language or settings file comes near this; anything larger is refused rather
// than read into memory.
inline constexpr size_t kMaxTextFileSize = size_t{64} << 20;

struct TextFileRead {
    enum class Status { Ok, CannotRead, TooLarge };
    Status status = Status::CannotRead;
    std::string bytes;
};

// The bytes of the regular file `path`: TooLarge when it is larger than
// kMaxTextFileSize (nothing of it is read), CannotRead when it cannot be opened or read or
// is not a regular file.
[[nodiscard]] TextFileRead readTextFile(const std::string& path);

// The bytes of readTextFile, when it read them.
[[nodiscard]] std::optional<std::string> readFileBytes(const std::string& path);

}  // namespace tv
