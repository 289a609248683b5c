/*
 * Maps errno values to cause-text ids and appends the chosen text, formatted with the error
 * number, as a second line of a failure message.
 */
#include "lang/failure_cause.h"

#include <cerrno>

#include "lang/format_text.h"

namespace tv {

int causeTextId(int error) {
    switch (error) {
        // 0 means no error, so withCause returns the message unchanged.
        case 0:
            return -1;
        case EROFS:
            return kTextCauseReadOnlyFileSystem;
        case EACCES:
        case EPERM:
            return kTextCausePermissionDenied;
        case EISDIR:
            return kTextCauseIsAFolder;
        case ENOENT:
        case ENOTDIR:
            return kTextCauseNoSuchFolder;
        case EFBIG:
            return kTextCauseFileTooLarge;
        case ENOSPC:
        case EDQUOT:
            return kTextCauseNoSpace;
        case EIO:
            return kTextCauseIoError;
        case ENAMETOOLONG:
            return kTextCauseNameTooLong;
        default:
            return kTextCauseOther;
    }
}

std::string withCause(const TextTable& texts, std::string message, int error) {
    const int id = causeTextId(error);
    if (id < 0) {
        return message;
    }
    message.push_back('\n');
    // The error number is passed to whichever text is chosen, so the kTextCauseOther text can name
    // a cause that has no text of its own.
    message.append(formatText(texts[static_cast<size_t>(id)], {FormatArg(error)}));
    return message;
}

}  // namespace tv
