// The object handled with the mouse and the standard views, on plain numbers: where the
// object's points go on the screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "recording_gl.h"
#include "view3d/orientation.h"
#include "view3d/scene_controls.h"
#include "view3d/view_navigation.h"

namespace tv {
namespace {

using Vec = std::array<double, 3>;

Vec transformed(const Matrix4& m, const Vec& v) {
    Vec out{};
    for (int row = 0; row < 3; ++row) {
        out[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2];
    }
    return out;
}

void expectNear(const Vec& actual, const Vec& expected, double tolerance = 1e-9) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "coordinate " << i;
    }
}

TEST(ViewNavigation, ADragTurnsTheObjectTheWayTheMouseMovesAboutTheScreensAxes) {
    // Half the view's height turns by 90 degrees.
    const Vec front = {0, 0, 1};
    expectNear(transformed(orbitOrientation(kIdentityMatrix, 200, 0, 400), front), {1, 0, 0});
    expectNear(transformed(orbitOrientation(kIdentityMatrix, 0, 200, 400), front), {0, -1, 0});
    expectNear(transformed(orbitOrientation(kIdentityMatrix, -100, 0, 200), front), {-1, 0, 0});
    // However the object is turned already, a sideways drag turns it about the screen's
    // vertical: the point in front of the eye goes right, what is up stays up.
    const Matrix4 tilted = standardViewOrientation(StandardView::Isometric);
    const Matrix4 dragged = orbitOrientation(tilted, 200, 0, 400);
    // The object directions the tilt shows straight up and straight ahead: the rows of the
    // tilt, whose transpose is its inverse.
    Vec shown_up{};
    Vec shown_ahead{};
    for (int i = 0; i < 3; ++i) {
        shown_up[i] = tilted[4 * i + 1];
        shown_ahead[i] = tilted[4 * i + 2];
    }
    expectNear(transformed(dragged, shown_up), {0, 1, 0});
    expectNear(transformed(dragged, shown_ahead), {1, 0, 0});
}

TEST(ViewNavigation, TheWheelZoomsByATenthANotchWithinTheTrackBar) {
    EXPECT_EQ(zoomPositionAfterWheel(100, 120), 110);
    EXPECT_EQ(zoomPositionAfterWheel(100, -120), 91);
    EXPECT_EQ(zoomPositionAfterWheel(100, 240), 121);
    EXPECT_EQ(zoomPositionAfterWheel(100, 0), 100);
    // A small position still moves a step; the ends hold.
    EXPECT_EQ(zoomPositionAfterWheel(10, 120), 11);
    EXPECT_EQ(zoomPositionAfterWheel(11, -15), 10);
    EXPECT_EQ(zoomPositionAfterWheel(10, -120), kZoomRange.min);
    EXPECT_EQ(zoomPositionAfterWheel(290, 120), kZoomRange.max);
    EXPECT_EQ(zoomPositionAfterWheel(kZoomRange.max, 120), kZoomRange.max);
}

TEST(ViewNavigation, APanKeepsThePointUnderTheMouseAsCloselyAsTheStepsAllow) {
    // At the default depth of 5 units a 400-pixel view is 2 * 5 * tan(22.5 deg) = 4.14
    // units high: 96.6 pixels a unit, 9.66 pixels a step of the track bars.
    const double pixels_per_step = 400.0 / (2.0 * 5.0 * std::tan(std::numbers::pi / 8.0)) / 10.0;
    EXPECT_EQ(panPositions({0, 0}, 10 * pixels_per_step, 0, -5.0, 400), (std::array{10, 0}));
    // Down on the screen is up the y track bar, whose minimum is at the top.
    EXPECT_EQ(panPositions({3, -2}, -4 * pixels_per_step, 6 * pixels_per_step, -5.0, 400),
              (std::array{-1, 4}));
    // Twice as far away, a pixel moves twice as far; a short drag stays at its step.
    EXPECT_EQ(panPositions({0, 0}, 10 * pixels_per_step, 0, -10.0, 400), (std::array{20, 0}));
    EXPECT_EQ(panPositions({0, 0}, 0.4 * pixels_per_step, 0, -5.0, 400), (std::array{0, 0}));
    // The track bars' ends hold.
    EXPECT_EQ(panPositions({35, -35}, 1000, -1000, -5.0, 400),
              (std::array{kMoveXYRange.max, kMoveXYRange.min}));
}

// Each view turns the side it is named after towards the eye (+Z), with the object's top
// up where it can be; the isometric view shows the front, right and top corner.
TEST(ViewNavigation, StandardViewsFaceTheirSideToTheEye) {
    struct Expected {
        StandardView view;
        Vec side;
        Vec up;  // the object direction that ends up on the screen's up
    };
    const Expected views[] = {
        {StandardView::Front, {0, 0, 1}, {0, 1, 0}}, {StandardView::Back, {0, 0, -1}, {0, 1, 0}},
        {StandardView::Left, {-1, 0, 0}, {0, 1, 0}}, {StandardView::Right, {1, 0, 0}, {0, 1, 0}},
        {StandardView::Top, {0, 1, 0}, {0, 0, -1}},  {StandardView::Bottom, {0, -1, 0}, {0, 0, 1}},
    };
    for (const Expected& e : views) {
        const Matrix4 m = standardViewOrientation(e.view);
        expectNear(transformed(m, e.side), {0, 0, 1});
        expectNear(transformed(m, e.up), {0, 1, 0});
    }
    const double third = 1.0 / std::sqrt(3.0);
    const Matrix4 iso = standardViewOrientation(StandardView::Isometric);
    expectNear(transformed(iso, {third, third, third}), {0, 0, 1});
    // The vertical axis stays upright on the screen, leaning only towards the eye.
    EXPECT_NEAR(transformed(iso, {0, 1, 0})[0], 0.0, 1e-12);
    EXPECT_GT(transformed(iso, {0, 1, 0})[1], 0.8);
}

// The rotation advances as R * Rx * Ry * Rz of this frame's angles, takes the one-off turns
// once, and starts upright again from a matrix that is not finite.
TEST(Orientation, AdvanceTurnsAboutXThenYThenZAndTakesTheOneOffTurns) {
    TSceneState scene;
    const Matrix4 old = multiplyMatrices(test::rotationY(30.0), test::rotationX(-20.0));
    scene.rotation_matrix = old;
    scene.rotate_speed_x = 2.0f;
    scene.rotate_step_y = -15.0f;
    scene.rotate_step_z = 15.0f;
    EXPECT_TRUE(rotating(scene));
    advanceOrientation(scene, 0.1);
    const Matrix4 expected = test::multiply(
        test::multiply(test::multiply(old, test::rotationX(17.0)), test::rotationY(-15.0)),
        test::rotationZ(15.0));
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(scene.rotation_matrix[i], expected[i], 1e-12) << i;
    }
    EXPECT_EQ(scene.rotate_step_y, 0.0f);
    EXPECT_EQ(scene.rotate_step_z, 0.0f);

    scene.rotate_speed_x = 0.0f;
    EXPECT_FALSE(turning(scene));
    const Matrix4 still = scene.rotation_matrix;
    advanceOrientation(scene, 5.0);
    EXPECT_EQ(scene.rotation_matrix, still);

    scene.rotation_matrix[5] = std::numeric_limits<double>::quiet_NaN();
    scene.rotate_step_x = 15.0f;
    EXPECT_TRUE(turning(scene));
    advanceOrientation(scene, 0.0);
    EXPECT_EQ(scene.rotation_matrix, kIdentityMatrix);
}

}  // namespace
}  // namespace tv
