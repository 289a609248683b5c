#include "app/history_keys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace tv {

HistoryKeys::HistoryKeys(QList<QAction*> actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {
    qApp->installEventFilter(this);
}

HistoryKeys::~HistoryKeys() {
    qApp->removeEventFilter(this);
}

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    // Before a key reaches the focused widget, Qt asks it whether it overrides the shortcut
    // of that key; a widget that does not is passed over for the shortcut.
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : actions_) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (shortcut.matches(pressed) != QKeySequence::ExactMatch) {
                continue;
            }
            for (QObject* object = watched; object != nullptr; object = object->parent()) {
                if (auto* box = qobject_cast<QAbstractSpinBox*>(object)) {
                    box->interpretText();
                    break;
                }
            }
            event->ignore();
            return true;
        }
    }
    return false;
}

}  // namespace tv
