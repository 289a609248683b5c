// The light window: its reset, loading a light into the controls with the enabled states
// of the display mode, the short and tall window, the spotlight, the spot-direction rule,
// the track-bar ranges and the colour buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <cmath>
#include <limits>

#include "fake_tool_host.h"
#include "support/find_child.h"
#include "toolwin/color_button.h"
#include "toolwin/feny.h"

namespace tv {
namespace {

// Each test starts from a reset window whose changes no longer count: the reset click comes first
// and clearModified runs after it, so modified() and steps() report only what the test itself
// does.
class FenyTest : public ::testing::Test {
  protected:
    // The display mode is left as the session starts it; UnlitModesDisableEverythingButTheReset
    // shows that this start is unlit, with every control but the reset disabled.
    FenyTest() {
        g_alap->click();
        host.clearModified();
    }

    // The display mode changes to a lit one and the window follows it.
    void light_up() {
        // clearModified follows the mode switch so that whatever the switch records is not seen by
        // the test's later modified() and steps() checks.
        host.setDisplayMode(2);
        host.clearModified();
    }

    // The first light becomes a positioned spotlight.
    void make_spotlight() {
        // Order matters: the controls are enabled only in a lit mode, and cb_spot becomes enabled
        // only once rb_poz is checked (see PositionedLightMakesTheWindowTall). The new spotlight
        // takes its cutoff from the default angle of 45.
        light_up();
        rb_poz->setChecked(true);
        cb_spot->setChecked(true);
        host.clearModified();
    }

    // These are the controls that follow the chosen light's on state. cb_be and the light
    // selectors are left out because they stay enabled even for a light that is off.
    std::vector<QWidget*> light_controls() const {
        return {cb_forg, cb_irany, rb_irany, rb_poz, g_ldiff, g_lamb, g_lspec, tb_x,
                tb_y,    tb_z,     cb_spot,  tb_vsz, tb_px,   tb_py,  tb_pz};
    }

    // Finds a child of the window by object name. The members below call it in their initialisers,
    // so they must stay declared after window.
    template <class W>
    W* control(const char* name) const {
        return test::child<W>(window, name);
    }

