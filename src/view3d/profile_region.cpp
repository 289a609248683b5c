#include "view3d/profile_region.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "view3d/profile_loops.h"
#include "view3d/region_grid.h"

namespace tv {

namespace {

using ClipperLib::Path;
using ClipperLib::Paths;

double extentOf(const ProfileLoops& loops, double wall) {
    double extent = 0.0;
    const auto widen = [&extent](const std::vector<TProfilePoint>& points) {
        for (const TProfilePoint& p : points) {
            extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
        }
    };
    for (const std::vector<TProfilePoint>& path : loops.paths) {
        widen(path);
    }
    for (const ProfileChain& chain : loops.left_over) {
        widen(chain.points);
    }
    return extent + 2.0 * wall;
}

// Drawn points stay vertices even where they lie on a straight line.
struct RegionClipper : ClipperLib::Clipper {
    RegionClipper() : ClipperLib::Clipper(ClipperLib::ioPreserveCollinear) {}
};

// A path that crosses itself fills, under the even-odd rule, an area other than the one
// its shoelace sum gives: lobes run in opposite directions, curls count twice.
bool crossesItself(const Path& path) {
    RegionClipper clipper;
    clipper.AddPath(path, ClipperLib::ptSubject, true);
    Paths filled;
    clipper.Execute(ClipperLib::ctUnion, filled, ClipperLib::pftEvenOdd);
    double filled_area = 0.0;
    for (const Path& p : filled) {
        filled_area += ClipperLib::Area(p);
    }
    const double drawn_area = std::abs(ClipperLib::Area(path));
    return std::abs(filled_area - drawn_area) > 1e-9 * std::max(filled_area, drawn_area);
}

// Turned so that the clipper counts it once, positively, under the non-zero rule.
void addPositive(Paths& paths, Path path) {
    if (!ClipperLib::Orientation(path)) {
        std::reverse(path.begin(), path.end());
    }
    paths.push_back(std::move(path));
}

// The wall of an open chain: a band of thickness `wall` on the side away from each
// segment's normal, with a wedge at each bend where the bands of two segments part.
void addWall(Paths& walls, const ProfileChain& chain, double wall, RegionGrid& grid) {
    const auto away = [&](size_t s) {
        const TProfilePoint& p0 = chain.points[s];
        const TProfilePoint& p1 = chain.points[s + 1];
        const double dx = p1.x - p0.x;
        const double dy = p1.y - p0.y;
        const double side = (chain.normal_left[s] ? wall : -wall) / std::hypot(dx, dy);
        return TProfilePoint{dy * side, -dx * side};
    };
    const auto shifted = [&](const TProfilePoint& p, const TProfilePoint& by) {
        return grid.toGrid({p.x + by.x, p.y + by.y}, false);
    };
    for (size_t s = 0; s + 1 < chain.points.size(); ++s) {
        const TProfilePoint& p0 = chain.points[s];
        const TProfilePoint& p1 = chain.points[s + 1];
        const TProfilePoint by = away(s);
        addPositive(walls, {grid.toGrid(p0), grid.toGrid(p1), shifted(p1, by), shifted(p0, by)});
        if (s > 0 && chain.normal_left[s] == chain.normal_left[s - 1]) {
            addPositive(walls, {grid.toGrid(p0), shifted(p0, away(s - 1)), shifted(p0, by)});
        }
    }
}

// The half of the plane on the positive side of the axis, reaching past every grid point.
Path positiveHalf(Axis axis, const RegionGrid& grid) {
    const ClipperLib::cInt far = grid.beyond();
    if (axis == Axis::Y) {
        return {{0, -far}, {far, -far}, {far, far}, {0, far}};
    }
    return {{-far, 0}, {far, 0}, {far, far}, {-far, far}};
}

bool reachesAcross(const Paths& paths, Axis axis) {
    return std::any_of(paths.begin(), paths.end(), [axis](const Path& path) {
        return std::any_of(path.begin(), path.end(), [axis](const ClipperLib::IntPoint& q) {
            return (axis == Axis::Y ? q.X : q.Y) < 0;
        });
    });
}

// Splits a ring that passes through a point more than once (the clipper gives lobes that
// touch, and holes that touch their outer boundary, as one ring) into rings that do not.
void addSplitAtRepeats(Paths& rings, const Path& path) {
    Path open;
    std::unordered_map<ClipperLib::IntPoint, size_t, RegionGrid::Hash> at;
    for (const ClipperLib::IntPoint& q : path) {
        const auto [seen, added] = at.try_emplace(q, open.size());
        if (added) {
            open.push_back(q);
            continue;
        }
        Path& loop = rings.emplace_back(open.begin() + static_cast<std::ptrdiff_t>(seen->second),
                                        open.end());
        for (auto p = loop.begin() + 1; p != loop.end(); ++p) {
            at.erase(*p);
        }
        open.resize(seen->second + 1);
    }
    rings.push_back(std::move(open));
}

// Points the clipper made (crossings, the inner side of a wall) this close to their
// neighbour are dropped: turned and written as single-precision millimetres they would meet
// it and leave triangles of no area.
constexpr double kShortestNewEdge = 1e-6;

void addRing(ProfileRegion& region, const Path& path, const RegionGrid& grid) {
    RegionRing ring;
    ring.hole = !ClipperLib::Orientation(path);
    const auto near = [](const TProfilePoint& a, const TProfilePoint& b) {
        return std::abs(a.x - b.x) < kShortestNewEdge && std::abs(a.y - b.y) < kShortestNewEdge;
    };
    bool last_drawn = true;
    for (const ClipperLib::IntPoint& q : path) {
        const TProfilePoint p = grid.fromGrid(q);
        const bool drawn = grid.isDrawn(q);
        if (!drawn && !ring.points.empty() && near(ring.points.back(), p)) {
            continue;
        }
        ring.points.push_back(p);
        last_drawn = drawn;
    }
    if (ring.points.size() > 1 && !last_drawn && near(ring.points.back(), ring.points.front())) {
        ring.points.pop_back();
    }
    if (ring.points.size() >= 3) {
        region.rings.push_back(std::move(ring));
    }
}

}  // namespace

ProfileRegion profileRegion(const ProfileModel& profile, Axis axis, double wall) {
    ProfileRegion region;
    region.walled = wall > 0.0;
    ProfileLoops loops = findLoops(profile, axis);
    RegionGrid grid(extentOf(loops, region.walled ? wall : 0.0));
    region.open_strokes = std::move(loops.left_over);

    Paths bounds;
    for (const std::vector<TProfilePoint>& points : loops.paths) {
        Path& path = bounds.emplace_back();
        for (const TProfilePoint& p : points) {
            path.push_back(grid.toGrid(p));
        }
        region.crossing_resolved = region.crossing_resolved || crossesItself(path);
    }

    RegionClipper even_odd;
    even_odd.AddPaths(bounds, ClipperLib::ptSubject, true);
    Paths bounded;
    even_odd.Execute(ClipperLib::ctUnion, bounded, ClipperLib::pftEvenOdd);
    region.cut_at_axis = reachesAcross(bounded, axis);

    // The bounded region is simple and oriented, so the non-zero rule keeps it as it is
    // and adds the walls to it.
    if (region.walled) {
        for (const ProfileChain& stroke : region.open_strokes) {
            addWall(bounded, stroke, wall, grid);
        }
    }
    RegionClipper cut;
    cut.AddPaths(bounded, ClipperLib::ptSubject, true);
    cut.AddPath(positiveHalf(axis, grid), ClipperLib::ptClip, true);
    Paths touching;
    cut.Execute(ClipperLib::ctIntersection, touching, ClipperLib::pftNonZero,
                ClipperLib::pftNonZero);
    Paths rings;
    for (const Path& path : touching) {
        addSplitAtRepeats(rings, path);
    }

    for (const Path& path : rings) {
        addRing(region, path, grid);
    }
    return region;
}

std::vector<ProfileChain> regionShells(const ProfileRegion& region) {
    std::vector<ProfileChain> shells;
    for (const RegionRing& ring : region.rings) {
        ProfileChain& shell = shells.emplace_back();
        shell.points = ring.points;
        shell.points.push_back(ring.points.front());
        // The region lies on the left of every ring.
        shell.normal_left.assign(ring.points.size(), 0);
        shell.closed = true;
    }
    return shells;
}

}  // namespace tv
