/*
 * Serves the points window's table straight from the editing session. Each cell is read from the
 * profile only when a view asks for it, and only the row count is cached. refresh and retranslate
 * tell the attached views what to fetch again after the session or the language changes. setData
 * hands typed text to the CellEdit callback and never changes the profile itself.
 */
#include "toolwin/points_table.h"

#include "profile/profile_csv.h"

namespace tv {

namespace {

// Decimals shown in the profile-unit columns kX and kY; the millimetre columns use
// kMillimetreDecimals.
constexpr int kUnitDecimals = 4;
constexpr int kMillimetreDecimals = 2;  // as the status bar shows the mouse's position

}  // namespace

PointsTable::PointsTable(const EditorSession& session, const TextTable& texts, CellEdit edit,
                         QObject* parent)
    : QAbstractTableModel(parent),
      session_(session),
      texts_(texts),
      edit_(std::move(edit)),
      rows_(session.profile().pointCount()) {}

// rows_ must always match what the views were last told, so a changed point count needs a full
// model reset. With the same count, one dataChanged over the whole grid is enough. An empty
// profile that already had no rows emits nothing.
void PointsTable::refresh() {
    const int count = session_.profile().pointCount();
    if (count != rows_) {
        beginResetModel();
        rows_ = count;
        endResetModel();
    } else if (count > 0) {
        emit dataChanged(index(0, 0), index(count - 1, kColumnCount - 1));
    }
}

void PointsTable::retranslate() {
    // Only the headers and the link column hold language texts, so the numbers and coordinates are
    // not signalled.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    if (rows_ > 0) {
        emit dataChanged(index(0, kLink), index(rows_ - 1, kLink));
    }
}

// Answers from rows_, the count at the last refresh, not from the live profile, so a view never
// asks for a row it was not told of.
int PointsTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int PointsTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

double PointsTable::value(int row, int column) const {
    const TProfilePoint& point = session_.profile().points[static_cast<size_t>(row)];
    // For example, with y = 2.5 and an export scale of 10, kYMm gives 25 and kY gives 2.5.
    const double units = column == kX || column == kXMm ? point.x : point.y;
    return column == kXMm || column == kYMm ? units * session_.exportMeasures().scale : units;
}

QVariant PointsTable::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const int column = index.column();
    // Rows past rows_ are turned away before value() indexes the profile's points.
    if (!index.isValid() || row >= rows_) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return column == kLink ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    if (column == kNumber) {
        return QString::number(row + 1);
    }
    if (column == kLink) {
        // kLinkStart shows the start word and kLinkFlipped the right word; any other value shows
        // the left word.
        const int8_t link = session_.profile().link(row);
        const int text = link == kLinkStart     ? kTextLinkStart
                         : link == kLinkFlipped ? kTextLinkRight
                                                : kTextLinkLeft;
        return QString::fromStdString(texts_[text]);
    }
    // Editing starts from the exact value, so a cell left as it was moves nothing.
    if (role == Qt::EditRole) {
        return QString::fromStdString(coordinateText(value(row, column)));
    }
    // Display rounds the value: x = 1.23456 shows as "1.2346" in kX.
    const int decimals = column == kX || column == kY ? kUnitDecimals : kMillimetreDecimals;
    return QString::number(value(row, column), 'f', decimals);
}

QVariant PointsTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    static constexpr int kHeaders[kColumnCount] = {kTextPointNumber, kTextPointX,   kTextPointY,
                                                   kTextPointXMm,    kTextPointYMm, kTextPointLink};
    return QString::fromStdString(texts_[kHeaders[section]]);
}

Qt::ItemFlags PointsTable::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int column = index.column();
    // Only the four coordinate columns (kX to kYMm) are editable; the number and link columns stay
    // read-only.
    return column >= kX && column <= kYMm ? flags | Qt::ItemIsEditable : flags;
}

bool PointsTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rows_) {
        return false;
    }
    // The callback's answer goes back to the view. False means the text was not taken, so the cell
    // keeps showing the profile's value.
    return edit_(index.row(), index.column(), value.toString());
}

}  // namespace tv
