#include "objfile/process_start.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace tv {

std::optional<uint64_t> processStartTicks(int64_t pid) {
    if (pid <= 0) {
        return std::nullopt;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
    // The command name (field 2) is in parentheses and may hold blanks and parentheses
    // itself; the fields after its last ")" are plain numbers and letters.
    const size_t name_end = text.rfind(')');
    if (name_end == std::string::npos) {
        return std::nullopt;
    }
    constexpr int kStartField = 22;
    size_t at = name_end + 1;
    for (int field = 2; field < kStartField && at != std::string::npos; ++field) {
        at = text.find(' ', at + 1);
    }
    if (at == std::string::npos) {
        return std::nullopt;
    }
    uint64_t ticks = 0;
    const char* begin = text.data() + at + 1;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), ticks);
    return error == std::errc() && end != begin ? std::optional(ticks) : std::nullopt;
}

}  // namespace tv
