/*
 * Converts between the profile's points and line-based text. profileToCsv writes each point as two
 * shortest round-trip numbers and a link word. readProfileCsv walks the text one line at a time:
 * it skips blank lines and a header on the first line, splits each line with splitFields and
 * parses the fields with parseCoordinate and parseLink. It stops at the first bad line or at the
 * point limit, and counts the current stroke's length so that a one-point stroke followed by
 * another stroke is rejected. Nothing is kept between calls.
 */
#include "profile/profile_csv.h"

#include <charconv>
#include <cmath>

namespace tv {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text, std::string_view blanks = kBlanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // Once a non-blank character exists, find_last_not_of cannot fail. For "  a b " first is 2 and
    // last is 4, giving substr(2, 3) = "a b"; an empty or all-blank text gives an empty view.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Folds only ASCII letters, so any other bytes, multibyte text included, must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// A line's fields, split at commas or, when it holds none, at tabs. Four or more fields
// are reported as four: no point has that many.
int splitFields(std::string_view line, std::string_view (&fields)[4]) {
    // The separator is chosen per line: a line holding any comma splits only at commas. For
    // example, "1\t2" gives the fields "1" and "2", while in "1\t,2" the tab stays in the first
    // field for parseCoordinate to trim.
    const char separator = line.find(',') != std::string_view::npos ? ',' : '\t';
    int count = 0;
    while (count < 4) {
        const size_t end = line.find(separator);
        // When no separator remains, substr(0, npos) takes the rest of the line. "1,2,3,4,5" gives
        // four fields with "4" last, and the reader rejects a four-field line.
        fields[count++] = trimmed(line.substr(0, end), " \r");
        if (end == std::string_view::npos) {
            break;
        }
        line.remove_prefix(end + 1);
    }
    return count;
}

std::optional<int8_t> parseLink(std::string_view field) {
    if (field == "0" || equalsIgnoringCase(field, kCsvLinkStart)) {
        return kLinkStart;
    }
    if (field == "1" || field == "+1" || equalsIgnoringCase(field, kCsvLinkLeft)) {
        return kLinkLeft;
    }
    if (field == "-1" || equalsIgnoringCase(field, kCsvLinkRight)) {
        return kLinkFlipped;
    }
    return std::nullopt;
}

bool isHeader(int count, const std::string_view (&fields)[4]) {
    return (count == 2 || count == 3) && equalsIgnoringCase(fields[0], "x") &&
           equalsIgnoringCase(fields[1], "y") &&
           (count == 2 || equalsIgnoringCase(fields[2], "link"));
}

// Any mark other than kLinkStart and kLinkFlipped is written as the left word.
std::string_view linkWord(int8_t link) {
    if (link == kLinkStart) {
        return kCsvLinkStart;
    }
    return link == kLinkFlipped ? kCsvLinkRight : kCsvLinkLeft;
}

}  // namespace

std::optional<double> parseCoordinate(std::string_view text) {
    text = trimmed(text);
    // std::from_chars accepts no leading '+', so one is stripped here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text, such as "0.25x". The finiteness check rejects "inf" and
    // "nan", which from_chars accepts.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string coordinateText(double value) {
    char buffer[32];
    // The buffer is large enough for the shortest round-trip form of any double; result.ptr marks
    // where that text ends.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string profileToCsv(const ProfileModel& profile) {
    std::string text;
    for (int i = 0; i < profile.pointCount(); ++i) {
        // Goes through link(), so the first point is always written as the start word, whatever
        // its stored mark.
        text += coordinateText(profile.points[static_cast<size_t>(i)].x);
        text += ',';
        text += coordinateText(profile.points[static_cast<size_t>(i)].y);
        text += ',';
        text += linkWord(profile.link(i));
        text += '\n';
    }
    return text;
}

CsvRead readProfileCsv(std::string_view text, int max_points) {
    CsvRead read;
    CsvPoints& out = read.result;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // Counts blank lines too, so a reported line number matches the line's place in the text.
    int number = 0;
    int stroke_length = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Trimming also drops the CR of a CRLF ending; the last line may lack a newline.
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty()) {
            continue;
        }
        std::string_view fields[4];
        const int count = splitFields(line, fields);
        // Only the very first line can be a header, so a header after a blank line is a bad line.
        // A byte order mark before it has already been removed.
        if (out.points.empty() && number == 1 && isHeader(count, fields)) {
            continue;
        }
        const std::optional<double> x = count >= 2 ? parseCoordinate(fields[0]) : std::nullopt;
        const std::optional<double> y = count >= 2 ? parseCoordinate(fields[1]) : std::nullopt;
        // Two fields mean a left link; one or four fields give no link, and the line is bad.
        const std::optional<int8_t> link = count == 3   ? parseLink(fields[2])
                                           : count == 2 ? std::optional<int8_t>(kLinkLeft)
                                                        : std::nullopt;
        // Only the profile's last point may stand alone, never a stroke of one point before
        // another stroke.
        const bool starts = out.points.empty() || link == kLinkStart;
        if (!x || !y || !link || (starts && stroke_length == 1)) {
            read.status = CsvRead::Status::BadLine;
            read.line = number;
            return read;
        }
        // The limit is checked after the line is validated, so a bad line past the limit still
        // reports BadLine. With max_points 2, a third valid point gives TooMany.
        if (static_cast<int>(out.points.size()) >= max_points) {
            read.status = CsvRead::Status::TooMany;
            return read;
        }
        out.points.push_back({*x, *y});
        // The first point is stored as a start even when its field said left or right.
        out.links.push_back(starts ? kLinkStart : *link);
        stroke_length = starts ? 1 : stroke_length + 1;
    }
    // A text holding only blank lines and a header ends here as Empty.
    if (out.points.empty()) {
        read.status = CsvRead::Status::Empty;
    }
    return read;
}

}  // namespace tv
