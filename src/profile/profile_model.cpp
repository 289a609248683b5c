/*
 * Keeps the profile in three parallel arrays of profile coordinates, surface pixels and link
 * marks, and edits them for drawing, point editing, pasting and file loading. Pixel and profile
 * positions are kept in step through pixelToProfile and profileToPixel, which both depend on
 * canvas_size, so relayout must run after the surface changes size. A drawn point goes through
 * beginDrag, dragTo and endDrag. next_starts_stroke records whether the next appended point begins
 * a stroke and is recomputed after removals, insertions and loads. Strokes are runs between
 * kLinkStart marks, and removePoint deletes a one-point stroke left anywhere but at the end.
 */
#include "profile/profile_model.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// Area coordinates (u, v), both 0..2, of a profile point under the given axis.
void areaCoordinates(TProfilePoint p, Axis axis, double& u, double& v) {
    if (axis == Axis::Y) {
        // Under Axis::Y, x is already 0..2 and y is shifted up from -1..1: the point (0.5, 0)
        // gives u = 0.5 and v = 1.
        u = p.x;
        v = p.y + 1.0;
    } else {
        u = p.x + 1.0;
        v = p.y;
    }
}

// Rounds half to even and limits to lo..hi; a value that is not a number goes to `lo`.
int32_t roundLimited(double value, int32_t lo, int32_t hi) {
    // In the default rounding mode, nearbyint sends 2.5 to 2. Every comparison with NaN is false,
    // so the negated test also sends NaN to lo.
    const double r = std::nearbyint(value);
    if (!(r >= lo)) {
        return lo;
    }
    if (r > hi) {
        return hi;
    }
    return static_cast<int32_t>(r);
}

}  // namespace

TProfilePoint ProfileModel::pixelToProfile(PixelPos pixel, int surface_height, Axis axis) const {
    const double scale = static_cast<double>(canvas_size) - 6.0;
    // The area begins at pixel column 3 and its bottom row is surface_height - 4. With canvas_size
    // 206 the scale is 200, so pixel x 103 gives u = 1.0, which is x = 1.0 under Axis::Y.
    const double u = 2.0 * (pixel.x - 3) / scale;
    const double v = 2.0 * (surface_height - 4 - pixel.y) / scale;
    return axis == Axis::Y ? TProfilePoint{u, v - 1.0} : TProfilePoint{u - 1.0, v};
}

PixelPos ProfileModel::profileToPixel(TProfilePoint point, int surface_height, Axis axis) const {
    double u = 0.0;
    double v = 0.0;
    areaCoordinates(point, axis, u, v);
    const int s = canvas_size;
    const double half_scale = (s - 6) / 2.0;
    // Rounded before the offsets are added, so that halves go to the even distance.
    const int32_t right = roundLimited(u * half_scale, 0, std::max(0, s - 7));
    const int32_t up = roundLimited(v * half_scale, 0, std::max(0, s - 4));
    return PixelPos{3 + right, surface_height - 4 - up};
}

bool ProfileModel::append(PixelPos pixel, int surface_height, Axis axis, bool flip) {
    if (full()) {
        return false;
    }
    ++point_count;
    const int last = point_count - 1;
    // A point following a stroke's first point must join it, or that point would stay a one-point
    // stroke.
    if (point_count > 1 && link(last - 1) == kLinkStart) {
        next_starts_stroke = false;
    }
    point_links[last] = next_starts_stroke ? kLinkStart : (flip ? kLinkFlipped : kLinkLeft);
    point_pixels[last] = pixel;
    points[last] = pixelToProfile(pixel, surface_height, axis);
    return true;
}

void ProfileModel::moveLast(PixelPos pixel, int surface_height, Axis axis) {
    if (empty()) {
        return;
    }
    const int last = point_count - 1;
    point_pixels[last] = pixel;
    points[last] = pixelToProfile(pixel, surface_height, axis);
}

