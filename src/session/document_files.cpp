/*
 * Opens and saves object files for a session, reporting every outcome through a FileTalk in texts
 * taken from the given table. Opening reads the whole file through readWholeFile, decodes it into
 * a refusal, a current file or a legacy file, and builds an OpenedFile from the decoded document
 * and the file's identity. Saving takes two calls: encodeForSaving turns the document into a byte
 * image, and writeDocumentFile writes that image through a SafeFileWriter, which is begun, written
 * and then committed or aborted.
 */
#include "session/document_files.h"

#include <variant>

#include "lang/failure_cause.h"
#include "lang/format_text.h"
#include "objfile/object_decoder.h"
#include "objfile/object_encoder.h"
#include "objfile/object_file_layout.h"
#include "objfile/opened_document.h"
#include "objfile/safe_file_writer.h"
#include "objfile/whole_file_reader.h"
#include "util/vex1.h"

namespace tv {

namespace {

// Formats the text at text_id with the path as its only argument.
std::string withPath(const TextTable& texts, int text_id, const std::string& path) {
    return formatText(texts[static_cast<size_t>(text_id)], {FormatArg(path)});
}

void refuse(const TextTable& texts, FileTalk& talk, int text_id, const std::string& path) {
    talk.tell(FileTalk::Kind::Error, withPath(texts, text_id, path));
}

// Fills bytes with the whole file, or tells one error and returns false. A file too large to open,
// or shorter than kMinFileSize, is reported as not an object file rather than as one that cannot
// be opened.
bool readWholeFile(const std::string& path, const TextTable& texts, FileTalk& talk, FileOps& ops,
                   std::vector<uint8_t>& bytes) {
    if (!FileOpenable(path)) {
        refuse(texts, talk, kTextCannotOpen, path);
        return false;
    }
    WholeFileReader reader(ops);
    switch (reader.open(path)) {
        case WholeFileReader::OpenStatus::Ok:
            break;
        case WholeFileReader::OpenStatus::TooLarge:
            refuse(texts, talk, kTextNotAnObject, path);
            return false;
        case WholeFileReader::OpenStatus::CannotOpen:
            refuse(texts, talk, kTextCannotOpen, path);
            return false;
    }
    if (reader.size() < objfile::kMinFileSize) {
        refuse(texts, talk, kTextNotAnObject, path);
        return false;
    }
    WholeFileReader::ReadStatus read = reader.read(bytes);
    // Only an I/O error is retried, as often as the user agrees; once the user declines, or on any
    // other failed status, the file is reported as one that cannot be opened.
    while (read == WholeFileReader::ReadStatus::IoError && talk.retry(texts[kTextDiskReadError])) {
        read = reader.read(bytes);
    }
    if (read != WholeFileReader::ReadStatus::Ok) {
        refuse(texts, talk, kTextCannotOpen, path);
        return false;
    }
    return true;
}

}  // namespace

std::optional<OpenedFile> openDocumentFile(const std::string& path, bool editor_continuous,
                                           const TextTable& texts, FileTalk& talk, FileOps& ops) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, texts, talk, ops, bytes)) {
        return std::nullopt;
    }
    // A refusal ends opening; otherwise one of the current and legacy alternatives is held.
    const auto decoded = std::make_unique<DecodeResult>(decodeObjectFile(bytes));
    if (const auto* refusal = std::get_if<ObjectRefusal>(decoded.get())) {
        refuse(texts, talk, *refusal == ObjectRefusal::Corrupt ? kTextCorrupt : kTextNotAnObject,
               path);
        return std::nullopt;
    }
    OpenedFile opened;
    if (const auto* current = std::get_if<CurrentObjectFile>(decoded.get())) {
        // A newer version is told as an error, but the file still opens.
        if (current->newerVersion()) {
            talk.tell(FileTalk::Kind::Error,
                      formatText(texts[kTextNewerVersion], {FormatArg(current->versionMajor()),
                                                            FormatArg(current->versionMinor())}));
        }
        opened.version = current->version;
        opened.document = documentAsOpened(*current);
    } else {
        const auto& legacy = std::get<LegacyObjectFile>(*decoded);
        // Declining the flat-image question ends opening with no further message.
        if (legacy.flatImage() && !talk.confirm(texts[kTextFlatImage])) {
            return std::nullopt;
        }
        talk.tell(FileTalk::Kind::Warning,
                  formatText(texts[kTextDosVersion], {FormatArg(talk.lineBreak())}));
        // Legacy files leave version unset; current files leave format at Current.
        opened.format = FileFormat::Legacy;
        opened.document = documentAsOpened(legacy, editor_continuous);
    }
    opened.identity = fileIdentity(path, ops);
    return opened;
}

std::optional<std::vector<uint8_t>> encodeForSaving(const ObjectDocument& document,
                                                    const TextTable& texts, FileTalk& talk) {
    EncodeResult encoded = encodeObjectFile(document);
    if (encoded.status == EncodeStatus::TooManyPoints) {
        talk.tell(FileTalk::Kind::Error,
                  formatText(texts[kTextTooManyPoints],
                             {FormatArg(document.profile.count), FormatArg(kMaxSavablePoints)}));
        return std::nullopt;
    }
    return std::move(encoded.image);
}

std::optional<FileIdentity> writeDocumentFile(const std::string& target,
                                              std::span<const uint8_t> image,
                                              const TextTable& texts, FileTalk& talk,
                                              FileOps& ops) {
    SafeFileWriter writer(ops);
    // Every failure except a short write goes through here: the writer is aborted before the
    // message, which adds the writer's system cause.
    const auto fail = [&](int text_id) {
        writer.abort();
        talk.tell(FileTalk::Kind::Error,
                  withCause(texts, withPath(texts, text_id, target), writer.error()));
        return std::nullopt;
    };
    if (writer.begin(target) != SafeFileWriter::BeginStatus::Ok) {
        return fail(kTextUnableToSave);
    }
    SafeFileWriter::WriteStatus written = writer.writeAll(image);
    while (written == SafeFileWriter::WriteStatus::IoError) {
        if (!talk.retry(texts[kTextDiskWriteError])) {
            return fail(kTextUnableToSave);
        }
        written = writer.writeAll(image);
    }
    // A short write is reported as a full disk, without a system cause.
    if (written == SafeFileWriter::WriteStatus::ShortWrite) {
        writer.abort();
        talk.tell(FileTalk::Kind::Error, withPath(texts, kTextDiskFullSaving, target));
        return std::nullopt;
    }
    // commit is only tried when the image was not too large.
    if (written == SafeFileWriter::WriteStatus::TooLarge ||
        writer.commit() != SafeFileWriter::CommitStatus::Ok) {
        return fail(kTextUnableToSave);
    }
    return writer.committedIdentity();
}

}  // namespace tv