    // Members are initialised in declaration order, and window takes host and main_window in its
    // constructor, so these two must come first.
    test::FakeToolHost host;
    QMainWindow main_window;
    Tform_feny window{host, &main_window};
    QToolButton* g_alap = control<QToolButton>("g_alap");
    QLabel* l_feny = control<QLabel>("l_feny");
    ColorButton* g_globamb = control<ColorButton>("g_globamb");
    QRadioButton* rb_1 = control<QRadioButton>("rb_1");
    QRadioButton* rb_2 = control<QRadioButton>("rb_2");
    QRadioButton* rb_3 = control<QRadioButton>("rb_3");
    QCheckBox* cb_be = control<QCheckBox>("cb_be");
    QCheckBox* cb_forg = control<QCheckBox>("cb_forg");
    QCheckBox* cb_irany = control<QCheckBox>("cb_irany");
    ColorButton* g_ldiff = control<ColorButton>("g_ldiff");
    ColorButton* g_lamb = control<ColorButton>("g_lamb");
    ColorButton* g_lspec = control<ColorButton>("g_lspec");
    QRadioButton* rb_irany = control<QRadioButton>("rb_irany");
    QRadioButton* rb_poz = control<QRadioButton>("rb_poz");
    QSlider* tb_x = control<QSlider>("tb_x");
    QSlider* tb_y = control<QSlider>("tb_y");
    QSlider* tb_z = control<QSlider>("tb_z");
    QCheckBox* cb_spot = control<QCheckBox>("cb_spot");
    QSlider* tb_vsz = control<QSlider>("tb_vsz");
    QLabel* l_vsz = control<QLabel>("l_vsz");
    QSlider* tb_px = control<QSlider>("tb_px");
    QSlider* tb_py = control<QSlider>("tb_py");
    QSlider* tb_pz = control<QSlider>("tb_pz");
};

// The colours show the layout of the colors array. Index 4 is the global ambient, and index 5 + 3
// × light + (0 diffuse, 1 ambient, 2 specular) gives each light's colours. For example, light 0's
// ambient is index 6 (0x333333), and light 2's ambient is index 12, as
// ColourButtonsStoreIntoTheChosenLight confirms.
TEST_F(FenyTest, ResetGivesTheDefaultLights) {
    const TSceneState& s = host.scene();
    EXPECT_EQ(s.colors[4], 0x808080);
    EXPECT_EQ(s.colors[5], 0xCCCCCC);
    EXPECT_EQ(s.colors[6], 0x333333);
    EXPECT_EQ(s.colors[7], 0xFFFFFF);
    for (int i = 8; i <= 13; ++i) {
        EXPECT_EQ(s.colors[i], 0) << i;
    }
    // Each channel is the colour byte over 255: 0x80 gives 128/255, 0xCC gives 0.8 and 0x33 gives
    // 0.2.
    EXPECT_EQ(s.global_ambient, (Rgba{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f}));
    EXPECT_EQ(s.light_diffuse[0], (Rgba{0.8f, 0.8f, 0.8f, 1.0f}));
    EXPECT_EQ(s.light_ambient[0], (Rgba{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(s.light_specular[0], (Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
    // A fourth component of 0 marks a directional light; PositionedLightMakesTheWindowTall shows
    // that a positioned one gets 1.
    EXPECT_EQ(s.light_position[0], (Rgba{-1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(s.light_on[0]);
    for (int light = 1; light < 3; ++light) {
        EXPECT_EQ(s.light_diffuse[light], (Rgba{0.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(s.light_specular[light], (Rgba{0.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(s.light_position[light], (Rgba{0.0f, 0.1f, 1.0f, 0.0f}));
        EXPECT_FALSE(s.light_on[light]);
    }
    for (int light = 0; light < 3; ++light) {
        EXPECT_FALSE(s.light_rotated[light]);
        EXPECT_FALSE(s.light_indicated[light]);
        // A spot_cutoff of 180 means the light is not a spotlight. spot_angle keeps the angle that
        // a spotlight would use.
        EXPECT_EQ(s.spot_angle[light], 45);
        EXPECT_EQ(s.spot_cutoff[light], 180.0f);
        // The direction steps {0, 0, -10} normalise to (0, 0, -1).
        EXPECT_EQ(s.spot_direction_steps[light], (std::array<int32_t, 3>{0, 0, -10}));
        EXPECT_EQ(s.spot_direction[light], (std::array<float, 3>{0.0f, 0.0f, -1.0f}));
    }
    EXPECT_EQ(host.editor.currentLight(), 0);
    EXPECT_TRUE(rb_1->isChecked());
    // The position bars show tenths, with y reversed: x −1 gives −10, y 1 gives −10 and z 1 gives
    // 10.
    EXPECT_EQ(tb_x->value(), -10);
    EXPECT_EQ(tb_y->value(), -10);
    EXPECT_EQ(tb_z->value(), 10);
    EXPECT_EQ(window.fixedClientHeight(), Tform_feny::kShortClientHeight);
}

// This sets up light 0 as a spotlight with angle 20, then switches on the third light, makes it
// positioned and moves it, so that the reset has changes on two lights to undo.
TEST_F(FenyTest, ResetFromAnyStateReturnsToTheFirstLightAndMarks) {
    make_spotlight();
    tb_vsz->setValue(20);
    rb_3->setChecked(true);
    cb_be->setChecked(true);
    rb_poz->setChecked(true);
    tb_x->setValue(15);
    host.clearModified();

    g_alap->click();
    EXPECT_EQ(host.editor.currentLight(), 0);
    EXPECT_TRUE(rb_1->isChecked());
    EXPECT_TRUE(rb_irany->isChecked());
    EXPECT_FALSE(cb_spot->isChecked());
    EXPECT_EQ(tb_vsz->value(), 45);
    EXPECT_EQ(window.fixedClientHeight(), Tform_feny::kShortClientHeight);
    EXPECT_EQ(host.scene().spot_cutoff[0], 180.0f);
    EXPECT_EQ(host.scene().spot_angle[0], 45);
    // Index 2 is the third light, which is back to off and at the default position.
    EXPECT_FALSE(host.scene().light_on[2]);
    EXPECT_EQ(host.scene().light_position[2], (Rgba{0.0f, 0.1f, 1.0f, 0.0f}));
    // The reset counts as a change because it overwrote values that differed from the defaults.
    EXPECT_TRUE(host.modified());

    // The direction track bars write again once the reset is over.
    tb_px->setValue(5);
    // Only the x step takes the new value; y and z keep the values the reset wrote.
    EXPECT_EQ(host.scene().spot_direction_steps[0], (std::array<int32_t, 3>{5, 0, -10}));
}

TEST_F(FenyTest, UnlitModesDisableEverythingButTheReset) {
    EXPECT_TRUE(g_alap->isEnabled());
    EXPECT_FALSE(g_globamb->isEnabled());
    EXPECT_FALSE(rb_1->isEnabled());
    EXPECT_FALSE(cb_be->isEnabled());
    for (QWidget* control : light_controls()) {
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    }

    host.setDisplayMode(2);
    EXPECT_FALSE(host.modified());  // nothing differed from the scene state
    EXPECT_TRUE(g_globamb->isEnabled());
    EXPECT_TRUE(rb_3->isEnabled());
    EXPECT_TRUE(cb_be->isEnabled());
    EXPECT_TRUE(tb_x->isEnabled());
    EXPECT_TRUE(g_lspec->isEnabled());
    EXPECT_TRUE(rb_poz->isEnabled());
    EXPECT_FALSE(cb_spot->isEnabled());  // directional
}

// Index 1 is the second light, which the reset leaves off. Its controls are disabled, but cb_be
// stays enabled so that it can be switched on.
TEST_F(FenyTest, SecondLightAfterStartUpIsOffAndShort) {
    host.setDisplayMode(3);
    rb_2->setChecked(true);
    EXPECT_EQ(host.editor.currentLight(), 1);
    EXPECT_FALSE(cb_be->isChecked());
    EXPECT_TRUE(cb_be->isEnabled());
    for (QWidget* control : light_controls()) {
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    }
    EXPECT_EQ(g_ldiff->color(), 0u);
    EXPECT_EQ(g_lamb->color(), 0u);
    EXPECT_EQ(g_lspec->color(), 0u);
    EXPECT_EQ(tb_x->value(), 0);
    // The position (0, 0.1, 1) gives tenths of 0, 1 and 10, and the y bar shows the 1 reversed as
    // −1.
    EXPECT_EQ(tb_y->value(), -1);
    EXPECT_EQ(tb_z->value(), 10);
    EXPECT_EQ(window.fixedClientHeight(), Tform_feny::kShortClientHeight);
    // Showing another light changes nothing.
    EXPECT_FALSE(host.modified());
    EXPECT_EQ(host.scene().light_position[1], (Rgba{0.0f, 0.1f, 1.0f, 0.0f}));
    EXPECT_EQ(host.scene().light_position[0], (Rgba{-1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(host.scene().light_on[1]);

    cb_be->setChecked(true);
    EXPECT_TRUE(host.scene().light_on[1]);
    EXPECT_TRUE(tb_x->isEnabled());
    EXPECT_TRUE(g_ldiff->isEnabled());
}

// While the light is off its controls are disabled. Switching it back on restores the values set
// before, not the defaults.
TEST_F(FenyTest, SwitchingALightOffKeepsItsSettings) {
    light_up();
    tb_x->setValue(7);
    cb_irany->setChecked(true);
    cb_be->setChecked(false);
    EXPECT_FALSE(host.scene().light_on[0]);
    EXPECT_FALSE(tb_x->isEnabled());
    EXPECT_FALSE(cb_irany->isEnabled());

    cb_be->setChecked(true);
    EXPECT_EQ(tb_x->value(), 7);
    // A bar value of 7 tenths is 0.7.
    EXPECT_FLOAT_EQ(host.scene().light_position[0][0], 0.7f);
    EXPECT_TRUE(cb_irany->isChecked());
    // cb_irany sets light_indicated.
    EXPECT_TRUE(host.scene().light_indicated[0]);
}

// Choosing a position sets the fourth component to 1 and switches the window to its tall client
// height. l_feny moves down from y 16 to y 42. The angle bar stays disabled until cb_spot is
// checked.
TEST_F(FenyTest, PositionedLightMakesTheWindowTall) {
    light_up();
    rb_poz->setChecked(true);
    EXPECT_EQ(host.scene().light_position[0][3], 1.0f);
    EXPECT_EQ(window.fixedClientHeight(), Tform_feny::kTallClientHeight);
    EXPECT_EQ(window.clientArea()->height(), Tform_feny::kTallClientHeight);
    EXPECT_EQ(l_feny->y(), 42);
    EXPECT_TRUE(cb_spot->isEnabled());
    EXPECT_FALSE(tb_vsz->isEnabled());
    EXPECT_TRUE(host.modified());

    rb_irany->setChecked(true);
    EXPECT_EQ(host.scene().light_position[0][3], 0.0f);
    EXPECT_EQ(window.clientArea()->height(), Tform_feny::kShortClientHeight);
    EXPECT_EQ(l_feny->y(), 16);
}

// The spotlight's cutoff always follows its angle while it is on. A directional light resets the
// cutoff to 180 and unchecks cb_spot, but keeps the angle. Choosing a position again does not
// bring the spotlight back; only checking cb_spot restores the cutoff of 30.
TEST_F(FenyTest, DirectionalLightTurnsItsSpotlightOffAndKeepsTheAngle) {
    make_spotlight();
    EXPECT_EQ(host.scene().spot_cutoff[0], 45.0f);
    EXPECT_TRUE(tb_vsz->isEnabled());
    tb_vsz->setValue(30);
    EXPECT_EQ(l_vsz->text(), QStringLiteral("30°"));
    EXPECT_EQ(host.scene().spot_angle[0], 30);
    EXPECT_EQ(host.scene().spot_cutoff[0], 30.0f);

    rb_irany->setChecked(true);
    EXPECT_EQ(host.scene().spot_cutoff[0], 180.0f);
    EXPECT_EQ(host.scene().spot_angle[0], 30);
    EXPECT_FALSE(cb_spot->isChecked());

    rb_poz->setChecked(true);
    EXPECT_FALSE(cb_spot->isChecked());
    EXPECT_EQ(tb_vsz->value(), 30);
    EXPECT_EQ(host.scene().spot_cutoff[0], 180.0f);

    cb_spot->setChecked(true);
    EXPECT_EQ(host.scene().spot_cutoff[0], 30.0f);
}

// The document is copied after make_spotlight, so light 0 keeps its spotlight at 45. Light 1 is
// changed to a positioned light with angle 60, no spotlight and steps {3, −4, 0}. Showing light 1
// puts 60 and the stored y step into the controls as they are, but writes nothing to either light,
// so light 1's cutoff stays 180 and light 0 is untouched.
TEST_F(FenyTest, LoadingALightShowsItsAngleWithoutWritingIt) {
    make_spotlight();
    ObjectDocument document = host.editor.document();
    ObjectLight& second = document.lights[1];
    second.on = true;
    second.position[3] = 1.0f;
    second.spot_angle = 60;
    second.spotlight = false;
    second.spot_steps = {3, -4, 0};
    host.editor.openDocument(document, "lights.tvl");
    rb_2->setChecked(true);
    EXPECT_EQ(tb_vsz->value(), 60);
    EXPECT_EQ(l_vsz->text(), QStringLiteral("60°"));
    EXPECT_EQ(tb_py->value(), -4);
    EXPECT_EQ(host.scene().spot_cutoff[1], 180.0f);
    EXPECT_EQ(host.scene().spot_angle[0], 45);
    EXPECT_EQ(host.scene().spot_cutoff[0], 45.0f);
    EXPECT_EQ(host.scene().spot_direction_steps[0], (std::array<int32_t, 3>{0, 0, -10}));
}

// When a move would make all three steps zero, another bar takes the value 1. From tb_pz or tb_px,
// tb_py takes it; from tb_py, tb_pz takes it. Before the last move the steps are {4, 0, 0}, so
// zeroing x triggers the rule.
TEST_F(FenyTest, SpotDirectionNeverBecomesZero) {
    make_spotlight();
    // These are held by reference into the scene, so each check sees the current values.
    const auto& steps = host.scene().spot_direction_steps[0];
    const auto& direction = host.scene().spot_direction[0];

    tb_pz->setValue(0);  // from tb_pz: tb_py takes the 1
    EXPECT_EQ(tb_py->value(), 1);
    EXPECT_EQ(steps, (std::array<int32_t, 3>{0, 1, 0}));
    // The y step of 1 becomes −1 in the direction because y is reversed.
    EXPECT_EQ(direction, (std::array<float, 3>{0.0f, -1.0f, 0.0f}));

    tb_py->setValue(0);  // from tb_py: tb_pz takes the 1
    EXPECT_EQ(tb_pz->value(), 1);
    EXPECT_EQ(steps, (std::array<int32_t, 3>{0, 0, 1}));
    EXPECT_EQ(direction, (std::array<float, 3>{0.0f, 0.0f, 1.0f}));

    tb_px->setValue(4);
    tb_pz->setValue(0);
    tb_px->setValue(0);  // from tb_px: tb_py takes the 1
    EXPECT_EQ(steps, (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_EQ(direction, (std::array<float, 3>{0.0f, -1.0f, 0.0f}));
    EXPECT_TRUE(host.modified());
}

// The steps {3, −4, 0} have length 5, so x is 3/5 = 0.6, y is −(−4)/5 = 0.8 and z is 0.
TEST_F(FenyTest, SpotDirectionIsNormalisedWithTheYStepReversed) {
    make_spotlight();
    tb_pz->setValue(0);
    tb_px->setValue(3);
    tb_py->setValue(-4);
    EXPECT_EQ(host.scene().spot_direction_steps[0], (std::array<int32_t, 3>{3, -4, 0}));
    EXPECT_FLOAT_EQ(host.scene().spot_direction[0][0], 0.6f);
    EXPECT_FLOAT_EQ(host.scene().spot_direction[0][1], 0.8f);
    EXPECT_FLOAT_EQ(host.scene().spot_direction[0][2], 0.0f);
}

// These are tenths with y reversed: −20 gives 2.0, 3 gives 0.3 and −17 gives −1.7.
TEST_F(FenyTest, PositionTrackBarsGiveTenthsWithYReversed) {
    light_up();
    tb_y->setValue(-20);
    EXPECT_EQ(host.scene().light_position[0][1], 2.0f);
    tb_x->setValue(3);
    EXPECT_EQ(host.scene().light_position[0][0], 0.3f);
    tb_z->setValue(-17);
    EXPECT_EQ(host.scene().light_position[0][2], -1.7f);
    EXPECT_TRUE(host.modified());
}

TEST_F(FenyTest, OutOfRangePositionIsClampedWhenTheKnobMoves) {
    light_up();
    ObjectDocument document = host.editor.document();
    document.lights[0].position[0] = 3.0f;
    // Not a number (a damaged file) puts the knob at the minimum instead of failing.
    document.lights[0].position[2] = std::numeric_limits<float>::quiet_NaN();
    host.editor.openDocument(document, "lights.tvl");
    EXPECT_EQ(tb_x->value(), 20);
    EXPECT_EQ(tb_z->value(), -20);
    EXPECT_EQ(host.scene().light_position[0][0], 3.0f);  // showing writes nothing back

    // QSlider emits valueChanged only when the value changes, so the knob has to leave 20 before
    // setting it back writes the clamped 2.0.
    tb_x->setValue(19);
    tb_x->setValue(20);
    EXPECT_EQ(host.scene().light_position[0][0], 2.0f);
}

// rb_3 picks light index 2, which is switched on first. The colours are stored with red in the low
// byte (see ColorButtonTest), so 0x00FF00 gives green (0, 1, 0) and 0x80 gives red 128/255.
TEST_F(FenyTest, ColourButtonsStoreIntoTheChosenLight) {
    light_up();
    rb_3->setChecked(true);
    cb_be->setChecked(true);
    host.clearModified();

    host.scripted_dialogs.color_answers.push_back(0x0000FF00u);
    g_lamb->click();
    // The dialog is opened with the button's current colour, which is light 2's ambient of 0 after
    // the reset.
    EXPECT_EQ(host.scripted_dialogs.color_requests.back(), 0u);
    EXPECT_EQ(host.scene().colors[12], 0x00FF00);
    EXPECT_EQ(host.scene().light_ambient[2], (Rgba{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(host.scene().colors[6], 0x333333);
    EXPECT_TRUE(host.modified());

    host.scripted_dialogs.color_answers.push_back(0x00000080u);
    g_globamb->click();
    EXPECT_EQ(host.scene().colors[4], 0x80);
    EXPECT_EQ(host.scene().global_ambient, (Rgba{128 / 255.0f, 0.0f, 0.0f, 1.0f}));

    // Switching lights reloads the buttons from the chosen light's colours.
    rb_1->setChecked(true);
    EXPECT_EQ(g_lamb->color(), 0x333333u);
    rb_3->setChecked(true);
    EXPECT_EQ(g_lamb->color(), 0x00FF00u);
}

// A dialog answer of nullopt means the dialog was cancelled. The dialog is still requested once,
// but no colour, scene value or modified flag changes.
TEST_F(FenyTest, CancelledColourDialogChangesNothing) {
    light_up();
    const TSceneState before = host.scene();
    host.scripted_dialogs.color_answers.push_back(std::nullopt);
    g_ldiff->click();
    EXPECT_EQ(host.scripted_dialogs.color_requests.size(), 1u);
    EXPECT_EQ(g_ldiff->color(), 0xCCCCCCu);
    EXPECT_EQ(host.scene().colors, before.colors);
    EXPECT_EQ(host.scene().light_diffuse, before.light_diffuse);
    EXPECT_FALSE(host.modified());
}

}  // namespace
}  // namespace tv
