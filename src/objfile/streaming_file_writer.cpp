/*
 * Appended bytes gather in a fixed buffer and go to the SafeFileWriter at the running offset
 * flushed_, so size() is always flushed_ plus used_. The first failed write is kept in failure_
 * and stops every later write, while append still counts bytes so offsets stay consistent. begin()
 * must come first; commit() flushes, renames only when nothing failed, then resets through
 * abort().
 */
#include "objfile/streaming_file_writer.h"

#include <algorithm>
#include <cstring>

namespace tv {

namespace {

// Maps the writer's write status to a save outcome; any value outside the four cases falls to
// IoError.
SafeSaveOutcome outcomeOf(SafeFileWriter::WriteStatus status) {
    switch (status) {
        case SafeFileWriter::WriteStatus::Ok:
            return SafeSaveOutcome::Ok;
        case SafeFileWriter::WriteStatus::IoError:
            return SafeSaveOutcome::IoError;
        case SafeFileWriter::WriteStatus::ShortWrite:
            return SafeSaveOutcome::ShortWrite;
        case SafeFileWriter::WriteStatus::TooLarge:
            return SafeSaveOutcome::TooLarge;
    }
    return SafeSaveOutcome::IoError;
}

}  // namespace

bool StreamingFileWriter::begin(const std::string& target) {
    // Resetting first means a second begin() drops an earlier temporary file and clears the
    // counters and any kept failure.
    abort();
    begun_ = writer_.begin(target) == SafeFileWriter::BeginStatus::Ok;
    return begun_;
}

void StreamingFileWriter::append(std::span<const uint8_t> bytes) {
    // Dropped bytes go straight into flushed_, so size() keeps growing as if they were written.
    if (!failure_.ok()) {
        flushed_ += bytes.size();
        return;
    }
    while (!bytes.empty()) {
        if (used_ == buffer_.size()) {
            flush();
            continue;
        }
        const size_t n = std::min(bytes.size(), buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, bytes.data(), n);
        used_ += n;
        bytes = bytes.subspan(n);
    }
}

void StreamingFileWriter::patch(uint64_t offset, std::span<const uint8_t> bytes) {
    // The range counts buffered bytes too: with size() 100, four bytes at offset 96 fit, five do
    // not and record IoError unless a failure is already kept.
    if (offset + bytes.size() > size()) {
        if (failure_.ok()) {
            failure_ = {SafeSaveOutcome::IoError, 0};
        }
        return;
    }
    // Buffered bytes must reach the file first, or a later flush would write the old buffer over
    // the patched bytes.
    flush();
    write(offset, bytes);
}

void StreamingFileWriter::flush() {
    if (used_ == 0) {
        return;
    }
    write(flushed_, std::span<const uint8_t>(buffer_.data(), used_));
    flushed_ += used_;
    used_ = 0;
}

void StreamingFileWriter::write(uint64_t offset, std::span<const uint8_t> bytes) {
    if (!failure_.ok()) {
        return;
    }
    if (!begun_) {
        failure_ = {SafeSaveOutcome::IoError, 0};
        return;
    }
    // Only reached while no failure is kept, so the first failing status is the one commit()
    // reports.
    failure_.outcome = outcomeOf(writer_.writeAt(offset, bytes));
    failure_.error = writer_.error();
}

SafeSaveResult StreamingFileWriter::commit() {
    if (!begun_) {
        return {SafeSaveOutcome::CreateFailed, writer_.error()};
    }
    flush();
    SafeSaveResult result = failure_;
    // The rename is tried only when every write succeeded.
    if (result.ok() && writer_.commit() != SafeFileWriter::CommitStatus::Ok) {
        result = {SafeSaveOutcome::CommitFailed, writer_.error()};
    }
    // Clears all state so the object can begin() again.
    abort();
    return result;
}

void StreamingFileWriter::abort() {
    writer_.abort();
    begun_ = false;
    failure_ = {};
    flushed_ = 0;
    used_ = 0;
}

}  // namespace tv
