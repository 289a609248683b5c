// The common frame of the scene tool windows: a dock widget that starts floating and
// hidden above its main window, docks only into the top or bottom dock area, and keeps
// a client area of a fixed size whether it floats or is docked.
#pragma once

#include <QDockWidget>
#include <QSize>
#include <cstdint>

#include "toolwin/tool_host.h"

class QMainWindow;

namespace tv {

class ToolWindow : public QDockWidget {
    Q_OBJECT
  public:
    // The area that holds the window's controls.
    QWidget* clientArea() const { return client_; }

    int32_t fixedClientWidth() const { return fixed_client_width; }
    int32_t fixedClientHeight() const { return fixed_client_height; }

    ~ToolWindow() override;

    // Puts the client area back to its fixed size and, while floating, fits the window
    // around it again.
    void FormResize();

    // Moves the floating window to `top_left` the first time it is asked; a window the user
    // has seen stays where it was left.
    void placeOnceAt(QPoint top_left);

  protected:
    // The window is added to `parent`'s top dock area, made floating and hidden; its
    // controls are then built on clientArea() by the subclass, which finally calls
    // FormCreate.
    ToolWindow(ToolHost& host, QMainWindow* parent, ToolWindowId id, const QString& caption,
               QSize client_size);

    // Records the client size that every resize restores, and shows the session. The main
    // window places the window beside it when it is first shown.
    void FormCreate();

    // Sets the controls to the session's settings without running their handlers; run
    // whenever a setting changed, or what showOn names.
    virtual void showSession() = 0;

    // The changes (SessionChange bits) that showSession follows; before FormCreate.
    void showOn(unsigned changes) { shown_changes_ = changes; }

    EditorSession& session() { return host_.session(); }

    // Changes the client height that every resize restores, and applies it.
    void setFixedClientHeight(int32_t height);

    // The close box only hides the window; the main window raises its toggle button.
    void closeEvent(QCloseEvent* event) override;

    // Hints of the window's controls go on to the main window's status bar, floating too.
    bool event(QEvent* event) override;

    // A window undocked again floats where it floated last.
    void moveEvent(QMoveEvent* event) override;

    ToolHost& host_;

  private:
    ToolWindowId id_;
    int observer_ = -1;
    unsigned shown_changes_ = kChangedSettings;
    bool placed_ = false;
    QWidget* client_;
    int32_t fixed_client_width = 0;
    int32_t fixed_client_height = 0;
};

}  // namespace tv
