// The integer grid the polygon clipper works on. Every coordinate that goes in is scaled by
// one power of two, chosen so that the largest one uses about 50 bits: drawn points stay
// apart and the clipper's own arithmetic stays exact. The grid remembers the double each
// grid point came from, so that points that come out where they went in are given back
// bit for bit.
#pragma once

#include <polyclipping/clipper.hpp>

#include <cstdint>
#include <unordered_map>

#include "profile/profile_model.h"

namespace tv {

class RegionGrid {
  public:
    // `extent`: the largest absolute coordinate that will be put on the grid.
    explicit RegionGrid(double extent);

    double scale() const { return scale_; }
    // A bound beyond every grid point, for shapes that must reach past them all.
    ClipperLib::cInt beyond() const { return ClipperLib::cInt{1} << (kBits + 1); }

    // `drawn`: the point is one of the profile's, to be given back bit for bit.
    ClipperLib::IntPoint toGrid(const TProfilePoint& p, bool drawn = true);
    TProfilePoint fromGrid(const ClipperLib::IntPoint& q) const;
    bool isDrawn(const ClipperLib::IntPoint& q) const { return exact_.contains(q); }

    struct Hash {
        size_t operator()(const ClipperLib::IntPoint& q) const {
            return std::hash<int64_t>()(q.X * 0x9E3779B97F4A7C15LL ^ q.Y);
        }
    };

  private:
    static constexpr int kBits = 50;

    double scale_ = 1.0;
    std::unordered_map<ClipperLib::IntPoint, TProfilePoint, Hash> exact_;
};

}  // namespace tv
