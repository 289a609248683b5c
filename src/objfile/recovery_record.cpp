/*
 * Writes and reads the text record that sits beside a recovery copy. The record holds a header
 * line, then pid, started, saved and document lines in that fixed order, each ending in a newline,
 * with the document name as lower-case hex of its bytes. Parsing accepts only exactly that text:
 * any missing, reordered, extra or malformed line, or a value out of range, gives nothing.
 */
#include "objfile/recovery_record.h"

#include <charconv>
#include <limits>
#include <utility>

namespace tv {

namespace {

constexpr std::string_view kHeader = "Torvelle recovery 1";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Takes the line that starts `rest` and must begin with `key`; its value, or nothing.
std::optional<std::string_view> takeLine(std::string_view& rest, std::string_view key) {
    // A line without its newline is refused, so a record cut off mid-line does not parse.
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos || !rest.starts_with(key)) {
        return std::nullopt;
    }
    // With rest "pid=42\nstarted=..." and key "pid=", the value is "42" and rest moves on to
    // "started=...".
    const std::string_view value = rest.substr(key.size(), end - key.size());
    rest.remove_prefix(end + 1);
    return value;
}

// A decimal number of at most `limit` without sign, leading zeros or anything else.
std::optional<uint64_t> parseNumber(std::optional<std::string_view> text, uint64_t limit) {
    // Leading zeros are refused so each number has one spelling: "0" passes and "007" does not.
    if (!text || text->empty() || (text->size() > 1 && text->front() == '0')) {
        return std::nullopt;
    }
    uint64_t value = 0;
    // from_chars accepts no sign and fails on overflow, and a partly read text is refused through
    // the end check.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value > limit) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> parseHex(std::optional<std::string_view> text) {
    // An odd length, or more than twice kMaxRecordedNameSize digits, is refused; only lower-case
    // digits are accepted below.
    if (!text || text->size() % 2 != 0 || text->size() > 2 * kMaxRecordedNameSize) {
        return std::nullopt;
    }
    std::string bytes;
    for (size_t i = 0; i < text->size(); i += 2) {
        const size_t high = kHexDigits.find((*text)[i]);
        const size_t low = kHexDigits.find((*text)[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return std::nullopt;
        }
        // Example: the pair "4a" gives 4 * 16 + 10 = 74.
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::string encodeRecoveryRecord(const RecoveryRecord& record) {
    std::string text(kHeader);
    text += "\npid=" + std::to_string(record.pid);
    text += "\nstarted=" + std::to_string(record.started);
    text += "\nsaved=" + std::to_string(record.saved);
    text += "\ndocument=";
    // A longer name is cut to kMaxRecordedNameSize bytes, the most that parseHex accepts back.
    for (const char c : record.document.substr(0, kMaxRecordedNameSize)) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(kHexDigits[byte / 16]);
        text.push_back(kHexDigits[byte % 16]);
    }
    text += '\n';
    return text;
}

std::optional<RecoveryRecord> parseRecoveryRecord(std::string_view bytes) {
    constexpr uint64_t kMaxSigned = std::numeric_limits<int64_t>::max();
    if (bytes.size() > kMaxRecoveryRecordSize) {
        return std::nullopt;
    }
    const std::optional<std::string_view> header = takeLine(bytes, kHeader);
    // The header line must equal kHeader exactly, with nothing after it on that line.
    if (!header || !header->empty()) {
        return std::nullopt;
    }
    const std::optional<uint64_t> pid = parseNumber(takeLine(bytes, "pid="), kMaxSigned);
    const std::optional<uint64_t> started =
        parseNumber(takeLine(bytes, "started="), std::numeric_limits<uint64_t>::max());
    const std::optional<uint64_t> saved = parseNumber(takeLine(bytes, "saved="), kMaxSigned);
    std::optional<std::string> document = parseHex(takeLine(bytes, "document="));
    // Text left after the document line also makes the whole record invalid.
    if (!pid || !started || !saved || !document || !bytes.empty()) {
        return std::nullopt;
    }
    // pid and saved were limited to the int64 maximum, so these casts keep their values; started
    // may use the full uint64 range.
    return RecoveryRecord{std::move(*document), static_cast<int64_t>(*saved),
                          static_cast<int64_t>(*pid), *started};
}

}  // namespace tv
