// Paints the profile editor's picture (background, grid, frame of the drawing area,
// rotation axis, segments with their normal ticks, point markers) into an image.
#pragma once

#include <QImage>
#include <memory>

#include "profile/profile_model.h"

namespace tv {

struct CanvasOptions {
    bool show_grid = false;
    Axis axis = Axis::Y;
    int selected = -1;  // the point the edit mode has selected, drawn larger; -1 for none
};

class SegmentLayer;

// Paints the whole picture into an image from the model's pixel positions; the model's
// canvas_size must be current for the drawing surface's size. The image holds the surface
// at its device pixel ratio (QImage::devicePixelRatio, its size the surface's logical size
// times the ratio, see pictureSize), and everything is drawn at that ratio: 3-pixel lines
// 3 x ratio device pixels wide, 5 x 5 markers 5 x ratio, the same geometry in logical pixels. The
// pixels covered by the segments before the last point are kept from one paint to the
// next and rasterised again only when one of those points, or the image's size, has changed.
// An image without 32-bit pixels is converted to RGB32 first.
class ProfileCanvas {
  public:
    ProfileCanvas();
    ~ProfileCanvas();
    ProfileCanvas(const ProfileCanvas&) = delete;
    ProfileCanvas& operator=(const ProfileCanvas&) = delete;

    void paint(QImage& buffer, const ProfileModel& model, CanvasOptions options);

    // The image size for a surface of `logical` pixels at device pixel ratio `ratio`, and the
    // ratio the picture is painted at (the nearest that maps pixels exactly).
    static QSize pictureSize(QSize logical, double ratio);
    static double pictureRatio(double ratio);

  private:
    std::unique_ptr<SegmentLayer> segments_;
};

// The normal tick of a segment from `from` to `to` with link `link`: the offset from the
// segment's midpoint to the tick's end, 10 pixels long on the normal side. Ends on the
// same pixel have no direction and give no tick.
[[nodiscard]] bool normalTickOffset(PixelPos from, PixelPos to, int link, PixelPos& offset);

}  // namespace tv
