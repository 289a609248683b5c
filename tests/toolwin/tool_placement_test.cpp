// Where the tool windows first appear, for main windows placed as users leave them.
#include <gtest/gtest.h>

#include <vector>

#include "toolwin/tool_placement.h"

namespace tv {
namespace {

// The frames of the zoom, move, rotate, light and material windows.
const std::vector<PlaceSize> kSizes = {{171, 75}, {291, 75}, {349, 75}, {330, 260}, {300, 160}};
const PlaceRect kScreen{0, 0, 1280, 1000};

bool overlap(const PlaceRect& a, const PlaceRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Every window on the screen, clear of the others and of `keep_clear`.
void expectApartOnScreen(const std::vector<PlaceRect>& places, const PlaceRect& keep_clear) {
    ASSERT_EQ(places.size(), kSizes.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const PlaceRect& p = places[i];
        EXPECT_EQ(p.width, kSizes[i].width);
        EXPECT_TRUE(p.x >= kScreen.x && p.right() <= kScreen.right() && p.y >= kScreen.y &&
                    p.bottom() <= kScreen.bottom())
            << "window " << i << " off the screen";
        EXPECT_FALSE(overlap(p, keep_clear)) << "window " << i;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(overlap(p, places[j])) << "windows " << j << " and " << i;
        }
    }
}

TEST(ToolPlacement, AroundTheMainWindowWhereTheScreenHasRoom) {
    // Room on the right: one column there, from the main window's top down.
    const PlaceRect left_half{0, 100, 640, 422};
    const std::vector<PlaceRect> right = placeToolWindows(kScreen, left_half, 160, kSizes);
    expectApartOnScreen(right, left_half);
    EXPECT_EQ(right[0].x, left_half.right() + kToolWindowGap);
    EXPECT_EQ(right[0].y, left_half.y);
    for (const PlaceRect& p : right) {
        EXPECT_EQ(p.x, right[0].x);
    }
    // Against the screen's right edge they go to its left; too low for one column, two.
    const PlaceRect right_low{900, 500, 380, 422};
    const std::vector<PlaceRect> left = placeToolWindows(kScreen, right_low, 560, kSizes);
    expectApartOnScreen(left, right_low);
    EXPECT_EQ(left[0].right(), right_low.x - kToolWindowGap);
    EXPECT_LT(left.back().right(), left[0].x);
    // Centred, as the editor starts: what the sides have no room for goes below.
    const PlaceRect centred{320, 301, 640, 422};
    const std::vector<PlaceRect> around = placeToolWindows(kScreen, centred, 360, kSizes);
    expectApartOnScreen(around, centred);
    EXPECT_EQ(around[2].y, centred.bottom() + kToolWindowGap);
    EXPECT_EQ(around[3].y, around[2].y);
    EXPECT_EQ(around[4].x, centred.right() + kToolWindowGap);
}

TEST(ToolPlacement, OverAMaximisedMainWindowBelowItsControlBar) {
    const PlaceRect maximised{0, 0, 1280, 1000};
    const PlaceRect control_bar{0, 0, 1280, 60};
    const std::vector<PlaceRect> places = placeToolWindows(kScreen, maximised, 60, kSizes);
    expectApartOnScreen(places, control_bar);
    EXPECT_EQ(places[0].right(), kScreen.right());
    EXPECT_EQ(places[0].y, 60);
}

}  // namespace
}  // namespace tv
