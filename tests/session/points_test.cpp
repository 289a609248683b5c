// The points as text and the session's operations on points typed, inserted and pasted:
// exact values, one undo step each, and refusals that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "profile/profile_csv.h"
#include "session/editor_session.h"

namespace tv {
namespace {

// Reads with the full point limit. A status other than Ok fails the test and shows the text, but
// the result is still returned so the caller goes on.
CsvPoints readOk(std::string_view text) {
    const CsvRead read = readProfileCsv(text, kMaxPoints);
    EXPECT_EQ(read.status, CsvRead::Status::Ok) << text;
    return read.result;
}

// A session holding the points of `csv`, its history and modified state cleared.
void load(EditorSession& session, std::string_view csv) {
    // ASSERT_EQ here ends only this helper, not the test. Clearing modified and restarting history
    // makes the loaded points the baseline, so a test's first edit is step 1 and undoing it leaves
    // the session unmodified.
    ASSERT_EQ(session.appendPoints(readOk(csv)), PointsEdit::Done);
    session.setModified(false);
    session.restartHistory();
}

TEST(ProfileCsv, CopiedPointsReadBackExactlyAndForgivingInput) {
    EditorSession session;
    load(session, "0.1,0.3333333333333333\n1e-9,-0.7,right\n1.5,2\n0.2,0.2,start\n0.9,0.1,left\n");
    const std::string copied = profileToCsv(session.profile());
    // The first point had no link in the input yet is written with start.
    EXPECT_EQ(copied.substr(0, copied.find('\n')), "0.1,0.3333333333333333,start");
    const CsvPoints back = readOk(copied);
    ASSERT_EQ(back.points.size(), 5u);
    // Exact equality, not EXPECT_NEAR: the writer must print enough digits for 0.3333333333333333
    // and 1e-9 to read back as the same doubles.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.points[i].x, session.profile().points[i].x);
        EXPECT_EQ(back.points[i].y, session.profile().points[i].y);
        EXPECT_EQ(back.links[i], session.profile().link(i));
    }
    EXPECT_EQ(back.links[1], kLinkFlipped);
    EXPECT_EQ(back.links[3], kLinkStart);

    // A header, CRLF, blank lines, tabs, blanks, a plus sign and numeric links.
    const CsvPoints forgiving =
        readOk("X,Y,Link\r\n\r\n 1 , +2 \r\n3\t4\t-1\n5,6,1\n7,8,0\n9,10\n");
    // Five points from seven lines, because the header and the CRLF blank line are skipped. The
    // numeric links -1, 1 and 0 read as kLinkFlipped, kLinkLeft and kLinkStart.
    ASSERT_EQ(forgiving.points.size(), 5u);
    EXPECT_EQ(forgiving.points[1].x, 3.0);
    EXPECT_EQ(forgiving.links[1], kLinkFlipped);
    EXPECT_EQ(forgiving.links[2], kLinkLeft);
    EXPECT_EQ(forgiving.links[3], kLinkStart);
}

TEST(ProfileCsv, BadLinesAreNamedByTheirNumber) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"1,2\nx,3\n", 2},
        {"1,2\n\n1,nan\n", 3},
        {"1,inf\n", 1},
        {"1,2\n3\n", 2},
        {"1,2,3,4\n", 1},
        {"1,2,up\n", 1},
        {"1,2\n1e999,0\n", 2},
        {"0x10,2\n", 1},
        {"1,2,\n", 1},
        {"1,2\n3,4,start\n", 2},
        {"1,2\n3,4\n5,6,start\n", 0},
        {"1,2\n3,4\n5,6,start\n7,8,start\n", 4},
    };
    for (const auto& c : cases) {
        const CsvRead read = readProfileCsv(c.text, kMaxPoints);
        if (c.line == 0) {
            EXPECT_EQ(read.status, CsvRead::Status::Ok) << c.text;
            continue;
        }
        EXPECT_EQ(read.status, CsvRead::Status::BadLine) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
    }
    EXPECT_EQ(readProfileCsv("\n \r\n", kMaxPoints).status, CsvRead::Status::Empty);
    EXPECT_EQ(readProfileCsv("x,y\n", kMaxPoints).status, CsvRead::Status::Empty);
    // The limit is inclusive: two points under a limit of 2 read Ok, and a third gives TooMany.
    EXPECT_EQ(readProfileCsv("1,2\n3,4\n", 2).status, CsvRead::Status::Ok);
    EXPECT_EQ(readProfileCsv("1,2\n3,4\n5,6\n", 2).status, CsvRead::Status::TooMany);
}

