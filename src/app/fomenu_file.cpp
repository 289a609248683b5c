// The main window's Save, Save as and Open commands: the file dialogs, the check for
// another program's changes, and the session's open and save flows.
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

#include "app/dialog_file_talk.h"
#include "app/fomenu.h"
#include "app/segments_box.h"
#include "lang/format_text.h"
#include "objfile/file_identity.h"
#include "objfile/object_file_name.h"
#include "session/document_files.h"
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
    DialogFileTalk talk(dialogs(), ui_texts);
    // A profile too long for a file is refused before the user picks a name for it.
    const std::optional<std::vector<uint8_t>> image =
        encodeForSaving(documentFromWindows(), ui_texts, talk);
    if (!image) {
        return false;
    }
    if (!session_.untitled() && FileOpenable(session_.fileName())) {
        save_dialog_name_ = fileName();
    }
    std::string target;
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
                target = QFile::encodeName(*chosen).toStdString();
                break;
            }
            showError(kTextUnableToSave, QFileInfo(*chosen).absoluteFilePath());
        }
    } else {
        // A named document is saved under its own name, also when its file has been
        // moved or deleted since it was opened.
        target = session_.fileName();
    }
    const std::string path = absoluteFileName(withObjectExtension(target));
    save_dialog_name_ = QFile::decodeName(path.c_str());

    // Another program's changes are not written over unasked.
    if (!session_.untitled() && path == session_.fileName() && session_.fileIdentity() &&
        diskChangeSince(*session_.fileIdentity(), path, *file_ops_) == DiskChange::Changed &&
        !talk.confirm(formatText(ui_texts[kTextChangedOnDisk], {FormatArg(path)}))) {
        return false;
    }
    const std::optional<FileIdentity> written =
        writeDocumentFile(path, *image, ui_texts, talk, *file_ops_);
    if (!written) {
        return false;
    }
    session_.documentSaved(path, written);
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
    openFile(QFile::encodeName(*chosen).toStdString());
}

void Tform_fomenu::openFile(const std::string& name) {
    const std::string path = absoluteFileName(name);
    open_dialog_name_ = QFile::decodeName(path.c_str());
    DialogFileTalk talk(dialogs(), ui_texts);
    const std::optional<OpenedFile> opened =
        openDocumentFile(path, session_.continuous(), ui_texts, talk, *file_ops_);
    if (!opened) {
        return;
    }
    session_.openDocument(opened->document, path, opened->identity);
    export_choice_.file_name.clear();  // the next export starts at this document
    layout_changed = true;
    gc2dPaint();
}

}  // namespace tv
