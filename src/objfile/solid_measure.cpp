#include "objfile/solid_measure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "view3d/profile_region.h"
#include "view3d/scene_controls.h"

namespace tv {

namespace {

constexpr double kPi = std::numbers::pi;

// A point of the profile plane as its distance from the axis and its position along it.
struct RadialPos {
    double r = 0.0;
    double h = 0.0;
};

RadialPos radial(const TProfilePoint& p, Axis axis) {
    return axis == Axis::Y ? RadialPos{p.x, p.y} : RadialPos{p.y, p.x};
}

double facetDeviation(double radius, int segments) {
    return radius * (1.0 - std::cos(kPi / segments));
}

std::optional<int> segmentsForSmoothLook(double radius) {
    for (int n = kSegmentsRange.min; n <= kSegmentsRange.max; ++n) {
        if (facetDeviation(radius, n) < kVisibleFacetDeviation) {
            return n;
        }
    }
    return std::nullopt;
}

// The volumes, areas and extents of the turned region, in profile units.
void measureRings(const ProfileRegion& region, Axis axis, int n, SolidMeasures& m) {
    // About X the radius and the position are y and x, which mirrors the plane and turns
    // the sign of the rings' running direction.
    const double side = axis == Axis::Y ? 1.0 : -1.0;
    // A band's faceted cross-section is the regular n-gon through the circle's points.
    const double polygon_share = n / 2.0 * std::sin(2.0 * kPi / n);
    const double half_step_sin = std::sin(kPi / n);
    const double half_step_cos = std::cos(kPi / n);
    double volume_sum = 0.0;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    double r_max = 0.0;
    for (const RegionRing& ring : region.rings) {
        const size_t count = ring.points.size();
        for (size_t i = 0; i < count; ++i) {
            const RadialPos a = radial(ring.points[i], axis);
            const RadialPos b = radial(ring.points[(i + 1) % count], axis);
            const double dr = b.r - a.r;
            const double dh = b.h - a.h;
            volume_sum += dh * (a.r * a.r + a.r * b.r + b.r * b.r);
            m.smooth_area += kPi * (a.r + b.r) * std::hypot(dr, dh);
            // Each facet is a trapezoid between two chords, as far apart as the chords'
            // midpoints.
            m.faceted_area += n * (a.r + b.r) * half_step_sin * std::hypot(dh, dr * half_step_cos);
            low = std::min(low, a.h);
            high = std::max(high, a.h);
            r_max = std::max(r_max, a.r);
        }
    }
    m.smooth_volume = side * kPi / 3.0 * volume_sum;
    m.faceted_volume = side * polygon_share / 3.0 * volume_sum;
    m.height = high > low ? high - low : 0.0;
    m.largest_diameter = 2.0 * r_max;
    double cos_low = 1.0, sin_low = 0.0, sin_high = 0.0;
    for (int o = 0; o < n; ++o) {
        cos_low = std::min(cos_low, std::cos(2.0 * kPi * o / n));
        sin_low = std::min(sin_low, std::sin(2.0 * kPi * o / n));
        sin_high = std::max(sin_high, std::sin(2.0 * kPi * o / n));
    }
    m.width = r_max * (1.0 - cos_low);
    m.depth = r_max * (sin_high - sin_low);
    m.facet_deviation = facetDeviation(r_max, n);
}

double dot(const RadialPos& a, const RadialPos& b) {
    return a.r * b.r + a.h * b.h;
}

double crossOf(const RadialPos& a, const RadialPos& b) {
    return a.r * b.h - a.h * b.r;
}

RadialPos minus(const RadialPos& a, const RadialPos& b) {
    return {a.r - b.r, a.h - b.h};
}

bool samePos(const RadialPos& a, const RadialPos& b) {
    return a.r == b.r && a.h == b.h;
}

RadialPos mirrored(const RadialPos& p) {
    return {-p.r, p.h};
}

RadialPos unit(const RadialPos& d) {
    const double length = std::hypot(d.r, d.h);
    return {d.r / length, d.h / length};
}

// A corner of a closed boundary of the meridian section: the unit directions of the edges
// into it and out of it, their unit normals into the inside, whether the inside turns
// towards the normals there (convex), and how far a direction may lean past its normals
// and still count as square: where the boundary turns by little (a curve drawn in facets),
// by the sine of the turn; at a sharp corner not at all.
struct SectionCorner {
    RadialPos at;
    RadialPos along_before;
    RadialPos along_after;
    RadialPos in_before;
    RadialPos in_after;
    bool convex = true;
    double slack = 0.0;
};

// An edge of the section, from corner `from` to corner `to` of the same boundary.
struct SectionEdge {
    size_t from;
    size_t to;
    RadialPos along;
    RadialPos inward;
    double r_low, r_high, h_low, h_high;
};

constexpr double kSmoothTurn = kPi / 9.0;  // 20 degrees
constexpr double kSquareTolerance = 1e-9;

// The section's boundaries (the region and its mirror image across the axis, where the
// axis is no boundary) as corners and edges; the inside lies on the left of each
// boundary's running direction in the given plane.
class MeridianSection {
  public:
    MeridianSection(const ProfileRegion& region, Axis axis) {
        // In (r, h) the rings run with the inside on the left about Y and on the right about
        // X, which mirrors the plane; such a ring is taken backwards.
        const bool backwards = axis == Axis::X;
        for (const RegionRing& ring : region.rings) {
            std::vector<RadialPos> points;
            for (const TProfilePoint& p : ring.points) {
                points.push_back(radial(p, axis));
            }
            if (backwards) {
                std::reverse(points.begin(), points.end());
            }
            addRing(points);
        }
    }