bool ProfileModel::beginDrag(PixelPos pixel, int surface_height, Axis axis, bool flip) {
    if (full()) {
        return false;
    }
    // An empty profile forces a stroke start even if an earlier endDrag cleared the flag.
    if (empty()) {
        next_starts_stroke = true;
    }
    dragging = true;
    return append(pixel, surface_height, axis, flip);
}

bool ProfileModel::dragTo(PixelPos pixel, int surface_height, Axis axis) {
    // False for an unchanged pixel lets the caller tell that nothing moved.
    if (!dragging || empty() || pixel == point_pixels[point_count - 1]) {
        return false;
    }
    moveLast(pixel, surface_height, axis);
    return true;
}

bool ProfileModel::endDrag(PixelPos pixel, int surface_height, Axis axis, bool separate_mode) {
    if (!dragging) {
        return false;
    }
    // In separate mode, the start point's release makes the flag false and the joined point's
    // release makes it true again, so strokes come in pairs. In continuous mode, every release
    // joins the next point.
    next_starts_stroke = separate_mode ? !next_starts_stroke : false;
    dragging = false;
    if (!empty()) {
        moveLast(pixel, surface_height, axis);
        const int last = point_count - 1;
        // A release on the previous point's pixel leaves no new point, though the flag above has
        // already changed.
        if (last > 0 && point_pixels[last] == point_pixels[last - 1]) {
            --point_count;
        }
    }
    return true;
}

void ProfileModel::updateNextStartsStroke(bool separate_mode) {
    // Needs at least one point, or link(-1) would be read; every caller has checked empty() or has
    // just added points.
    next_starts_stroke = link(point_count - 1) == kLinkStart || (separate_mode && point_count > 1);
}

void ProfileModel::removeLast(bool separate_mode) {
    if (empty()) {
        return;
    }
    --point_count;
    if (!empty()) {
        updateNextStartsStroke(separate_mode);
    }
}

void ProfileModel::startNewStroke() {
    if (empty()) {
        return;
    }
    // A trailing stroke start would become a one-point stroke before the new stroke, which the CSV
    // reader also rejects.
    if (link(point_count - 1) == kLinkStart) {
        --point_count;
    }
    next_starts_stroke = true;
}

bool ProfileModel::denserGrid() {
    if (grid_step <= 5) {
        return false;
    }
    // From the default of 10, the step goes to 5, then stops; doubling goes 10, 20, 40.
    grid_step /= 2;
    return true;
}

bool ProfileModel::sparserGrid() {
    if (grid_step >= 40) {
        return false;
    }
    grid_step *= 2;
    return true;
}

void ProfileModel::convertAxis(Axis to) {
    // Since Y maps (x, y) to (x, y + 1) and X maps it to (x + 1, y), going to X lowers x by one
    // and raises y by one. Every point then keeps its area position and pixel.
    const double dx = to == Axis::X ? -1.0 : 1.0;
    for (int i = 0; i < point_count; ++i) {
        points[i].x += dx;
        points[i].y -= dx;
    }
}

void ProfileModel::relayout(SurfaceSize size, Axis axis) {
    // The square side is the smaller dimension, limited to the range that fits uint16_t.
    canvas_size = static_cast<uint16_t>(std::clamp(size.side(), 0, 0xFFFF));
    for (int i = 0; i < point_count; ++i) {
        point_pixels[i] = profileToPixel(points[i], size.height, axis);
    }
}

void ProfileModel::replace(int count, const int8_t* links, const TProfilePoint* coords,
                           bool separate_mode) {
    // A negative count gives an empty profile; links[0] is copied as given and neutralised by
    // link().
    point_count = static_cast<uint16_t>(std::clamp(count, 0, kMaxPoints));
    std::copy_n(links, point_count, point_links.begin());
    std::copy_n(coords, point_count, points.begin());
    if (empty()) {
        next_starts_stroke = true;
    } else {
        updateNextStartsStroke(separate_mode);
    }
}

