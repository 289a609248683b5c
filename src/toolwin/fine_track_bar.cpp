/*
 * Replaces QSlider's knob drag with a relative one. A left press on the knob records the mouse's
 * distance along the bar and the current value. Each move sets the position to that value plus the
 * pixels dragged divided by pixels_per_step_, and the release ends the drag. grabbed_ ties the
 * three events together; a press off the knob or with another button, and the moves and release
 * that follow it, go to QSlider unchanged.
 */
#include "toolwin/fine_track_bar.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tv {

FineTrackBar::FineTrackBar(Qt::Orientation orientation, int pixels_per_step, QWidget* parent)
    : QSlider(orientation, parent), pixels_per_step_(pixels_per_step) {}

int FineTrackBar::along(const QMouseEvent& event) const {
    const QPoint at = event.position().toPoint();
    const int distance = orientation() == Qt::Horizontal ? at.x() : at.y();
    // A bar drawn the other way round (a vertical one with its minimum at the top counts
    // as inverted twice) grows against the screen's direction.
    const bool grows_forward = (orientation() == Qt::Horizontal) != invertedAppearance();
    return grows_forward ? distance : -distance;
}

void FineTrackBar::mousePressEvent(QMouseEvent* event) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (event->button() != Qt::LeftButton || !knob.contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event);
        return;
    }
    grabbed_ = true;
    grab_along_ = along(*event);
    grab_position_ = value();
    setSliderDown(true);
    event->accept();
}

void FineTrackBar::mouseMoveEvent(QMouseEvent* event) {
    if (!grabbed_) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    // Integer division truncates toward zero: with 4 pixels per step, a 9-pixel drag gives +2 and
    // a -9-pixel drag gives -2.
    setSliderPosition(grab_position_ + (along(*event) - grab_along_) / pixels_per_step_);
    event->accept();
}

void FineTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!grabbed_) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    grabbed_ = false;
    setSliderDown(false);
    event->accept();
}

}  // namespace tv
