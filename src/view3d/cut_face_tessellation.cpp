/*
 * Turns a profile region into the cut-away view's face. fill runs GLU's tessellator over every
 * ring of the region under the odd winding rule, with callbacks that gather the emitted triangle
 * corners, keep the points the tessellator creates where edges cross, and flag errors.
 * tessellateCutFace adds each ring's outline as closed line pairs. CutFaceCache rebuilds both only
 * when the profile, the axis or the wall thickness differ from the previous call.
 */
#include "view3d/cut_face_tessellation.h"

#include <GL/glu.h>

#include <array>
#include <bit>
#include <deque>
#include <memory>

namespace tv {

namespace {

using Coordinates = std::array<GLdouble, 3>;

// What the tessellator's callbacks fill. Points it adds where boundaries meet are kept in
// `added`, whose elements never move, until the polygon ends.
struct Tessellation {
    std::vector<TProfilePoint>* triangles = nullptr;
    std::deque<Coordinates> added;
    bool failed = false;
};

void GLAPIENTRY onVertex(void* vertex, void* data) {
    const auto* v = static_cast<const GLdouble*>(vertex);
    // Each vertex the tessellator emits is one triangle corner; only x and y are kept, since the
    // face lies in the profile's plane.
    static_cast<Tessellation*>(data)->triangles->push_back({v[0], v[1]});
}

void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    // Added points go into a deque so that earlier ones keep their addresses as more are added;
    // the tessellator may still use *out until the polygon ends.
    Coordinates& added = static_cast<Tessellation*>(data)->added.emplace_back();
    added = {coords[0], coords[1], coords[2]};
    *out = added.data();
}

void GLAPIENTRY onError(GLenum, void* data) {
    static_cast<Tessellation*>(data)->failed = true;
}

// Given, it makes the tessellator send separate triangles only, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

struct TessDeleter {
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

template <class Fn>
void setCallback(GLUtesselator* tess, GLenum which, Fn* fn) {
    gluTessCallback(tess, which, reinterpret_cast<_GLUfuncptr>(fn));
}

void fill(const ProfileRegion& region, std::vector<TProfilePoint>& triangles) {
    const std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) {
        return;
    }
    setCallback(tess.get(), GLU_TESS_VERTEX_DATA, &onVertex);
    setCallback(tess.get(), GLU_TESS_COMBINE_DATA, &onCombine);
    setCallback(tess.get(), GLU_TESS_ERROR_DATA, &onError);
    setCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, &onEdgeFlag);
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(tess.get(), 0.0, 0.0, 1.0);

    // The tessellator keeps pointers to the points until the polygon ends.
    std::vector<Coordinates> points;
    // The vector is reserved for all rings' points before any is added, so emplace_back never
    // reallocates and moves coordinates whose addresses the tessellator already holds.
    size_t count = 0;
    for (const RegionRing& ring : region.rings) {
        count += ring.points.size();
    }
    points.reserve(count);
    Tessellation tessellation;
    tessellation.triangles = &triangles;
    gluTessBeginPolygon(tess.get(), &tessellation);
    for (const RegionRing& ring : region.rings) {
        gluTessBeginContour(tess.get());
        for (const TProfilePoint& p : ring.points) {
            Coordinates& c = points.emplace_back(Coordinates{p.x, p.y, 0.0});
            gluTessVertex(tess.get(), c.data(), c.data());
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    // An error, or a corner count that is not a multiple of three, leaves no triangles at all, and
    // drawCutFace then draws nothing filled.
    if (tessellation.failed || triangles.size() % 3 != 0) {
        triangles.clear();
    }
}

}  // namespace

CutFace tessellateCutFace(const ProfileRegion& region) {
    CutFace face;
    fill(region, face.triangles);
    for (const RegionRing& ring : region.rings) {
        const size_t n = ring.points.size();
        for (size_t i = 0; i < n; ++i) {
            face.outline.push_back(ring.points[i]);
            // The modulo closes each ring: for a ring of 4 points, the last pair runs from point 3
            // back to point 0.
            face.outline.push_back(ring.points[(i + 1) % n]);
        }
    }
    return face;
}

const CutFace& CutFaceCache::faceOf(const ProfileModel& profile, Axis axis, double wall) {
    // The wall is compared by its bits, so any change to the double counts, even 0.0 against -0.0;
    // made_ forces the first call to build, whatever wall_bits_ starts at.
    const uint64_t wall_bits = std::bit_cast<uint64_t>(wall);
    if (!made_ || wall_bits != wall_bits_ || !key_.matches(profile, axis)) {
        face_ = tessellateCutFace(profileRegion(profile, axis, wall));
        key_.take(profile, axis);
        wall_bits_ = wall_bits;
        made_ = true;
    }
    return face_;
}

}  // namespace tv
