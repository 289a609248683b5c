/*
 * The material tool window: the constructor lays out the transparency and highlight sliders, three
 * colour buttons and a reset button, and connects each one to a handler that forwards the value or
 * click to the editing session. showSession runs the other way, writing the session's stored
 * settings back into the controls with their signals blocked. UpdateEnabledState then greys out
 * the controls that act only under lighting.
 */
#include "toolwin/anyag.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "toolwin/color_button.h"
#include "toolwin/tool_controls.h"
#include "toolwin/tool_glyphs.h"
#include "view3d/scene_controls.h"

namespace tv {

// Every control gets a fixed rectangle in the client area. The handlers are connected before
// FormCreate runs.
Tform_anyag::Tform_anyag(ToolHost& host, QMainWindow* parent)
    : ToolWindow(host, parent, ToolWindowId::Material, QStringLiteral("Material"), QSize(529, 48)) {
    QWidget* client = clientArea();
    l_atl = makeLabel(client, QStringLiteral("Transparency:"), QRect(4, 2, 82, 14));
    // Until showSession runs, the text shows the default position as a percentage.
    atl = makeLabel(client, percentText(kDefaultTransparencyPosition), QRect(86, 2, 38, 14),
                    Qt::AlignCenter);
    tb_atl = makeTrackBar(client, Qt::Horizontal, kTransparencyRange.min, kTransparencyRange.max,
                          10, kDefaultTransparencyPosition, QRect(4, 16, 120, 30));
    makeSeparator(client, 128, 48);

    l_mdiff =
        makeLabel(client, QStringLiteral("Diffuse color"), QRect(134, 4, 80, 14), Qt::AlignCenter);
    g_mdiff = new ColorButton(client, QStringLiteral("D"), QRect(163, 21, 22, 22));
    l_mamb =
        makeLabel(client, QStringLiteral("Ambient color"), QRect(218, 4, 80, 14), Qt::AlignCenter);
    g_mamb = new ColorButton(client, QStringLiteral("A"), QRect(247, 21, 22, 22));
    l_mspec =
        makeLabel(client, QStringLiteral("Specular color"), QRect(302, 4, 80, 14), Qt::AlignCenter);
    g_mspec = new ColorButton(client, QStringLiteral("S"), QRect(331, 21, 22, 22));
    l_mshininess = makeLabel(client, QStringLiteral("Lightspot size:"), QRect(390, 2, 104, 14));
    tb_mshininess = makeTrackBar(client, Qt::Horizontal, kShininessRange.min, kShininessRange.max,
                                 10, kDefaultShininessPosition, QRect(390, 16, 104, 30));
    makeSeparator(client, 498, 48);
    g_alap = makeSpeedButton(client, makeToolGlyph(ToolGlyph::Reset), QRect(503, 13, 23, 22));

    connect(tb_atl, &QSlider::valueChanged, this, [this] { tb_atlChange(); });
    connect(tb_mshininess, &QSlider::valueChanged, this, [this] { tb_mshininessChange(); });
    // All three colour buttons share one handler, which tells them apart by the sender pointer.
    for (ColorButton* button : {g_mdiff, g_mamb, g_mspec}) {
        connect(button, &QToolButton::clicked, this, [this, button] { g_mdiffClick(button); });
    }
    connect(g_alap, &QToolButton::clicked, this, [this] { g_alapClick(); });
    nameControls({{l_atl, "l_atl"},
                  {tb_atl, "tb_atl"},
                  {atl, "atl"},
                  {l_mdiff, "l_mdiff"},
                  {g_mdiff, "g_mdiff"},
                  {l_mamb, "l_mamb"},
                  {g_mamb, "g_mamb"},
                  {l_mspec, "l_mspec"},
                  {g_mspec, "g_mspec"},
                  {l_mshininess, "l_mshininess"},
                  {tb_mshininess, "tb_mshininess"},
                  {g_alap, "g_alap"}});
    FormCreate();
}

// The raw slider position is forwarded unchanged to the session.
void Tform_anyag::tb_atlChange() {
    session().setTransparencyPosition(tb_atl->value());
}

void Tform_anyag::tb_mshininessChange() {
    session().setShininessPosition(tb_mshininess->value());
}

void Tform_anyag::g_mdiffClick(ColorButton* sender) {
    // The diffuse button maps to the object colour slot, because the diffuse colour is also the
    // object colour. Any sender other than g_mdiff or g_mamb falls through to specular.
    const int index = sender == g_mdiff  ? kColorObject
                      : sender == g_mamb ? kColorMaterialAmbient
                                         : kColorMaterialSpecular;
    // A cancelled dialog changes nothing. A chosen colour is stored with only its low 24 bits
    // kept.
    chooseSessionColor(host_.dialogs(), session(), index);
}

void Tform_anyag::g_alapClick() {
    session().resetMaterial();
}

void Tform_anyag::showSession() {
    const ObjectDocument& settings = session().settings();
    {
        // The blocker stops setValue from emitting valueChanged. Otherwise this refresh would call
        // tb_atlChange and send the same position back to the session as a fresh change.
        const QSignalBlocker quiet(tb_atl);
        tb_atl->setValue(settings.transparency_position);
    }
    // The label follows the stored position rather than the slider's own value.
    atl->setText(percentText(settings.transparency_position));
    {
        const QSignalBlocker quiet(tb_mshininess);
        tb_mshininess->setValue(settings.shininess_position);
    }
    g_mdiff->setColor(static_cast<uint32_t>(settings.colors[kColorObject]));
    g_mamb->setColor(static_cast<uint32_t>(settings.colors[kColorMaterialAmbient]));
    g_mspec->setColor(static_cast<uint32_t>(settings.colors[kColorMaterialSpecular]));
    UpdateEnabledState();
}

void Tform_anyag::UpdateEnabledState() {
    // lit() means display mode 2 or 3, so modes 0 and 1, and -1 (no object drawn), all disable
    // these three controls.
    const bool lit = session().lit();
    g_mamb->setEnabled(lit);
    g_mspec->setEnabled(lit);
    tb_mshininess->setEnabled(lit);
}

}  // namespace tv
