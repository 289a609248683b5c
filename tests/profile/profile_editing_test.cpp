// Editing any point of a profile: what removing, inserting and flipping do to the strokes
// and their normal sides.
#include <gtest/gtest.h>

#include <vector>

#include "profile/profile_model.h"

namespace tv {
namespace {

constexpr SurfaceSize kSquare{306, 306};

// A profile of the given points and links, laid out on kSquare about the Y axis.
ProfileModel profileOf(const std::vector<TProfilePoint>& points, const std::vector<int8_t>& links) {
    ProfileModel model;
    model.replace(static_cast<int>(points.size()), links.data(), points.data(), false);
    model.relayout(kSquare, Axis::Y);
    return model;
}

std::vector<int> linksOf(const ProfileModel& m) {
    return std::vector<int>(m.point_links.begin(), m.point_links.begin() + m.pointCount());
}

std::vector<double> xsOf(const ProfileModel& m) {
    std::vector<double> xs;
    for (int i = 0; i < m.pointCount(); ++i) {
        xs.push_back(m.points[i].x);
    }
    return xs;
}

// Two strokes: 0.1 .. 0.4 with sides left, right, left, and 0.5 .. 0.6.
ProfileModel twoStrokes() {
    return profileOf({{0.1, 0}, {0.2, 0}, {0.3, 0}, {0.4, 0}, {0.5, 0}, {0.6, 0}},
                     {kLinkStart, kLinkLeft, kLinkFlipped, kLinkLeft, kLinkStart, kLinkLeft});
}

TEST(ProfileEditing, RemovingKeepsTheStrokesAndTheSidesThatFollow) {
    ProfileModel m = twoStrokes();
    m.removePoint(1, false);  // inside: 0.1 joins 0.3 with the side of the segment after 0.2
    EXPECT_EQ(xsOf(m), (std::vector<double>{0.1, 0.3, 0.4, 0.5, 0.6}));
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, -1, 1, 0, 1}));

    m.removePoint(0, false);  // a stroke's first point: the next one begins it
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, 1, 0, 1}));

    m.removePoint(3, false);  // the last stroke's lone point stays at the end
    EXPECT_EQ(xsOf(m), (std::vector<double>{0.3, 0.4, 0.5}));

    m = twoStrokes();
    m.removePoint(3, false);
    m.removePoint(2, false);
    m.removePoint(1, false);  // the first stroke's lone point is not at the end: it goes too
    EXPECT_EQ(xsOf(m), (std::vector<double>{0.5, 0.6}));
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, 1}));
}

TEST(ProfileEditing, InsertingSplitsASegmentAndFlippingTurnsSides) {
    ProfileModel m = twoStrokes();
    const PixelPos middle{(m.point_pixels[1].x + m.point_pixels[2].x) / 2, m.point_pixels[1].y + 2};
    EXPECT_EQ(m.pointNear(middle, 4), -1);
    ASSERT_EQ(m.segmentNear(middle, 3), 2);
    ASSERT_TRUE(m.insertPoint(2, middle, kSquare.height, Axis::Y));
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, 1, -1, -1, 1, 0, 1}));
    EXPECT_EQ(m.point_pixels[2], middle);
    EXPECT_EQ(m.segmentNear({200, 10}, 3), -1);

    m.flipSegment(4);
    m.flipSegment(5);  // a stroke's first point has no segment to flip
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, 1, -1, -1, -1, 0, 1}));
    m.flipStroke(6);
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, 1, -1, -1, -1, 0, -1}));
}

TEST(ProfileEditing, NormalsOutwardOnlyOnClosedLoops) {
    // Anticlockwise (y up): the inside is on the left, so every side becomes the right.
    const std::vector<TProfilePoint> square = {
        {0.2, 0}, {0.6, 0}, {0.6, 0.4}, {0.2, 0.4}, {0.2, 0}};
    ProfileModel m = profileOf(square, {kLinkStart, kLinkLeft, kLinkLeft, kLinkFlipped, kLinkLeft});
    ASSERT_TRUE(m.normalsOutward(2));
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, -1, -1, -1, -1}));

    const std::vector<TProfilePoint> clockwise(square.rbegin(), square.rend());
    m = profileOf(clockwise, {kLinkStart, kLinkFlipped, kLinkFlipped, kLinkLeft, kLinkFlipped});
    ASSERT_TRUE(m.normalsOutward(0));
    EXPECT_EQ(linksOf(m), (std::vector<int>{0, 1, 1, 1, 1}));

    m = twoStrokes();
    EXPECT_FALSE(m.normalsOutward(1));
    EXPECT_EQ(linksOf(m), linksOf(twoStrokes()));
}

}  // namespace
}  // namespace tv
