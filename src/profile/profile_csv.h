// The profile's points as comma-separated text, one point a line: "x,y,link" as Copy
// writes it, and "x,y" or "x,y,link" as Paste reads it from whatever the clipboard holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profile_model.h"

namespace tv {

// Points read from text, each with its link mark: kLinkStart for a point that begins a
// stroke (the first one always does), kLinkLeft or kLinkFlipped for one joined to the point
// before it.
struct CsvPoints {
    std::vector<TProfilePoint> points;
    std::vector<int8_t> links;
};

struct CsvRead {
    enum class Status {
        Ok,
        Empty,    // no point at all
        BadLine,  // `line` is not a point, or begins a stroke after a stroke of one point
        TooMany,  // more than the limit asked for
    };
    Status status = Status::Ok;
    int line = 0;  // the 1-based number of the bad line
    CsvPoints result;
};

// The words of the link column.
inline constexpr std::string_view kCsvLinkStart = "start";
inline constexpr std::string_view kCsvLinkLeft = "left";
inline constexpr std::string_view kCsvLinkRight = "right";

// A number as a person or a program writes it ("0.25", "-1e-3"), blanks around it allowed;
// nothing unless the whole text is one finite number.
std::optional<double> parseCoordinate(std::string_view text);

// The shortest text that reads back as exactly `value`.
std::string coordinateText(double value);

// Every point of `profile`, one line each, "x,y,link" with the words above and numbers
// that read back exactly.
std::string profileToCsv(const ProfileModel& profile);

// Reads points from `text`. Lines end in LF or CRLF; blank lines are skipped, and so is a
// first line "x,y" or "x,y,link" (a header). Fields are separated by commas, or by tabs as
// a spreadsheet copies them. The link is one of the words above or 0, 1, -1 as a file
// stores it; without one a point joins the point before it, with its normal on the left.
// At most `max_points` are read: one more is TooMany, however long the rest.
CsvRead readProfileCsv(std::string_view text, int max_points);

}  // namespace tv
