// The main window's Save, Save as and Open commands: between the object file codec
// and the windows whose controls hold the document's settings.
#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <variant>

#include "app/fomenu.h"
#include "app/segments_box.h"
#include "lang/format_text.h"
#include "objfile/object_decoder.h"
#include "objfile/object_encoder.h"
#include "objfile/object_file_name.h"
#include "objfile/opened_document.h"
#include "objfile/safe_file_writer.h"
#include "objfile/whole_file_reader.h"
#include "util/vex1.h"

namespace tv {

void Tform_fomenu::showError(int text_id, const QString& path) {
    dialogs().message(uiFormat(text_id, {FormatArg(path.toStdString())}), uiText(kTextError),
                      MsgIcon::Error, MsgButtons::Ok);
}

ObjectDocument Tform_fomenu::documentFromWindows() const {
    // A count still being typed is taken as the box takes it when left.
    szog->interpretText();
    return session_.document();
}

bool Tform_fomenu::g_mentClick(QToolButton* sender) {
    const bool save_as = sender == g_mentmaskent;
    // A profile too long for a file is refused before the user picks a name for it.
    const EncodeResult encoded = encodeObjectFile(documentFromWindows());
    if (encoded.status == EncodeStatus::TooManyPoints) {
        dialogs().message(uiFormat(kTextTooManyPoints, {FormatArg(session_.profile().pointCount()),
                                                        FormatArg(kMaxSavablePoints)}),
                          uiText(kTextError), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    if (!session_.untitled() && FileOpenable(session_.fileName())) {
        save_dialog_name_ = fileName();
    }
    QString target;
    if (save_as || session_.untitled()) {
        // The dialog takes only a name in a folder that exists: a name in any other
        // folder is reported as a file that cannot be saved, and the dialog comes back.
        for (;;) {
            const std::optional<QString> chosen =
                dialogs().saveFileName(save_dialog_name_, uiText(kTextFileFilter));
            if (!chosen) {
                return false;
            }
            save_dialog_name_ = *chosen;
            if (QFileInfo(*chosen).absoluteDir().exists()) {
                target = *chosen;
                break;
            }
            showError(kTextUnableToSave, QFileInfo(*chosen).absoluteFilePath());
        }
    } else {
        // A named document is saved under its own name, also when its file has been
        // moved or deleted since it was opened.
        target = fileName();
    }
    target = QString::fromStdString(withObjectExtension(target.toStdString()));
    save_dialog_name_ = target;

    if (!writeDocumentFile(target, encoded.image)) {
        return false;
    }
    session_.documentSaved(QFileInfo(target).absoluteFilePath().toStdString());
    return true;
}

bool Tform_fomenu::writeDocumentFile(const QString& target, const std::vector<uint8_t>& image) {
    SafeFileWriter writer(*file_ops_);
    if (writer.begin(target.toStdString()) != SafeFileWriter::BeginStatus::Ok) {
        showError(kTextUnableToSave, target);
        return false;
    }
    SafeFileWriter::WriteStatus written = writer.writeAll(image);
    while (written == SafeFileWriter::WriteStatus::IoError) {
        if (dialogs().message(uiText(kTextDiskWriteError), uiText(kTextError), MsgIcon::Error,
                              MsgButtons::RetryCancel) != MsgResult::Retry) {
            writer.abort();
            showError(kTextUnableToSave, target);
            return false;
        }
        written = writer.writeAll(image);
    }
    if (written == SafeFileWriter::WriteStatus::ShortWrite) {
        writer.abort();
        dialogs().message(uiText(kTextDiskFull), uiText(kTextError), MsgIcon::Error,
                          MsgButtons::Ok);
        return false;
    }
    if (writer.commit() != SafeFileWriter::CommitStatus::Ok) {
        showError(kTextUnableToSave, target);
        return false;
    }
    return true;
}

bool Tform_fomenu::readDocumentFile(const QString& path, std::vector<uint8_t>& bytes) {
    if (!FileOpenable(path.toStdString())) {
        showError(kTextCannotOpen, path);
        return false;
    }
    WholeFileReader reader(*file_ops_);
    switch (reader.open(path.toStdString())) {
        case WholeFileReader::OpenStatus::Ok:
            break;
        case WholeFileReader::OpenStatus::TooLarge:
            showError(kTextNotAnObject, path);
            return false;
        case WholeFileReader::OpenStatus::CannotOpen:
            showError(kTextCannotOpen, path);
            return false;
    }
    if (reader.size() < objfile::kMinFileSize) {
        showError(kTextNotAnObject, path);
        return false;
    }
    WholeFileReader::ReadStatus read = reader.read(bytes);
    while (read == WholeFileReader::ReadStatus::IoError) {
        if (dialogs().message(uiText(kTextDiskReadError), uiText(kTextError), MsgIcon::Error,
                              MsgButtons::RetryCancel) != MsgResult::Retry) {
            break;
        }
        read = reader.read(bytes);
    }
    if (read != WholeFileReader::ReadStatus::Ok) {
        showError(kTextCannotOpen, path);
        return false;
    }
    return true;
}

void Tform_fomenu::g_megnyitClick() {
    if (!mayDiscardChanges()) {
        return;
    }
    const std::optional<QString> chosen =
        dialogs().openFileName(open_dialog_name_, uiText(kTextFileFilter));
    if (!chosen) {
        return;
    }
    openFile(*chosen);
}

void Tform_fomenu::openFile(const QString& name) {
    const QString path = QFileInfo(name).absoluteFilePath();
    open_dialog_name_ = path;
    std::vector<uint8_t> bytes;
    if (!readDocumentFile(path, bytes)) {
        return;
    }
    const DecodeResult decoded = decodeObjectFile(bytes);
    if (const auto* refusal = std::get_if<ObjectRefusal>(&decoded)) {
        showError(*refusal == ObjectRefusal::Corrupt ? kTextCorrupt : kTextNotAnObject, path);
        return;
    }
    if (const auto* current = std::get_if<CurrentObjectFile>(&decoded)) {
        if (current->newerVersion()) {
            dialogs().message(uiFormat(kTextNewerVersion, {FormatArg(current->versionMajor()),
                                                           FormatArg(current->versionMinor())}),
                              uiText(kTextError), MsgIcon::Error, MsgButtons::Ok);
        }
        session_.openDocument(documentAsOpened(*current), path.toStdString());
    } else {
        const auto& legacy = std::get<LegacyObjectFile>(decoded);
        if (legacy.flatImage() &&
            dialogs().message(uiText(kTextFlatImage), uiText(kTextConfirm), MsgIcon::Question,
                              MsgButtons::YesNo) != MsgResult::Yes) {
            return;
        }
        dialogs().message(uiFormat(kTextDosVersion, {FormatArg("\r")}), uiText(kTextWarning),
                          MsgIcon::Warning, MsgButtons::Ok);
        session_.openDocument(documentAsOpened(legacy, session_.continuous()), path.toStdString());
    }
    layout_changed = true;
    gc2dPaint();
}

}  // namespace tv
