/*
 * A thin Qt widget that paints the owner's picture and forwards each mouse and key event, with
 * positions rounded to whole pixels, to the ProfileSurfaceOwner it was given. Only a reference to
 * the owner is kept, so the owner must outlive the widget.
 */
#include "profile/profile_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tv {

ProfileSurface::ProfileSurface(ProfileSurfaceOwner& owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProfileSurface::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The picture is requested at every paint, so the owner can bring it up to date for the
    // current size there.
    painter.drawImage(0, 0, owner_.profilePicture());
}

void ProfileSurface::mousePressEvent(QMouseEvent* event) {
    // position() is fractional, and toPoint rounds it to the nearest pixel.
    const QPoint at = event->position().toPoint();
    owner_.gc2dMouseDown(event->button(), at.x(), at.y());
}

void ProfileSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    owner_.gc2dMouseMove(at.x(), at.y());
}

void ProfileSurface::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    owner_.gc2dMouseUp(event->button(), at.x(), at.y());
}

void ProfileSurface::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    owner_.gc2dMouseLeave();
}

void ProfileSurface::keyPressEvent(QKeyEvent* event) {
    // Keys the owner does not use go to QWidget, which passes them on to the parent.
    if (!owner_.gc2dKeyDown(event->key(), event->modifiers())) {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace tv
