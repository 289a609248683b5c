/*
 * Builds the tool's messages from the editor's text table, filled once with its default English
 * texts, and writes each one to standard error as a single flushed line. Paths in messages are
 * made absolute and normalised, or kept as given when that fails. Save and export failures share
 * one reporter. It reports a short write as disk full. Every other failed outcome gets an
 * unable-to text followed by the system's cause.
 */
#include "tool/tool_messages.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "lang/failure_cause.h"
#include "lang/format_text.h"

namespace tv::tool {

const TextTable& englishTexts() {
    // The table is built on the first call and then kept for the life of the process; C++
    // initialises a local static like this only once, even across threads.
    static const TextTable texts = [] {
        TextTable t;
        assignDefaultTexts(t);
        return t;
    }();
    return texts;
}

std::string fullPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // If absolute reports an error, the path comes back exactly as given, without normalising.
    return ec ? path : absolute.lexically_normal().string();
}

std::string messageWithPath(TextId id, const std::string& path) {
    return formatText(englishTexts()[id], {FormatArg(fullPath(path))});
}

const std::string& messageText(TextId id) {
    return englishTexts()[id];
}

void reportLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

namespace {

struct FailureTexts {
    TextId disk_full;
    TextId unable;
};

void reportFailure(const SafeSaveResult& result, const std::string& target,
                   const FailureTexts& texts) {
    switch (result.outcome) {
        case SafeSaveOutcome::Ok:
            return;
        case SafeSaveOutcome::ShortWrite:
            // A short write gets only the disk-full line, with no cause line after it.
            reportLine(messageWithPath(texts.disk_full, target));
            return;
        case SafeSaveOutcome::IoError:
        case SafeSaveOutcome::CreateFailed:
        case SafeSaveOutcome::TooLarge:
        case SafeSaveOutcome::CommitFailed:
            break;
    }
    reportLine(withCause(englishTexts(), messageWithPath(texts.unable, target), result.error));
}

}  // namespace

void reportSaveFailure(const SafeSaveResult& result, const std::string& target) {
    if (result.outcome == SafeSaveOutcome::IoError) {
        // The editor's write-error box, answered with Cancel.
        reportLine(messageText(kTextDiskWriteError));
    }
    reportFailure(result, target, {kTextDiskFullSaving, kTextUnableToSave});
}

void reportExportFailure(const SafeSaveResult& result, const std::string& target) {
    reportFailure(result, target, {kTextDiskFullExporting, kTextUnableToExport});
}

bool writeStandardOutput(std::string_view text) {
    const size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    if (written == text.size() && std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return true;
    }
    // errno is read at once, before building the message could change it.
    const int cause = errno;
    reportLine(withCause(englishTexts(),
                         formatText(messageText(kTextUnableToWrite), {"standard output"}), cause));
    return false;
}

}  // namespace tv::tool
