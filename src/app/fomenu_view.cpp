// The solid handled in the 3D view: a left drag turns it, a middle or Shift+left drag
// moves it, the wheel zooms it; the standard views and the cut-away view in the view's
// context menu and on keys.
// Each drag and each burst of the wheel is one undo step; the keys work while the view has
// the focus.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <optional>

#include "app/fomenu.h"
#include "view3d/orientation.h"
#include "view3d/view3d_widget.h"
#include "view3d/view_navigation.h"

namespace tv {

namespace {

// A pause of the wheel this long ends its burst.
constexpr int kWheelBurstMs = 400;

struct ViewCommand {
    int text;
    QKeySequence key;
    std::optional<StandardView> view;  // none: Reset view
};

const ViewCommand kViewCommands[] = {
    {kTextFrontView, QKeySequence(Qt::Key_1), StandardView::Front},
    {kTextBackView, QKeySequence(Qt::CTRL | Qt::Key_1), StandardView::Back},
    {kTextLeftView, QKeySequence(Qt::CTRL | Qt::Key_3), StandardView::Left},
    {kTextRightView, QKeySequence(Qt::Key_3), StandardView::Right},
    {kTextTopView, QKeySequence(Qt::Key_7), StandardView::Top},
    {kTextBottomView, QKeySequence(Qt::CTRL | Qt::Key_7), StandardView::Bottom},
    {kTextIsometricView, QKeySequence(Qt::Key_5), StandardView::Isometric},
    {kTextResetView, QKeySequence(Qt::Key_Home), std::nullopt},
};

}  // namespace

void Tform_fomenu::buildViewCommands() {
    gl_view->setMouseHandler(this);
    wheel_burst_ = new QTimer(this);
    wheel_burst_->setSingleShot(true);
    wheel_burst_->setInterval(kWheelBurstMs);
    connect(wheel_burst_, &QTimer::timeout, this, [this] { session_.endGesture(); });

    // Keys of the view only: they would take digits from the step count's box.
    const auto viewAction = [this](const QKeySequence& key, auto&& run) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        gl_view->addAction(action);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    popup_view->addSeparator();
    for (size_t i = 0; i < std::size(kViewCommands); ++i) {
        const ViewCommand& command = kViewCommands[i];
        QAction* action = viewAction(command.key, [this, &command] {
            if (command.view) {
                session_.showStandardView(*command.view);
            } else {
                session_.resetView();
            }
        });
        mi_views[i] = action;
        if (!command.view) {
            popup_view->addSeparator();
        }
        popup_view->addAction(action);
    }
    // The cut-away view, a switch of the session that the menu item shows.
    mi_cutaway = viewAction(QKeySequence(Qt::Key_C),
                            [this] { session_.setCutAway(mi_cutaway->isChecked()); });
    mi_cutaway->setObjectName(QStringLiteral("mi_cutaway"));
    mi_cutaway->setCheckable(true);
    popup_view->addSeparator();
    popup_view->addAction(mi_cutaway);
    connect(popup_view, &QMenu::aboutToShow, this, [this] {
        for (size_t i = 0; i < std::size(kViewCommands); ++i) {
            mi_views[i]->setText(uiText(kViewCommands[i].text));
        }
        mi_cutaway->setText(uiText(kTextCutAwayView));
    });

    // Plus, minus and the page keys zoom as a notch of the wheel does.
    for (const auto& [key, notches] :
         {std::pair{Qt::Key_Plus, 1}, std::pair{Qt::Key_Equal, 1}, std::pair{Qt::Key_PageUp, 1},
          std::pair{Qt::Key_Minus, -1}, std::pair{Qt::Key_PageDown, -1}}) {
        viewAction(QKeySequence(key),
                   [this, notches = notches] { session_.zoomByWheel(notches * kWheelNotch); });
    }
}

void Tform_fomenu::gl_viewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                    QPoint at) {
    if (view_drag_ != ViewDrag::None) {
        return;
    }
    if (button == Qt::MiddleButton ||
        (button == Qt::LeftButton && modifiers.testFlag(Qt::ShiftModifier))) {
        view_drag_ = ViewDrag::Pan;
        const std::array<int32_t, 3>& positions = session_.settings().move_positions;
        pan_start_ = {positions[0], positions[1]};
    } else if (button == Qt::LeftButton) {
        view_drag_ = ViewDrag::Orbit;
    } else {
        return;
    }
    drag_button_ = button;
    drag_from_ = at;
    session_.beginGesture();
}

void Tform_fomenu::gl_viewMouseMove(QPoint at) {
    const int height = gl_view->height();
    if (view_drag_ == ViewDrag::Orbit) {
        session_.orbit(at.x() - drag_from_.x(), at.y() - drag_from_.y(), height);
        drag_from_ = at;
    } else if (view_drag_ == ViewDrag::Pan) {
        session_.pan(pan_start_, at.x() - drag_from_.x(), at.y() - drag_from_.y(), height);
    }
}

void Tform_fomenu::gl_viewMouseUp(Qt::MouseButton button) {
    if (view_drag_ == ViewDrag::None || button != drag_button_) {
        return;
    }
    view_drag_ = ViewDrag::None;
    session_.endGesture();
}

void Tform_fomenu::gl_viewWheel(int angle_delta) {
    if (!wheel_burst_->isActive()) {
        session_.beginGesture();
    }
    wheel_burst_->start();
    session_.zoomByWheel(angle_delta);
}

void Tform_fomenu::endWheelBurst() {
    if (wheel_burst_->isActive()) {
        wheel_burst_->stop();
        session_.endGesture();
    }
}

}  // namespace tv
