/*
 * Checks, through a RecordingGl that logs each call by name and arguments, the context state
 * setUpViewContext sets and the viewport and matrices applyProjection issues for a given panel
 * size, including panel sizes too small to get a viewport.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_gl.h"
#include "view3d/view_setup.h"

namespace tv {
namespace {

using test::RecordingGl;

TEST(ViewSetup, ContextState) {
    RecordingGl gl;
    setUpViewContext(gl);
    EXPECT_EQ(gl.names(), (std::vector<std::string>{"clearDepth", "depthFunc", "hint"}));
    EXPECT_EQ(gl.calls[0].args[0], 1.0);
    EXPECT_EQ(gl.calls[1].args[0], gl::kLequal);
    EXPECT_EQ(gl.calls[2].args, (std::vector<double>{gl::kPerspectiveCorrectionHint, gl::kNicest}));
}

TEST(ViewSetup, ProjectionFromThePanelSize) {
    RecordingGl gl;
    TSceneState scene;
    scene.position_x = 0.5;
    const auto viewport = applyProjection(gl, 300, 200, scene);
    ASSERT_TRUE(viewport);
    // A 300x200 panel gives a 298x198 viewport, two pixels less each way; the 3x3 case below
    // shrinks the same way to 1x1.
    EXPECT_EQ(*viewport, (Viewport{0, 0, 298, 198}));
    const std::vector<std::string> expected = {"viewport",    "matrixMode", "loadIdentity",
                                               "perspective", "matrixMode", "loadIdentity",
                                               "translatef"};
    EXPECT_EQ(gl.names(), expected);
    EXPECT_EQ(gl.calls[0].args, (std::vector<double>{0, 0, 298, 198}));
    EXPECT_EQ(gl.calls[1].args[0], gl::kProjection);
    // The aspect is exactly 1.5, taken from the 300x200 panel rather than the 298x198 viewport
    // (about 1.505); then come the 45-degree field of view, near 0.01 and far 100.
    EXPECT_EQ(gl.calls[3].args, (std::vector<double>{45.0, 1.5, 0.01, 100.0}));
    EXPECT_EQ(gl.calls[4].args[0], gl::kModelview);
    // The model view moves by the scene's position_x and 5 units away from the eye, with y left at
    // 0.
    EXPECT_EQ(gl.calls[6].args, (std::vector<double>{0.5, 0, -5}));
}

TEST(ViewSetup, PanelTooSmallForAViewportChangesNothing) {
    TSceneState scene;
    // Each of these sizes, zero, negative, or 2 wide or high, yields no viewport and no GL call at
    // all.
    for (auto [w, h] : {std::pair{0, 0}, {0, 100}, {100, 0}, {2, 100}, {100, 2}, {-5, 40}}) {
        RecordingGl gl;
        EXPECT_FALSE(applyProjection(gl, w, h, scene)) << w << "x" << h;
        EXPECT_TRUE(gl.calls.empty());
    }
    RecordingGl gl;
    // At 3x3 the viewport is already 1x1.
    EXPECT_EQ(applyProjection(gl, 3, 3, scene), (Viewport{0, 0, 1, 1}));
}

}  // namespace
}  // namespace tv
