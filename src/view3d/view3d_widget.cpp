#include "view3d/view3d_widget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "view3d/opengl_layer.h"
#include "view3d/orientation.h"
#include "view3d/surface_format.h"

namespace tv {

View3DWidget::View3DWidget(const TSceneState& scene, const ProfileModel& profile,
                           FrameCounters& counters, QWidget* parent)
    : QOpenGLWidget(parent), scene_(scene), profile_(profile), counters_(counters) {
    setFormat(viewSurfaceFormat());
    // The framebuffer keeps its picture between paints, so that a paint while rendering
    // is paused shows the last frame instead of an emptied buffer.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setFocusPolicy(Qt::StrongFocus);
    clock_.start();
    frame_timer_.setSingleShot(true);
    frame_timer_.setTimerType(Qt::PreciseTimer);
    connect(&frame_timer_, &QTimer::timeout, this, [this] { update(); });
}

View3DWidget::~View3DWidget() {
    // The base class destroys the context after this object is gone: no call back then.
    if (context() != nullptr) {
        disconnect(context(), nullptr, this, nullptr);
    }
    releaseLists();
}

void View3DWidget::releaseLists() {
    if (context() == nullptr) {
        return;
    }
    makeCurrent();
    OpenGlLayer gl;
    retained_->release(gl);
    doneCurrent();
}

void View3DWidget::setControlsSource(ControlsSource source) {
    controls_source_ = std::move(source);
}

void View3DWidget::setFrameAdvance(FrameAdvance advance) {
    frame_advance_ = std::move(advance);
}

void View3DWidget::requestProjection() {
    projection_pending_ = true;
    update();
}

void View3DWidget::requestFrame() {
    pacer_.invalidate();
    scheduleFrame();
}

void View3DWidget::setPacedRendering(bool on) {
    paced_ = on;
    if (on) {
        requestFrame();
    } else {
        frame_timer_.stop();
    }
}

void View3DWidget::pauseRendering() {
    ++pause_depth_;
    frame_timer_.stop();
}

void View3DWidget::resumeRendering() {
    if (pause_depth_ > 0 && --pause_depth_ == 0) {
        pacer_.restart();
        requestFrame();
    }
}

void View3DWidget::scheduleFrame() {
    if (!paced_ || renderingPaused() || frame_timer_.isActive()) {
        return;
    }
    if (const QScreen* shown_on = screen()) {
        pacer_.setRefreshRate(shown_on->refreshRate());
    }
    const std::optional<double> due = pacer_.nextFrameAt(turning(scene_));
    if (!due) {
        return;  // nothing moves: the view rests
    }
    const double delay = std::max(0.0, *due - now());
    frame_timer_.start(static_cast<int>(std::lround(delay * 1000.0)));
}

void View3DWidget::initializeGL() {
    // A new context holds none of the lists of an earlier one.
    retained_->forget();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &View3DWidget::releaseLists,
            Qt::UniqueConnection);
    OpenGlLayer gl;
    setUpViewContext(gl);
    // Qt makes a new context when the widget moves to another window; the new context
    // needs the projection again.
    if (viewport_) {
        projection_pending_ = true;
    }
}

void View3DWidget::paintGL() {
    if (renderingPaused()) {
        return;  // the framebuffer keeps the last frame
    }
    const double seconds = pacer_.beginFrame(now(), rotating(scene_));
    if (frame_advance_) {
        frame_advance_(seconds);
    }
    OpenGlLayer gl;
    bool applied = false;
    if (projection_pending_) {
        const double ratio = devicePixelRatioF();
        const int width_px = qRound(width() * ratio);
        const int height_px = qRound(height() * ratio);
        if (auto viewport = applyProjection(gl, width_px, height_px, scene_)) {
            viewport_ = viewport;
            applied = true;
        }
        projection_pending_ = false;
    }
    if (!applied && viewport_) {
        // Qt sets a full-size viewport before every paint; keep the one of the projection.
        gl.viewport(viewport_->x, viewport_->y, viewport_->width, viewport_->height);
    }

    const ViewControls controls = controls_source_ ? controls_source_() : ViewControls{};
    const CutFace* cut_face = controls.cut_away
                                  ? &cut_face_->faceOf(profile_, controls.axis, controls.cut_wall)
                                  : nullptr;
    const RenderInputs inputs{scene_, profile_, counters_, controls, cut_face};
    renderFrame(gl, inputs, frameWorkspace(), *retained_);
    scheduleFrame();
}

void View3DWidget::mousePressEvent(QMouseEvent* event) {
    // The right button is left to the panel's context menu.
    if (mouse_handler_ == nullptr || event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    mouse_handler_->gl_viewMouseDown(event->button(), event->modifiers(),
                                     event->position().toPoint());
}

void View3DWidget::mouseMoveEvent(QMouseEvent* event) {
    if (mouse_handler_ != nullptr) {
        mouse_handler_->gl_viewMouseMove(event->position().toPoint());
    }
}

void View3DWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (mouse_handler_ == nullptr || event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    mouse_handler_->gl_viewMouseUp(event->button());
}

void View3DWidget::wheelEvent(QWheelEvent* event) {
    if (mouse_handler_ != nullptr && event->angleDelta().y() != 0) {
        mouse_handler_->gl_viewWheel(event->angleDelta().y());
    }
}

}  // namespace tv
