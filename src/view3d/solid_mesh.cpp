/*
 * Lays each profile chain out as a shell and hands out vertex positions and normals on demand.
 * layOut turns a chain into segment normals, on-axis flags, first-vertex indices and vertex,
 * normal and triangle counts. The constructor stores each meridian's cosine and sine once and
 * keeps only shells that have triangles. It also takes, from the kept shells, the lowest
 * coordinate along the axis. position and normal turn a stored profile vector onto a meridian,
 * then pass it through place or turn for the file's orientation.
 */
#include "view3d/solid_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view3d/revolve.h"
#include "view3d/surface_frame.h"

namespace tv {

namespace {

double radiusOf(const TProfilePoint& p, Axis axis) {
    return axis == Axis::Y ? p.x : p.y;
}

MeshShell layOut(const ProfileChain& chain, Axis axis, int segments) {
    MeshShell shell;
    shell.closed = chain.closed;
    shell.points = chain.points;
    shell.normal_left = chain.normal_left;
    const size_t count = shell.points.size();
    // A coincident segment gets the zero vector, so the segment indices stay aligned with the
    // points.
    for (size_t s = 0; s + 1 < count; ++s) {
        // A segment whose two points coincide has no direction and gets no normal.
        shell.segment_normals.push_back(
            segmentNormal(shell.points[s], shell.points[s + 1], shell.normal_left[s])
                .value_or(TProfilePoint{}));
    }
    // A closed chain repeats its first point at the end, and that copy gets no vertices of its
    // own.
    const size_t distinct = count - (shell.closed ? 1 : 0);
    for (size_t p = 0; p < distinct; ++p) {
        const bool on_axis = radiusOf(shell.points[p], axis) == 0.0;
        shell.on_axis.push_back(on_axis ? 1 : 0);
        shell.first_vertex.push_back(shell.vertex_count);
        // With segments = 8 and points off, on and off the axis, first_vertex is 0, 8, 9 and
        // vertex_count becomes 17.
        shell.vertex_count += on_axis ? 1 : static_cast<uint32_t>(segments);
    }
    // The repeated last point takes the first point's entries, so vertexIndex closes the loop onto
    // the first ring.
    if (shell.closed) {
        shell.on_axis.push_back(shell.on_axis.front());
        shell.first_vertex.push_back(shell.first_vertex.front());
    }
    for (size_t p = 1; p < count; ++p) {
        // Each off-axis end of a segment adds `segments` triangles, so a segment touching the axis
        // adds 8 (a fan) and one lying along it adds 0. emitSolidMesh adds the same sum for its
        // progress.
        shell.triangle_count += uint64_t(shell.on_axis[p - 1] ? 0 : segments) +
                                uint64_t(shell.on_axis[p] ? 0 : segments);
    }
    shell.normal_count = static_cast<uint32_t>(shell.segment_normals.size() * segments);
    return shell;
}

}  // namespace

SolidMesh::SolidMesh(const std::vector<ProfileChain>& chains, Axis axis, int segments,
                     const MeshPlacement& placement)
    : axis_(axis), segments_(std::clamp(segments, 3, kMaxSegments)), placement_(placement) {
    // segments_ is at least 3 here, so the angle step is always finite.
    forEachMeridian(segments_, segments_, [this](int, double c, double s) {
        cos_.push_back(c);
        sin_.push_back(s);
    });
    double lowest = std::numeric_limits<double>::infinity();
    for (const ProfileChain& chain : chains) {
        MeshShell shell = layOut(chain, axis, segments_);
        // A dropped shell takes no index and does not affect lift_.
        if (shell.triangle_count == 0) {
            continue;
        }
        shell.index = static_cast<int>(shells_.size());
        triangle_count_ += shell.triangle_count;
        for (const TProfilePoint& p : shell.points) {
            lowest = std::min(lowest, axis_ == Axis::Y ? p.y : p.x);
        }
        shells_.push_back(std::move(shell));
    }
    // lowest stays infinite when no shell is kept, and lift_ then stays 0.
    if (placement_.print_orientation && std::isfinite(lowest)) {
        lift_ = lowest;
    }
}

// Adding zero turns a negative zero into a positive one; nothing else changes. Standing
// upright turns the view so that the axis becomes z: about Y a quarter turn about x, about
// X a cyclic exchange of the coordinates. Both are rotations, so triangles keep their
// winding.
Vec3 SolidMesh::place(double x, double y, double z) const {
    const double s = placement_.scale;
    if (!placement_.print_orientation) {
        return {x * s + 0.0, y * s + 0.0, z * s + 0.0};
    }
    if (axis_ == Axis::Y) {
        return {x * s + 0.0, -z * s + 0.0, (y - lift_) * s + 0.0};
    }
    return {y * s + 0.0, z * s + 0.0, (x - lift_) * s + 0.0};
}

// Same rotation as place but with no scale or lift, so unit normals stay unit length.
Vec3 SolidMesh::turn(const Vec3& d) const {
    if (!placement_.print_orientation) {
        return {d.x + 0.0, d.y + 0.0, d.z + 0.0};
    }
    if (axis_ == Axis::Y) {
        return {d.x + 0.0, -d.z + 0.0, d.y + 0.0};
    }
    return {d.y + 0.0, d.z + 0.0, d.x + 0.0};
}

Vec3 SolidMesh::position(const MeshShell& shell, size_t p, int o) const {
    const MeridianVector v = onMeridian(shell.points[p], axis_, cos_[o], sin_[o]);
    return place(v.x, v.y, v.z);
}

Vec3 SolidMesh::normal(const MeshShell& shell, size_t s, int o) const {
    const MeridianVector n = onMeridian(shell.segment_normals[s], axis_, cos_[o], sin_[o]);
    return turn({n.x, n.y, n.z});
}

}  // namespace tv
