// When the 3D view draws: a frame when something it shows changed and, while the object
// turns, one each refresh of the screen; none otherwise, so a still view costs nothing.
// Times are seconds on any steady clock the caller reads.
#pragma once

#include <optional>

namespace tv {

class FramePacer {
  public:
    // The rate used while the screen's is not known.
    static constexpr double kDefaultRefreshRate = 60.0;
    // The most time one frame turns the object by: after a stall the object goes on from
    // where it was instead of jumping.
    static constexpr double kLongestTurn = 1.0;

    // Frames per second of the screen; a rate that is not a positive number counts as the
    // default.
    void setRefreshRate(double frames_per_second);
    double frameInterval() const { return interval_; }

    // Something the view shows changed: a frame is due.
    void invalidate() { invalid_ = true; }

    // When the next frame is due, given whether the object turns; nothing while the view
    // rests. One refresh after the last frame's slot: a frame a little late (a timer, the
    // event loop) keeps the cadence of the refresh rate instead of stretching it.
    std::optional<double> nextFrameAt(bool turning) const;

    // A frame begins at `now`; `rotating` says whether a rotation speed is not zero. Returns
    // the seconds the rotation turns the object by in this frame: the time since the last
    // frame when that one rotated too, else 0.
    double beginFrame(double now, bool rotating);

    // The frames stopped for a while (a modal window): the next one turns from its own
    // time on.
    void restart() { rotated_last_frame_ = false; }

  private:
    double interval_ = 1.0 / kDefaultRefreshRate;
    bool invalid_ = true;  // the first frame is due at once
    std::optional<double> last_frame_;
    std::optional<double> last_slot_;  // the refresh the last frame was drawn for
    bool rotated_last_frame_ = false;
};

}  // namespace tv
