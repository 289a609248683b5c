// The edit mode driven as a user drives it: E on the drawing surface, points picked,
// dragged, inserted on a segment and deleted, a segment's side flipped from its menu, and
// each change one undo step; the coordinates follow the mouse.
#include <QAction>
#include <QLabel>

#include "app_fixture.h"

namespace tv {
namespace {

class EditModeTest : public test::AppFixture {
  protected:
    void drag(QPoint from, QPoint to) {
        QWidget* surface = child<QWidget>("gc2d");
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    }
    QPoint pixelOf(int index) const {
        const PixelPos p = form.profileModel().point_pixels[index];
        return QPoint(p.x, p.y);
    }
};

TEST_F(EditModeTest, PointsArePickedMovedInsertedAndDeleted) {
    click(QPoint(60, 250));
    click(QPoint(120, 250));
    click(QPoint(120, 150));
    QWidget* surface = child<QWidget>("gc2d");
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_E);
    ASSERT_TRUE(button("g_szerkeszt")->isChecked());
    const size_t steps = form.editHistory().count();

    // A press on a point only selects it; a drag moves it, as one step.
    click(pixelOf(1));
    EXPECT_EQ(form.session().selectedPoint(), 1);
    EXPECT_EQ(form.profileModel().pointCount(), 3);
    drag(pixelOf(1), QPoint(140, 260));
    EXPECT_EQ(pixelOf(1), QPoint(140, 260));
    EXPECT_EQ(form.editHistory().count(), steps + 1);
    EXPECT_FALSE(child<QLabel>("status_panel_0")->text().isEmpty());

    // A press on a segment inserts a point there; Delete removes the selected point.
    const QPoint middle = (pixelOf(1) + pixelOf(2)) / 2;
    drag(middle, middle);
    ASSERT_EQ(form.profileModel().pointCount(), 4);
    EXPECT_EQ(form.session().selectedPoint(), 2);
    QTest::keyClick(surface, Qt::Key_Right);
    EXPECT_EQ(pixelOf(2), middle + QPoint(1, 0));
    QTest::keyClick(surface, Qt::Key_Delete);
    EXPECT_EQ(form.profileModel().pointCount(), 3);

    // A segment's menu flips its side.
    const int8_t side = form.profileModel().link(1);
    click((pixelOf(0) + pixelOf(1)) / 2, Qt::RightButton);
    child<QAction>("mi_flip")->trigger();
    EXPECT_EQ(form.profileModel().link(1), -side);

    // A press away from everything clears the selection and adds nothing.
    click(QPoint(250, 40));
    EXPECT_EQ(form.session().selectedPoint(), -1);
    EXPECT_EQ(form.profileModel().pointCount(), 3);

    form.undoEdit();  // the flip
    form.undoEdit();  // the delete
    EXPECT_EQ(form.profileModel().pointCount(), 4);
    EXPECT_EQ(form.profileModel().link(1), side);
}

}  // namespace
}  // namespace tv
