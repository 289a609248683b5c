/*
 * Builds the per-frame data for drawing a revolved profile. It clamps the segment count, fills the
 * meridian cosine and sine tables, scales each profile point by the zoom, records whether it is
 * finite, and then classifies each segment between consecutive points. `frameWorkspace` hands out
 * one `SurfaceFrame` per thread, which is reused from call to call.
 */
#include "view3d/surface_frame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "view3d/revolve.h"

namespace tv {

namespace {

bool finite(TProfilePoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

void SurfaceFrame::prepare(const ProfileModel& profile, Axis new_axis, double zoom_factor,
                           int new_segments) {
    axis = new_axis;
    point_count = profile.pointCount();
    // Negative counts become 0, which leaves the meridian tables untouched.
    segments = std::clamp(new_segments, 0, kMaxSegments);

    if (segments > 0) {
        forEachMeridian(segments, segments + 1, [this](int o, double c, double s) {
            meridian_cos[o] = c;
            meridian_sin[o] = s;
        });
    }

    for (int k = 0; k < point_count; ++k) {
        const TProfilePoint& p = profile.points[k];
        scaled_points[k] = {p.x * zoom_factor, p.y * zoom_factor};
        point_finite[k] = finite(scaled_points[k]);
    }

    // Every non-start link reads point k - 1, so point 0 must carry `kLinkStart`.
    for (int k = 0; k < point_count; ++k) {
        const int8_t link = profile.link(k);
        if (link == kLinkStart) {
            segment_kind[k] = SegmentKind::kNone;
        } else if (!point_finite[k - 1] || !point_finite[k]) {
            segment_kind[k] = SegmentKind::kBroken;
        } else if (const std::optional<TProfilePoint> normal =
                       segmentNormal(profile.points[k - 1], profile.points[k], link > 0)) {
            segment_normal[k] = *normal;
            segment_kind[k] = finite(*normal) ? SegmentKind::kRegular : SegmentKind::kBroken;
        } else {
            segment_kind[k] = SegmentKind::kZeroLength;
        }
    }
}

SurfaceFrame& frameWorkspace() {
    // Entries past `point_count` keep whatever an earlier `prepare` left in them.
    thread_local SurfaceFrame workspace;
    return workspace;
}

}  // namespace tv
