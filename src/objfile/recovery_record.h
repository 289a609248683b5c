// The small record beside a recovery copy: which document the copy is of, when it was
// written, and which editor wrote it. Read back from a file any program could have
// written, so the reader takes nothing on trust.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

struct RecoveryRecord {
    std::string document;  // the document's file name, byte for byte; empty when untitled
    int64_t saved = 0;     // when the copy was written, in seconds since 1970
    int64_t pid = 0;       // the editor that wrote it
    uint64_t started = 0;  // when that editor started, in clock ticks since the boot
    bool operator==(const RecoveryRecord&) const = default;
};

// A record is a few short lines; a document name is at most a path's length.
inline constexpr size_t kMaxRecordedNameSize = 4096;
inline constexpr size_t kMaxRecoveryRecordSize = 2 * kMaxRecordedNameSize + 256;

// The record as text: a header line, then "pid=", "started=", "saved=" and "document="
// lines in that order; the name is written in hexadecimal, so any bytes a file name may
// hold (line breaks included) come back unchanged.
std::string encodeRecoveryRecord(const RecoveryRecord& record);

// The record of `bytes`; nothing unless they are exactly what encodeRecoveryRecord
// writes for some record (numbers not negative, a name of at most kMaxRecordedNameSize
// bytes).
[[nodiscard]] std::optional<RecoveryRecord> parseRecoveryRecord(std::string_view bytes);

}  // namespace tv