int ProfileModel::strokeStart(int index) const {
    while (index > 0 && link(index) != kLinkStart) {
        --index;
    }
    return index;
}

int ProfileModel::strokeEnd(int index) const {
    while (index + 1 < point_count && link(index + 1) != kLinkStart) {
        ++index;
    }
    return index;
}

namespace {

int64_t squaredDistance(PixelPos a, PixelPos b) {
    const int64_t dx = a.x - b.x;
    const int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Squared distance from `p` to the segment a-b, in pixels.
double squaredDistanceToSegment(PixelPos p, PixelPos a, PixelPos b) {
    const double ux = b.x - a.x;
    const double uy = b.y - a.y;
    const double length2 = ux * ux + uy * uy;
    // t is the projection of p onto the segment, clamped to its ends; a zero-length segment
    // measures to a. With a = (0, 0), b = (10, 0) and p = (15, 3), t = 1.5 is clamped to 1, giving
    // 25 + 9 = 34.
    double t = length2 > 0.0 ? ((p.x - a.x) * ux + (p.y - a.y) * uy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = a.x + t * ux - p.x;
    const double dy = a.y + t * uy - p.y;
    return dx * dx + dy * dy;
}

}  // namespace

int ProfileModel::pointNear(PixelPos pixel, int radius) const {
    int nearest = -1;
    // Squares are taken in 64 bits. Because of <=, a later point at the same distance wins, and a
    // radius of 0 matches only the exact pixel.
    int64_t best = static_cast<int64_t>(radius) * radius;
    for (int i = 0; i < point_count; ++i) {
        const int64_t d = squaredDistance(pixel, point_pixels[i]);
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

int ProfileModel::segmentNear(PixelPos pixel, int radius) const {
    int nearest = -1;
    double best = static_cast<double>(radius) * radius;
    for (int i = 1; i < point_count; ++i) {
        // Segment i runs from point i - 1 to point i; a stroke's first point has no segment.
        if (link(i) == kLinkStart) {
            continue;
        }
        const double d = squaredDistanceToSegment(pixel, point_pixels[i - 1], point_pixels[i]);
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void ProfileModel::movePoint(int index, PixelPos pixel, int surface_height, Axis axis) {
    point_pixels[index] = pixel;
    points[index] = pixelToProfile(pixel, surface_height, axis);
}

void ProfileModel::setPoint(int index, TProfilePoint point, int surface_height, Axis axis) {
    points[index] = point;
    point_pixels[index] = profileToPixel(point, surface_height, axis);
}

void ProfileModel::openGap(int index) {
    // copy_backward is needed because the source and destination overlap when moving up. There
    // must be room for one more point, which callers check with full(). The slot at index still
    // holds its old copy until the caller overwrites it.
    std::copy_backward(points.begin() + index, points.begin() + point_count,
                       points.begin() + point_count + 1);
    std::copy_backward(point_pixels.begin() + index, point_pixels.begin() + point_count,
                       point_pixels.begin() + point_count + 1);
    std::copy_backward(point_links.begin() + index, point_links.begin() + point_count,
                       point_links.begin() + point_count + 1);
    ++point_count;
}

bool ProfileModel::insertPoint(int segment_end, PixelPos pixel, int surface_height, Axis axis) {
    if (full()) {
        return false;
    }
    // After the shift, the old end keeps this link at segment_end + 1, and the new point takes the
    // same link.
    const int8_t segment_link = point_links[segment_end];
    openGap(segment_end);
    point_links[segment_end] = segment_link;
    movePoint(segment_end, pixel, surface_height, axis);
    return true;
}

bool ProfileModel::insertPointAt(int index, TProfilePoint point, int8_t link, int surface_height,
                                 Axis axis, bool separate_mode) {
    if (full()) {
        return false;
    }
    openGap(index);
    point_links[index] = link;
    setPoint(index, point, surface_height, axis);
    // The insertion may add a point at the end, so the flag is recomputed for the new last point.
    updateNextStartsStroke(separate_mode);
    return true;
}

void ProfileModel::erase(int index) {
    // A forward copy is correct here because the points move down over their own range.
    std::copy(points.begin() + index + 1, points.begin() + point_count, points.begin() + index);
    std::copy(point_pixels.begin() + index + 1, point_pixels.begin() + point_count,
              point_pixels.begin() + index);
    std::copy(point_links.begin() + index + 1, point_links.begin() + point_count,
              point_links.begin() + index);
    --point_count;
}

void ProfileModel::removePoint(int index, bool separate_mode) {
    const int start = strokeStart(index);
    const int end = strokeEnd(index);
    // Removing a stroke's first point makes the following point of the same stroke the new start.
    if (index == start && index < end) {
        point_links[index + 1] = kLinkStart;
    }
    erase(index);
    // A stroke of two points leaves a lone point, which only the profile's end may hold.
    if (end - start == 1 && start < point_count - 1) {
        erase(start);
    }
    if (empty()) {
        next_starts_stroke = true;
    } else {
        updateNextStartsStroke(separate_mode);
    }
}

void ProfileModel::flipSegment(int segment_end) {
    if (link(segment_end) != kLinkStart) {
        // Negation swaps kLinkLeft and kLinkFlipped; a start mark, including index 0's, is left
        // alone.
        point_links[segment_end] = static_cast<int8_t>(-point_links[segment_end]);
    }
}

void ProfileModel::flipStroke(int index) {
    // Flipping never creates or removes a start mark, so strokeEnd gives the same bound at each
    // pass.
    for (int i = strokeStart(index) + 1; i <= strokeEnd(index); ++i) {
        flipSegment(i);
    }
}

bool ProfileModel::normalsOutward(int index) {
    const int start = strokeStart(index);
    const int end = strokeEnd(index);
    // The loop needs at least three segments, and its first and last points must be exactly equal.
    if (end - start < 3 || points[start].x != points[end].x || points[start].y != points[end].y) {
        return false;
    }
    // Twice the signed area, positive for a loop drawn anticlockwise (y grows upwards):
    // its inside is then on the left of the drawing direction, so outward is the right.
    double area = 0.0;
    for (int i = start + 1; i <= end; ++i) {
        // This is the shoelace sum. For the square (0,0), (1,0), (1,1), (0,1), (0,0) the terms are
        // 0, 1, 1, 0, a sum of 2, so every segment is flipped.
        area += points[i - 1].x * points[i].y - points[i].x * points[i - 1].y;
    }
    const int8_t outward = area > 0.0 ? kLinkFlipped : kLinkLeft;
    for (int i = start + 1; i <= end; ++i) {
        point_links[i] = outward;
    }
    return true;
}

bool ProfileModel::appendStroke(const TProfilePoint* coords, const int8_t* links, int count,
                                int surface_height, Axis axis, bool separate_mode) {
    // The count is compared with the free room rather than added to point_count, so the sum never
    // exceeds the array.
    if (count <= 0 || count > kMaxPoints - point_count) {
        return false;
    }
    for (int k = 0; k < count; ++k) {
        const int i = point_count + k;
        // The first point always starts the stroke; any mark other than kLinkStart or kLinkFlipped
        // is stored as kLinkLeft.
        const bool starts = k == 0 || links[k] == kLinkStart;
        point_links[i] =
            starts ? kLinkStart : (links[k] == kLinkFlipped ? kLinkFlipped : kLinkLeft);
        // Slots past point_count are filled first; the count then grows by count.
        setPoint(i, coords[k], surface_height, axis);
    }
    point_count = static_cast<uint16_t>(point_count + count);
    updateNextStartsStroke(separate_mode);
    return true;
}

}  // namespace tv
