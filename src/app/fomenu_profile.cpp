// The main window's profile canvas and editing handlers.
#include <QToolButton>

#include "app/fomenu.h"
#include "profile/mouse_position.h"
#include "profile/profile_canvas.h"
#include "view3d/view3d_widget.h"

namespace tv {

namespace {

constexpr int kSmallestUsableSurface = 10;

}  // namespace

SurfaceSize Tform_fomenu::surfaceSize() const {
    return SurfaceSize{gc2d->width(), gc2d->height()};
}

PixelPos Tform_fomenu::mousePixel(int x, int y) const {
    const SurfaceSize size = surfaceSize();
    return ontoAxisLine(
        mousePositionToPixel(x, y, size,
                             SnapSettings{session_.snapping(), session_.profile().gridStep()}),
        size, session_.axis());
}

// The picture covers at least a pixel, whatever the surface's size.
QSize Tform_fomenu::profilePictureSize() const {
    const SurfaceSize size = surfaceSize();
    return ProfileCanvas::pictureSize(QSize(std::max(1, size.width), std::max(1, size.height)),
                                      gc2d->devicePixelRatioF());
}

bool Tform_fomenu::profilePictureFits() const {
    const double ratio = gc2d->devicePixelRatioF();
    return profile_buffer.size() == profilePictureSize() &&
           profile_buffer.devicePixelRatio() == ProfileCanvas::pictureRatio(ratio);
}

void Tform_fomenu::renderProfilePicture() {
    const SurfaceSize size = surfaceSize();
    if (layout_changed || !profilePictureFits()) {
        gl_view->requestProjection();
        session_.layoutProfile(size);
        // The picture has the surface's device pixels, so that it stays sharp on a screen
        // that scales.
        profile_buffer = QImage(profilePictureSize(), QImage::Format_RGB32);
        profile_buffer.setDevicePixelRatio(ProfileCanvas::pictureRatio(gc2d->devicePixelRatioF()));
        layout_changed = false;
    }
    profile_canvas_.paint(profile_buffer, session_.profile(),
                          CanvasOptions{session_.grid(), session_.axis(),
                                        session_.editMode() ? session_.selectedPoint() : -1});
}

const QImage& Tform_fomenu::profilePicture() {
    // Every change of the profile repaints the picture at once (gc2dPaint); a paint that
    // the window system asks for only needs a new one after a change of size or of the
    // screen's pixel ratio.
    if (layout_changed || !profilePictureFits()) {
        renderProfilePicture();
    }
    return profile_buffer;
}

void Tform_fomenu::gc2dPaint() {
    renderProfilePicture();
    gc2d->update();
}

void Tform_fomenu::gc2dMouseDown(Qt::MouseButton button, int x, int y) {
    if (gc2d->width() < kSmallestUsableSurface || gc2d->height() < kSmallestUsableSurface) {
        return;
    }
    if (layout_changed) {
        renderProfilePicture();  // the square area must be known before a point is placed
    }
    if (session_.editMode()) {
        editMouseDown(button, x, y);
        return;
    }
    if (button != Qt::LeftButton || session_.profile().full()) {
        return;
    }
    session_.pressPoint(mousePixel(x, y), gc2d->height());
}

void Tform_fomenu::gc2dMouseMove(int x, int y) {
    const PixelPos pixel = mousePixel(x, y);
    const ProfileModel& profile = session_.profile();
    if (session_.editMode() && session_.dragEditTo(pixel, gc2d->height())) {
        showCoordinates(profile.points[session_.selectedPoint()]);
    } else if (session_.dragPointTo(pixel, gc2d->height())) {
        showCoordinates(profile.points[profile.pointCount() - 1]);
    } else if (profile.canvasSize() > 6) {
        showCoordinates(profile.pixelToProfile(pixel, gc2d->height(), session_.axis()));
    }
}

void Tform_fomenu::gc2dMouseUp(Qt::MouseButton /*button*/, int x, int y) {
    if (session_.editMode()) {
        session_.releaseEdit();
        return;
    }
    session_.releasePoint(mousePixel(x, y), gc2d->height());
}

void Tform_fomenu::g_folytonosClick() {
    session_.chooseDrawingMode(g_folytonos->isChecked());
}

void Tform_fomenu::g_fordClick() {
    session_.setFlip(g_ford->isChecked());
}

void Tform_fomenu::g_torolClick() {
    session_.deleteLastPoint();
}

void Tform_fomenu::g_xClick(QToolButton* /*sender*/) {
    session_.setAxis(g_x->isChecked() ? Axis::X : Axis::Y);
}

void Tform_fomenu::g_racsClick() {
    session_.setGrid(g_racs->isChecked());
}

void Tform_fomenu::g_igazitClick() {
    session_.setSnap(g_igazit->isChecked());
}

void Tform_fomenu::g_surubbClick() {
    session_.denserGrid();
}

void Tform_fomenu::g_ritkabbClick() {
    session_.sparserGrid();
}

}  // namespace tv
