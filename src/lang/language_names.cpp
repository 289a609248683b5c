#include "lang/language_names.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <iterator>

namespace tv {

namespace {

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The root alphabet's order, whatever the user's locale: under the C locale a collator
// compares code points, which would put Árpád after Zulu, and a national alphabet may
// give an accented letter a place of its own.
const QCollator& languageCollator() {
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::English)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

// Upper-casing first applies the full mappings (ß to SS), which simple case folding
// alone leaves out.
QString folded(std::string_view s) {
    return fromUtf8(s).toUpper().toCaseFolded();
}

}  // namespace

bool languageNameLess(std::string_view a, std::string_view b) {
    const int order = languageCollator().compare(fromUtf8(a), fromUtf8(b));
    return order != 0 ? order < 0 : a < b;
}

bool sameLanguageName(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

size_t sortedLanguagePosition(const std::vector<std::string>& sorted, std::string_view name) {
    const auto place = std::upper_bound(
        sorted.begin(), sorted.end(), name,
        [](std::string_view n, const std::string& item) { return languageNameLess(n, item); });
    return static_cast<size_t>(place - sorted.begin());
}

std::vector<std::string> mergeLanguageNames(std::vector<std::string> sorted,
                                            const std::vector<std::string>& added) {
    struct Name {
        QString text;
        std::string bytes;
    };
    const auto less = [](const Name& a, const Name& b) {
        const int order = languageCollator().compare(a.text, b.text);
        return order != 0 ? order < 0 : a.bytes < b.bytes;
    };
    const auto named = [](std::vector<std::string> names) {
        std::vector<Name> out;
        out.reserve(names.size());
        for (std::string& n : names) {
            out.push_back({fromUtf8(n), std::move(n)});
        }
        return out;
    };
    const std::vector<Name> before = named(std::move(sorted));
    std::vector<Name> after = named(added);
    std::stable_sort(after.begin(), after.end(), less);
    std::vector<Name> merged;
    merged.reserve(before.size() + after.size());
    // std::merge takes the first range's element first among equal ones.
    std::merge(std::make_move_iterator(before.begin()), std::make_move_iterator(before.end()),
               std::make_move_iterator(after.begin()), std::make_move_iterator(after.end()),
               std::back_inserter(merged), less);
    std::vector<std::string> out;
    out.reserve(merged.size());
    for (Name& n : merged) {
        out.push_back(std::move(n.bytes));
    }
    return out;
}

std::string languageNameKey(std::string_view name) {
    const bool ascii = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        return folded(name).toStdString();
    }
    // For ASCII, case folding is lower-casing; most names take this quick way.
    std::string key(name);
    for (char& c : key) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

}  // namespace tv
