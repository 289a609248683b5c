// The frame shared by the tool windows: placement, floating and docking with a fixed
// client area, the close box, and the colour buttons' letter colour.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "fake_tool_host.h"
#include "support/find_child.h"
#include "toolwin/anyag.h"
#include "toolwin/color_button.h"
#include "toolwin/feny.h"
#include "toolwin/forg.h"
#include "toolwin/mozg.h"
#include "toolwin/pontok.h"
#include "toolwin/zoom.h"
#include "util/colorref.h"

namespace tv {
namespace {

// Each entry gives a window's id, the title it must show and the fixed size of its client area.
struct Expected {
    ToolWindowId id;
    const char* caption;
    QSize client;
};

// Each instance builds the window type matching its id, over a fresh fake host and main window.
class ToolWindowTest : public ::testing::TestWithParam<Expected> {
  protected:
    std::unique_ptr<ToolWindow> make() {
        switch (GetParam().id) {
            case ToolWindowId::Zoom:
                return std::make_unique<Tform_zoom>(host, &main_window);
            case ToolWindowId::Move:
                return std::make_unique<Tform_mozg>(host, &main_window);
            case ToolWindowId::Rotate:
                return std::make_unique<Tform_forg>(host, &main_window);
            case ToolWindowId::Light:
                return std::make_unique<Tform_feny>(host, &main_window);
            case ToolWindowId::Material:
                return std::make_unique<Tform_anyag>(host, &main_window);
            case ToolWindowId::Points:
                return std::make_unique<Tform_pontok>(host, &main_window);
        }
        // This is reached only for an id that no case handles.
        return nullptr;
    }

    test::FakeToolHost host;
    QMainWindow main_window;
};

// It starts floating and hidden; the main window gives it its place once, when it is first
// shown, and a window the user has seen keeps its own.
TEST_P(ToolWindowTest, StartsFloatingHiddenAndIsPlacedOnce) {
    const std::unique_ptr<ToolWindow> window = make();
    EXPECT_EQ(window->windowTitle(), GetParam().caption);
    EXPECT_TRUE(window->isFloating());
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(window->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    EXPECT_EQ(window->clientArea()->size(), GetParam().client);

    // Only the first placement takes effect; the second call leaves the window where it is.
    window->placeOnceAt(QPoint(40, 30));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(40, 30));
    window->placeOnceAt(QPoint(300, 200));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(40, 30));
}

// The client area must keep its size when the window is docked, when the main window is resized,
// when it floats again and when the floating frame is resized.
TEST_P(ToolWindowTest, ClientAreaKeepsItsSizeDockedUndockedAndResized) {
    const std::unique_ptr<ToolWindow> window = make();
    main_window.resize(900, 600);
    main_window.show();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QSize floating_size = window->size();
    // The point is taken from the primary screen's available area so that the window lands on the
    // screen.
    const QPoint floated_at =
        QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(100, 120);
    window->move(floated_at);
    QCoreApplication::processEvents();

    window->setFloating(false);
    QCoreApplication::processEvents();
    // Docking puts the window in the top area, the first of the two areas it allows.
    EXPECT_EQ(main_window.dockWidgetArea(window.get()), Qt::TopDockWidgetArea);
    EXPECT_EQ(window->clientArea()->size(), GetParam().client);

    main_window.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->clientArea()->size(), GetParam().client);

    window->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->clientArea()->size(), GetParam().client);
    EXPECT_EQ(window->size(), floating_size);
    EXPECT_EQ(window->pos(), floated_at);  // where it floated last, not where it started

    window->resize(floating_size + QSize(200, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->clientArea()->size(), GetParam().client);
}

