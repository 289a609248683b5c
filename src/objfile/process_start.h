// When a process started, which tells a process from a later one that got its id.
#pragma once

#include <cstdint>
#include <optional>

namespace tv {

// When process `pid` started, in clock ticks since the boot (the 22nd field of
// /proc/PID/stat); nothing when no such process runs.
[[nodiscard]] std::optional<uint64_t> processStartTicks(int64_t pid);

}  // namespace tv
