// The editing session without a window: what marks the document modified, what one undo
// step is, and the rules of the lights.
#include <gtest/gtest.h>

#include "session/editor_session.h"

namespace tv {
namespace {

TEST(EditorSession, ChangesMarkModifiedAndEachCommandIsOneStep) {
    EditorSession session;
    int told_modified = 0;
    session.addObserver(
        [&](unsigned changes) { told_modified += (changes & kChangedModified) != 0; });
    EXPECT_FALSE(session.modified());

    // A view setting changes no step and marks nothing; the step count does both.
    session.setDisplayMode(3);
    session.setCutAway(true);
    EXPECT_FALSE(session.modified());
    session.setSegments(120);
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(told_modified, 1);
    EXPECT_EQ(session.history().count(), 1u);

    // A drag of a track bar and the reset of every 3D setting are one step each.
    session.beginGesture();
    for (int position : {110, 130, 150}) {
        session.setZoomPosition(position);
    }
    EXPECT_EQ(session.history().count(), 1u);
    session.endGesture();
    EXPECT_EQ(session.history().count(), 2u);
    session.reset3dSettings();
    EXPECT_EQ(session.history().count(), 3u);
    EXPECT_EQ(session.settings().segments, kDefaultSegments);

    // Undoing everything is the document as it started, unmodified; the display mode and
    // the cut-away view, which no step changed, stay.
    session.undo();
    EXPECT_EQ(session.settings().zoom_position, 150);
    session.undo();
    session.undo();
    EXPECT_FALSE(session.modified());
    EXPECT_EQ(session.settings().segments, kDefaultSegments);
    EXPECT_EQ(session.displayMode(), 3);
    EXPECT_TRUE(session.cutAway());
    session.redo();
    EXPECT_EQ(session.settings().segments, 120);
    EXPECT_TRUE(session.modified());

    // Past the limit the oldest steps go, and the saved state with them.
    for (int i = 0; i < 205; ++i) {
        session.setZoomPosition(10 + i % 2);
    }
    EXPECT_EQ(session.history().count(), DocumentHistory::kUndoLimit);
    while (session.history().canUndo()) {
        session.undo();
    }
    EXPECT_TRUE(session.modified());
}

TEST(EditorSession, LightsKeepTheirRules) {
    EditorSession session;
    session.setLightPositioned(0, true);
    session.setSpotlight(0, true);
    EXPECT_FLOAT_EQ(session.scene().spot_cutoff[0], 45.0f);
    session.setLightPositioned(0, false);  // a directional light is never a spotlight
    EXPECT_FALSE(session.settings().lights[0].spotlight);
    EXPECT_FLOAT_EQ(session.scene().spot_cutoff[0], kNoSpotCutoff);

    // The spot direction never has all three steps zero.
    session.setSpotStep(1, 2, 0);
    EXPECT_EQ(session.settings().lights[1].spot_steps, (std::array<int32_t, 3>{0, 1, 0}));
    session.setSpotStep(1, 1, 0);
    EXPECT_EQ(session.settings().lights[1].spot_steps, (std::array<int32_t, 3>{0, 0, 1}));

    // Choosing the light to edit changes no document; each reset of the lights chooses
    // the first one again.
    const size_t steps = session.history().count();
    session.chooseLight(2);
    session.chooseLight(3);  // there is no fourth light
    EXPECT_EQ(session.currentLight(), 2);
    EXPECT_EQ(session.history().count(), steps);
    session.resetLights();
    EXPECT_EQ(session.currentLight(), 0);
    session.chooseLight(1);
    session.reset3dSettings();
    EXPECT_EQ(session.currentLight(), 0);
}

// The solid handled with the mouse: a drag or a burst of the wheel is one step of the
// settings it moves; the orientation is saved but never a step; the frame's own advance
// marks nothing.
TEST(EditorSession, ViewHandlingIsOneStepPerGestureAndTheOrientationNone) {
    EditorSession session;
    int told = 0;
    session.addObserver([&](unsigned) { ++told; });

    session.advanceOrientation(1.0);
    session.sceneForRendering().rotate_speed_y = 1.0f;
    session.advanceOrientation(0.5);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(session.modified());
    EXPECT_NE(session.document().rotation_matrix, kIdentityMatrix);

    session.beginGesture();
    session.orbit(40, -10, 300);
    session.orbit(5, 5, 300);
    session.endGesture();
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.history().count(), 0u);

    session.beginGesture();
    session.zoomByWheel(120);
    session.zoomByWheel(120);
    session.endGesture();
    EXPECT_EQ(session.settings().zoom_position, 121);
    session.beginGesture();
    for (int right : {10, 30, 60}) {
        session.pan({0, 0}, right, right, 400);
    }
    session.endGesture();
    EXPECT_GT(session.settings().move_positions[0], 0);
    EXPECT_EQ(session.settings().move_positions[0], session.settings().move_positions[1]);
    EXPECT_EQ(session.history().count(), 2u);

    session.showStandardView(StandardView::Top);
    EXPECT_EQ(session.scene().rotation_matrix, standardViewOrientation(StandardView::Top));
    session.resetView();
    EXPECT_EQ(session.history().count(), 3u);
    EXPECT_EQ(session.scene().rotation_matrix, kIdentityMatrix);
    EXPECT_EQ(session.settings().zoom_position, kDefaultZoomPosition);
    EXPECT_EQ(session.settings().move_positions, kDefaultMovePositions);

    // Undo takes the view's settings back and leaves the orientation.
    session.showStandardView(StandardView::Left);
    session.undo();
    session.undo();
    EXPECT_EQ(session.settings().zoom_position, 121);
    EXPECT_EQ(session.settings().move_positions, kDefaultMovePositions);
    EXPECT_EQ(session.scene().rotation_matrix, standardViewOrientation(StandardView::Left));
}

}  // namespace
}  // namespace tv