TEST(PointsEditing, TypedValuesAreExactAndRefusedOnesChangeNothing) {
    EditorSession session;
    session.setGrid(true);
    session.setSnap(true);
    session.layoutProfile({300, 300});
    load(session, "0.5,0\n1,0.5\n");
    const size_t steps = session.history().count();

    ASSERT_TRUE(session.setPointCoordinates(1, {0.123456789, -0.987654321}));
    EXPECT_EQ(session.profile().points[1].x, 0.123456789);
    EXPECT_EQ(session.profile().points[1].y, -0.987654321);
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.history().count(), steps + 1);
    EXPECT_EQ(session.document().profile.points[1].x, 0.123456789);

    // A NaN or infinite coordinate, and index 2 (past the last of two points), are each refused
    // without touching the point or adding a step.
    for (const TProfilePoint bad : {TProfilePoint{std::nan(""), 0},
                                    TProfilePoint{0, std::numeric_limits<double>::infinity()}}) {
        EXPECT_FALSE(session.setPointCoordinates(1, bad));
    }
    EXPECT_FALSE(session.setPointCoordinates(2, {0, 0}));
    EXPECT_EQ(session.profile().points[1].x, 0.123456789);
    EXPECT_EQ(session.history().count(), steps + 1);

    // Undo returns to the loaded state, and load had cleared modified.
    session.undo();
    EXPECT_EQ(session.profile().points[1].x, 1.0);
    EXPECT_FALSE(session.modified());
}

TEST(PointsEditing, InsertAfterSelectionIsOneStepWithinTheLimit) {
    EditorSession session;
    load(session, "0,0\n1,0.5,right\n1.5,0.5\n");
    EXPECT_EQ(session.insertPointAfterSelection(), PointsEdit::Unchanged);

    // Inside a stroke: midway, on the split segment's side, and the new point selected.
    session.selectPoint(0);
    EXPECT_EQ(session.insertPointAfterSelection(), PointsEdit::Done);
    // A reference to the live profile, so later checks see each insert and undo.
    const ProfileModel& profile = session.profile();
    ASSERT_EQ(profile.pointCount(), 4);
    // The midpoint of (0,0) and (1,0.5) is (0.5,0.25). The new point takes the flipped link of the
    // segment it splits, and the old point, now index 2, keeps it.
    EXPECT_EQ(profile.points[1].x, 0.5);
    EXPECT_EQ(profile.points[1].y, 0.25);
    EXPECT_EQ(profile.link(1), kLinkFlipped);
    EXPECT_EQ(profile.link(2), kLinkFlipped);
    EXPECT_EQ(session.selectedPoint(), 1);
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.history().count(), 1u);

    // After the stroke's end: on by its last segment.
    session.selectPoint(3);
    EXPECT_EQ(session.insertPointAfterSelection(), PointsEdit::Done);
    // Continued by the last segment's length: (1.5,0.5) plus (1.5-1, 0) gives (2,0.5).
    EXPECT_EQ(profile.points[4].x, 2.0);
    EXPECT_EQ(profile.points[4].y, 0.5);
    EXPECT_EQ(profile.link(4), kLinkLeft);
    session.undo();
    EXPECT_EQ(profile.pointCount(), 4);

    // At the limit nothing changes.
    std::string many;
    // Four points are loaded, so kMaxPoints minus 4 more reach the limit exactly.
    for (int i = 4; i < kMaxPoints; ++i) {
        many += "0.5,0.5\n";
    }
    EXPECT_EQ(session.appendPoints(readOk(many)), PointsEdit::Done);
    const size_t steps = session.history().count();
    session.selectPoint(0);
    EXPECT_EQ(session.insertPointAfterSelection(), PointsEdit::TooMany);
    EXPECT_EQ(session.appendPoints(readOk("1,1\n")), PointsEdit::TooMany);
    EXPECT_EQ(profile.pointCount(), kMaxPoints);
    EXPECT_EQ(session.history().count(), steps);
}

TEST(PointsEditing, PastedPointsAreNewStrokesInOneStep) {
    EditorSession session;
    load(session, "0,0\n1,1\n");
    EXPECT_EQ(session.appendPoints(readOk("0.5,0.5,left\n0.6,0.6,right\n0.7,0.7,start\n0.8,0.8\n")),
              PointsEdit::Done);
    const ProfileModel& profile = session.profile();
    ASSERT_EQ(profile.pointCount(), 6);
    // The first pasted point becomes a start though its line says left, so a paste never continues
    // the last loaded stroke. The plain last line ends as kLinkLeft.
    EXPECT_EQ(profile.link(2), kLinkStart);
    EXPECT_EQ(profile.link(3), kLinkFlipped);
    EXPECT_EQ(profile.link(4), kLinkStart);
    EXPECT_EQ(profile.link(5), kLinkLeft);
    EXPECT_EQ(session.history().count(), 1u);
    session.undo();
    EXPECT_EQ(profile.pointCount(), 2);
    EXPECT_FALSE(session.modified());
}

}  // namespace
}  // namespace tv
