#include "profile/profile_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "profile/line_mask.h"
#include "profile/pixel_image.h"
#include "profile/pixel_scale.h"
#include "profile/wide_line.h"

namespace tv {

namespace {

constexpr uint32_t kBackground = 0xFFC0C0C0;
constexpr uint32_t kGridColor = 0xFF808080;
constexpr uint32_t kFrameColor = 0xFF000000;
constexpr uint32_t kAxisColor = 0xFF800000;
constexpr uint32_t kSegmentColor = 0xFF000080;
constexpr uint32_t kMarkerColor = 0xFF000000;
constexpr uint32_t kDraggedColor = 0xFF00FF00;
constexpr uint32_t kStrokeStartColor = 0xFFFF0000;
constexpr uint32_t kJoinedColor = 0xFF008080;
constexpr uint32_t kSelectedColor = 0xFFFF00FF;

// The picture in logical pixels (those of the model's pixel positions) on an image of
// device pixels: a rectangle covers the device pixels from the edge of its first logical
// pixel to that of the one after it, an edge at or beyond the logical size the image's
// own, and a wide line runs between the device pixels of its ends' centres.
struct ScaledPicture {
    PixelImage image;
    PixelScale scale;
    int width = 0;  // logical
    int height = 0;

    int column(int x) const { return x >= width ? image.width : scale.edge(x); }
    int row(int y) const { return y >= height ? image.height : scale.edge(y); }

    void fillRect(int x, int y, int w, int h, uint32_t color) const {
        if (scale.unit()) {
            image.fillRect(x, y, w, h, color);
            return;
        }
        const int x1 = column(x);
        const int y1 = row(y);
        image.fillRect(x1, y1, column(x + std::max(w, 0)) - x1, row(y + std::max(h, 0)) - y1,
                       color);
    }

    void wideLine(PixelPos a, PixelPos b, uint32_t color) const {
        image.wideLine(scale.centre(a), scale.centre(b), color, scale.lineRadius());
    }
};

// The vertical grid lines row by row: column by column, each pixel would be in a cache
// line of its own. On a scaled screen a line is several device pixels wide, so the first
// row is painted line by line and copied to the rows below.
void paintGridColumns(const ScaledPicture& picture, int step) {
    const PixelImage& image = picture.image;
    const int top = std::clamp(picture.row(3), 0, image.height);
    const int bottom =
        std::clamp(picture.row(3 + std::max(picture.height - 7, 0)), 0, image.height);
    if (top >= bottom) {
        return;
    }
    if (picture.scale.unit()) {
        const int w = image.width;
        for (int row = top; row < bottom; ++row) {
            uint32_t* pixels = image.row(row);
            int x = 3;
            do {
                if (x < w) {
                    pixels[x] = kGridColor;
                }
                x += step;
            } while (x < w - 3);
        }
        return;
    }
    int x = 3;
    do {
        const int first = std::clamp(picture.column(x), 0, image.width);
        const int end = std::clamp(picture.column(x + 1), 0, image.width);
        fillPixels(image.row(top) + first, end - first, kGridColor);
        x += step;
    } while (x < picture.width - 3);
    for (int row = top + 1; row < bottom; ++row) {
        std::copy_n(image.row(top), image.width, image.row(row));
    }
}

// The grid's lines are anchored at the bottom left of the drawing area, the horizontal
// ones from row H-4 upwards and the vertical ones from column 3 rightwards, one of each
// even when the surface is too small for it.
void paintGrid(const ScaledPicture& picture, int step) {
    step = step > 0 ? step : 10;
    paintGridColumns(picture, step);
    int y = picture.height - 4;
    do {
        picture.fillRect(3, y, picture.width - 7, 1, kGridColor);
        y -= step;
    } while (y >= 3);
}

void paintMarker(const ScaledPicture& picture, PixelPos at, uint32_t color) {
    picture.fillRect(at.x - 2, at.y - 2, 5, 5, color);
}

// Calls line(from, to) for the segments that end at points [from, to) of the model and
// for their normal ticks.
template <typename LineFn>
void forEachSegmentLine(const ProfileModel& model, int from, int to, LineFn&& line) {
    for (int i = std::max(from, 1); i < to; ++i) {
        const int link = model.link(i);
        if (link == kLinkStart) {
            continue;
        }
        const PixelPos a = model.point_pixels[i - 1];
        const PixelPos b = model.point_pixels[i];
        line(a, b);
        PixelPos tick;
        if (normalTickOffset(a, b, link, tick)) {
            // The midpoint's halves round towards zero, as integer division does.
            const PixelPos mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            line(mid, PixelPos{mid.x + tick.x, mid.y + tick.y});
        }
    }
}

bool holds32BitPixels(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

}  // namespace

// While a point is dragged or added only the segments at the end of the profile change,
// yet a full profile has thousands of segments to rasterise. So the pixels that the
// segments and ticks cover are kept in a mask from one repaint to the next, for every
// segment but the one ending at the last point, and rasterised again only when an earlier
// point moved or the surface changed size. Every covered pixel takes the segment colour
// whatever line covers it, so the mask gives exactly the pixels of direct painting.
class SegmentLayer {
  public:
    // Makes the mask hold the segments ending at points [1, end) of the model for a
    // `width` x `height` image of device pixels at `scale`, rasterising only those it does
    // not hold yet.
    void cover(const ProfileModel& model, int end, int width, int height, PixelScale scale) {
        if (width != mask_.width() || height != mask_.height() || scale != scale_) {
            mask_.reset(width, height, scale.lineRadius());
            scale_ = scale;
            covered_ = 0;
        } else if (!holdsPrefixOf(model, end)) {
            if (covered_ > 1) {
                mask_.clear();
            }
            covered_ = 0;
        }
        if (covered_ >= end) {
            return;
        }
        forEachSegmentLine(model, covered_, end, [this](PixelPos a, PixelPos b) {
            mask_.addLine(scale_.centre(a), scale_.centre(b));
        });
        for (int i = covered_; i < end; ++i) {
            pixels_[i] = model.point_pixels[i];
            links_[i] = model.link(i);
        }
        covered_ = end;
    }

