// The table model of the points window: one row per point of the session's profile, read
// from the session whenever the view asks, so a profile of 4096 points costs only the rows
// on screen. Typed cells go to the window, which decides what they do.
#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "lang/text_table.h"
#include "session/editor_session.h"

namespace tv {

class PointsTable final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { kNumber, kX, kY, kXMm, kYMm, kLink, kColumnCount };

    // A cell typed into: true when the text was taken.
    using CellEdit = std::function<bool(int row, int column, const QString& text)>;

    PointsTable(const EditorSession& session, const TextTable& texts, CellEdit edit,
                QObject* parent);

    // The profile or the export scale changed: rows come and go, cells show the new values.
    void refresh();
    // The language changed: the headers and the link words.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    // The value of a coordinate column: profile units, or millimetres at the export scale.
    double value(int row, int column) const;

    const EditorSession& session_;
    const TextTable& texts_;
    CellEdit edit_;
    int rows_ = 0;
};

}  // namespace tv
