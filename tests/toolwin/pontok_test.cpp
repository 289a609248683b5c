// The points window driven as a user would: values typed into its cells, rows chosen, a
// point inserted and deleted, and the points copied and pasted through the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "fake_tool_host.h"
#include "support/find_child.h"
#include "toolwin/pontok.h"

namespace tv {
namespace {

// The three points come from CSV, and only the last line names a link. clearModified runs after
// appending, so steps() counts only the edits each test makes.
class PontokTest : public ::testing::Test {
  protected:
    PontokTest() {
        host.editor.appendPoints(readProfileCsv("0.5,0\n1,0.5\n1.5,0,right\n", kMaxPoints).result);
        host.clearModified();
    }

    // Types `text` into the cell of `row` and `column` and presses Enter.
    void type(int row, int column, const QString& text) {
        QTableView* table = test::child<QTableView>(window, "table_pontok");
        const QModelIndex cell = table->model()->index(row, column);
        table->setCurrentIndex(cell);
        table->edit(cell);
        // ASSERT_NE returns from this helper alone if no line edit is open for the cell; the test
        // itself carries on.
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Enter commits through a queued call, and a refusal is told through another.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // processEvents alone does not run deferred deletions, so this removes the closed editor
        // before the next call opens a cell.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // This returns the model's display text, which shows four decimals: 0.123456789 appears as
    // "0.1235".
    QString cellText(int row, int column) {
        const QAbstractItemModel* model = test::child<QTableView>(window, "table_pontok")->model();
        return model->data(model->index(row, column)).toString();
    }

    void click(const char* button) { test::child<QToolButton>(window, button)->click(); }

    test::FakeToolHost host;
    QMainWindow main_window;
    Tform_pontok window{host, &main_window};
};

TEST_F(PontokTest, TypedValuesMoveThePointExactlyOrAreRefused) {
    EXPECT_EQ(cellText(1, 1), "1.0000");
    EXPECT_EQ(cellText(2, 5), "normal right");

    // The point stores the typed value exactly, even though the cell shows it rounded.
    type(1, 1, "0.123456789");
    EXPECT_EQ(host.editor.profile().points[1].x, 0.123456789);
    EXPECT_EQ(cellText(1, 1), "0.1235");
    EXPECT_EQ(host.steps(), 1u);
    EXPECT_TRUE(host.modified());

    // Millimetres at the export scale (50 mm a unit), a decimal comma allowed.
    type(1, 4, "-12,5");
    // At 50 mm a unit, −12.5 mm is −0.25. Column 2 then shows the same y as "-0.2500".
    EXPECT_EQ(host.editor.profile().points[1].y, -0.25);
    // Opening a cell and leaving it as it was moves nothing.
    type(1, 1, "0.123456789");
    EXPECT_EQ(host.steps(), 2u);

    // Each refused entry leaves the point alone and shows one message, which gives four in all. No
    // undo step is added.
    for (const char* bad : {"abc", "inf", "1e999", "1/2"}) {
        type(1, 2, bad);
        EXPECT_EQ(host.editor.profile().points[1].y, -0.25) << bad;
        EXPECT_EQ(cellText(1, 2), "-0.2500");
    }
    ASSERT_EQ(host.scripted_dialogs.messages.size(), 4u);
    EXPECT_EQ(host.scripted_dialogs.messages[0].text, "Not a finite number: abc");
    EXPECT_EQ(host.steps(), 2u);
}

TEST_F(PontokTest, SelectionFollowsBothWaysAndRowsAreInsertedAndDeleted) {
    QTableView* table = test::child<QTableView>(window, "table_pontok");
    table->selectRow(2);
    EXPECT_EQ(host.editor.selectedPoint(), 2);
    host.editor.selectPoint(0);
    EXPECT_EQ(table->selectionModel()->selectedRows().front().row(), 0);

    click("g_beszur");
    EXPECT_EQ(table->model()->rowCount(), 4);
    // The inserted point lies between points 0 and 1: the midpoint of x 0.5 and 1 is 0.75.
    EXPECT_EQ(cellText(1, 1), "0.7500");
    EXPECT_EQ(table->selectionModel()->selectedRows().front().row(), 1);
    click("g_torol");
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(host.editor.selectedPoint(), 1);
    // The insert and the delete add one undo step each.
    EXPECT_EQ(host.steps(), 2u);
}

TEST_F(PontokTest, CopyAndPasteGoThroughTheClipboardAsCsv) {
    click("g_masol");
    // Points read without a link are copied with the links the profile gave them.
    EXPECT_EQ(QApplication::clipboard()->text(), "0.5,0,start\n1,0.5,left\n1.5,0,right\n");
    click("g_beilleszt");
    // The paste appends three points, and the first pasted point keeps its start link. The whole
    // paste is one undo step.
    EXPECT_EQ(host.editor.profile().pointCount(), 6);
    EXPECT_EQ(host.editor.profile().link(3), kLinkStart);
    EXPECT_EQ(host.steps(), 1u);

    QApplication::clipboard()->setText("1,2\n3;4\n");
    click("g_beilleszt");
    // One bad line refuses the whole paste, so the count stays 6.
    EXPECT_EQ(host.editor.profile().pointCount(), 6);
    ASSERT_EQ(host.scripted_dialogs.messages.size(), 1u);
    EXPECT_EQ(host.scripted_dialogs.messages[0].text,
              "Line 2 of the pasted text is not a point (x,y or x,y,link): 3;4. Nothing was "
              "pasted.");

    // The 6 points already present plus kMaxPoints − 5 pasted lines make kMaxPoints + 1, one over
    // the limit.
    QApplication::clipboard()->setText(QString("0.5,0.5\n").repeated(kMaxPoints - 5));
    click("g_beilleszt");
    EXPECT_EQ(host.editor.profile().pointCount(), 6);
    EXPECT_EQ(host.scripted_dialogs.messages.back().text, "A profile holds at most 4096 points.");
    EXPECT_EQ(host.steps(), 1u);
}

}  // namespace
}  // namespace tv
