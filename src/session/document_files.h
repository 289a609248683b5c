// Opening and saving a document, once for the editor and the tool: the reads and writes,
// the checks, the questions about files of a newer version or of the DOS edition, the
// retries after a read or write error, and every message, in the texts given. The editor
// answers through its dialogs; the tool writes the messages to standard error and reads
// on where the editor would ask.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lang/text_table.h"
#include "objfile/file_identity.h"
#include "objfile/file_ops.h"
#include "objfile/object_document.h"

namespace tv {

// How the messages of opening and saving reach the user.
class FileTalk {
  public:
    enum class Kind { Error, Warning };

    virtual ~FileTalk() = default;
    virtual void tell(Kind kind, const std::string& message) = 0;
    // A question answered Yes (true) or No.
    virtual bool confirm(const std::string& question) = 0;
    // A read or write error: true to try again.
    virtual bool retry(const std::string& message) = 0;
    // What breaks a message into lines where its text asks for a break.
    virtual std::string lineBreak() const = 0;
};

enum class FileFormat { Current, Legacy };

struct OpenedFile {
    FileFormat format = FileFormat::Current;
    std::optional<uint16_t> version;  // the current format's version word
    ObjectDocument document;          // converted, limited and repaired
    std::optional<FileIdentity> identity;
};

// Reads `path` (a full path, as messages show it). A DOS file with an unknown drawing mode
// keeps `editor_continuous`. Nothing when the file is refused, after its message, or when
// the user declined a flat image.
std::optional<OpenedFile> openDocumentFile(const std::string& path, bool editor_continuous,
                                           const TextTable& texts, FileTalk& talk,
                                           FileOps& ops = posixFileOps());

// The file image of `document`; nothing, after the message, for a profile too long for a
// file.
std::optional<std::vector<uint8_t>> encodeForSaving(const ObjectDocument& document,
                                                    const TextTable& texts, FileTalk& talk);

// Writes `image` over `target` safely: on a write error the user may retry; a failure
// ends in its message, with the system's cause, and leaves the target as it was. The
// identity of the file written, or nothing after a failure.
std::optional<FileIdentity> writeDocumentFile(const std::string& target,
                                              std::span<const uint8_t> image,
                                              const TextTable& texts, FileTalk& talk,
                                              FileOps& ops = posixFileOps());

}  // namespace tv
