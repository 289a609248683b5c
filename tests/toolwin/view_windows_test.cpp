// The zoom, move and rotate windows: the arithmetic of their handlers, which resets
// mark the document modified, and the one-off turns.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <array>

#include "fake_tool_host.h"
#include "support/find_child.h"
#include "toolwin/forg.h"
#include "toolwin/mozg.h"
#include "toolwin/zoom.h"

namespace tv {
namespace {

// Where a part of a track bar (its groove, its knob) is drawn.
QRect trackBarPart(const QSlider& track_bar, QStyle::SubControl part) {
    // The option repeats the slider's own state, so that the style lays out the groove and the
    // knob just where the slider itself hit-tests mouse presses.
    QStyleOptionSlider option;
    option.initFrom(&track_bar);
    option.orientation = track_bar.orientation();
    option.minimum = track_bar.minimum();
    option.maximum = track_bar.maximum();
    option.sliderPosition = track_bar.value();
    option.sliderValue = track_bar.value();
    // Qt draws a vertical slider's minimum at the bottom unless its appearance is inverted, hence
    // the negation.
    option.upsideDown = !track_bar.invertedAppearance();
    option.tickPosition = track_bar.tickPosition();
    option.tickInterval = track_bar.tickInterval();
    return track_bar.style()->subControlRect(QStyle::CC_Slider, &option, part, &track_bar);
}

// A point near the top end of a vertical track bar's groove.
QPoint grooveTop(const QSlider& track_bar) {
    const QRect groove = trackBarPart(track_bar, QStyle::SC_SliderGroove);
    // Two pixels below the groove's top edge keeps the point inside the groove, away from the
    // knob, so a click there pages toward that end.
    return QPoint(groove.center().x(), groove.top() + 2);
}

// Drags the knob of `track_bar` by `by` pixels; the presses and releases of the knob seen.
int dragKnob(QSlider* track_bar, QPoint by) {
    // Both signals feed one counter, so a clean press followed by a release returns 2.
    int seen = 0;
    const auto counter = [&seen] { ++seen; };
    const QMetaObject::Connection pressed =
        QObject::connect(track_bar, &QSlider::sliderPressed, counter);
    const QMetaObject::Connection released =
        QObject::connect(track_bar, &QSlider::sliderReleased, counter);
    // The knob's centre is taken before the press, because the value and with it the knob move
    // during the drag.
    const QPoint knob = trackBarPart(*track_bar, QStyle::SC_SliderHandle).center();
    QTest::mousePress(track_bar, Qt::LeftButton, {}, knob);
    // Moving halfway first makes the drag two mouse moves rather than one jump.
    QTest::mouseMove(track_bar, knob + by / 2);
    QTest::mouseMove(track_bar, knob + by);
    QTest::mouseRelease(track_bar, Qt::LeftButton, {}, knob + by);
    // The lambda holds `seen` by reference; without disconnecting, a later press or release would
    // write to a variable that no longer exists.
    QObject::disconnect(pressed);
    QObject::disconnect(released);
    return seen;
}

// The x, y and z track bars of the move or the rotate window.
struct TrackBars {
    QSlider* x;
    QSlider* y;
    QSlider* z;
};

TrackBars trackBars(const QWidget& window) {
    return {test::child<QSlider>(window, "tb_x"), test::child<QSlider>(window, "tb_y"),
            test::child<QSlider>(window, "tb_z")};
}

// Each test builds its window on `host`, parented to `main_window`, and reads the results back
// from the host's scene and its modified flag.
class ViewWindowsTest : public ::testing::Test {
  protected:
    test::FakeToolHost host;
    QMainWindow main_window;
};

TEST_F(ViewWindowsTest, ZoomTrackBarGivesFactorAndLabelAtBothEnds) {
    Tform_zoom window(host, &main_window);
    auto* tb_zoom = test::child<QSlider>(window, "tb_zoom");
    auto* zoom = test::child<QLabel>(window, "zoom");
    EXPECT_EQ(zoom->text(), "100%");

    // The zoom factor is the track bar's value divided by 100, and the label shows the value as a
    // percentage: 10 gives 0.1 and "10%".
    tb_zoom->setValue(10);
    EXPECT_DOUBLE_EQ(host.scene().zoom_factor, 0.1);
    EXPECT_EQ(zoom->text(), "10%");
    EXPECT_TRUE(host.modified());

    tb_zoom->setValue(300);
    EXPECT_DOUBLE_EQ(host.scene().zoom_factor, 3.0);
    EXPECT_EQ(zoom->text(), "300%");

    // The slider clamps the value to its range, so 300 is the largest zoom.
    tb_zoom->setValue(1000);
    EXPECT_EQ(tb_zoom->value(), 300);
}

TEST_F(ViewWindowsTest, ZoomResetMarksOnlyWhenTheTrackBarMoves) {
    Tform_zoom window(host, &main_window);
    auto* tb_zoom = test::child<QSlider>(window, "tb_zoom");
    auto* g_alap = test::child<QToolButton>(window, "g_alap");
    // At 100 the reset button moves nothing and records no step. From 250 it returns to 100 and
    // records exactly one.
    g_alap->click();
    EXPECT_EQ(host.steps(), 0u);

    tb_zoom->setValue(250);
    host.clearModified();
    g_alap->click();
    EXPECT_EQ(tb_zoom->value(), 100);
    EXPECT_DOUBLE_EQ(host.scene().zoom_factor, 1.0);
    EXPECT_EQ(test::child<QLabel>(window, "zoom")->text(), "100%");
    EXPECT_EQ(host.steps(), 1u);
}

TEST_F(ViewWindowsTest, MovePositionsAreExactTenthsWithYReversed) {
    Tform_mozg window(host, &main_window);
    const TrackBars tb = trackBars(window);
    // A position is a tenth of its track bar value, so -200 gives -20.0 and -33 gives -3.3. Y is
    // negated: 40 gives -4.0.
    tb.z->setValue(-200);
    EXPECT_DOUBLE_EQ(host.scene().position_z, -20.0);
    tb.z->setValue(0);
    EXPECT_DOUBLE_EQ(host.scene().position_z, 0.0);
    tb.z->setValue(-50);
    EXPECT_DOUBLE_EQ(host.scene().position_z, -5.0);

    tb.y->setValue(40);
    EXPECT_DOUBLE_EQ(host.scene().position_y, -4.0);
    tb.x->setValue(-33);
    EXPECT_DOUBLE_EQ(host.scene().position_x, -3.3);
    EXPECT_TRUE(host.modified());
}

TEST_F(ViewWindowsTest, MoveResetAtTheDefaultsChangesAndMarksNothing) {
    Tform_mozg window(host, &main_window);
    const TrackBars tb = trackBars(window);
    // The defaults are x 0, y 0 and z -5. With the scene already at them, the reset changes
    // nothing, records no step and leaves the modified flag clear.
    host.scene().position_z = -5.0;
    test::child<QToolButton>(window, "g_alap")->click();
    EXPECT_EQ(host.steps(), 0u);
    EXPECT_FALSE(host.modified());

    tb.x->setValue(12);
    tb.y->setValue(-7);
    tb.z->setValue(-150);
    host.clearModified();
    test::child<QToolButton>(window, "g_alap")->click();
    EXPECT_DOUBLE_EQ(host.scene().position_x, 0.0);
    EXPECT_DOUBLE_EQ(host.scene().position_y, 0.0);
    EXPECT_DOUBLE_EQ(host.scene().position_z, -5.0);
    EXPECT_EQ(host.steps(), 1u);  // one click, one step
}

// The coordinates stand beside the track bars. A drag of a knob moves a step every few
// pixels, so that a short drag keeps the object in view; it is pressed and released once,
// which the main window makes one undo step.
TEST_F(ViewWindowsTest, MoveWindowShowsItsCoordinatesAndAShortDragMovesLittle) {
    Tform_mozg window(host, &main_window);
    const TrackBars tb = trackBars(window);
    const std::array<QLabel*, 3> values = {test::child<QLabel>(window, "l_x"),
                                           test::child<QLabel>(window, "l_y"),
                                           test::child<QLabel>(window, "l_z")};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(values[0]->text(), QStringLiteral("X 0.0"));
    EXPECT_EQ(values[1]->text(), QStringLiteral("Y 0.0"));
    EXPECT_EQ(values[2]->text(), QStringLiteral("Z -5.0"));

    // On the shown window, 36 pixels right moves x by 9 steps (0.9). 20 pixels down moves y by +5
    // steps, which gives -0.5 once negated. 20 pixels up moves z from -50 to -60, that is -6.0.
    // Each drag is one press and one release.
    EXPECT_EQ(dragKnob(tb.x, QPoint(36, 0)), 2);
    EXPECT_EQ(tb.x->value(), 9);
    EXPECT_DOUBLE_EQ(host.scene().position_x, 0.9);
    EXPECT_EQ(dragKnob(tb.y, QPoint(0, 20)), 2);  // down: the object goes down
    EXPECT_DOUBLE_EQ(host.scene().position_y, -0.5);
    EXPECT_EQ(dragKnob(tb.z, QPoint(0, -20)), 2);
    EXPECT_DOUBLE_EQ(host.scene().position_z, -6.0);
    EXPECT_EQ(values[0]->text(), QStringLiteral("X 0.9"));
    EXPECT_EQ(values[1]->text(), QStringLiteral("Y -0.5"));
    EXPECT_EQ(values[2]->text(), QStringLiteral("Z -6.0"));
}

// The knob of a vertical track bar is at its minimum at the top: a click above the knob
// lowers the position, which moves the object up.
TEST_F(ViewWindowsTest, MoveVerticalTrackBarHasItsMinimumAtTheTop) {
    Tform_mozg window(host, &main_window);
    const TrackBars tb = trackBars(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // processEvents lets any queued handling of the click finish before the value is read.
    QTest::mouseClick(tb.y, Qt::LeftButton, {}, grooveTop(*tb.y));
    QCoreApplication::processEvents();
    // A value below zero means the click lowered the value. Because y is reversed, that makes the
    // position positive.
    EXPECT_LT(tb.y->value(), 0);
    EXPECT_GT(host.scene().position_y, 0.0);
}

TEST_F(ViewWindowsTest, RotateSpeedsAreExactQuartersWithYAndZReversed) {
    Tform_forg window(host, &main_window);
    const TrackBars tb = trackBars(window);
    // A speed is a quarter of its track bar value. X keeps its sign (-10 gives -2.5, 3 gives
    // 0.75). Y and z are negated (10 gives -2.5, -1 gives 0.25).
    tb.x->setValue(-10);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_x, -2.5f);
    tb.x->setValue(3);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_x, 0.75f);
    tb.y->setValue(10);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_y, -2.5f);
    tb.y->setValue(-10);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_y, 2.5f);
    tb.z->setValue(10);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_z, -2.5f);
    tb.z->setValue(-1);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_z, 0.25f);
}

