// The 3D view panel: an OpenGL widget that renders the scene with the render pass. It
// draws when something it shows changed and, while the object turns, at the screen's
// refresh rate; a still view draws nothing. Its mouse events go to the window that owns
// the scene.
#pragma once

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "view3d/cut_face_tessellation.h"
#include "view3d/frame_pacer.h"
#include "view3d/render_pass.h"
#include "view3d/view_setup.h"

namespace tv {

// What the view's mouse does, decided by the window that owns the scene. Positions are in
// the view's pixels.
class View3DMouseHandler {
  public:
    virtual ~View3DMouseHandler() = default;
    virtual void gl_viewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  QPoint at) = 0;
    virtual void gl_viewMouseMove(QPoint at) = 0;
    virtual void gl_viewMouseUp(Qt::MouseButton button) = 0;
    virtual void gl_viewWheel(int angle_delta) = 0;
};

class View3DWidget : public QOpenGLWidget {
    Q_OBJECT

  public:
    // The control values the renderer reads on every frame.
    using ControlsSource = std::function<ViewControls()>;
    // Turns the object by the seconds a frame stands for, before it is drawn.
    using FrameAdvance = std::function<void(double seconds)>;

    // The scene, profile and counters are the owner's and must outlive the widget.
    View3DWidget(const TSceneState& scene, const ProfileModel& profile, FrameCounters& counters,
                 QWidget* parent = nullptr);
    ~View3DWidget() override;

    // Without a source the widget renders default controls (wire frame, 7 segments).
    void setControlsSource(ControlsSource source);
    // Without an advance the object does not turn.
    void setFrameAdvance(FrameAdvance advance);
    void setMouseHandler(View3DMouseHandler* handler) { mouse_handler_ = handler; }

    // The panel's layout changed: the next frame sets the viewport and the projection from
    // the widget's size at that time (before it the previous ones stay in force).
    void requestProjection();

    // Something the view shows changed: a frame is drawn at the next refresh.
    void requestFrame();

    // On by default. Off, a frame is rendered only when Qt repaints the widget or a test
    // grabs the framebuffer.
    void setPacedRendering(bool on);
    bool pacedRendering() const { return paced_; }

    // While paused, no frame is rendered: the last picture stays, the object does not
    // turn and no frame is counted. Pauses nest; see RenderingPause.
    void pauseRendering();
    void resumeRendering();
    bool renderingPaused() const { return pause_depth_ > 0; }

    // The viewport of the last projection applied; nothing before the first one.
    std::optional<Viewport> appliedViewport() const { return viewport_; }

  protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Gives the display lists back while their context still exists.
    void releaseLists();
    // Starts the timer of the next frame that is due, if one is.
    void scheduleFrame();
    double now() const { return static_cast<double>(clock_.nsecsElapsed()) * 1e-9; }

    const TSceneState& scene_;
    const ProfileModel& profile_;
    FrameCounters& counters_;
    ControlsSource controls_source_;
    FrameAdvance frame_advance_;
    View3DMouseHandler* mouse_handler_ = nullptr;
    bool paced_ = true;
    int pause_depth_ = 0;
    bool projection_pending_ = false;
    std::optional<Viewport> viewport_;
    FramePacer pacer_;
    QElapsedTimer clock_;
    QTimer frame_timer_;
    // The object's drawing in display lists of the current context.
    std::unique_ptr<RetainedSurface> retained_ = std::make_unique<RetainedSurface>();
    // The face of the cut-away view, worked out while the view is cut away.
    std::unique_ptr<CutFaceCache> cut_face_ = std::make_unique<CutFaceCache>();
};

// Pauses a view's rendering for as long as it exists, e.g. around a modal window.
class RenderingPause {
  public:
    explicit RenderingPause(View3DWidget* view) : view_(view) {
        if (view_) {
            view_->pauseRendering();
        }
    }
    ~RenderingPause() {
        if (view_) {
            view_->resumeRendering();
        }
    }
    RenderingPause(const RenderingPause&) = delete;
    RenderingPause& operator=(const RenderingPause&) = delete;

  private:
    QPointer<View3DWidget> view_;
};

}  // namespace tv
