/*
 * Builds the points window: four speed buttons and a table view over a PointsTable model. Clicks
 * and typed cells become calls on the editing session, and every change goes through the session.
 * showSession refreshes the model and sets the table's selection and the buttons' states from the
 * session. The showing_ flag keeps that selection update from coming back as a user selection, so
 * the session and the table follow each other without a loop. Refusals are shown by refuse as an
 * error message built from the text table.
 */
#include "toolwin/pontok.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "profile/profile_csv.h"
#include "toolwin/points_table.h"
#include "toolwin/tool_controls.h"
#include "toolwin/tool_glyphs.h"

namespace tv {

namespace {

constexpr QSize kClientSize(384, 212);
constexpr int kRowHeight = 18;
constexpr std::array<int, PointsTable::kColumnCount> kColumnWidths = {38, 60, 60, 62, 62, 80};
constexpr int kShownLineLength = 60;  // of a bad pasted line in its message

// A number typed with a decimal comma, as many locales write it, reads as with a point.
std::optional<double> typedNumber(QString text) {
    // A comma counts as a decimal comma only when it is the only one and there is no point. "1,5"
    // reads as 1.5, while "1,234.5" and "1,2,3" go to parseCoordinate unchanged.
    if (!text.contains(QLatin1Char('.')) && text.count(QLatin1Char(',')) == 1) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return parseCoordinate(text.toStdString());
}

// Line `number` (from 1) of `text`, cut short for a message.
std::string quotedLine(const QString& text, int number) {
    // QStringList::value gives an empty string for a line number past the end, so such a number
    // quotes an empty line. A line over 60 characters keeps its first 60, followed by "...".
    QString line = text.split(QLatin1Char('\n')).value(number - 1).trimmed();
    if (line.size() > kShownLineLength) {
        line = line.left(kShownLineLength) + QStringLiteral("...");
    }
    return line.toStdString();
}

}  // namespace

Tform_pontok::Tform_pontok(ToolHost& host, QMainWindow* parent)
    : ToolWindow(host, parent, ToolWindowId::Points, QStringLiteral("Points"), kClientSize) {
    QWidget* client = clientArea();
    g_beszur = makeSpeedButton(client, makeToolGlyph(ToolGlyph::InsertPoint), QRect(2, 2, 90, 22));
    g_torol = makeSpeedButton(client, makeToolGlyph(ToolGlyph::DeletePoint), QRect(94, 2, 90, 22));
    g_masol = makeSpeedButton(client, makeToolGlyph(ToolGlyph::Copy), QRect(200, 2, 90, 22));
    g_beilleszt = makeSpeedButton(client, makeToolGlyph(ToolGlyph::Paste), QRect(292, 2, 90, 22));

    // Every typed cell calls back into cellEdited, so the window, not the model, decides what a
    // value means and whether it is taken.
    points_ = new PointsTable(
        session(), host.texts(),
        [this](int row, int column, const QString& text) { return cellEdited(row, column, text); },
        this);
    table_ = new QTableView(client);
    table_->setGeometry(2, 28, kClientSize.width() - 4, kClientSize.height() - 30);
    table_->setModel(points_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell open its editor at once.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Each column starts at its width from kColumnWidths; the last one also stretches to fill the
    // view.
    for (int column = 0; column < PointsTable::kColumnCount; ++column) {
        table_->setColumnWidth(column, kColumnWidths[static_cast<size_t>(column)]);
    }

    connect(g_beszur, &QToolButton::clicked, this, [this] { g_beszurClick(); });
    connect(g_torol, &QToolButton::clicked, this, [this] { g_torolClick(); });
    connect(g_masol, &QToolButton::clicked, this, [this] { g_masolClick(); });
    connect(g_beilleszt, &QToolButton::clicked, this, [this] { g_beillesztClick(); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableSelectionChange(); });
    // A reset of the model makes a new selection model's worth of rows: the selection is
    // set again from the session by showSession, which runs right after every reset.
    nameControls({{table_, "table_pontok"},
                  {g_beszur, "g_beszur"},
                  {g_torol, "g_torol"},
                  {g_masol, "g_masol"},
                  {g_beilleszt, "g_beilleszt"}});
    showOn(kChangedProfile | kChangedSelection | kChangedExport);
    FormCreate();
}

void Tform_pontok::showTexts() {
    points_->retranslate();
}

void Tform_pontok::showSession() {
    // Held for the whole update, so tableSelectionChange ignores the selection changes made below.
    showing_ = true;
    points_->refresh();
    const int selected = session().selectedPoint();
    QItemSelectionModel* selection = table_->selectionModel();
    if (selected < 0) {
        selection->clearSelection();
    } else {
        // The cell being typed into stays the current one while its own row is selected.
        const QModelIndex current = table_->currentIndex();
        const QModelIndex cell =
            points_->index(selected, current.isValid() ? current.column() : PointsTable::kX);
        const auto rows = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        // setCurrentIndex is used only when the current cell is on another row. On the same row
        // the current index stays put, and the row is selected only when it is not already.
        if (current.row() != selected) {
            selection->setCurrentIndex(cell, rows);
        } else if (!selection->isRowSelected(selected)) {
            selection->select(cell, rows);
        }
        table_->scrollTo(cell);
    }
    showing_ = false;
    const bool any = !session().profile().empty();
    // Insert and delete need a selected point, and copy needs at least one point. Paste is left as
    // it is here.
    g_beszur->setEnabled(selected >= 0);
    g_torol->setEnabled(selected >= 0);
    g_masol->setEnabled(any);
}

void Tform_pontok::tableSelectionChange() {
    if (showing_) {
        return;
    }
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    // With single row selection, the first selected row is the only one; a cleared selection
    // selects no point (-1).
    session().selectPoint(rows.isEmpty() ? -1 : rows.front().row());
}

bool Tform_pontok::cellEdited(int row, int column, const QString& text) {
    const std::optional<double> typed = typedNumber(text);
    const double scale = session().exportMeasures().scale;
    const bool millimetres = column == PointsTable::kXMm || column == PointsTable::kYMm;
    TProfilePoint point = session().profile().points[static_cast<size_t>(row)];
    double& coordinate =
        column == PointsTable::kX || column == PointsTable::kXMm ? point.x : point.y;
    // A value left as it was (the millimetres as the cell showed them) moves nothing.
    if (typed && *typed == (millimetres ? coordinate * scale : coordinate)) {
        return true;
    }
    // Millimetres convert back through the scale: 25 typed into kYMm at scale 10 sets y to 2.5.
    // With a zero scale, any nonzero value gives an infinite result, which isfinite refuses below.
    const double units = typed ? (millimetres ? *typed / scale : *typed) : 0.0;
    if (!typed || !std::isfinite(units)) {
        // Told once the cell's editor has closed: a message box taking the focus from it
        // would have it hand in the same text again.
        QMetaObject::invokeMethod(
            this,
            [this, shown = text.toStdString()] {
                refuse(kTextNotFiniteNumber, {FormatArg(shown)});
            },
            Qt::QueuedConnection);
        // False tells the view the text was not taken, and the cell shows the stored value again.
        return false;
    }
    coordinate = units;
    // Only the edited coordinate differs from the stored point; the session decides whether the
    // change is taken.
    return session().setPointCoordinates(row, point);
}

void Tform_pontok::g_beszurClick() {
    // An insertion past kMaxPoints is refused, and the message names the limit.
    if (session().insertPointAfterSelection() == PointsEdit::TooMany) {
        refuse(kTextTooManyProfilePoints, {FormatArg(static_cast<long long>(kMaxPoints))});
    }
}

// The next point takes the deleted one's place in the selection, so a run of points goes
// with a run of clicks.
void Tform_pontok::g_torolClick() {
    const int selected = session().selectedPoint();
    session().deleteSelectedPoint();
    // For example, with 5 points and the last one (4) selected, 4 points remain and point 3 is
    // selected. Deleting the only point gives min(0, -1) = -1, which clears the selection.
    session().selectPoint(std::min(selected, session().profile().pointCount() - 1));
}

void Tform_pontok::g_masolClick() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(profileToCsv(session().profile())));
}