TEST_F(ViewWindowsTest, TurnButtonsAssignTheirStep) {
    Tform_forg window(host, &main_window);
    struct Turn {
        const char* button;
        // The step is read through a pointer into the host's scene, which lives as long as the
        // fixture.
        const float* step;
        float expected;
    };
    const Turn turns[] = {
        {"g_fxpl", &host.scene().rotate_step_x, -15.0f},
        {"g_fxm", &host.scene().rotate_step_x, 15.0f},
        {"g_fym", &host.scene().rotate_step_y, 15.0f},
        {"g_fypl", &host.scene().rotate_step_y, -15.0f},
        {"g_fzpl", &host.scene().rotate_step_z, 15.0f},
        {"g_fzm", &host.scene().rotate_step_z, -15.0f},
    };
    for (const Turn& turn : turns) {
        QToolButton* button = test::child<QToolButton>(window, turn.button);
        host.clearModified();
        // After two clicks the step still equals a single turn of 15 degrees, so a click assigns
        // the step rather than adding to it.
        button->click();
        button->click();
        EXPECT_FLOAT_EQ(*turn.step, turn.expected) << turn.button;
        EXPECT_TRUE(host.modified());
    }
}

TEST_F(ViewWindowsTest, RotateResetAlwaysMarksAndKeepsPendingTurns) {
    Tform_forg window(host, &main_window);
    const TrackBars tb = trackBars(window);
    // Changing one element moves the matrix away from identity. The g_fzm click then leaves a turn
    // of -15 pending.
    host.scene().rotation_matrix[1] = 0.5;
    test::child<QToolButton>(window, "g_fzm")->click();
    host.clearModified();

    // The reset restores the identity matrix and marks the document modified. It keeps the pending
    // turn step.
    test::child<QToolButton>(window, "g_alap")->click();
    EXPECT_EQ(host.scene().rotation_matrix, kIdentityMatrix);
    EXPECT_FLOAT_EQ(host.scene().rotate_step_z, -15.0f);
    EXPECT_TRUE(host.modified());

    tb.x->setValue(4);
    tb.z->setValue(-6);
    // A second reset also brings every rotation speed back to zero.
    test::child<QToolButton>(window, "g_alap")->click();
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_x, 0.0f);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_y, 0.0f);
    EXPECT_FLOAT_EQ(host.scene().rotate_speed_z, 0.0f);
}

}  // namespace
}  // namespace tv