// Only close() reports through toolWindowClosed; hide() must not.
TEST_P(ToolWindowTest, CloseBoxHidesAndReportsTheWindow) {
    const std::unique_ptr<ToolWindow> window = make();
    window->show();
    window->close();
    EXPECT_TRUE(window->isHidden());
    ASSERT_EQ(host.closed_windows.size(), 1u);
    EXPECT_EQ(host.closed_windows[0], GetParam().id);

    window->hide();  // hiding from the main window's toggle is not a close
    EXPECT_EQ(host.closed_windows.size(), 1u);
}

// The light window's short client is 48 high, which is Tform_feny's short client height.
INSTANTIATE_TEST_SUITE_P(Windows, ToolWindowTest,
                         ::testing::Values(Expected{ToolWindowId::Zoom, "Zoom", {163, 48}},
                                           Expected{ToolWindowId::Move, "Move", {283, 48}},
                                           Expected{ToolWindowId::Rotate, "Rotate", {341, 48}},
                                           Expected{ToolWindowId::Light, "Light:", {606, 48}},
                                           Expected{ToolWindowId::Material, "Material", {529, 48}},
                                           Expected{ToolWindowId::Points, "Points", {384, 212}}));

// Mode 2 is lit, so rb_poz can switch the window tall. The client grows from 48 to 100, and the
// floating frame grows by the same 52. Docking and floating again keep the tall height.
TEST(LightWindowFrameTest, FloatingWindowFollowsTheShortAndTallClientHeight) {
    test::FakeToolHost host;
    host.setDisplayMode(2);
    QMainWindow main_window;
    Tform_feny window(host, &main_window);
    const int short_height = window.height();

    test::child<QRadioButton>(window, "rb_poz")->setChecked(true);
    EXPECT_EQ(window.height(), short_height + 52);
    EXPECT_EQ(window.clientArea()->height(), 100);

    window.setFloating(false);
    window.setFloating(true);
    EXPECT_EQ(window.clientArea()->height(), 100);

    test::child<QRadioButton>(window, "rb_irany")->setChecked(true);
    EXPECT_EQ(window.height(), short_height);
}

// Red is stored in the low byte: 0x123456 gives the letter red 0x56, green 0x34 and blue 0x12.
// Disabling the button keeps the colour, and the top byte is dropped.
TEST(ColorButtonTest, LetterColourIsTheStoredColour) {
    QWidget parent;
    ColorButton button(&parent, QStringLiteral("D"), QRect(0, 0, 20, 20));
    button.setColor(0x123456);
    EXPECT_EQ(button.color(), 0x123456u);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(0x56, 0x34, 0x12));
    button.setEnabled(false);
    EXPECT_EQ(button.color(), 0x123456u);
    button.setColor(0xFF00FFFFu);  // the unused top byte is not a colour
    EXPECT_EQ(button.color(), 0x00FFFFu);
}

// For each colour, the face is painted in the letter's own colour. The test counts pixels whose
// grey level differs from the letter's by more than 100; more than 20 such pixels shows that
// something readable was drawn.
TEST(ColorButtonTest, LetterOnAFaceOfItsOwnColourStaysReadable) {
    // Without its outline a letter in the colour of the button face would vanish.
    QWidget parent;
    ColorButton button(&parent, QStringLiteral("S"), QRect(0, 0, 22, 22));
    // Auto fill makes the palette's Window colour paint the background, so the face really has the
    // letter's colour.
    button.setAutoFillBackground(true);
    for (const uint32_t color : {0xFFFFFFu, 0x000000u, 0xC0C0C0u, 0xF0F0F0u}) {
        button.setColor(color);
        const QColor letter = colorFromRef(color);
        QPalette face = button.palette();
        face.setColor(QPalette::Window, letter);
        face.setColor(QPalette::Button, letter);
        button.setPalette(face);
        const QImage image = button.grab().toImage();
        int contrasting = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                contrasting += std::abs(qGray(image.pixel(x, y)) - qGray(letter.rgb())) > 100;
            }
        }
        EXPECT_GT(contrasting, 20) << std::hex << color;
        EXPECT_EQ(button.color(), color);
    }
}

}  // namespace
}  // namespace tv
