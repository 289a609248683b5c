/*
 * Tests how the language for start-up is found and applied: scanning a folder for .lng files into
 * a sorted list, matching names with case folded, finding a language file by name, parsing and
 * reading settings lines, and applying the language a settings text names. The LanguageFolder
 * fixture makes a temporary folder for each test and writes files into it. Its start() passes a
 * settings text and a scanned list to applySettingsFile, or passes no settings to
 * applyStartLanguage. It records every applied index and every warning. Its apply callback swaps
 * two texts when Magyar is applied, so later warnings show which text table was in force.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lang/file_bytes.h"
#include "lang/settings_file.h"
#include "lang/start_language.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps list order, so tests can check the sort with ElementsAre.
std::vector<std::string> namesOf(const std::vector<LanguageEntry>& languages) {
    std::vector<std::string> names;
    for (const LanguageEntry& e : languages) {
        names.push_back(e.name);
    }
    return names;
}

// A fresh folder per test, removed afterwards.
class LanguageFolder : public ::testing::Test {
  protected:
    // The path holds the process id and the test name, so concurrent test processes and separate
    // tests never share a folder.
    LanguageFolder()
        : root_(fs::temp_directory_path() /
                ("tv_lang_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears anything left by an earlier run that was killed before its destructor ran.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The trailing "/" matters because paths are built by concatenation, both here (dir +
        // name) and in the expected results such as dir + "English.lng".
        dir = root_.string() + "/";
        // Starts from the default texts, so warnings read in English until a language that changes
        // them is applied.
        assignDefaultTexts(texts);
    }
    ~LanguageFolder() override { fs::remove_all(root_); }

    // Binary mode stores the content bytes unchanged, embedded NULs included; the default content
    // just makes the file non-empty.
    void addFile(const std::string& name, const std::string& content = "; x\n") {
        std::ofstream(dir + name, std::ios::binary) << content;
    }

    // Runs the start-up choice; `apply` records the index and gives the texts of the
    // language it stands for (Magyar changes texts 0 and 10).
    int start(const std::optional<std::string>& settings,
              const std::vector<LanguageEntry>& languages) {
        // Cleared on each call, so a test sees only the most recent start.
        applied.clear();
        warnings.clear();
        StartLanguageCalls calls;
        calls.warn = [this](const LanguageWarning& w) { warnings.push_back(w); };
        // Captures languages by reference, so it is valid only while this call runs; the index is
        // looked up in that same list.
        calls.apply = [&](int index) {
            applied.push_back(index);
            if (languages[static_cast<size_t>(index)].name == "Magyar") {
                texts[kTextRowError] = "Hiba a(z) %s fájl %d. sorában";
                texts[kTextLanguageMissing] = "A nyelvi fájl nem található: %s.lng";
            }
        };
        // With a settings text the result is applySettingsFile's return value. Without one it is
        // the last index apply received, or -1 if none was applied.
        if (settings) {
            return applySettingsFile(*settings, dir, languages, texts, calls);
        }
        applyStartLanguage(settings, dir, languages, texts, calls);
        return applied.empty() ? -1 : applied.back();
    }

    std::vector<LanguageEntry> scan() { return scanLanguages(dir).languages; }

    fs::path root_;
    std::string dir;
    TextTable texts;
    std::vector<int> applied;
    std::vector<LanguageWarning> warnings;
};

// Only regular files whose names end in .lng, in any case, and have a non-empty stem are listed;
// ".lng", the .bak file, the .txt file and the folder are left out. The order ignores case and
// puts an accented letter next to its base letter, so "Árpád" comes before "bolgár".
TEST_F(LanguageFolder, ListsReadableLngFilesAlphabeticallyAccentsWithTheirLetters) {
    addFile("Magyar.lng");
    addFile("English.lng");
    addFile("deutsch.LNG");
    addFile("Cseh.lng");
    addFile("bolgár.lng");
    addFile("Árpád.lng");
    addFile("readme.txt");
    addFile(".lng");
    addFile("English.lng.bak");
    fs::create_directory(dir + "folder.lng");
    const LanguageScan result = scanLanguages(dir);
    EXPECT_EQ(result.status, LanguageScanStatus::Ok);
    const std::vector<std::string> names = namesOf(result.languages);
    EXPECT_THAT(names, ElementsAre("Árpád", "bolgár", "Cseh", "deutsch", "English", "Magyar"));
    // file_name keeps the spelling on disk, including the upper-case extension, while name drops
    // the extension.
    EXPECT_EQ(result.languages[3].file_name, "deutsch.LNG");
    EXPECT_EQ(scanFailureText(result.status), "");
    // An item added later goes to its place in the same order.
    EXPECT_EQ(sortedLanguagePosition(names, "Bengáli"), 1u);
    EXPECT_EQ(sortedLanguagePosition(names, "ÉSZT"), 5u);
    EXPECT_EQ(sortedLanguagePosition(names, "arab"), 0u);
    EXPECT_EQ(sortedLanguagePosition(names, "Zulu"), 6u);
}

// The merge must give exactly what inserting each added name one at a time at
// sortedLanguagePosition gives. This pins down where duplicates and names differing only in case
// or accent land.
TEST(LanguageNames, MergingGivesTheOrderOfInsertingOneByOne) {
    std::vector<std::string> one_by_one = {"Angol", "Bolg\xC3\xA1r", "Cseh", "\xC3\x89szt"};
    const std::vector<std::string> added = {"cseh",
                                            "Zulu",
                                            "\xC3\x81rp\xC3\xA1"
                                            "d",
                                            "Cseh",
                                            "bolgar",
                                            "Angol",
                                            "\xC3\xA9szt",
                                            "A"};
    std::vector<std::string> merged = mergeLanguageNames(one_by_one, added);
    for (const std::string& name : added) {
        one_by_one.insert(one_by_one.begin() +
                              static_cast<std::ptrdiff_t>(sortedLanguagePosition(one_by_one, name)),
                          name);
    }
    EXPECT_EQ(merged, one_by_one);
    // The keys use full case folding, so one character may fold to two and "STRASSE" matches the
    // spelling with ß; a different length still gives a different key.
    EXPECT_EQ(languageNameKey("STRASSE"), languageNameKey("Stra\xC3\x9F"
                                                          "e"));
    EXPECT_EQ(languageNameKey("Magyar"), languageNameKey("MAGYAR"));
    EXPECT_NE(languageNameKey("Magyar"), languageNameKey("Magyarr"));
}

// A folder whose only .lng entry is a directory counts as having no language files; a missing
// folder is unreadable. Each status has a fixed English message that does not come from the
// TextTable.
TEST_F(LanguageFolder, ScanFailuresCarryTheirFixedMessages) {
    fs::create_directory(dir + "only.lng");
    const LanguageScan empty = scanLanguages(dir);
    EXPECT_EQ(empty.status, LanguageScanStatus::NoLanguageFiles);
    EXPECT_EQ(scanFailureText(empty.status), "Language files not found!");
    const LanguageScan missing = scanLanguages(dir + "missing/");
    EXPECT_EQ(missing.status, LanguageScanStatus::DirectoryUnreadable);
    EXPECT_EQ(scanFailureText(missing.status), "Can not read current directory!");
}

TEST_F(LanguageFolder, NamesMatchUnderFullCaseFolding) {
    // Names on disk may be UTF-8 or Windows-1250 bytes; the listed names and the order use the
    // decoded text.
    addFile("\xC5\x90si.lng");  // "Ősi" in UTF-8
    addFile("\xF5r.lng");       // "őr" in Windows-1250
    addFile("English.lng");
    addFile("DeutschÄ.lng");
    const std::vector<LanguageEntry> languages = scan();
    EXPECT_THAT(namesOf(languages), ElementsAre("DeutschÄ", "English", "őr", "Ősi"));
    EXPECT_EQ(findLanguage(languages, "DEUTSCHä"), 0);
    EXPECT_EQ(findLanguageFile(dir, "DEUTSCHä"), dir + "DeutschÄ.lng");
    EXPECT_TRUE(sameLanguageName("Straße", "STRASSE"));
    // Folding case leaves accents alone, so an accented letter never matches its bare letter.
    EXPECT_FALSE(sameLanguageName("Ösi", "Osi"));
    EXPECT_EQ(findLanguage(languages, "ENGLISH"), 1);
    EXPECT_EQ(findLanguage(languages, "OSI"), -1);
    EXPECT_EQ(findLanguage(languages, "ŐSI"), 3);
    EXPECT_EQ(findLanguage(languages, "ősi"), 3);
    EXPECT_EQ(findLanguage(languages, "ŐR"), 2);
    // The file is found by its bytes on disk, whatever case the name is asked in.
    EXPECT_EQ(findLanguageFile(dir, "ŐR"), dir + "\xF5r.lng");
    EXPECT_EQ(findLanguageFile(dir, "ŐSI"), dir + "\xC5\x90si.lng");
    EXPECT_EQ(findLanguageFile(dir, "English"), dir + "English.lng");
    EXPECT_EQ(findLanguageFile(dir, "latin"), std::nullopt);
}

// A name containing a slash must not reach into a subfolder. A name with an embedded NUL (the
// explicit length 12 keeps it) must find nothing, even with Secret.lng.lng present.
TEST_F(LanguageFolder, NamesThatLeaveTheFolderFindNothing) {
    fs::create_directories(dir + "sub");
    addFile("sub/Secret.lng");
    addFile("Secret.lng.lng");
    EXPECT_EQ(findLanguageFile(dir, "sub/Secret"), std::nullopt);
    EXPECT_EQ(findLanguageFile(dir, std::string("Secret.lng\0x", 12)), std::nullopt);
}

// The whole content comes back, embedded NUL included. A directory, a missing file, and a path
// with an embedded NUL (length 10 keeps it) all give nullopt.
TEST_F(LanguageFolder, ReadsWholeRegularFilesOnly) {
    addFile("a.lng", std::string("1=x\0y\n", 6));
    fs::create_directory(dir + "folder.lng");
    EXPECT_EQ(readFileBytes(dir + "a.lng"), std::string("1=x\0y\n", 6));
    EXPECT_EQ(readFileBytes(dir + "folder.lng"), std::nullopt);
    EXPECT_EQ(readFileBytes(dir + "missing.lng"), std::nullopt);
    EXPECT_EQ(readFileBytes(dir + std::string("a.lng\0.txt", 10)), std::nullopt);
}

// Only the ASCII key is matched without regard to case, so "lánguage" is an error. No blank may
// come before '='. The value keeps its leading blanks and is upper-cased, ő becoming Ő, while ÿ
// stays as it is. Empty lines and lines starting with ';' are skipped.
TEST(SettingsLine, LanguageKeyWithoutRegardToCase) {
    SettingsLine line = parseSettingsLine("language=english");
    EXPECT_EQ(line.kind, SettingsLine::Kind::Language);
    EXPECT_EQ(line.language, "ENGLISH");
    line = parseSettingsLine("Language=  ősi ÿ");
    EXPECT_EQ(line.kind, SettingsLine::Kind::Language);
    EXPECT_EQ(line.language, "  ŐSI ÿ");
    EXPECT_EQ(parseSettingsLine("LANGUAGE=").language, "");
    EXPECT_EQ(parseSettingsLine("").kind, SettingsLine::Kind::Skip);
    EXPECT_EQ(parseSettingsLine(";LANGUAGE = x").kind, SettingsLine::Kind::Skip);
    for (const char* text : {"LANGUAGE = Magyar", "LANGUAGE", "LANGUAGEx=y", "lánguage=x", "x"}) {
        EXPECT_EQ(parseSettingsLine(text).kind, SettingsLine::Kind::Error) << text;
    }
}

// The visitor sees only Language and Error lines. Rows count from 1 and include comment and blank
// lines, and both CRLF and LF end a line. The line passed is trimmed of outer blanks, and nothing
// after the 0x1A byte is read.
TEST(SettingsFile, VisitsLanguageAndErrorLinesWithTheirRows) {
    std::vector<std::string> seen;
    readSettingsFile(
        "; comment\r\n\r\n language=magyar \nwhat?\n\x1ALANGUAGE=x",
        [&](int row, const SettingsLine& parsed, std::string_view line) {
            seen.push_back(std::to_string(row) + ":" + parsed.language + ":" + std::string(line));
        });
    EXPECT_THAT(seen, ElementsAre("3:MAGYAR:language=magyar", "4::what?"));
}

TEST_F(LanguageFolder, SettingsFileNamesTheLanguage) {
    addFile("English.lng");
    addFile("Magyar.lng");
    const std::vector<LanguageEntry> languages = scan();
    EXPECT_EQ(start(std::string("language=magyar\n"), languages), 1);
    EXPECT_THAT(applied, ElementsAre(1));
    // A UTF-8 byte order mark at the start and a CRLF ending do not stop the English line from
    // matching.
    EXPECT_EQ(start(std::string("\xEF\xBB\xBFLANGUAGE=English\r\n"), languages), 0);
    EXPECT_THAT(warnings, IsEmpty());
}

// An Error line's warning is the row-error text with the file name and row filled in, then '\r',
// then the trimmed line.
TEST_F(LanguageFolder, BlankBeforeEqualsGivesS1ThenEnglish) {
    addFile("English.lng");
    addFile("Magyar.lng");
    const std::vector<LanguageEntry> languages = scan();
    EXPECT_EQ(start(std::string(" LANGUAGE = Magyar \r\n"), languages), -1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].row, 1);
    EXPECT_EQ(warnings[0].text, "Error in GLTorvel at row 1\rLANGUAGE = Magyar");
    // With no settings, applyStartLanguage falls back to the default, English at index 0.
    EXPECT_EQ(start(std::nullopt, languages), 0);  // step 6 alone: English
}

TEST_F(LanguageFolder, MissingLanguageGivesS2WithItsRow) {
    addFile("English.lng");
    const std::vector<LanguageEntry> languages = scan();
    EXPECT_EQ(start(std::string("; settings\n\nLANGUAGE=Latin\n"), languages), -1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].row, 3);
    // The missing name is reported upper-cased, as the parser stored it, with .lng added; row 3
    // counts the comment and blank lines before it.
    EXPECT_EQ(warnings[0].text, "Error in GLTorvel at row 3\rLanguage file not present: LATIN.lng");
}

// Lines act in order. Magyar (row 2) is applied before row 3 is reported, so rows 3 and 4 are
// warned in the Hungarian texts. Row 1 is overridden by row 2 with no warning in between, so only
// index 1 reaches apply. Row 5's slash finds no file and is warned too.
TEST_F(LanguageFolder, EachLanguageLineActsInTurnWithTheTextsInForce) {
    addFile("English.lng");
    addFile("Magyar.lng");
    const std::vector<LanguageEntry> languages = scan();
    const int last = start(std::string("LANGUAGE=english\nLANGUAGE=Magyar\nLANGUAGE=Latin\nfoo\n"
                                       "LANGUAGE=nothing/here\n"),
                           languages);
    EXPECT_EQ(last, 1);
    // Of lines in a row only the last is applied: no warning came between them.
    EXPECT_THAT(applied, ElementsAre(1));
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].text,
              "Hiba a(z) GLTorvel fájl 3. sorában\rA nyelvi fájl nem található: LATIN.lng");
    EXPECT_EQ(warnings[1].text, "Hiba a(z) GLTorvel fájl 4. sorában\rfoo");
    EXPECT_EQ(warnings[2].row, 5);
}

TEST_F(LanguageFolder, LanguageWithAccentedNameFromEitherEncoding) {
    addFile("English.lng");
    addFile("\xC5\x90si.lng");
    const std::vector<LanguageEntry> languages = scan();
    // The same file matches whether the settings value is UTF-8 or Windows-1250, as the trailing
    // comments say.
    EXPECT_EQ(start(std::string("language=\xC5\x91si"), languages), 1);  // UTF-8 "ősi"
    EXPECT_EQ(start(std::string("language=\xF5si\r\n"), languages), 1);  // Windows-1250
    EXPECT_THAT(warnings, IsEmpty());
}

// Lookup goes through the scanned list, not the folder, so a file added after scanning gives
// neither an apply nor a warning.
TEST_F(LanguageFolder, FileOutsideTheListIsIgnoredWithoutMessage) {
    addFile("English.lng");
    const std::vector<LanguageEntry> languages = scan();
    addFile("Late.lng");  // appeared after the list was made
    EXPECT_EQ(start(std::string("LANGUAGE=late"), languages), -1);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(applied, IsEmpty());
}

// The entry named English in any case is chosen, else the first entry; an empty list gives -1.
TEST(DefaultLanguage, EnglishWithoutRegardToCaseElseTheFirst) {
    EXPECT_EQ(defaultLanguageIndex({{"Deutsch", "Deutsch.lng"}, {"english", "english.lng"}}), 1);
    EXPECT_EQ(defaultLanguageIndex({{"Deutsch", "Deutsch.lng"}, {"Magyar", "Magyar.lng"}}), 0);
    EXPECT_EQ(defaultLanguageIndex({}), -1);
}

TEST_F(LanguageFolder, WithoutSettingsTheDefaultIsApplied) {
    addFile("Magyar.lng");
    addFile("Deutsch.lng");
    // The scan sorts Deutsch before Magyar, and there is no English, so the first entry, index 0,
    // is applied.
    EXPECT_EQ(start(std::nullopt, scan()), 0);
    EXPECT_THAT(applied, ElementsAre(0));
}

// installedLanguageDirs lists the program's lang folder first and a share folder last.
// chooseLanguageDir takes the current folder when it holds language files, otherwise the first
// fallback that does, and adds a trailing separator. When none qualifies, the current folder stays
// chosen with its own scan status.
TEST_F(LanguageFolder, FallsBackToTheInstalledFolder) {
    fs::create_directories(dir + "cwd");
    fs::create_directories(dir + "exe/lang");
    addFile("exe/lang/English.lng");
    const std::vector<std::string> fallbacks = installedLanguageDirs(dir + "exe");
    EXPECT_EQ(fallbacks.front(), dir + "exe/lang/");
    EXPECT_TRUE(fallbacks.back().ends_with("/torvelle/lang/"));

    LanguageDirChoice choice = chooseLanguageDir(dir + "cwd", fallbacks);
    EXPECT_EQ(choice.dir, dir + "exe/lang/");
    EXPECT_THAT(namesOf(choice.scan.languages), ElementsAre("English"));

    addFile("cwd/Magyar.lng");
    choice = chooseLanguageDir(dir + "cwd/", fallbacks);
    EXPECT_EQ(choice.dir, dir + "cwd/");
    EXPECT_THAT(namesOf(choice.scan.languages), ElementsAre("Magyar"));

    choice = chooseLanguageDir(dir + "missing", {dir + "also-missing"});
    EXPECT_EQ(choice.dir, dir + "missing/");
    EXPECT_EQ(choice.scan.status, LanguageScanStatus::DirectoryUnreadable);
    choice = chooseLanguageDir(dir + "exe", {dir + "cwd-none"});
    // exe holds only the lang subfolder and no .lng files, so its status is NoLanguageFiles, not
    // unreadable.
    EXPECT_EQ(choice.scan.status, LanguageScanStatus::NoLanguageFiles);
}

// For a program under prefix/bin, the fallbacks include prefix/share/torvelle/lang, where Magyar
// is found.
TEST_F(LanguageFolder, InstalledUnderAnotherPrefixFindsItsShareFolder) {
    fs::create_directories(dir + "cwd");
    fs::create_directories(dir + "prefix/bin");
    fs::create_directories(dir + "prefix/share/torvelle/lang");
    addFile("prefix/share/torvelle/lang/Magyar.lng");
    const LanguageDirChoice choice =
        chooseLanguageDir(dir + "cwd", installedLanguageDirs(dir + "prefix/bin"));
    EXPECT_EQ(choice.scan.status, LanguageScanStatus::Ok);
    EXPECT_THAT(namesOf(choice.scan.languages), ElementsAre("Magyar"));
}

TEST(TrailingSeparator, AddedOnlyWhenMissing) {
    EXPECT_EQ(withTrailingSeparator("/a"), "/a/");
    EXPECT_EQ(withTrailingSeparator("/a/"), "/a/");
    // An empty folder name becomes the current folder, "./".
    EXPECT_EQ(withTrailingSeparator(""), "./");
}

}  // namespace
}  // namespace tv
