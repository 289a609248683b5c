#include "lang/start_language.h"

#include <optional>
#include <unordered_map>

#include "lang/format_text.h"
#include "lang/settings_file.h"
#include "util/vex1.h"

// TORVELLE_LANG_INSTALL_DIR comes from the build: the folder that installing fills.

namespace tv {

namespace {

// The languages of the list by their names' keys, each file tried for readability once:
// a settings file may name languages millions of times.
class LanguageLookup {
  public:
    LanguageLookup(const std::string& lang_dir, const std::vector<LanguageEntry>& languages)
        : lang_dir_(lang_dir), languages_(languages), readable_(languages.size()) {
        for (size_t i = 0; i < languages.size(); ++i) {
            by_key_.emplace(languageNameKey(languages[i].name), static_cast<int>(i));
        }
    }

    // The index of the listed language `name` when its file can be read; -1 otherwise.
    int readable(std::string_view name) {
        const auto found = by_key_.find(languageNameKey(name));
        if (found == by_key_.end()) {
            return -1;
        }
        const auto index = static_cast<size_t>(found->second);
        if (!readable_[index]) {
            readable_[index] = FileOpenable(lang_dir_ + languages_[index].file_name);
        }
        return *readable_[index] ? found->second : -1;
    }

  private:
    const std::string& lang_dir_;
    const std::vector<LanguageEntry>& languages_;
    std::unordered_map<std::string, int> by_key_;  // the first of equal names
    std::vector<std::optional<bool>> readable_;
};

}  // namespace

int applySettingsFile(std::string_view settings_bytes, const std::string& lang_dir,
                      const std::vector<LanguageEntry>& languages, const TextTable& texts,
                      const StartLanguageCalls& calls) {
    LanguageLookup lookup(lang_dir, languages);
    WarningLimit limit(calls.warn, kSettingsWarningName);
    // A language is applied when a warning is about to be shown in its words, and the
    // last one at the end: lines that name languages one after the other apply only the
    // last of them.
    int applied = -1;
    int pending = -1;
    const auto applyPending = [&] {
        if (pending >= 0 && pending != applied) {
            calls.apply(pending);
        }
        applied = pending >= 0 ? pending : applied;
        pending = -1;
    };
    readSettingsFile(
        settings_bytes, [&](int row, const SettingsLine& parsed, std::string_view line) {
            const auto warn = [&](const std::function<std::string()>& second_line) {
                if (limit.showsNext()) {
                    applyPending();
                }
                limit.warn(row, [&] {
                    std::string text = rowErrorHead(texts, kSettingsWarningName, row);
                    text.push_back(kWarningLineBreak);
                    text.append(second_line());
                    return text;
                });
            };
            if (parsed.kind == SettingsLine::Kind::Error) {
                warn([&] { return shownLine(line); });
            } else if (const int index = lookup.readable(parsed.language); index >= 0) {
                pending = index;
            } else if (!limit.showsNext() || !findLanguageFile(lang_dir, parsed.language)) {
                // Once warnings are only counted, a name outside the list is counted
                // without a look into the folder for a file made after the list.
                warn([&] {
                    return formatText(texts[kTextLanguageMissing], {shownLine(parsed.language)});
                });
            }
        });
    applyPending();
    limit.finish(texts);
    return applied;
}

int defaultLanguageIndex(const std::vector<LanguageEntry>& languages) {
    if (languages.empty()) {
        return -1;
    }
    const int english = findLanguage(languages, "English");
    return english >= 0 ? english : 0;
}

void applyStartLanguage(const std::optional<std::string>& settings_bytes,
                        const std::string& lang_dir, const std::vector<LanguageEntry>& languages,
                        const TextTable& texts, const StartLanguageCalls& calls) {
    int applied = -1;
    if (settings_bytes) {
        applied = applySettingsFile(*settings_bytes, lang_dir, languages, texts, calls);
    }
    if (applied < 0) {
        const int index = defaultLanguageIndex(languages);
        if (index >= 0) {
            calls.apply(index);
        }
    }
}

std::string withTrailingSeparator(std::string dir) {
    if (dir.empty()) {
        return "./";
    }
    if (dir.back() != '/') {
        dir.push_back('/');
    }
    return dir;
}

std::vector<std::string> installedLanguageDirs(const std::string& executable_dir) {
    // Beside the program in a build folder; under share/ of wherever it was installed,
    // also when installed under another prefix than the one it was built for.
    const std::string dir = withTrailingSeparator(executable_dir);
    return {dir + "lang/", dir + "../share/torvelle/lang/",
            withTrailingSeparator(TORVELLE_LANG_INSTALL_DIR)};
}

LanguageDirChoice chooseLanguageDir(const std::string& current_dir,
                                    const std::vector<std::string>& fallback_dirs) {
    LanguageDirChoice current{withTrailingSeparator(current_dir), {}};
    current.scan = scanLanguages(current.dir);
    if (current.scan.status == LanguageScanStatus::Ok) {
        return current;
    }
    for (const std::string& fallback : fallback_dirs) {
        LanguageDirChoice choice{withTrailingSeparator(fallback), {}};
        choice.scan = scanLanguages(choice.dir);
        if (choice.scan.status == LanguageScanStatus::Ok) {
            return choice;
        }
    }
    return current;
}

}  // namespace tv
