// The geometry of turning a profile about its axis, shared by the 3D view and the export:
// a segment's unit normal in the profile plane, the meridians' cosines and sines, and a
// profile-plane vector (a point or a normal) turned onto a meridian. The view and the
// exported mesh are the same solid because both are made from these.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "profile/profile_model.h"

namespace tv {

// The unit normal of the segment from `from` to `to`: its direction turned a quarter turn
// anticlockwise for the left side, clockwise for the right. None for a segment whose two
// points coincide.
inline std::optional<TProfilePoint> segmentNormal(TProfilePoint from, TProfilePoint to, bool left) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0 && std::isfinite(length))) {
        // The squares under- or overflowed; hypot keeps distinct finite points apart.
        length = std::hypot(dx, dy);
    }
    if (length == 0.0) {
        return std::nullopt;
    }
    const double side = left ? 1.0 : -1.0;
    return TProfilePoint{side * -dy / length, side * dx / length};
}

// Calls fn(o, cos, sin) for the meridians o = 0..count - 1 of a turn in `segments` steps.
template <class Fn>
void forEachMeridian(int segments, int count, Fn&& fn) {
    const double angle_step = 2.0 * std::numbers::pi / segments;
    for (int o = 0; o < count; ++o) {
        const double theta = o * angle_step;
        fn(o, std::cos(theta), std::sin(theta));
    }
}

// A profile-plane vector turned to the meridian with cosine c and sine s: about Y, x is the
// radius; about X, y is.
struct MeridianVector {
    double x, y, z;
};

template <Axis A>
MeridianVector onMeridian(const TProfilePoint& p, double c, double s) {
    if constexpr (A == Axis::Y) {
        return {p.x * c, p.y, p.x * s};
    } else {
        return {p.x, p.y * c, p.y * s};
    }
}

inline MeridianVector onMeridian(const TProfilePoint& p, Axis axis, double c, double s) {
    return axis == Axis::Y ? onMeridian<Axis::Y>(p, c, s) : onMeridian<Axis::X>(p, c, s);
}

}  // namespace tv