void Tform_pontok::g_beillesztClick() {
    const QString text = QGuiApplication::clipboard()->text();
    // Passing the remaining room lets the reader report TooMany before anything is added.
    const int room = kMaxPoints - session().profile().pointCount();
    const CsvRead read = readProfileCsv(text.toStdString(), room);
    switch (read.status) {
        case CsvRead::Status::BadLine: {
            // read.line counts from 1, as quotedLine expects.
            const std::string line = quotedLine(text, read.line);
            refuse(kTextBadPointLine,
                   {FormatArg(static_cast<long long>(read.line)), FormatArg(line)});
            return;
        }
        case CsvRead::Status::Empty:
            refuse(kTextNoPointsToPaste, {});
            return;
        case CsvRead::Status::TooMany:
            refuse(kTextTooManyProfilePoints, {FormatArg(static_cast<long long>(kMaxPoints))});
            return;
        case CsvRead::Status::Ok:
            break;
    }
    // The session can still refuse the whole run, which gives the same message as an over-long
    // clipboard.
    if (session().appendPoints(read.result) == PointsEdit::TooMany) {
        refuse(kTextTooManyProfilePoints, {FormatArg(static_cast<long long>(kMaxPoints))});
    }
}

void Tform_pontok::refuse(int text, std::initializer_list<FormatArg> args) {
    const TextTable& texts = host_.texts();
    // The body is the chosen text filled with args, under the kTextError title, with one OK
    // button.
    host_.dialogs().message(QString::fromStdString(formatText(texts[text], args)),
                            QString::fromStdString(texts[kTextError]), MsgIcon::Error,
                            MsgButtons::Ok);
}

}  // namespace tv