    const std::vector<SectionCorner>& corners() const { return corners_; }
    const std::vector<SectionEdge>& edges() const { return edges_; }

  private:
    static bool onAxis(const RadialPos& a, const RadialPos& b) { return a.r <= 0.0 && b.r <= 0.0; }

    // A ring off the axis is a boundary, and so is its mirror image; a ring with edges on
    // the axis falls into the runs between them, each closed by its own mirror image.
    void addRing(const std::vector<RadialPos>& ring) {
        const size_t n = ring.size();
        size_t first_axis = n;
        for (size_t i = 0; i < n && first_axis == n; ++i) {
            if (onAxis(ring[i], ring[(i + 1) % n])) {
                first_axis = i;
            }
        }
        if (first_axis == n) {
            addBoundary(ring);
            std::vector<RadialPos> mirror;
            for (size_t i = n; i-- > 0;) {
                mirror.push_back(mirrored(ring[i]));
            }
            addBoundary(mirror);
            return;
        }
        std::vector<RadialPos> run;
        for (size_t k = 1; k <= n; ++k) {
            const size_t i = (first_axis + k) % n;
            run.push_back(ring[i]);
            if (onAxis(ring[i], ring[(i + 1) % n])) {
                closeRun(run);
                run.clear();
            }
        }
    }

    // A run from the axis to the axis, then back along its mirror image.
    void closeRun(std::vector<RadialPos> run) {
        if (run.size() < 2) {
            return;
        }
        for (size_t i = run.size() - 1; i-- > 1;) {
            run.push_back(mirrored(run[i]));
        }
        addBoundary(run);
    }

    void addBoundary(const std::vector<RadialPos>& raw) {
        std::vector<RadialPos> points;
        for (const RadialPos& p : raw) {
            if (points.empty() || !samePos(points.back(), p)) {
                points.push_back(p);
            }
        }
        while (points.size() > 1 && samePos(points.front(), points.back())) {
            points.pop_back();
        }
        const size_t n = points.size();
        if (n < 3) {
            return;
        }
        const size_t base = corners_.size();
        for (size_t i = 0; i < n; ++i) {
            const RadialPos& before = points[(i + n - 1) % n];
            const RadialPos& at = points[i];
            const RadialPos& after = points[(i + 1) % n];
            SectionCorner c;
            c.at = at;
            c.along_before = unit(minus(at, before));
            c.along_after = unit(minus(after, at));
            c.in_before = {-c.along_before.h, c.along_before.r};
            c.in_after = {-c.along_after.h, c.along_after.r};
            c.convex = dot(c.along_after, c.in_before) >= 0.0;
            const double turn = std::atan2(std::abs(crossOf(c.along_before, c.along_after)),
                                           dot(c.along_before, c.along_after));
            c.slack = turn <= kSmoothTurn ? std::sin(turn) : 0.0;
            corners_.push_back(c);
        }
        for (size_t i = 0; i < n; ++i) {
            const SectionCorner& a = corners_[base + i];
            const SectionCorner& b = corners_[base + (i + 1) % n];
            edges_.push_back({base + i, base + (i + 1) % n, a.along_after, a.in_after,
                              std::min(a.at.r, b.at.r), std::max(a.at.r, b.at.r),
                              std::min(a.at.h, b.at.h), std::max(a.at.h, b.at.h)});
        }
    }

