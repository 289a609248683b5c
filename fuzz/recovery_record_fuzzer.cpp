// Fuzzes the reader of recovery records: whatever it accepts is a record that writes
// back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_check.h"
#include "objfile/recovery_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<RecoveryRecord> record = parseRecoveryRecord(bytes);
    if (record) {
        FUZZ_CHECK(record->document.size() <= kMaxRecordedNameSize);
        FUZZ_CHECK(record->pid >= 0 && record->saved >= 0);
        FUZZ_CHECK(encodeRecoveryRecord(*record) == bytes);
    }
    return 0;
}
