/*
 * Checks that each command that changes the document through the main window records exactly one
 * edit step, that undo and redo bring back the document exactly as read from the windows, and that
 * the modified flag follows the saved state. The fixture reads the document only after pending
 * events run, and it drags a track bar with the slider held down so that one drag arrives as
 * several value changes. Further tests check that a setting changed without a step survives undo,
 * that New and Open empty the history, and that the undo keys reach the document from a focused
 * spin box.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <utility>

#include "app_fixture.h"
#include "objfile/scratch_folder.h"
#include "session/document_history.h"
#include "toolwin/color_button.h"

namespace tv {
namespace {

class UndoTest : public test::AppFixture {
  protected:
    // A snapshot built from the current state of all the windows, so a comparison covers
    // everything a command could have changed.
    ObjectDocument document() {
        QApplication::processEvents();  // steps are recorded once the handler has returned
        return form.documentFromWindows();
    }
    int steps() const { return static_cast<int>(form.editHistory().count()); }
    // The slider stays down for the whole sequence, and events run after each value; the loop
    // below expects such a drag to add a single step however many values it passes through.
    void dragTrackBar(QSlider* track_bar, std::initializer_list<int> positions) {
        track_bar->setSliderDown(true);
        for (int position : positions) {
            track_bar->setValue(position);
            QApplication::processEvents();
        }
        track_bar->setSliderDown(false);
    }
};

// For each command: take a snapshot, run the command, require a changed document and exactly one
// new step, then check that undo restores the earlier snapshot and redo the later one.
TEST_F(UndoTest, EveryModifyingCommandIsOneStepThatUndoesAndRedoes) {
    QSlider* zoom = control<QSlider>("form_zoom", "tb_zoom");
    QSlider* light_x = control<QSlider>("form_feny", "tb_px");
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"click", [&] { click(QPoint(40, 200)); }},
        {"drag",
         [&] {
             QWidget* surface = child<QWidget>("gc2d");
             QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(90, 150));
             QTest::mouseMove(surface, QPoint(110, 120));
             QApplication::processEvents();
             QTest::mouseMove(surface, QPoint(130, 90));
             QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(130, 90));
         }},
        {"delete", [&] { button("g_torol")->click(); }},
        {"axis", [&] { button("g_x")->click(); }},
        {"background colour",
         [&] {
             dialogs->color_answers.push_back(0x204060);
             child<ColorButton>("g_hatter")->click();
         }},
        {"object colour",
         [&] {
             dialogs->color_answers.push_back(0x30a050);
             child<ColorButton>("g_obj")->click();
         }},
        {"axes", [&] { button("g_tengely")->click(); }},
        {"segments", [&] { child<QSpinBox>("szog")->stepBy(5); }},
        {"normals", [&] { button("g_norm")->click(); }},
        {"zoom drag",
         [&] {
             dragTrackBar(zoom, {zoom->value() + 3, zoom->value() + 7});
         }},
        {"light drag", [&] { dragTrackBar(light_x, {light_x->value() - 5}); }},
        {"3D reset",
         [&] {
             dialogs->message_answers.push_back(MsgResult::Yes);
             button("g_alap")->click();
         }},
    };
    // A first point, so that commands such as delete act on a profile that is not empty and really
    // change the document.
    click(QPoint(60, 250));
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        const ObjectDocument before = document();
        const int steps_before = steps();
        command();
        const ObjectDocument after = document();
        // A command that changes nothing would make the undo and redo checks prove nothing, so
        // this stops the test.
        ASSERT_FALSE(after == before);
        EXPECT_EQ(steps(), steps_before + 1);
        form.undoEdit();
        EXPECT_TRUE(document() == before);
        form.redoEdit();
        EXPECT_TRUE(document() == after);
        EXPECT_TRUE(form.IsModified());
    }
    // Undoing the reset moves the zoom track bar back from its default.
    const int zoom_after = zoom->value();
    // The 3D reset is the last command in the list, so this undo reverts it; the slider must move
    // and agree with the document's zoom_position.
    form.undoEdit();
    EXPECT_NE(zoom->value(), zoom_after);
    EXPECT_EQ(form.documentFromWindows().zoom_position, zoom->value());
}

// A point, a display mode set through list_tip, then a second point; two undos remove both points,
// but the mode chosen between them stays at index 2.
TEST_F(UndoTest, SettingsChangedWithoutAStepStayWhenAnEarlierStepIsUndone) {
    click(QPoint(40, 200));
    child<QComboBox>("list_tip")->setCurrentIndex(2);
    click(QPoint(80, 160));
    form.undoEdit();
    form.undoEdit();
    EXPECT_EQ(form.profileModel().pointCount(), 0);
    EXPECT_EQ(child<QComboBox>("list_tip")->currentIndex(), 2);
}

// Saving after the first point marks that step as the saved state: undoing back to it clears the
// modified flag, undoing past it sets the flag again, and redoing back to it clears it.
TEST_F(UndoTest, UndoingToTheSavedStateShowsItUnmodifiedAndNewOrOpenEmptyTheHistory) {
    test::ScratchFolder folder;
    click(QPoint(40, 200));
    dialogs->file_answers.push_back(QString::fromStdString(folder.file("saved.tvl")));
    ASSERT_TRUE(form.g_mentClick(button("g_mentmaskent")));
    click(QPoint(80, 160));
    EXPECT_TRUE(form.IsModified());
    form.undoEdit();
    EXPECT_FALSE(form.IsModified());
    EXPECT_EQ(form.profileModel().pointCount(), 1);
    form.undoEdit();
    EXPECT_TRUE(form.IsModified());
    EXPECT_EQ(form.profileModel().pointCount(), 0);
    form.redoEdit();
    EXPECT_FALSE(form.IsModified());

    dialogs->message_answers.push_back(MsgResult::No);
    form.g_ujClick();
    // New leaves no steps, so the undo that follows has nothing to take back and the profile stays
    // empty.
    EXPECT_EQ(steps(), 0);
    form.undoEdit();
    EXPECT_EQ(form.profileModel().pointCount(), 0);

    click(QPoint(40, 200));
    // Opening replaces the clicked point with five points and empties the history, so undo keeps
    // the five and leaves the form unmodified.
    openDocument(documentOfPoints(5));
    EXPECT_EQ(steps(), 0);
    form.undoEdit();
    EXPECT_EQ(form.profileModel().pointCount(), 5);
    EXPECT_FALSE(form.IsModified());
}

// Ctrl+Z and Ctrl+Y undo and redo the document wherever the focus is. A count typed into
// `szog` is taken as a step of its own, which the key then undoes, instead of the box undoing
// the typing and swallowing the key; a click on the drawing surface takes the focus.
TEST_F(UndoTest, UndoKeysReachTheDocumentFromAFocusedTextField) {
    auto* box = child<QSpinBox>("szog");
    auto* surface = child<QWidget>("gc2d");
    // The window has to be active before focus and key events reach its widgets.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    click(QPoint(40, 200));
    EXPECT_EQ(QApplication::focusWidget(), surface);

    box->setFocus();
    box->selectAll();
    // Typing 12 and pressing Ctrl+Z turns the typed count into its own step, which the key then
    // undoes; the box goes back to kDefaultSegments and the point stays.
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->value(), kDefaultSegments);
    EXPECT_EQ(form.profileModel().pointCount(), 1);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.profileModel().pointCount(), 0);
    // The first redo brings back the point and the second brings back the count of 12.
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form.profileModel().pointCount(), 1);
    EXPECT_EQ(box->value(), 12);

    // Typed, then a click on the surface: the box takes its count as it loses the focus,
    // and the key undoes the new point.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "20");
    // The click commits 20 as a step before the new point's step, so Ctrl+Z removes only the
    // point.
    click(QPoint(80, 160));
    EXPECT_EQ(QApplication::focusWidget(), surface);
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.profileModel().pointCount(), 1);
    EXPECT_EQ(box->value(), 20);
    EXPECT_EQ(QApplication::focusWidget(), surface);
}

}  // namespace
}  // namespace tv
