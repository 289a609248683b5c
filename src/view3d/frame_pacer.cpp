/*
 * Works out the refresh interval, when the next frame is due, and for each frame the seconds of
 * rotation and the refresh slot it is counted against.
 */
#include "view3d/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace tv {

void FramePacer::setRefreshRate(double frames_per_second) {
    const bool known = std::isfinite(frames_per_second) && frames_per_second > 0.0;
    interval_ = 1.0 / (known ? frames_per_second : kDefaultRefreshRate);
}

std::optional<double> FramePacer::nextFrameAt(bool turning) const {
    if (!invalid_ && !turning) {
        return std::nullopt;
    }
    return last_slot_ ? *last_slot_ + interval_ : 0.0;
}

double FramePacer::beginFrame(double now, bool rotating) {
    const double turned = rotated_last_frame_ && last_frame_
                              ? std::clamp(now - *last_frame_, 0.0, kLongestTurn)
                              : 0.0;
    last_frame_ = now;
    const double due = last_slot_ ? *last_slot_ + interval_ : now;
    // A frame within half an interval of its due slot takes that slot. With interval 1/60 and due
    // 1.0167, a frame at 1.020 keeps 1.0167, while one at 1.030 is 0.0133 off and starts a new
    // slot at 1.030.
    last_slot_ = std::abs(now - due) < interval_ / 2.0 ? due : now;
    rotated_last_frame_ = rotating;
    invalid_ = false;
    return turned;
}

}  // namespace tv
