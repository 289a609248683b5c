// The object's orientation: its continuous rotation and one-off turns, advanced by the
// time a frame stands for, and the standard views. Plain arithmetic on the column-major
// matrices OpenGL takes, so that drawing a frame only reads the orientation.
#pragma once

#include "view3d/scene_state.h"

namespace tv {

// Degrees per second turned at a rotation speed of 1.
inline constexpr double kDegreesPerSpeed = 85.0;

// The views the 3D view can jump to: the object seen from each side, and from the front,
// right and top corner.
enum class StandardView { Front, Back, Left, Right, Top, Bottom, Isometric };

// The product a * b.
Matrix4 multiplyMatrices(const Matrix4& a, const Matrix4& b);

// A turn by `degrees` about the coordinate axis 0, 1 or 2, counter-clockwise seen from
// the axis's positive end, as glRotated makes it.
Matrix4 axisRotation(int axis, double degrees);

// True while a rotation speed is not zero.
bool rotating(const TSceneState& scene);
// True while the object turns: it rotates or a one-off turn waits.
bool turning(const TSceneState& scene);

// Turns the orientation by what `seconds` of the rotation speeds and the waiting one-off
// turns give, about the object's X, then Y, then Z axis, and takes the one-off turns.
// An orientation that is no longer finite starts again upright.
void advanceOrientation(TSceneState& scene, double seconds);

// The orientation that shows the object from `view`.
Matrix4 standardViewOrientation(StandardView view);

}  // namespace tv
