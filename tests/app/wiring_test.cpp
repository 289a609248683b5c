/*
 * Checks that the main window's controls are wired as the component table describes, and that the
 * tool windows, the 3D view and the about box act on the shared scene, the session and the edit
 * history. isOfKind and formOf check each slot's widget by its Qt class and by the Tform_ class of
 * the window holding it. The other tests drive the real widgets: toggle buttons, display modes,
 * sliders, mouse drags and the wheel, the context menu and the about box links. They then read
 * back the scene, the modified flag and the number of steps in the history.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>

#include "app_fixture.h"
#include "lang/component_table.h"
#include "toolwin/anyag.h"
#include "toolwin/color_button.h"
#include "toolwin/feny.h"
#include "toolwin/forg.h"
#include "toolwin/mozg.h"
#include "toolwin/nevjegy.h"
#include "toolwin/zoom.h"
#include "view3d/orientation.h"

namespace tv {
namespace {

using WiringTest = test::AppFixture;

// True when `widget` is a control of the kind a component number of `kind` needs.
bool isOfKind(const QWidget* widget, ControlKind kind) {
    // Each ControlKind maps to one Qt widget class, tested with qobject_cast. Window accepts a
    // top-level widget or one that inherits QDockWidget, tested by class name.
    switch (kind) {
        case ControlKind::None:
            return false;
        case ControlKind::SpeedButton:
            return qobject_cast<const QToolButton*>(widget) != nullptr;
        case ControlKind::Label:
            return qobject_cast<const QLabel*>(widget) != nullptr;
        case ControlKind::DropDownList:
            return qobject_cast<const QComboBox*>(widget) != nullptr;
        case ControlKind::SpinEdit:
            return qobject_cast<const QSpinBox*>(widget) != nullptr;
        case ControlKind::TrackBar:
            return qobject_cast<const QSlider*>(widget) != nullptr;
        case ControlKind::Window:
            return widget->isWindow() || widget->inherits("QDockWidget");
        case ControlKind::RadioButton:
            return qobject_cast<const QRadioButton*>(widget) != nullptr;
        case ControlKind::CheckBox:
            return qobject_cast<const QCheckBox*>(widget) != nullptr;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

// The class name of the program's window that `widget` is, or belongs to.
std::string formOf(const QObject* widget) {
    // Walks up from the widget itself through its parents. The first class name containing
    // "Tform_" wins and is cut at that point, so a namespace prefix is dropped: "tv::Tform_zoom"
    // gives "Tform_zoom". If no ancestor matches, the result is an empty string.
    for (const QObject* o = widget; o != nullptr; o = o->parent()) {
        const std::string name = o->metaObject()->className();
        if (name.find("Tform_") != std::string::npos) {
            return name.substr(name.find("Tform_"));
        }
    }
    return {};
}

// A slot of kind None must be empty. Any other slot must hold a widget whose object name, owning
// window class and control kind all match the slot's table entry.
TEST_F(WiringTest, EachComponentSlotHoldsTheControlItsNumberNames) {
    const ComponentSlots& table = form.componentSlots();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const ComponentSlot& entry = componentSlot(slot);
        const QWidget* widget = table[static_cast<size_t>(slot)];
        SCOPED_TRACE("slot " + std::to_string(slot) + " " + entry.name);
        if (entry.kind == ControlKind::None) {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName().toStdString(), entry.name);
        EXPECT_EQ(formOf(widget), formClassName(entry.form));
        EXPECT_TRUE(isOfKind(widget, entry.kind));
    }
}

// Each button shows and hides its own window. Closing the window directly must also uncheck the
// button, and none of this marks the document modified.
TEST_F(WiringTest, ToggleButtonsShowAndHideTheirWindowsAndCloseRaisesThem) {
    const std::vector<std::pair<QToolButton*, QWidget*>> pairs = {
        {button("g_zoom"), child<Tform_zoom>("form_zoom")},
        {button("g_mozg"), child<Tform_mozg>("form_mozg")},
        {button("g_forg"), child<Tform_forg>("form_forg")},
        {button("g_anyag"), child<Tform_anyag>("form_anyag")},
        {button("g_feny"), child<Tform_feny>("form_feny")}};
    for (const auto& [button, window] : pairs) {
        EXPECT_FALSE(window->isVisible());
        button->click();
        EXPECT_TRUE(window->isVisible());
        button->click();
        EXPECT_FALSE(window->isVisible());
        button->click();
        window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(button->isChecked());
    }
    EXPECT_FALSE(form.IsModified());
}

// list_tip index 2 enables the lighting and material controls. At index 1, g_mamb stays disabled
// while tb_atl is enabled. Changing the display mode never marks the document modified.
TEST_F(WiringTest, DisplayModeEnablesTheLitControlsWithoutMarkingModified) {
    const auto enabled = [this](const char* window, const char* name) {
        return control<QWidget>(window, name)->isEnabled();
    };
    EXPECT_FALSE(enabled("form_anyag", "g_mamb"));
    EXPECT_FALSE(enabled("form_feny", "cb_be"));
    child<QComboBox>("list_tip")->setCurrentIndex(2);
    EXPECT_TRUE(enabled("form_anyag", "g_mamb"));
    EXPECT_TRUE(enabled("form_anyag", "tb_mshininess"));
    EXPECT_TRUE(enabled("form_feny", "cb_be"));
    EXPECT_TRUE(enabled("form_feny", "rb_2"));
    child<QComboBox>("list_tip")->setCurrentIndex(1);
    EXPECT_FALSE(enabled("form_anyag", "g_mspec"));
    EXPECT_TRUE(enabled("form_anyag", "tb_atl"));
    EXPECT_FALSE(form.IsModified());
}

TEST_F(WiringTest, AxesAndNormalsTogglesMarkModified) {
    button("g_tengely")->click();
    EXPECT_TRUE(form.IsModified());
    form.SetModified(false);
    button("g_norm")->click();
    EXPECT_TRUE(form.IsModified());
}

TEST_F(WiringTest, ToolWindowsWriteTheSceneTheViewReads) {
    // A slider value of 300 gives a zoom factor of 3.0 and the label "300%", so the factor is the
    // slider value divided by 100.
    control<QSlider>("form_zoom", "tb_zoom")->setValue(300);
    EXPECT_DOUBLE_EQ(form.scene().zoom_factor, 3.0);
    EXPECT_EQ(control<QLabel>("form_zoom", "zoom")->text(), QStringLiteral("300%"));
    // Unlike the display mode, the rotation steps set through the tool window mark the document
    // modified.
    control<QToolButton>("form_forg", "g_fym")->click();
    control<QToolButton>("form_forg", "g_fym")->click();
    EXPECT_FLOAT_EQ(form.scene().rotate_step_y, 15.0f);
    EXPECT_TRUE(form.IsModified());
}

// The solid handled with the mouse in the 3D view: a left drag turns it (no undo step), the
// wheel zooms it with the zoom window following (a burst is one step), a middle drag moves
// it; the context menu holds the standard views and the cut-away view.
TEST_F(WiringTest, TheSolidIsHandledWithTheMouseInTheView) {
    auto* view = child<View3DWidget>("gl_view");
    const QPoint centre = view->rect().center();
    // The drag is half the view's height long, and the check below expects it to turn the solid by
    // 90 degrees.
    const QPoint half_right = centre + QPoint(view->height() / 2, 0);
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    QTest::mouseMove(view, half_right);
    QTest::mouseRelease(view, Qt::LeftButton, {}, half_right);
    // Turned by 90 degrees about the screen's vertical: the object's front faces right.
    EXPECT_NEAR(form.scene().rotation_matrix[8], 1.0, 1e-3);
    EXPECT_TRUE(form.IsModified());
    // A left-button turn marks the document modified but records no step.
    EXPECT_EQ(form.editHistory().count(), 0u);

    for (int notch = 0; notch < 2; ++notch) {
        // An angle delta of 120 is one standard wheel notch. Two notches take the zoom from 100 to
        // 121, which matches a factor of 1.1 applied per notch.
        QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    auto* tb_zoom = control<QSlider>("form_zoom", "tb_zoom");
    EXPECT_EQ(tb_zoom->value(), 121);
    EXPECT_EQ(control<QLabel>("form_zoom", "zoom")->text(), QStringLiteral("121%"));
    // The two notches form a single step, so one undo returns the slider to 100.
    form.undoEdit();
    EXPECT_EQ(tb_zoom->value(), 100);

    // A middle drag to the right and up moves the solid: tb_x goes positive and tb_y negative. The
    // move is recorded as a step.
    QTest::mousePress(view, Qt::MiddleButton, {}, centre);
    QTest::mouseMove(view, centre + QPoint(60, -30));
    QTest::mouseRelease(view, Qt::MiddleButton, {}, centre + QPoint(60, -30));
    EXPECT_GT(control<QSlider>("form_mozg", "tb_x")->value(), 0);
    EXPECT_LT(control<QSlider>("form_mozg", "tb_y")->value(), 0);  // up the screen
    EXPECT_EQ(form.editHistory().count(), 1u);

    auto* menu = child<QMenu>("popup_view");
    // Emitting aboutToShow lets the menu prepare its actions without being opened.
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
        // The action on key 7 is expected to set the top standard view. menu->actions() gives the
        // loop const pointers, hence the const_cast needed to trigger it.
        if (action->shortcut() == QKeySequence(Qt::Key_7)) {
            const_cast<QAction*>(action)->trigger();
        }
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Isometric view")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Reset view")));
    EXPECT_EQ(form.scene().rotation_matrix, standardViewOrientation(StandardView::Top));

    // The cut-away view is a switch of the session, on C, that no step records.
    auto* cut_away = child<QAction>("mi_cutaway");
    EXPECT_TRUE(texts.contains(QStringLiteral("Cut-away view")));
    EXPECT_EQ(cut_away->shortcut(), QKeySequence(Qt::Key_C));
    cut_away->trigger();
    EXPECT_TRUE(form.session().cutAway());
    // Turning the switch off through the session must also uncheck the action. Neither change adds
    // a step, so the count stays at the one left by the middle drag.
    form.session().setCutAway(false);
    EXPECT_FALSE(cut_away->isChecked());
    EXPECT_EQ(form.editHistory().count(), 1u);
}

// The tool windows first appear on the screen, beside the main window where there is room,
// never over its control bar or over each other.
TEST_F(WiringTest, ToolWindowsFirstAppearBesideTheMainWindow) {
    // The main frame, the control bar in global coordinates and the available screen area are all
    // taken before any tool window is shown.
    const QRect main_frame = form.frameGeometry();
    QWidget* control_bar = child<QWidget>("ControlBar1");
    const QRect bar(control_bar->mapToGlobal(QPoint(0, 0)), control_bar->size());
    const QRect screen = form.screen()->availableGeometry();
    for (const char* name : {"g_zoom", "g_mozg", "g_forg", "g_feny", "g_anyag"}) {
        button(name)->click();
    }
    // Lets the windows be shown and placed before their frames are read.
    QApplication::processEvents();
    std::vector<QRect> frames;
    for (const char* name : {"form_zoom", "form_mozg", "form_forg", "form_feny", "form_anyag"}) {
        const QRect frame = child<QWidget>(name)->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << name;
        EXPECT_FALSE(frame.intersects(bar)) << name;
        // Each frame is compared only with the frames already collected, so every pair is checked
        // once.
        for (const QRect& other : frames) {
            EXPECT_FALSE(frame.intersects(other)) << name;
        }
        frames.push_back(frame);
    }
    // The first window, form_zoom, must start to the right of the main window's frame.
    EXPECT_GT(frames[0].left(), main_frame.right());
}

TEST_F(WiringTest, AboutBoxLinksGoToTheDesktop) {
    Tform_nevjegy* form_nevjegy = child<Tform_nevjegy>("form_nevjegy");
    std::vector<QUrl> opened;
    // Replacing open_url captures the links instead of handing them to the desktop.
    form_nevjegy->open_url = [&](const QUrl& url) { opened.push_back(url); };
    auto* l_email_ = control<QLabel>("form_nevjegy", "l_email_");
    auto* l_honlap_ = control<QLabel>("form_nevjegy", "l_honlap_");
    // Only the left button follows a link.
    for (QLabel* link : {l_email_, l_honlap_}) {
        const size_t before = opened.size();
        QTest::mouseClick(link, Qt::RightButton);
        QTest::mouseClick(link, Qt::MiddleButton);
        EXPECT_EQ(opened.size(), before);
        QTest::mouseClick(link, Qt::LeftButton);
    }
    ASSERT_EQ(opened.size(), 2u);
    // The email label opens as "mailto:" followed by its text, and the home page label opens its
    // text as the URL.
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:") + l_email_->text());
    EXPECT_EQ(opened[1].toString(), l_honlap_->text());
    EXPECT_EQ(form_nevjegy->size(), QSize(364, 247));
    EXPECT_EQ(form_nevjegy->windowTitle(), QStringLiteral("About"));
}

}  // namespace
}  // namespace tv
