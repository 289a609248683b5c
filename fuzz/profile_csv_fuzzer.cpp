// Fuzzes the reading of points pasted as text: whatever the clipboard holds is read
// within the limit, every point taken is finite with a link the profile knows, a refusal
// names a line of the text, and the points taken are written and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "profile/profile_csv.h"

namespace tv::fuzz {

namespace {

constexpr int kLimit = 64;

void checkPoints(const CsvPoints& read) {
    FUZZ_CHECK(!read.points.empty() && read.points.size() <= size_t{kLimit});
    FUZZ_CHECK(read.points.size() == read.links.size());
    FUZZ_CHECK(read.links.front() == kLinkStart);
    int stroke = 0;
    for (size_t i = 0; i < read.points.size(); ++i) {
        FUZZ_CHECK(std::isfinite(read.points[i].x) && std::isfinite(read.points[i].y));
        const int8_t link = read.links[i];
        FUZZ_CHECK(link == kLinkStart || link == kLinkLeft || link == kLinkFlipped);
        // A stroke of one point stands only at the end.
        FUZZ_CHECK(!(link == kLinkStart && i > 0 && stroke == 1));
        stroke = link == kLinkStart ? 1 : stroke + 1;
    }
}

}  // namespace

}  // namespace tv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tv;
    using namespace tv::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const std::optional<double> value = parseCoordinate(text)) {
        FUZZ_CHECK(std::isfinite(*value));
        FUZZ_CHECK(parseCoordinate(coordinateText(*value)) == value);
    }

    const CsvRead read = readProfileCsv(text, kLimit);
    switch (read.status) {
        case CsvRead::Status::BadLine: {
            size_t lines = 1;
            for (char c : text) {
                lines += c == '\n';
            }
            FUZZ_CHECK(read.line >= 1 && static_cast<size_t>(read.line) <= lines);
            return 0;
        }
        case CsvRead::Status::Empty:
            FUZZ_CHECK(read.result.points.empty());
            return 0;
        case CsvRead::Status::TooMany:
            FUZZ_CHECK(read.result.points.size() == size_t{kLimit});
            return 0;
        case CsvRead::Status::Ok:
            break;
    }
    checkPoints(read.result);

    static ProfileModel profile;
    profile.clear();
    const int count = static_cast<int>(read.result.points.size());
    FUZZ_CHECK(profile.appendStroke(read.result.points.data(), read.result.links.data(), count, 300,
                                    Axis::Y, false));
    const CsvRead again = readProfileCsv(profileToCsv(profile), kLimit);
    FUZZ_CHECK(again.status == CsvRead::Status::Ok);
    for (int i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        FUZZ_CHECK(again.result.points[k].x == read.result.points[k].x);
        FUZZ_CHECK(again.result.points[k].y == read.result.points[k].y);
        FUZZ_CHECK(again.result.links[k] == read.result.links[k]);
    }
    return 0;
}
