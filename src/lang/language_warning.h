// Warnings about bad lines of a language file or the settings file. The window code
// shows each one in a message box (caption: text 3 of the text table, warning icon,
// OK button) and returns when the user has closed it. However hostile a file, it gives
// at most kShownWarnings boxes and one more that counts the rest, and a box shows only
// the start of a long line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "lang/text_table.h"

namespace tv {

// The line break inside a warning text: the single character 13.
inline constexpr char kWarningLineBreak = '\r';

// Warnings of one file shown one by one; the rest are counted in one last warning.
inline constexpr int kShownWarnings = 10;
// Characters of a bad line a warning shows.
inline constexpr size_t kShownLineLength = 200;

struct LanguageWarning {
    int row = 0;       // row of the bad line, counted from 1
    std::string text;  // the message, lines separated by kWarningLineBreak
};

using WarningSink = std::function<void(const LanguageWarning&)>;

// The first line of every such warning: text 0 formatted with the file's name and the
// row ("Error in English.lng at row 7").
std::string rowErrorHead(const TextTable& texts, std::string_view file_name, int row);

// The part of a bad line a warning shows: the first kShownLineLength characters (of
// UTF-8 text), with "..." after them when the line goes on.
std::string shownLine(std::string_view line);

// Passes the first kShownWarnings warnings of one file on to `sink` and counts the rest.
class WarningLimit {
  public:
    WarningLimit(const WarningSink& sink, std::string_view file_name)
        : sink_(sink), file_name_(file_name) {}

    // True while the next warning would be shown: only then is it worth wording.
    bool showsNext() const { return shown_ < kShownWarnings; }

    // Shows the warning of a bad line in `row`, or only counts it. `word` makes the text
    // and is called only for a warning that is shown.
    void warn(int row, const std::function<std::string()>& word);

    // After the file's last line, when warnings were held back: one more, worded with
    // `texts` as they are then: text 0 with the row of the last bad line, a line break,
    // then text 72 with the number held back and the file ("... and 8 more errors in F").
    void finish(const TextTable& texts);

  private:
    const WarningSink& sink_;
    std::string file_name_;
    int shown_ = 0;
    long long held_back_ = 0;
    int last_row_ = 0;
};

}  // namespace tv
