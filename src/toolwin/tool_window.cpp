#include "toolwin/tool_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QResizeEvent>
#include <QStatusTipEvent>

namespace tv {

namespace {

// The controls are laid out for this text size, whatever the desktop's font.
constexpr int kClientFontPixels = 11;

// The window's name in the program, by which the component table and the tests find it.
QString windowName(ToolWindowId id) {
    switch (id) {
        case ToolWindowId::Zoom:
            return QStringLiteral("form_zoom");
        case ToolWindowId::Move:
            return QStringLiteral("form_mozg");
        case ToolWindowId::Rotate:
            return QStringLiteral("form_forg");
        case ToolWindowId::Light:
            return QStringLiteral("form_feny");
        case ToolWindowId::Points:
            return QStringLiteral("form_pontok");
        case ToolWindowId::Material:
            break;
    }
    return QStringLiteral("form_anyag");
}

}  // namespace

ToolWindow::ToolWindow(ToolHost& host, QMainWindow* parent, ToolWindowId id, const QString& caption,
                       QSize client_size)
    : QDockWidget(caption, parent), host_(host), id_(id), client_(new QWidget(this)) {
    setObjectName(windowName(id));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);

    QFont font = client_->font();
    font.setPixelSize(kClientFontPixels);
    client_->setFont(font);
    client_->setFixedSize(client_size);
    setWidget(client_);

    if (parent != nullptr) {
        parent->addDockWidget(Qt::TopDockWidgetArea, this);
    }
    setFloating(true);
    hide();
    connect(this, &QDockWidget::topLevelChanged, this, [this] { FormResize(); });
}

ToolWindow::~ToolWindow() {
    host_.session().removeObserver(observer_);
}

void ToolWindow::FormCreate() {
    adjustSize();
    fixed_client_width = client_->width();
    fixed_client_height = client_->height();
    observer_ = host_.session().addObserver([this](unsigned changes) {
        if ((changes & shown_changes_) != 0) {
            showSession();
        }
    });
    showSession();
}

void ToolWindow::placeOnceAt(QPoint top_left) {
    if (placed_ || !isFloating()) {
        return;
    }
    placed_ = true;
    move(top_left);
}

void ToolWindow::FormResize() {
    client_->setFixedSize(fixed_client_width, fixed_client_height);
    if (isFloating()) {
        adjustSize();
    }
}

void ToolWindow::setFixedClientHeight(int32_t height) {
    fixed_client_height = height;
    FormResize();
}

bool ToolWindow::event(QEvent* event) {
    // A status-tip event travels up to the first window and stops there; a floating tool
    // window is a window of its own, so it hands the tip on to the main window.
    if (event->type() == QEvent::StatusTip && isWindow() && parentWidget() != nullptr) {
        QStatusTipEvent tip(static_cast<QStatusTipEvent*>(event)->tip());
        QCoreApplication::sendEvent(parentWidget(), &tip);
        return true;
    }
    return QDockWidget::event(event);
}

void ToolWindow::moveEvent(QMoveEvent* event) {
    QDockWidget::moveEvent(event);
    // QDockWidget takes the place where an undocked window floats again from its last
    // resize while floating, not from its last move: a window moved since would float again
    // at an older place (at first the screen's corner). A resize to the same size, handed
    // to QDockWidget, records the place now.
    if (isFloating()) {
        QResizeEvent same_size(size(), size());
        QDockWidget::event(&same_size);
    }
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    if (event->isAccepted()) {
        host_.toolWindowClosed(id_);
    }
}

}  // namespace tv
