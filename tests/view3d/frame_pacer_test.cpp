// When the view draws and how far the object turns, with a scripted clock: each frame is
// drawn as soon as it is due or, on a machine too slow for the refresh rate, as soon as
// the one before it is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "recording_gl.h"
#include "view3d/frame_pacer.h"
#include "view3d/orientation.h"

namespace tv {
namespace {

class ScriptedClock {
  public:
    // Runs the view for `seconds`, each frame taking `frame_cost` seconds to draw and
    // starting `lateness` seconds after it is due; the number of frames drawn.
    int run(double seconds, double frame_cost = 0.0, double lateness = 0.0) {
        const double end = now + seconds;
        int frames = 0;
        for (;;) {
            const std::optional<double> due = pacer.nextFrameAt(turning(scene));
            if (!due || std::max(*due + lateness, now) >= end) {
                break;
            }
            now = std::max(*due + lateness, now);
            advanceOrientation(scene, pacer.beginFrame(now, rotating(scene)));
            frame_times.push_back(now);
            now += frame_cost;
            ++frames;
        }
        now = std::max(now, end);
        return frames;
    }

    FramePacer pacer;
    TSceneState scene;
    double now = 10.0;
    std::vector<double> frame_times;
};

void expectTurnedAboutY(const TSceneState& scene, double degrees) {
    const Matrix4 expected = test::rotationY(degrees);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(scene.rotation_matrix[i], expected[i], 1e-9) << degrees << ", element " << i;
    }
}

TEST(FramePacer, AStillViewDrawsOnlyWhatChanged) {
    ScriptedClock clock;
    EXPECT_EQ(clock.run(1.0), 1);  // the first picture
    EXPECT_EQ(clock.run(5.0), 0);
    clock.pacer.invalidate();
    clock.pacer.invalidate();
    EXPECT_EQ(clock.run(1.0), 1);
    // A one-off turn is one frame too, and then the view rests again.
    clock.scene.rotate_step_x = 15.0f;
    clock.pacer.invalidate();
    EXPECT_EQ(clock.run(1.0), 1);
    EXPECT_NEAR(clock.scene.rotation_matrix[6], test::rotationX(15.0)[6], 1e-12);
    EXPECT_EQ(clock.run(1.0), 0);
}

TEST(FramePacer, ATurningObjectIsDrawnAtTheRefreshRate) {
    for (double refresh : {60.0, 144.0}) {
        ScriptedClock clock;
        clock.pacer.setRefreshRate(refresh);
        clock.scene.rotate_speed_z = 0.5f;
        EXPECT_NEAR(clock.run(2.0), 2.0 * refresh, 1) << refresh;
        for (size_t i = 1; i < clock.frame_times.size(); ++i) {
            EXPECT_NEAR(clock.frame_times[i] - clock.frame_times[i - 1], 1.0 / refresh, 1e-9);
        }
    }
    // Frames that start a little late (the timer, the event loop) keep the cadence.
    ScriptedClock late;
    late.scene.rotate_speed_z = 0.5f;
    EXPECT_NEAR(late.run(2.0, 0.004, 0.002), 120, 1);
    FramePacer unknown;
    unknown.setRefreshRate(0.0);
    EXPECT_DOUBLE_EQ(unknown.frameInterval(), 1.0 / 60.0);
}

// 85 degrees a second at a speed of 1 whatever the rate: a screen of 60 or 400 Hz, and a
// machine that manages 7 frames a second. The matrix is the product of the turns.
TEST(FramePacer, ASpeedOfOneTurns85DegreesASecondAtAnyFrameRate) {
    struct Rate {
        double refresh;
        double frame_cost;
        int frames_a_second;
    };
    for (const Rate& rate : {Rate{60.0, 0.0, 60}, Rate{400.0, 0.0, 400}, Rate{60.0, 1.0 / 7, 7}}) {
        ScriptedClock clock;
        clock.pacer.setRefreshRate(rate.refresh);
        clock.scene.rotate_speed_y = 1.0f;
        EXPECT_NEAR(clock.run(10.0, rate.frame_cost), 10 * rate.frames_a_second, 1);
        // The first frame starts the turn; from then on the object turns with the clock.
        const double degrees = 85.0 * (clock.frame_times.back() - clock.frame_times.front());
        EXPECT_GT(degrees, 85.0 * 9.8);
        expectTurnedAboutY(clock.scene, degrees);
    }
}

TEST(FramePacer, TurningStartsAndResumesWithoutAJump) {
    ScriptedClock clock;
    clock.run(5.0);  // at rest for a while
    clock.scene.rotate_speed_y = 1.0f;
    clock.pacer.invalidate();
    clock.run(1.0);
    expectTurnedAboutY(clock.scene, 85.0 * (clock.frame_times.back() - clock.frame_times[1]));
    // A pause (a modal window) turns nothing when the frames come back.
    const Matrix4 paused = clock.scene.rotation_matrix;
    clock.now += 30.0;
    clock.pacer.restart();
    clock.frame_times.clear();
    clock.run(1.0 / 120);
    EXPECT_EQ(clock.scene.rotation_matrix, paused);
}

}  // namespace
}  // namespace tv
