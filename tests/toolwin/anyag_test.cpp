// The material window: its reset, transparency carried into every material colour, the
// highlight mapping, the enabled state by display mode and the colour buttons.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "fake_tool_host.h"
#include "support/find_child.h"
#include "toolwin/anyag.h"
#include "toolwin/color_button.h"

namespace tv {
namespace {

class AnyagTest : public ::testing::Test {
  protected:
    AnyagTest() {
        g_alap->click();
        host.clearModified();
    }

    template <class W>
    W* control(const char* name) const {
        return test::child<W>(window, name);
    }

    test::FakeToolHost host;
    QMainWindow main_window;
    Tform_anyag window{host, &main_window};
    QSlider* tb_atl = control<QSlider>("tb_atl");
    QLabel* atl = control<QLabel>("atl");
    ColorButton* g_mdiff = control<ColorButton>("g_mdiff");
    ColorButton* g_mamb = control<ColorButton>("g_mamb");
    ColorButton* g_mspec = control<ColorButton>("g_mspec");
    QSlider* tb_mshininess = control<QSlider>("tb_mshininess");
    QToolButton* g_alap = control<QToolButton>("g_alap");
};

TEST_F(AnyagTest, ResetGivesTheDefaultMaterial) {
    const TSceneState& s = host.scene();
    EXPECT_EQ(s.colors[1], 0xFF8000);
    EXPECT_EQ(s.colors[2], 0x505050);
    EXPECT_EQ(s.colors[3], 0x000000);
    EXPECT_EQ(s.material_diffuse, (Rgba{0.0f, 128 / 255.0f, 1.0f, 1.0f}));
    EXPECT_EQ(s.material_ambient, (Rgba{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1.0f}));
    EXPECT_EQ(s.material_specular, (Rgba{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(s.material_shininess, 100.0f);
    EXPECT_FLOAT_EQ(s.opacity, 1.0f);
    EXPECT_EQ(host.scene().colors[kColorObject], 0xFF8000);
    EXPECT_EQ(atl->text(), "0%");

    tb_atl->setValue(40);
    tb_mshininess->setValue(60);
    host.editor.setColor(kColorMaterialSpecular, 0x123456);
    host.clearModified();
    g_alap->click();
    EXPECT_EQ(g_mspec->color(), 0u);
    EXPECT_EQ(tb_atl->value(), 0);
    EXPECT_EQ(atl->text(), "0%");
    EXPECT_EQ(tb_mshininess->value(), 5);
    EXPECT_FLOAT_EQ(host.scene().opacity, 1.0f);
    EXPECT_FLOAT_EQ(host.scene().material_shininess, 100.0f);
    EXPECT_EQ(host.scene().colors[3], 0);
    EXPECT_EQ(host.scene().material_diffuse[3], 1.0f);
    EXPECT_TRUE(host.modified());
}

TEST_F(AnyagTest, TransparencyCarriesIntoTheAlphaOfAllMaterialColours) {
    tb_atl->setValue(100);
    EXPECT_FLOAT_EQ(host.scene().opacity, 0.0f);
    EXPECT_EQ(atl->text(), "100%");
    EXPECT_EQ(host.scene().material_diffuse[3], 0.0f);
    EXPECT_EQ(host.scene().material_ambient[3], 0.0f);
    EXPECT_EQ(host.scene().material_specular[3], 0.0f);
    EXPECT_TRUE(host.modified());

    tb_atl->setValue(0);
    EXPECT_EQ(host.scene().opacity, 1.0f);
    EXPECT_EQ(host.scene().material_diffuse[3], 1.0f);
    EXPECT_EQ(host.scene().material_ambient[3], 1.0f);
    EXPECT_EQ(host.scene().material_specular[3], 1.0f);

    tb_atl->setValue(1);
    EXPECT_FLOAT_EQ(host.scene().opacity, 0.99f);
    EXPECT_LT(host.scene().opacity, 1.0f);
}

TEST_F(AnyagTest, LargerLightspotGivesSmallerShininess) {
    tb_mshininess->setValue(100);
    EXPECT_FLOAT_EQ(host.scene().material_shininess, 5.0f);
    tb_mshininess->setValue(30);
    EXPECT_FLOAT_EQ(host.scene().material_shininess, 75.0f);
    EXPECT_TRUE(host.modified());
}

TEST_F(AnyagTest, OnlyTransparencyAndObjectColourActUnlit) {
    host.setDisplayMode(1);
    EXPECT_TRUE(tb_atl->isEnabled());
    EXPECT_TRUE(g_mdiff->isEnabled());
    EXPECT_FALSE(g_mamb->isEnabled());
    EXPECT_FALSE(g_mspec->isEnabled());
    EXPECT_FALSE(tb_mshininess->isEnabled());

    host.setDisplayMode(3);
    EXPECT_TRUE(g_mamb->isEnabled());
    EXPECT_TRUE(g_mspec->isEnabled());
    EXPECT_TRUE(tb_mshininess->isEnabled());

    host.setDisplayMode(-1);
    g_alap->click();
    EXPECT_FALSE(tb_mshininess->isEnabled());
}

TEST_F(AnyagTest, ChosenDiffuseColourAlsoColoursTheObjectButton) {
    tb_atl->setValue(50);
    host.scripted_dialogs.color_answers.push_back(0x00FF0000u);
    g_mdiff->click();
    ASSERT_EQ(host.scripted_dialogs.color_requests.size(), 1u);
    EXPECT_EQ(host.scripted_dialogs.color_requests[0], 0xFF8000u);
    EXPECT_EQ(g_mdiff->color(), 0xFF0000u);
    EXPECT_EQ(host.scene().colors[1], 0xFF0000);
    EXPECT_EQ(host.scene().material_diffuse, (Rgba{0.0f, 0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(host.scene().colors[kColorObject], 0xFF0000);
    EXPECT_TRUE(host.modified());
}

TEST_F(AnyagTest, CancelledColourDialogChangesNothing) {
    host.setDisplayMode(2);
    const TSceneState before = host.scene();
    host.scripted_dialogs.color_answers.push_back(std::nullopt);
    g_mamb->click();
    EXPECT_EQ(host.scripted_dialogs.color_requests.size(), 1u);
    EXPECT_EQ(g_mamb->color(), 0x505050u);
    EXPECT_EQ(host.scene().colors, before.colors);
    EXPECT_FALSE(host.modified());
}

}  // namespace
}  // namespace tv
