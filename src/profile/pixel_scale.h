// The drawing surface's logical pixels on the device pixels of a screen that scales them
// (a device pixel ratio of 2 or 1.5). The ratio is held as a fraction num / den so that
// every mapping is exact integer arithmetic and ratio 1 maps each pixel onto itself.
#pragma once

#include <cmath>
#include <cstdint>

#include "profile/profile_model.h"
#include "profile/wide_line.h"

namespace tv {

class PixelScale {
  public:
    static constexpr int kLargestDenominator = 12;
    static constexpr int kLargestRatio = 8;

    PixelScale() = default;

    // The fraction nearest to `ratio` with a denominator up to 12 (the smaller one where two
    // are as near), kept within 1..8: below 1 the picture is painted at its logical size.
    static PixelScale fromRatio(double ratio) {
        if (!(ratio > 1.0)) {
            return PixelScale{};
        }
        if (ratio > kLargestRatio) {
            ratio = kLargestRatio;
        }
        PixelScale best;
        double best_error = HUGE_VAL;
        for (int den = 1; den <= kLargestDenominator; ++den) {
            const auto num = static_cast<int>(std::lround(ratio * den));
            const double error = std::abs(ratio - static_cast<double>(num) / den);
            if (error < best_error) {
                best = PixelScale(num, den);
                best_error = error;
            }
        }
        return best;
    }

    bool operator==(const PixelScale&) const = default;

    bool unit() const { return num_ == den_; }
    double ratio() const { return static_cast<double>(num_) / den_; }

    // The first device pixel at or right of logical position x: a logical rectangle
    // [x, x + w) covers device pixels [edge(x), edge(x + w)).
    int edge(int x) const {
        return unit() ? x : static_cast<int>(floorDiv(int64_t{x} * num_, den_));
    }

    // The logical pixels whose device pixels begin within `device` pixels: the inverse
    // of size().
    int logical(int device) const {
        return unit() ? device : static_cast<int>(floorDiv(int64_t{device} * den_, num_));
    }

    // Device pixels of `logical` pixels, enough to hold the whole of the last one.
    int size(int logical) const {
        return static_cast<int>(-floorDiv(-int64_t{logical} * num_, den_));
    }

    // The device pixel under the centre of a logical pixel.
    PixelPos centre(PixelPos p) const {
        return unit() ? p : PixelPos{centreOf(p.x), centreOf(p.y)};
    }

    // 1.5 logical pixels, the half-width of the canvas's 3-pixel lines.
    LineRadius lineRadius() const { return LineRadius{3 * int64_t{num_}, 2 * int64_t{den_}}; }

  private:
    PixelScale(int num, int den) : num_(num), den_(den) {}

    static int64_t floorDiv(int64_t numerator, int64_t denominator) {
        const int64_t quotient = numerator / denominator;
        return quotient * denominator > numerator ? quotient - 1 : quotient;
    }

    int32_t centreOf(int32_t x) const {
        return static_cast<int32_t>(floorDiv((2 * int64_t{x} + 1) * num_, 2 * int64_t{den_}));
    }

    int num_ = 1;
    int den_ = 1;
};

}  // namespace tv
