/*
 * Formats the row head and the shortened bad line used in warnings. WarningLimit passes the first
 * kShownWarnings warnings on and counts the rest for one closing message.
 */
#include "lang/language_warning.h"

#include "lang/format_text.h"

namespace tv {

std::string rowErrorHead(const TextTable& texts, std::string_view file_name, int row) {
    return formatText(texts[kTextRowError], {file_name, row});
}

std::string shownLine(std::string_view line) {
    size_t characters = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // A byte starts a character unless its top two bits are 10 (a continuation byte), so the
        // cut lands just before the 201st character's first byte.
        const bool starts_character = (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        if (starts_character && ++characters > kShownLineLength) {
            return std::string(line.substr(0, i)) + "...";
        }
    }
    return std::string(line);
}

void WarningLimit::warn(int row, const std::function<std::string()>& word) {
    // Recorded for held-back warnings too, so finish names the last bad row.
    last_row_ = row;
    if (!showsNext()) {
        ++held_back_;
        return;
    }
    ++shown_;
    sink_({row, word()});
}

void WarningLimit::finish(const TextTable& texts) {
    if (held_back_ > 0) {
        std::string text = rowErrorHead(texts, file_name_, last_row_);
        text.push_back(kWarningLineBreak);
        text.append(formatText(texts[kTextMoreWarnings], {held_back_, file_name_}));
        sink_({last_row_, std::move(text)});
    }
}

}  // namespace tv
