// The points window: every point of the profile in a table, its coordinates in profile
// units and in millimetres at the export scale typed to exact values, points inserted after
// the selection and deleted, and the points copied and pasted as CSV. The table's selection
// is the session's selected point, the one the drawing surface shows.
#pragma once

#include <initializer_list>

#include "lang/format_text.h"
#include "toolwin/tool_window.h"

class QItemSelection;
class QTableView;
class QToolButton;

namespace tv {

class PointsTable;

class Tform_pontok final : public ToolWindow {
    Q_OBJECT
  public:
    Tform_pontok(ToolHost& host, QMainWindow* parent);

    // The column headers and the link words, from the text table as it stands now.
    void showTexts();

  protected:
    void showSession() override;

  private:
    void g_beszurClick();
    void g_torolClick();
    void g_masolClick();
    void g_beillesztClick();
    // A row chosen in the table selects its point.
    void tableSelectionChange();
    // A typed cell: the point goes exactly to the value; anything but a finite number is
    // refused with a message, and the cell shows the old value again.
    bool cellEdited(int row, int column, const QString& text);
    void refuse(int text, std::initializer_list<FormatArg> args);

    PointsTable* points_;
    QTableView* table_;
    QToolButton* g_beszur;
    QToolButton* g_torol;
    QToolButton* g_masol;
    QToolButton* g_beilleszt;
    bool showing_ = false;  // the table is being set from the session
};

}  // namespace tv
