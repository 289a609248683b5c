/*
 * Checks how the editor finds, orders, chooses and applies its language files. Each test runs in a
 * fixture that makes a scratch folder the working directory and puts shipped or hand-written .lng
 * files there, sometimes with a GLTorvel.ini. It then builds the main window with scripted
 * dialogs, so every message box is recorded rather than shown. Files must be in place before
 * start(), because the tests expect startup to read the folder. TearDown destroys the window and
 * only then restores the previous directory.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "app/fomenu.h"
#include "objfile/scratch_folder.h"
#include "support/find_child.h"
#include "support/scripted_dialogs.h"
#include "toolwin/zoom.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Folder in the source tree that putShipped copies from; TORVELLE_SOURCE_DIR has to be defined for
// this file to compile.
const fs::path kShipped = fs::path(TORVELLE_SOURCE_DIR) / "data" / "lang";

// Starts the editor in a folder of its own, holding the files a test puts there.
class LanguageTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The window goes first, while the scratch folder is still current, and only then is the
        // old directory put back.
        form.reset();
        QDir::setCurrent(previous_dir_);
    }

    void put(const std::string& name, const std::string& content) {
        // Binary mode writes the bytes exactly as given, so the parser sees the test's \n line
        // ends and UTF-8 accents unchanged.
        std::ofstream(folder_.file(name), std::ios::binary) << content;
    }
    void putShipped(const std::string& name, const std::string& as = {}) {
        // With `as`, the copy gets another name, e.g. English.lng copied as Deutsch.lng lists a
        // language called Deutsch. copy_file throws if the target already exists.
        fs::copy_file(kShipped / name, folder_.file(as.empty() ? name : as));
    }

    // Starts the editor; a second start in one test starts it afresh in the same folder.
    void start(std::deque<MsgResult> answers = {}) {
        // Only the first start records the directory to return to; a second start would otherwise
        // record the scratch folder itself.
        if (previous_dir_.isEmpty()) {
            previous_dir_ = QDir::currentPath();
        }
        QDir::setCurrent(QString::fromStdString(folder_.path()));
        // The previous window is destroyed before the new one is made, so two windows never exist
        // at once.
        form.reset();
        form = std::make_unique<Tform_fomenu>();
        // Only the test's folder counts, whatever languages are installed on this machine.
        form->setLanguageFallbackDirs({});
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        // The window owns the dialogs after setDialogs, so this raw pointer stays valid only while
        // `form` lives.
        dialogs = scripted.get();
        // Answers are set before Startup, because startup itself may already show messages.
        dialogs->message_answers = std::move(answers);
        form->setDialogs(std::move(scripted));
        form->createWindows();
        // Startup runs after the windows exist; the tests check that language files have been
        // found and applied once it returns.
        form->Startup();
    }

    template <class W>
    W* child(const char* name) const {
        return test::child<W>(*form, name);
    }
    QToolButton* button(const char* name) const { return child<QToolButton>(name); }

    QStringList languageItems() const {
        QStringList items;
        // Items are read in list order, so a test can compare the whole sorted list at once.
        for (int i = 0; i < child<QComboBox>("list_lang")->count(); ++i) {
            items << child<QComboBox>("list_lang")->itemText(i);
        }
        return items;
    }
    void choose(const QString& language) {
        child<QComboBox>("list_lang")->setCurrentText(language);
        // Setting the text only changes the shown item; list_langSelect is called directly so the
        // file is loaded within this call.
        form->list_langSelect();
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : dialogs->messages) {
            texts << m.text;
        }
        return texts;
    }

    // Declared first, so it is destroyed after the window when members are torn down in reverse
    // order.
    test::ScratchFolder folder_;
    QString previous_dir_;
    std::unique_ptr<Tform_fomenu> form;
    test::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(LanguageTest, EnglishIsChosenWithoutASettingsFile) {
    putShipped("Magyar.lng");
    putShipped("English.lng");
    start();
    // The list is sorted by name, not by the order the files were copied in.
    EXPECT_EQ(languageItems(), (QStringList{"English", "Magyar"}));
    EXPECT_EQ(child<QComboBox>("list_lang")->currentText(), QStringLiteral("English"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("OpenGL Torvelle [Untitled]"));
    // The shipped English file supplies four display modes, and the first is selected.
    EXPECT_EQ(child<QComboBox>("list_tip")->count(), 4);
    EXPECT_EQ(child<QComboBox>("list_tip")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("list_tip")->itemText(3), QStringLiteral("Smooth shading"));
    EXPECT_EQ(button("g_uj")->toolTip(), QStringLiteral("New (Ctrl+N)"));
    EXPECT_EQ(button("g_uj")->statusTip(), QStringLiteral("Starts a new, empty object"));
    EXPECT_FALSE(form->IsModified());
    EXPECT_TRUE(dialogs->messages.empty());
}

// Without English, the first name in sorted order is chosen: Deutsch comes before Magyar.
TEST_F(LanguageTest, FirstLanguageInSortedOrderWithoutEnglish) {
    putShipped("Magyar.lng");
    putShipped("English.lng", "Deutsch.lng");
    start();
    EXPECT_EQ(child<QComboBox>("list_lang")->currentText(), QStringLiteral("Deutsch"));
}

TEST_F(LanguageTest, LanguageListIsAlphabeticalAndNamesMatchInAnyCase) {
    put("Cseh.lng", "12=Cseh\n");
    put("Bolgár.lng", "12=Bolgár\n");
    put("Árpád.lng", "12=Árpád\n773=Bengáli\n");  // adds an item to the language list
    start();
    // Bengáli comes from row 773 of Árpád.lng, not from a file, yet it still takes its place in
    // the sorted list.
    EXPECT_EQ(languageItems(), (QStringList{"Árpád", "Bengáli", "Bolgár", "Cseh"}));
    EXPECT_EQ(child<QComboBox>("list_lang")->currentText(), QStringLiteral("Árpád"));
    // Row 12 of the loaded file supplies the untitled word in the title, so Árpád.lng gives
    // [Árpád].
    EXPECT_EQ(form->windowTitle(), QStringLiteral("OpenGL Torvelle [Árpád]"));

    // The second line finds its language after the first one's file moved the items.
    put("DeutschÄ.lng", "12=Deutsch\n");
    // Both LANGUAGE lines are applied in turn, with names matched ignoring case, so the last one
    // wins and its row 12 gives [Deutsch].
    put("GLTorvel.ini", "LANGUAGE=árpád\nLANGUAGE=deutschä\n");
    start();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(child<QComboBox>("list_lang")->currentText(), QStringLiteral("DeutschÄ"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("OpenGL Torvelle [Deutsch]"));
}

TEST_F(LanguageTest, SettingsFileChoosesTheLanguageInAnyCase) {
    putShipped("English.lng");
    putShipped("Magyar.lng");
    // Both the key and the value are lower case here, and both are still accepted.
    put("GLTorvel.ini", "language=magyar\n");
    start();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(child<QComboBox>("list_lang")->currentText(), QStringLiteral("Magyar"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("OpenGL Torvelle [Névtelen]"));
    EXPECT_EQ(child<QLabel>("l_lang")->text(), QStringLiteral("Nyelv:"));
}

TEST_F(LanguageTest, HungarianAccentedNameIsFoundWhateverItsCase) {
    putShipped("English.lng");
    putShipped("Magyar.lng", "Magyarő.lng");
    // Ő and ő lie outside Latin-1, so the case-insensitive match must handle letters beyond that
    // range.
    put("GLTorvel.ini", "LANGUAGE=magyarŐ\n");
    start();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(child<QComboBox>("list_lang")->currentText(), QStringLiteral("Magyarő"));
    // The third panel is empty because the document is not modified right after start.
    EXPECT_EQ(child<QLabel>("status_panel_2")->text(), QString());
}

TEST_F(LanguageTest, SettingsFileErrorsWarnWithTheirRow) {
    putShipped("English.lng");
    putShipped("Magyar.lng");
    // Row 1 is rejected for the spaces around '='. The comment and blank rows are skipped but
    // still counted, so Latin is reported as row 4.
    put("GLTorvel.ini", "LANGUAGE = Magyar\n; comment\n\nLANGUAGE=Latin\n");
    start();
    // The heading and the offending line are joined by \r; the missing file is named in upper case
    // with .lng.
    EXPECT_EQ(messageTexts(), (QStringList{"Error in GLTorvel at row 1\rLANGUAGE = Magyar",
                                           "Error in GLTorvel at row 4\r"
                                           "Language file not present: LATIN.lng"}));
    EXPECT_EQ(dialogs->messages[0].caption, QStringLiteral("Warning"));
    // Both rows failed, so the default choice, English, stays.
    EXPECT_EQ(child<QComboBox>("list_lang")->currentText(), QStringLiteral("English"));
}

TEST_F(LanguageTest, NoLanguageFileEndsTheProgram) {
    put("readme.txt", "no languages here");
    // A directory whose name ends in .lng does not count as a language file.
    fs::create_directory(folder_.file("folder.lng"));
    start();
    EXPECT_TRUE(form->startupFailed());
    EXPECT_EQ(messageTexts(), (QStringList{"Language files not found!"}));
    EXPECT_EQ(dialogs->messages[0].caption, QStringLiteral("Error"));
}

TEST_F(LanguageTest, SwitchingLanguageRewritesModifiedWordCaptionAndKeepsTheMode) {
    putShipped("English.lng");
    putShipped("Magyar.lng");
    start();
    // Display mode 2 must survive the switch; only its text changes.
    child<QComboBox>("list_tip")->setCurrentIndex(2);
    form->SetModified(true);
    choose(QStringLiteral("Magyar"));
    // The modified word is rewritten in the new language while the modified state itself is kept.
    EXPECT_EQ(child<QLabel>("status_panel_2")->text(), QStringLiteral("Módosítva"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("OpenGL Torvelle [Névtelen]"));
    EXPECT_EQ(child<QComboBox>("list_tip")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>("list_tip")->itemText(2), QStringLiteral("Sík árnyalás"));
    EXPECT_EQ(child<Tform_zoom>("form_zoom")->windowTitle(), QStringLiteral("Nagyítás"));
    form->SetModified(false);
    choose(QStringLiteral("English"));
    // Switching while unmodified leaves the document unmodified.
    EXPECT_FALSE(form->IsModified());
    EXPECT_EQ(form->uiText(kTextConfirm), QStringLiteral("Confirm"));
}

TEST_F(LanguageTest, BadLinesWarnAndTheRestIsApplied) {
    putShipped("English.lng");
    // Row 3 has no '=', rows 4–8 have an unknown or missing number, and row 9 sets an empty
    // untitled word. Row 11 splits only at its first '=', so its text is "a=b %d". Row 13 has
    // spaces around '='.
    put("Test.lng",
        "; two comment lines\n;\n12 Untitled\n2052=abc\n365=abc\n3328=abc\n=abc\n-1=abc\n"
        "12=\n5=\n0=a=b %d\n256=Fresh|Starts afresh\n4 = x\n2048=New\n");
    start();
    // Startup messages are dropped so that only this file's warnings are compared.
    dialogs->messages.clear();
    choose(QStringLiteral("Test"));
    // The last warning, for row 13, appears under the wording that row 11 gave slot 0, not under
    // the default heading.
    EXPECT_EQ(messageTexts(),
              (QStringList{"Error in Test.lng at row 3\r12 Untitled",
                           "Error in Test.lng at row 4\r2052=abc\rThere is no component nr 2052",
                           "Error in Test.lng at row 5\r365=abc\rThere is no component nr 365",
                           "Error in Test.lng at row 6\r3328=abc\rThere is no component nr 3328",
                           "Error in Test.lng at row 7\r=abc", "Error in Test.lng at row 8\r-1=abc",
                           "a=b Test.lng\r4 = x"}));
    // Row 9 ("12=") made the untitled word empty.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("OpenGL Torvelle []"));
    // The modified state does not depend on its word: an empty one still lets New, Open
    // and Exit ask before changes are discarded.
    form->SetModified(true);
    EXPECT_TRUE(form->IsModified());
    EXPECT_EQ(button("g_nevjegy")->text(), QString());  // slot 4 of kind 8 is a label: unchanged
    // The '|' splits a hint: the part before it, plus the shortcut, becomes the tool tip, and the
    // part after it the status tip.
    EXPECT_EQ(button("g_uj")->toolTip(), QStringLiteral("Fresh (Ctrl+N)"));
    EXPECT_EQ(button("g_uj")->statusTip(), QStringLiteral("Starts afresh"));
    // A caption of a speed button with a glyph shows beside the glyph.
    EXPECT_EQ(button("g_uj")->text(), QStringLiteral("New"));
    EXPECT_EQ(button("g_uj")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // A button whose caption the file does not set keeps the icon-only style.
    EXPECT_EQ(button("g_megnyit")->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // A file without display-mode lines leaves the list empty and without a selection.
    EXPECT_EQ(child<QComboBox>("list_tip")->count(), 0);
    EXPECT_EQ(child<QComboBox>("list_tip")->currentIndex(), -1);
    // With no modes listed, the session's display mode follows the list to -1.
    EXPECT_EQ(form->session().displayMode(), -1);
}

TEST_F(LanguageTest, MissingLanguageFileIsReportedAndChangesNothing) {
    putShipped("English.lng");
    putShipped("Magyar.lng");
    start();
    // The file is removed after start, so the name is still in the list when it is chosen.
    fs::remove(folder_.file("Magyar.lng"));
    choose(QStringLiteral("Magyar"));
    // Unlike the settings-file warning, this message keeps the name's case.
    EXPECT_EQ(messageTexts(), (QStringList{"Language file not present: Magyar.lng"}));
    // The failed switch leaves the English texts and modes in place.
    EXPECT_EQ(child<QLabel>("l_lang")->text(), QStringLiteral("Language:"));
    EXPECT_EQ(child<QComboBox>("list_tip")->count(), 4);
}

}  // namespace
}  // namespace tv