    std::vector<SectionCorner> corners_;
    std::vector<SectionEdge> edges_;
};

// Whether direction u leaves corner c into the inside (along its edges included).
bool intoInside(const SectionCorner& c, const RadialPos& u, double length) {
    const double tolerance = -kSquareTolerance * length;
    const bool past_before = dot(u, c.in_before) >= tolerance;
    const bool past_after = dot(u, c.in_after) >= tolerance;
    return c.convex ? past_before && past_after : past_before || past_after;
}

// Whether the boundary at corner c is nearest, among its nearby points, to the point in
// direction u: going either way along it leads no nearer (within the corner's slack).
bool nearestAtCorner(const SectionCorner& c, const RadialPos& u, double length) {
    const double slack = (c.slack + kSquareTolerance) * length;
    return dot(u, c.along_before) >= -slack && dot(u, c.along_after) <= slack;
}

bool parallelFacing(const RadialPos& along, const RadialPos& inward, const SectionEdge& e) {
    return std::abs(crossOf(along, e.along)) <= kSquareTolerance && dot(inward, e.inward) < 0.0;
}

// The shortest segment across the inside between two boundary points that are each the
// nearest of the boundary around them to the other: the segment meets an edge square, or
// a corner within the directions from which that corner is nearest. Such a pair always has
// a corner at one end, so corners are tried against edges.
std::optional<double> thinnestWall(const MeridianSection& section) {
    const std::vector<SectionCorner>& corners = section.corners();
    double best = std::numeric_limits<double>::infinity();
    for (size_t ci = 0; ci < corners.size(); ++ci) {
        const SectionCorner& c = corners[ci];
        const RadialPos& v = c.at;
        for (const SectionEdge& e : section.edges()) {
            // Edges farther away than the best found in either direction cannot beat it.
            if (v.r < e.r_low - best || v.r > e.r_high + best || v.h < e.h_low - best ||
                v.h > e.h_high + best || e.from == ci || e.to == ci) {
                continue;
            }
            const RadialPos& a = corners[e.from].at;
            const RadialPos& b = corners[e.to].at;
            const RadialPos span = minus(b, a);
            const double s = dot(minus(v, a), span) / dot(span, span);
            const double t = std::clamp(s, 0.0, 1.0);
            const RadialPos u = minus({a.r + t * span.r, a.h + t * span.h}, v);
            const double length = std::hypot(u.r, u.h);
            if (length >= best || length == 0.0 || dot(u, e.inward) >= 0.0 ||
                !intoInside(c, u, length)) {
                continue;
            }
            // Beyond the edge's ends the segment meets the corner there.
            const RadialPos back{-u.r, -u.h};
            if ((s < 0.0 && !nearestAtCorner(corners[e.from], back, length)) ||
                (s > 1.0 && !nearestAtCorner(corners[e.to], back, length))) {
                continue;
            }
            // Two parallel edges facing each other are a wall wherever one ends across the
            // other, whatever the edges beyond that end do.
            const bool across_parallel = s >= 0.0 && s <= 1.0 &&
                                         (parallelFacing(c.along_before, c.in_before, e) ||
                                          parallelFacing(c.along_after, c.in_after, e));
            if (across_parallel || nearestAtCorner(c, u, length)) {
                best = length;
            }
        }
    }
    if (!std::isfinite(best)) {
        return std::nullopt;
    }
    return best;
}

}  // namespace

SolidMeasures measureSolid(const ProfileModel& profile, const SolidExportSettings& settings,
                           MeasureScope scope) {
    SolidExportSettings printed = settings;
    if (printed.format == MeshFormat::Obj) {
        printed.format = MeshFormat::Stl;
    }
    const MeshPlacement placement = placementFor(printed);
    const double s = placement.scale;
    const ProfileRegion region =
        profileRegion(profile, settings.axis, wallInProfileUnits(printed.wall, placement.scale));

    SolidMeasures m;
    m.segments = kSegmentsRange.clamp(settings.segments);
    m.scale = s;
    m.shells = static_cast<int>(region.rings.size());
    m.strokes_left_out = region.walled ? 0 : static_cast<int>(region.open_strokes.size());
    measureRings(region, settings.axis, m.segments, m);
    m.faceted_volume *= s * s * s;
    m.smooth_volume *= s * s * s;
    m.faceted_area *= s * s;
    m.smooth_area *= s * s;
    m.width *= s;
    m.depth *= s;
    m.height *= s;
    m.largest_diameter *= s;
    m.facet_deviation *= s;
    m.segments_for_smooth_look = segmentsForSmoothLook(m.largest_diameter / 2.0);
    if (scope == MeasureScope::Full) {
        const std::optional<double> wall = thinnestWall(MeridianSection(region, settings.axis));
        if (wall) {
            m.thinnest_wall = *wall * s;
        }
        m.warnings = exportWarnings(region, settings.axis, s, true);
    }
    return m;
}

}  // namespace tv
