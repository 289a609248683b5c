// The main window's undo and redo: the keys, and the drags of the tool windows' track
// bars, each of which is one step.
#include <QAction>
#include <QSlider>

#include "app/fomenu.h"
#include "app/history_keys.h"
#include "toolwin/tool_window.h"

namespace tv {

void Tform_fomenu::connectTrackBarGestures() {
    for (const ToolWindowEntry& entry : tool_windows_) {
        for (QSlider* track_bar : entry.window->findChildren<QSlider*>()) {
            connect(track_bar, &QSlider::sliderPressed, this, [this] { session_.beginGesture(); });
            connect(track_bar, &QSlider::sliderReleased, this, [this] { session_.endGesture(); });
        }
    }

    // The keys work in the tool windows and in a focused text field too.
    auto* undo_action = new QAction(this);
    undo_action->setShortcut(QKeySequence::Undo);
    undo_action->setShortcutContext(Qt::ApplicationShortcut);
    connect(undo_action, &QAction::triggered, this, &Tform_fomenu::undoEdit);
    addAction(undo_action);
    auto* redo_action = new QAction(this);
    redo_action->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo_action->setShortcutContext(Qt::ApplicationShortcut);
    connect(redo_action, &QAction::triggered, this, &Tform_fomenu::redoEdit);
    addAction(redo_action);
    new HistoryKeys({undo_action, redo_action}, this);
}

void Tform_fomenu::undoEdit() {
    endWheelBurst();
    session_.undo();
}

void Tform_fomenu::redoEdit() {
    endWheelBurst();
    session_.redo();
}

}  // namespace tv
