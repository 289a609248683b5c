/*
 * Lets file operations tell and ask the user through the main window's dialogs, each box titled
 * with a text looked up in the language table at the time it is shown.
 */
#include "app/dialog_file_talk.h"

namespace tv {

void DialogFileTalk::tell(Kind kind, const std::string& message) {
    const bool error = kind == Kind::Error;
    dialogs_.message(QString::fromStdString(message), text(error ? kTextError : kTextWarning),
                     error ? MsgIcon::Error : MsgIcon::Warning, MsgButtons::Ok);
}

// Any answer other than Yes counts as declining.
bool DialogFileTalk::confirm(const std::string& question) {
    return dialogs_.message(QString::fromStdString(question), text(kTextConfirm), MsgIcon::Question,
                            MsgButtons::YesNo) == MsgResult::Yes;
}

bool DialogFileTalk::retry(const std::string& message) {
    return dialogs_.message(QString::fromStdString(message), text(kTextError), MsgIcon::Error,
                            MsgButtons::RetryCancel) == MsgResult::Retry;
}

}  // namespace tv
