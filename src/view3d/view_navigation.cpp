#include "view3d/view_navigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "view3d/orientation.h"
#include "view3d/scene_controls.h"

namespace tv {

namespace {

// The field of view of the projection (view_setup.h), in degrees.
constexpr double kFieldOfView = 45.0;

// Scene units a pixel spans at `depth` in front of the eye.
double unitsPerPixel(double depth, int view_height) {
    const double half_angle = kFieldOfView / 2.0 * std::numbers::pi / 180.0;
    return 2.0 * std::abs(depth) * std::tan(half_angle) / std::max(view_height, 1);
}

int32_t roundedPosition(double position, const TrackRange& range) {
    const double limited =
        std::clamp(position, static_cast<double>(range.min), static_cast<double>(range.max));
    return static_cast<int32_t>(std::lround(limited));
}

}  // namespace

Matrix4 orbitOrientation(const Matrix4& orientation, double right, double down, int view_height) {
    const double per_pixel = kOrbitDegreesPerViewHeight / std::max(view_height, 1);
    // The screen's axes are the eye's: the turns come before the object's own orientation.
    const Matrix4 turn =
        multiplyMatrices(axisRotation(1, right * per_pixel), axisRotation(0, down * per_pixel));
    return multiplyMatrices(turn, orientation);
}

int32_t zoomPositionAfterWheel(int32_t position, int angle_delta) {
    if (angle_delta == 0) {
        return position;
    }
    const double notches = static_cast<double>(angle_delta) / kWheelNotch;
    int32_t next = roundedPosition(position * std::pow(kZoomPerNotch, notches), kZoomRange);
    if (next == position) {
        next = kZoomRange.clamp(position + (angle_delta > 0 ? 1 : -1));
    }
    return next;
}

std::array<int32_t, 2> panPositions(const std::array<int32_t, 2>& start, double right, double down,
                                    double position_z, int view_height) {
    // A move position is a tenth of a unit; the y track bar runs downwards.
    const double steps_per_pixel = 10.0 * unitsPerPixel(position_z, view_height);
    return {roundedPosition(start[0] + right * steps_per_pixel, kMoveXYRange),
            roundedPosition(start[1] + down * steps_per_pixel, kMoveXYRange)};
}

}  // namespace tv
