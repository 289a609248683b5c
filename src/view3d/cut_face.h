// The cut-away view: the solid cut by the plane z = 0 of the object, through the axis, with
// only the half behind it (z <= 0) drawn and the face of the cut filled. The plane meets
// the solid twice: at meridian 0, where the face is the profile's region itself, and half a
// turn away, where it is the region mirrored across the axis. With an odd number of steps
// no meridian lies there: the plane crosses the middle of the facets, where every point is
// cos(pi / steps) of its distance from the axis, so the mirrored face is narrowed by that
// much and meets the facets' cut edges exactly.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "profile/profile_model.h"
#include "view3d/gl_layer.h"
#include "view3d/surface_frame.h"

namespace tv {

// The profile's region as the cut shows it, in profile units: triangles filling it and the
// lines of its boundaries.
struct CutFace {
    std::vector<TProfilePoint> triangles;  // three points a triangle
    std::vector<TProfilePoint> outline;    // two points a line
};

// glClipPlane's coefficients of the half that stays: -z >= 0.
inline constexpr double kCutAwayPlane[4] = {0.0, 0.0, -1.0, 0.0};

namespace cut_detail {

// Sends `points` at z = 0, their distance from the axis times `radial`.
template <GlLayer Gl>
void sendMirrored(Gl& gl, const std::vector<TProfilePoint>& points, Axis axis, double zoom,
                  double radial) {
    const double rx = axis == Axis::Y ? zoom * radial : zoom;
    const double ry = axis == Axis::Y ? zoom : zoom * radial;
    for (const TProfilePoint& p : points) {
        gl.vertex3d(p.x * rx, p.y * ry, 0.0);
    }
}

}  // namespace cut_detail

// The distance from the axis of the face half a turn from meridian 0, as a share of the
// profile's, for `segments` steps (limited as the surface is); 0 when fewer than three
// steps enclose nothing to cut.
inline double farFaceShare(int segments) {
    const int steps = std::min(segments, kMaxSegments);
    if (steps < 3) {
        return 0.0;
    }
    return steps % 2 == 0 ? 1.0 : std::cos(std::numbers::pi / steps);
}

// The two faces of the cut in the current colour or material: filled triangles facing +z,
// the direction the cut opens to, or only their outlines (`outline_only`, the wire frame).
template <GlLayer Gl>
void drawCutFace(Gl& gl, const CutFace& face, Axis axis, double zoom, int segments,
                 bool outline_only) {
    const double far_share = farFaceShare(segments);
    if (far_share == 0.0) {
        return;
    }
    const std::vector<TProfilePoint>& points = outline_only ? face.outline : face.triangles;
    if (points.empty()) {
        return;
    }
    gl.begin(outline_only ? gl::kLines : gl::kTriangles);
    if (!outline_only) {
        gl.normal3d(0.0, 0.0, 1.0);
    }
    cut_detail::sendMirrored(gl, points, axis, zoom, 1.0);
    cut_detail::sendMirrored(gl, points, axis, zoom, -far_share);
    gl.end();
}

}  // namespace tv
