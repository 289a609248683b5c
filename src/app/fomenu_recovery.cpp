// The main window's recovery of unsaved work: a copy of a modified document written to the
// recovery folder two seconds after a change, removed once the document is saved, New or
// Open have run or the editor ends normally; the copies of editors that ended otherwise
// offered back at start-up; and the signals of a logout or a kill written out at once.
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <ctime>

#include "app/fomenu.h"
#include "lang/failure_cause.h"
#include "lang/format_text.h"
#include "objfile/object_decoder.h"
#include "objfile/object_encoder.h"
#include "objfile/opened_document.h"
#include "objfile/recovery_copies.h"
#include "objfile/recovery_folder.h"
#include "objfile/recovery_session.h"
#include "objfile/temporary_files.h"

namespace tv {

namespace {

constexpr int kRecoveryDelayMs = 2000;

// A signal handler may only write to a pipe; the event loop reads it.
int signal_pipe[2] = {-1, -1};

void onSignal(int signal_number) {
    const char byte = static_cast<char>(signal_number);
    // A full pipe already holds a byte that wakes the loop: nothing more to do then.
    if (::write(signal_pipe[1], &byte, 1) < 0) {
        return;
    }
}

}  // namespace

void Tform_fomenu::startRecovery(const std::string& folder) {
    recovery_folder_ = folder;
    offerAbandonedCopies();
    int error = 0;
    recovery_ = RecoverySession::start(recovery_folder_, error);
    if (!recovery_) {
        tellRecoveryFailure(error);
    }
    recovery_timer_ = new QTimer(this);
    recovery_timer_->setSingleShot(true);
    recovery_timer_->setInterval(kRecoveryDelayMs);
    connect(recovery_timer_, &QTimer::timeout, this, &Tform_fomenu::writeRecoveryCopy);
    session_.addObserver([this](unsigned changes) {
        if (!session_.modified()) {
            discardRecoveryCopy();
        } else if ((changes & ~kChangedSelection) != 0 && !recovery_timer_->isActive()) {
            recovery_timer_->start();
        }
    });
    if (session_.modified()) {
        writeRecoveryCopy();
    }
    catchEndingSignals();
}

void Tform_fomenu::offerAbandonedCopies() {
    for (AbandonedCopy& copy : findAbandonedCopies(recovery_folder_)) {
        if (copy.damaged()) {
            dialogs().message(uiFormat(kTextRecoveryDamaged, {FormatArg(copy.paths().copy)}),
                              uiText(kTextWarning), MsgIcon::Warning, MsgButtons::Ok);
            copy.setAside();
            continue;
        }
        const RecoveryRecord& record = *copy.record();
        const std::string name =
            record.document.empty() ? ui_texts[kTextUntitled] : record.document;
        const std::string when =
            QDateTime::fromSecsSinceEpoch(record.saved).toString(Qt::TextDate).toStdString();
        switch (
            dialogs().message(uiFormat(kTextRestoreQuestion, {FormatArg(name), FormatArg(when)}),
                              uiText(kTextConfirm), MsgIcon::Question, MsgButtons::YesNoCancel)) {
            case MsgResult::Yes: {
                const DecodeResult decoded = decodeObjectFile(copy.image());
                if (const auto* file = std::get_if<CurrentObjectFile>(&decoded)) {
                    session_.restoreDocument(documentAsOpened(*file), record.document);
                    layout_changed = true;
                    gc2dPaint();
                    copy.remove();
                    // One document at a time: the other copies wait for the next start.
                    return;
                }
                copy.setAside();
                break;
            }
            case MsgResult::No:
                copy.remove();
                break;
            default:
                break;  // kept for the next start
        }
    }
}

void Tform_fomenu::writeRecoveryCopy() {
    if (!recovery_ || !session_.modified()) {
        return;
    }
    const EncodeResult encoded = encodeObjectFile(session_.document());
    if (encoded.status != EncodeStatus::Ok) {
        return;  // a profile too long for a file; Save says so when asked
    }
    const SafeSaveResult written =
        recovery_->write(encoded.image, session_.untitled() ? std::string() : session_.fileName(),
                         static_cast<int64_t>(std::time(nullptr)));
    if (!written.ok()) {
        tellRecoveryFailure(written.error);
    }
}

void Tform_fomenu::discardRecoveryCopy() {
    if (recovery_timer_ != nullptr) {
        recovery_timer_->stop();
    }
    if (recovery_ && recovery_->holdsCopy()) {
        recovery_->discard();
    }
}

void Tform_fomenu::tellRecoveryFailure(int error) {
    // Told once: the editing goes on, and a message at every change would stop it.
    if (recovery_failure_told_) {
        return;
    }
    recovery_failure_told_ = true;
    dialogs().message(
        QString::fromStdString(withCause(ui_texts, ui_texts[kTextRecoveryFailed], error)),
        uiText(kTextWarning), MsgIcon::Warning, MsgButtons::Ok);
}

void Tform_fomenu::catchEndingSignals() {
    if (signal_pipe[0] >= 0 || ::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &Tform_fomenu::endBySignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal_number, &action, nullptr);
    }
}

void Tform_fomenu::endBySignal() {
    char byte = 0;
    while (::read(signal_pipe[0], &byte, 1) > 0) {
    }
    // The work is kept for the next start, without a question nobody may be there to answer.
    writeRecoveryCopy();
    removeTemporaryFilesNow();
    ending_by_signal_ = true;
    QCoreApplication::exit(128 + byte);
}

}  // namespace tv
