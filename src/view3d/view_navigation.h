// How the mouse handles the solid in the 3D view, as plain numbers: a drag that turns it,
// the wheel that zooms it and a drag that moves it, each given as the stored setting it
// changes (the orientation, the zoom window's and the move window's track-bar positions).
#pragma once

#include <array>
#include <cstdint>

#include "view3d/scene_state.h"

namespace tv {

// Degrees a drag across the whole height of the view turns the object by.
inline constexpr double kOrbitDegreesPerViewHeight = 180.0;
// The wheel's turn of one notch, in the units of its angle delta.
inline constexpr int kWheelNotch = 120;
// One notch of the wheel zooms by this factor.
inline constexpr double kZoomPerNotch = 1.1;

// The orientation after a drag of (right, down) pixels on a view `view_height` pixels
// high: a horizontal drag turns the object about the screen's vertical axis, a vertical
// drag about its horizontal axis, the way the mouse moves.
Matrix4 orbitOrientation(const Matrix4& orientation, double right, double down, int view_height);

// The zoom track-bar position after the wheel turned by `angle_delta` (positive away from
// the user: closer); each notch moves at least one step, within the track bar's range.
int32_t zoomPositionAfterWheel(int32_t position, int angle_delta);

// The move track-bar positions of x and y that keep the point under the mouse under it
// after a drag of (right, down) pixels from where the drag began (`start`), as closely as
// the track bars' steps allow, for an object at depth `position_z` seen in the view's 45
// degree perspective; within the track bars' range.
std::array<int32_t, 2> panPositions(const std::array<int32_t, 2>& start, double right, double down,
                                    double position_z, int view_height);

}  // namespace tv
