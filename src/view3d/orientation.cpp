/*
 * Keeps the 3D view's rotation as a column-major 4x4 matrix. advanceOrientation turns the scene's
 * matrix by angles built from the rotation speeds over the elapsed seconds plus any one-off steps,
 * multiplying on the right one axis at a time. standardViewOrientation gives the fixed matrices of
 * the standard views. rotating tells apart continuous rotation from turning, which also counts a
 * pending step.
 */
#include "view3d/orientation.h"

#include <cmath>
#include <numbers>

namespace tv {

namespace {

bool allFinite(const Matrix4& m) {
    for (double v : m) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// The isometric view tilts the object by the angle whose tangent is 1 / sqrt(2), so that
// its front, right and top faces are foreshortened alike.
const double kIsometricTilt = std::atan(1.0 / std::numbers::sqrt2) * 180.0 / std::numbers::pi;

}  // namespace

Matrix4 multiplyMatrices(const Matrix4& a, const Matrix4& b) {
    Matrix4 out{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int i = 0; i < 4; ++i) {
                // In column-major order, element (row, column) sits at 4 * column + row, so the
                // result is a times b, with a on the left.
                sum += a[static_cast<size_t>(4 * i + row)] * b[static_cast<size_t>(4 * column + i)];
            }
            out[static_cast<size_t>(4 * column + row)] = sum;
        }
    }
    return out;
}

Matrix4 axisRotation(int axis, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Rotation by degrees about x (0), y (1) or z (any other value), laid out column by column;
    // for example, axis 2 at 90 degrees sends (1,0,0) to (0,1,0).
    switch (axis) {
        case 0:
            return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
        case 1:
            return {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
        default:
            return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    }
}

bool rotating(const TSceneState& scene) {
    return scene.rotate_speed_x != 0.0f || scene.rotate_speed_y != 0.0f ||
           scene.rotate_speed_z != 0.0f;
}

bool turning(const TSceneState& scene) {
    return rotating(scene) || scene.rotate_step_x != 0.0f || scene.rotate_step_y != 0.0f ||
           scene.rotate_step_z != 0.0f;
}

void advanceOrientation(TSceneState& scene, double seconds) {
    // Speeds scale with elapsed time, while steps are added once: after 2 seconds with speed_x 1
    // and step_x 5, the x angle is 2 * kDegreesPerSpeed + 5 degrees.
    const double per_speed = kDegreesPerSpeed * seconds;
    const double angles[3] = {per_speed * scene.rotate_speed_x + scene.rotate_step_x,
                              per_speed * scene.rotate_speed_y + scene.rotate_step_y,
                              per_speed * scene.rotate_speed_z + scene.rotate_step_z};
    for (int axis = 0; axis < 3; ++axis) {
        if (angles[axis] != 0.0) {
            // Multiplying on the right turns the object about its own axes; the x turn is
            // multiplied in first, then y, then z.
            scene.rotation_matrix =
                multiplyMatrices(scene.rotation_matrix, axisRotation(axis, angles[axis]));
        }
    }
    // Steps are used up here, so each one is applied once, however long the frame took.
    scene.rotate_step_x = 0.0f;
    scene.rotate_step_y = 0.0f;
    scene.rotate_step_z = 0.0f;
    // A matrix that is not finite would blank the view for good.
    if (!allFinite(scene.rotation_matrix)) {
        scene.rotation_matrix = kIdentityMatrix;
    }
}

Matrix4 standardViewOrientation(StandardView view) {
    switch (view) {
        case StandardView::Front:
            return kIdentityMatrix;
        case StandardView::Back:
            return axisRotation(1, 180.0);
        case StandardView::Left:
            return axisRotation(1, 90.0);
        case StandardView::Right:
            return axisRotation(1, -90.0);
        case StandardView::Top:
            return axisRotation(0, 90.0);
        case StandardView::Bottom:
            return axisRotation(0, -90.0);
        case StandardView::Isometric:
            break;
    }
    // The x tilt is the left factor, so the -45 degree turn about y acts on the object first and
    // the tilt is applied to the turned object.
    return multiplyMatrices(axisRotation(0, kIsometricTilt), axisRotation(1, -45.0));
}

}  // namespace tv
