// The main window's start-up routine and the applying of a language file.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QTimer>

#include "app/component_slots.h"
#include "app/fomenu.h"
#include "app/widget_language_target.h"
#include "lang/file_bytes.h"
#include "lang/format_text.h"
#include "lang/language_file.h"
#include "lang/settings_file.h"
#include "lang/start_language.h"
#include "toolwin/pontok.h"
#include "util/vex1.h"

namespace tv {

// The default texts are assigned first, so that the messages below have texts before any language
// file is read.
void Tform_fomenu::Startup() {
    assignDefaultTexts(ui_texts);
    component_slots = collectComponentSlots(*this);

    // Language files are looked for in the start directory; a program started from a
    // desktop menu finds them in its installed language folder instead.
    const LanguageDirChoice choice =
        chooseLanguageDir(lang_dir.toStdString(), language_fallback_dirs_);
    // A failed scan ends the program: the quit is queued, so it happens once the event loop runs,
    // and startup_failed records why.
    if (choice.scan.status != LanguageScanStatus::Ok) {
        dialogs().message(QString::fromUtf8(scanFailureText(choice.scan.status).data()),
                          QStringLiteral("Error"), MsgIcon::Error, MsgButtons::Ok);
        startup_failed = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    lang_dir = QString::fromStdString(choice.dir);
    const std::vector<LanguageEntry>& languages = choice.scan.languages;
    {
        // Blocked so that clearing and filling the list does not select a language; index -1
        // leaves none selected until applyStartLanguage picks one.
        const QSignalBlocker quiet(list_lang);
        list_lang->clear();
        for (const LanguageEntry& language : languages) {
            list_lang->addItem(QString::fromStdString(language.name));
        }
        list_lang->setCurrentIndex(-1);
    }

    // Without an openable settings file, applyStartLanguage gets an empty optional.
    std::optional<std::string> settings;
    if (FileOpenable(std::string(kSettingsFileName))) {
        settings = readFileBytes(std::string(kSettingsFileName));
    }
    const StartLanguageCalls calls{
        [this](const LanguageWarning& warning) {
            dialogs().message(QString::fromStdString(warning.text), uiText(kTextWarning),
                              MsgIcon::Warning, MsgButtons::Ok);
        },
        // Selected by name: a language file may have added items to the list since it
        // was filled.
        [this, &languages](int index) {
            {
                const QSignalBlocker quiet(list_lang);
                list_lang->setCurrentIndex(
                    list_lang->findText(QString::fromStdString(languages[index].name)));
            }
            // Called directly, as the blocker keeps the list's own signal from reaching it.
            list_langSelect();
        }};
    applyStartLanguage(settings, lang_dir.toStdString(), languages, ui_texts, calls);
    form_pontok->showTexts();
    updateCaption();
    // The history is restarted only after the language and texts above are in place.
    session_.restartHistory();
}

void Tform_fomenu::list_langSelect() {
    const std::string name = list_lang->currentText().toStdString();
    const std::optional<std::string> path = findLanguageFile(lang_dir.toStdString(), name);
    TextFileRead read;
    // read is filled only when a language file of that name is found and can be opened.
    if (path && FileOpenable(*path)) {
        read = readTextFile(*path);
    }
    if (read.status != TextFileRead::Status::Ok) {
        // A file that is there but too large is refused for its size, not as missing.
        const int text = read.status == TextFileRead::Status::TooLarge ? kTextLanguageTooLarge
                                                                       : kTextLanguageMissing;
        dialogs().message(uiFormat(text, {FormatArg(name)}), uiText(kTextError), MsgIcon::Error,
                          MsgButtons::Ok);
        return;
    }
    const std::optional<std::string> bytes = std::move(read.bytes);
    // The display mode's index, at least 0, is kept because the language file may rewrite
    // list_tip's items; the blocker stops that rewrite from setting the display mode on its way.
    const int remembered = std::max(0, list_tip->currentIndex());
    WidgetLanguageTarget target(component_slots);
    {
        const QSignalBlocker quiet(list_tip);
        applyLanguageFile(*bytes, name + std::string(kLanguageExtension), ui_texts, target,
                          [this](const LanguageWarning& warning) {
                              dialogs().message(QString::fromStdString(warning.text),
                                                uiText(kTextWarning), MsgIcon::Warning,
                                                MsgButtons::Ok);
                          });
    }
    // The session's widgets, the measure panel and the points window are shown again with the new
    // texts.
    showSession(kChangedModified);
    showMeasure();
    form_pontok->showTexts();
    // Only an untitled document's caption is rewritten here.
    if (session_.untitled()) {
        updateCaption();
    }
    {
        const QSignalBlocker quiet(list_tip);
        // The remembered mode is selected again within the new item count, under a blocker, and
        // then set on the session once, directly.
        list_tip->setCurrentIndex(reselectedIndex(remembered, list_tip->count()));
    }
    session_.setDisplayMode(list_tip->currentIndex());
}

}  // namespace tv