    void paintOnto(const PixelImage& image, uint32_t color) { mask_.paintOnto(image, color); }

  private:
    // Whether the mask's points are the model's first ones, unmoved and with their links.
    bool holdsPrefixOf(const ProfileModel& model, int end) const {
        if (covered_ > end) {
            return false;
        }
        for (int i = 0; i < covered_; ++i) {
            if (pixels_[i] != model.point_pixels[i] || links_[i] != model.link(i)) {
                return false;
            }
        }
        return true;
    }

    LineMask mask_;
    PixelScale scale_;
    int covered_ = 0;  // the mask holds points [0, covered_) with these pixels and links
    std::array<PixelPos, kMaxPoints> pixels_{};
    std::array<int8_t, kMaxPoints> links_{};
};

bool normalTickOffset(PixelPos from, PixelPos to, int link, PixelPos& offset) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        return false;
    }
    offset = PixelPos{static_cast<int32_t>(std::nearbyint(10.0 * link * dy / length)),
                      static_cast<int32_t>(std::nearbyint(-10.0 * link * dx / length))};
    return true;
}

ProfileCanvas::ProfileCanvas() : segments_(std::make_unique<SegmentLayer>()) {}

QSize ProfileCanvas::pictureSize(QSize logical, double ratio) {
    const PixelScale scale = PixelScale::fromRatio(ratio);
    return QSize(scale.size(logical.width()), scale.size(logical.height()));
}

double ProfileCanvas::pictureRatio(double ratio) {
    return PixelScale::fromRatio(ratio).ratio();
}

ProfileCanvas::~ProfileCanvas() = default;

void ProfileCanvas::paint(QImage& buffer, const ProfileModel& model, CanvasOptions options) {
    if (!holds32BitPixels(buffer)) {
        buffer = buffer.convertToFormat(QImage::Format_RGB32);
    }
    const PixelImage image{reinterpret_cast<uint32_t*>(buffer.bits()), buffer.bytesPerLine() / 4,
                           buffer.width(), buffer.height()};
    if (image.bits == nullptr) {
        return;
    }
    const PixelScale scale = PixelScale::fromRatio(buffer.devicePixelRatio());
    const ScaledPicture picture{image, scale, scale.logical(image.width),
                                scale.logical(image.height)};
    const int w = picture.width;
    const int h = picture.height;
    const int s = model.canvasSize();
    const int count = model.pointCount();

    picture.fillRect(0, 0, w, h, kBackground);
    if (options.show_grid) {
        paintGrid(picture, model.gridStep());
    }
    picture.fillRect(s - 4, 0, 1, h, kFrameColor);
    picture.fillRect(0, h - s + 3, w, 1, kFrameColor);
    if (options.axis == Axis::Y) {
        picture.wideLine({3, 3}, {3, h - 4}, kAxisColor);
    } else {
        picture.wideLine({3, h - 4}, {w - 4, h - 4}, kAxisColor);
    }

    // Segments ending before the last point come from the kept layer, when there are
    // enough of them for it to pay.
    int live_from = 1;
    if (count > 2) {
        segments_->cover(model, count - 1, image.width, image.height, scale);
        segments_->paintOnto(image, kSegmentColor);
        live_from = count - 1;
    }
    forEachSegmentLine(model, live_from, count,
                       [&](PixelPos a, PixelPos b) { picture.wideLine(a, b, kSegmentColor); });

    if (count > 0) {
        const int last = count - 1;
        for (int i = 0; i < last; ++i) {
            paintMarker(picture, model.point_pixels[i], kMarkerColor);
        }
        const uint32_t last_color = model.isDragging()               ? kDraggedColor
                                    : model.link(last) == kLinkStart ? kStrokeStartColor
                                                                     : kJoinedColor;
        paintMarker(picture, model.point_pixels[last], last_color);
    }
    if (options.selected >= 0 && options.selected < count) {
        const PixelPos at = model.point_pixels[options.selected];
        picture.fillRect(at.x - 3, at.y - 3, 7, 7, kSelectedColor);
    }
}

}  // namespace tv
