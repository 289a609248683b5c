// Leaves the keys of the document's undo and redo to their actions wherever the focus is.
// A focused text field, the line of a spin box included, would otherwise take them for the
// undo of its own typing, which a user of the editor does not expect. A spin box takes the
// count typed into it first, so that undo goes back over it too.
#pragma once

#include <QList>
#include <QObject>

class QAction;

namespace tv {

class HistoryKeys final : public QObject {
    Q_OBJECT
  public:
    // Watches the whole application for the shortcuts of `actions`.
    HistoryKeys(QList<QAction*> actions, QObject* parent);
    ~HistoryKeys() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QList<QAction*> actions_;
};

}  // namespace tv
