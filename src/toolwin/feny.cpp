/*
 * Builds the light window's controls in two rows and wires each one to a handler that writes one
 * setting of the session's current light. showSession reloads every control from the session. No
 * handler touches another control, so what the window shows comes only from showSession reading
 * the session. showSession blocks the signals of the controls it sets, because their handlers
 * listen to toggled and valueChanged, which also fire on changes the program makes.
 */
#include "toolwin/feny.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "toolwin/color_button.h"
#include "toolwin/tool_controls.h"
#include "toolwin/tool_glyphs.h"
#include "view3d/scene_controls.h"

namespace tv {

namespace {

// Height of one check-box or radio-button line; three of them fill the short window, 3 × 16 = 48 =
// kShortClientHeight.
constexpr int kRow = 16;
// Top of the "Light:" label in the short window; showSession moves it to kTallLabelTop when the
// window becomes tall.
constexpr int kShortLabelTop = 16;
constexpr int kTallLabelTop = 42;

// The position track bars' positions for light 1 after start-up.
int defaultLightTrackPosition(int axis) {
    // The bars start at light 1's default position, which matches rb_1 being checked at start;
    // showSession later replaces them with the current light's stored values.
    return lightTrackPosition(axis, defaultLightPosition(0)[axis]);
}

QRadioButton* radioButton(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* button = new QRadioButton(text, parent);
    button->setGeometry(geometry);
    return button;
}

QCheckBox* checkBox(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* box = new QCheckBox(text, parent);
    box->setGeometry(geometry);
    return box;
}

}  // namespace

// The window starts 606 wide and short; showSession switches the height to suit the current light.
Tform_feny::Tform_feny(ToolHost& host, QMainWindow* parent)
    : ToolWindow(host, parent, ToolWindowId::Light, QStringLiteral("Light:"),
                 QSize(606, kShortClientHeight)) {
    QWidget* client = clientArea();
    // Both rows must exist before connectHandlers and nameControls, which use every control
    // pointer.
    buildFirstRow(client);
    buildSecondRow(client);
    connectHandlers();
    nameControls({{l_feny, "l_feny"},
                  {l_globamb, "l_globamb"},
                  {g_globamb, "g_globamb"},
                  {rb_1, "rb_1"},
                  {rb_2, "rb_2"},
                  {rb_3, "rb_3"},
                  {cb_be, "cb_be"},
                  {cb_forg, "cb_forg"},
                  {cb_irany, "cb_irany"},
                  {l_ldiff, "l_ldiff"},
                  {g_ldiff, "g_ldiff"},
                  {l_lamb, "l_lamb"},
                  {g_lamb, "g_lamb"},
                  {l_lspec, "l_lspec"},
                  {g_lspec, "g_lspec"},
                  {rb_irany, "rb_irany"},
                  {rb_poz, "rb_poz"},
                  {tb_x, "tb_x"},
                  {tb_y, "tb_y"},
                  {tb_z, "tb_z"},
                  {cb_spot, "cb_spot"},
                  {l_vszog, "l_vszog"},
                  {tb_vsz, "tb_vsz"},
                  {l_vsz, "l_vsz"},
                  {l_spotirany, "l_spotirany"},
                  {tb_px, "tb_px"},
                  {tb_py, "tb_py"},
                  {tb_pz, "tb_pz"},
                  {g_alap, "g_alap"}});
    FormCreate();
}

void Tform_feny::buildFirstRow(QWidget* client) {
    l_feny = makeLabel(client, QStringLiteral("Light:"), QRect(3, kShortLabelTop, 33, 14));

    l_globamb = makeLabel(client, QStringLiteral("Global ambient light"), QRect(37, 1, 76, 28),
                          Qt::AlignCenter);
    l_globamb->setWordWrap(true);
    // Letter G marks the global ambient colour, which belongs to no single light, unlike the D, A
    // and S buttons.
    g_globamb = new ColorButton(client, QStringLiteral("G"), QRect(65, 29, 20, 18));
    // Every separator spans only the short height, so in the tall window it ends above the divider
    // of the second row.
    makeSeparator(client, 114, kShortClientHeight);

    // The three light buttons share the client as parent, which makes them one exclusive group in
    // Qt; the direction pair sits in panel_irany so that it forms another.
    rb_1 = radioButton(client, QStringLiteral("Light 1"), QRect(117, 0, 60, kRow));
    rb_2 = radioButton(client, QStringLiteral("Light 2"), QRect(117, kRow, 60, kRow));
    rb_3 = radioButton(client, QStringLiteral("Light 3"), QRect(117, 2 * kRow, 60, kRow));
    // Checked before connectHandlers runs, so no handler fires for these start states.
    rb_1->setChecked(true);

    cb_be = checkBox(client, QStringLiteral("On"), QRect(179, 0, 94, kRow));
    // Starts on or off as light 1's default says, since rb_1 selects light 1.
    cb_be->setChecked(defaultLightOn(0));
    cb_forg = checkBox(client, QStringLiteral("Rotated"), QRect(179, kRow, 94, kRow));
    cb_irany = checkBox(client, QStringLiteral("Indicate light"), QRect(179, 2 * kRow, 94, kRow));
    makeSeparator(client, 274, kShortClientHeight);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    l_ldiff = makeLabel(client, QStringLiteral("Diffuse color"), QRect(277, 0, 80, kRow), right);
    g_ldiff = new ColorButton(client, QStringLiteral("D"), QRect(358, 0, 18, kRow));
    l_lamb = makeLabel(client, QStringLiteral("Ambient color"), QRect(277, kRow, 80, kRow), right);
    g_lamb = new ColorButton(client, QStringLiteral("A"), QRect(358, kRow, 18, kRow));
    l_lspec =
        makeLabel(client, QStringLiteral("Specular color"), QRect(277, 2 * kRow, 80, kRow), right);
    g_lspec = new ColorButton(client, QStringLiteral("S"), QRect(358, 2 * kRow, 18, kRow));
    makeSeparator(client, 378, kShortClientHeight);

    panel_irany = new QWidget(client);
    panel_irany->setGeometry(381, 0, 82, kShortClientHeight);
    rb_irany = radioButton(panel_irany, QStringLiteral("Directional"), QRect(0, 6, 82, kRow));
    rb_poz = radioButton(panel_irany, QStringLiteral("Positioned"), QRect(0, 26, 82, kRow));
    rb_irany->setChecked(true);
    makeSeparator(client, 464, kShortClientHeight);

    makeLabel(client, QStringLiteral("X"), QRect(467, 1, 60, 13), Qt::AlignCenter);
    const TrackRange& range = kLightPositionRange;
    // X is horizontal, Y and Z are vertical; all three share the light-position range.
    tb_x = makeTrackBar(client, Qt::Horizontal, range.min, range.max, 5,
                        defaultLightTrackPosition(0), QRect(467, 14, 60, 30));
    makeLabel(client, QStringLiteral("Y"), QRect(528, 17, 8, 14));
    tb_y = makeTrackBar(client, Qt::Vertical, range.min, range.max, 5, defaultLightTrackPosition(1),
                        QRect(536, 1, 20, 46));
    makeLabel(client, QStringLiteral("Z"), QRect(557, 17, 8, 14));
    tb_z = makeTrackBar(client, Qt::Vertical, range.min, range.max, 5, defaultLightTrackPosition(2),
                        QRect(565, 1, 20, 46));
    g_alap = makeSpeedButton(client, makeToolGlyph(ToolGlyph::Reset), QRect(585, 13, 21, 22));
}

void Tform_feny::buildSecondRow(QWidget* client) {
    // The divider sits at y 53, below the short height of 48, so it and every control of this row
    // show only in the tall window of height 100.
    auto* divider = new QFrame(client);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(37, 53, 567, 2);

    cb_spot = checkBox(client, QStringLiteral("Spotlight"), QRect(40, 72, 72, kRow));
    l_vszog = makeLabel(client, QStringLiteral("Cutoff angle:"), QRect(117, 59, 76, 14));
    // The angle label starts with the default angle; after this, only showSession updates it,
    // since tb_vszChange writes only to the session.
    l_vsz =
        makeLabel(client, degreeText(kDefaultSpotAngle), QRect(193, 59, 34, 14), Qt::AlignCenter);
    tb_vsz = makeTrackBar(client, Qt::Horizontal, kSpotAngleRange.min, kSpotAngleRange.max, 10,
                          kDefaultSpotAngle, QRect(117, 72, 110, 28));

    l_spotirany =
        makeLabel(client, QStringLiteral("Spotlight direction:"), QRect(279, 73, 110, 14));
    makeLabel(client, QStringLiteral("X"), QRect(392, 59, 80, 13), Qt::AlignCenter);
    const TrackRange& range = kSpotStepRange;
    // The three direction bars share the spot-step range and start from the default step of each
    // axis.
    tb_px = makeTrackBar(client, Qt::Horizontal, range.min, range.max, 3, kDefaultSpotSteps[0],
                         QRect(392, 72, 80, 28));
    makeLabel(client, QStringLiteral("Y"), QRect(476, 73, 8, 14));
    tb_py = makeTrackBar(client, Qt::Vertical, range.min, range.max, 3, kDefaultSpotSteps[1],
                         QRect(484, 58, 20, 42));
    makeLabel(client, QStringLiteral("Z"), QRect(507, 73, 8, 14));
    tb_pz = makeTrackBar(client, Qt::Vertical, range.min, range.max, 3, kDefaultSpotSteps[2],
                         QRect(515, 58, 20, 42));
}

// Check boxes and radio buttons run their click handlers on every change of their state,
// whether the user or the program changed it; a radio button only when it becomes checked.
void Tform_feny::setRadioHandler(QRadioButton* button, void (Tform_feny::*handler)()) {
    // Filtering on checked runs the handler once per switch: moving from rb_1 to rb_2 emits
    // toggled(false) on rb_1 and toggled(true) on rb_2.
    connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
        if (checked) {
            (this->*handler)();
        }
    });
}

void Tform_feny::connectHandlers() {
    // All three light buttons share rb_1Click, which reads which button is checked rather than
    // which one was toggled.
    setRadioHandler(rb_1, &Tform_feny::rb_1Click);
    setRadioHandler(rb_2, &Tform_feny::rb_1Click);
    setRadioHandler(rb_3, &Tform_feny::rb_1Click);
    // Both direction buttons share rb_iranyClick, which reads only rb_poz.
    setRadioHandler(rb_irany, &Tform_feny::rb_iranyClick);
    setRadioHandler(rb_poz, &Tform_feny::rb_iranyClick);
    // toggled and valueChanged fire on setChecked and setValue too, which is why showSession
    // blocks these controls first.
    connect(cb_be, &QCheckBox::toggled, this, [this] { cb_beClick(); });
    connect(cb_forg, &QCheckBox::toggled, this, [this] { cb_forgClick(); });
    connect(cb_irany, &QCheckBox::toggled, this, [this] { cb_iranyClick(); });
    connect(cb_spot, &QCheckBox::toggled, this, [this] { cb_spotClick(); });
    connect(tb_x, &QSlider::valueChanged, this, [this] { tb_xChange(); });
    connect(tb_y, &QSlider::valueChanged, this, [this] { tb_yChange(); });
    connect(tb_z, &QSlider::valueChanged, this, [this] { tb_zChange(); });
    connect(tb_vsz, &QSlider::valueChanged, this, [this] { tb_vszChange(); });
    // The spot direction bars share one handler; the captured pointer tells it the axis.
    for (QSlider* track_bar : {tb_px, tb_py, tb_pz}) {
        connect(track_bar, &QSlider::valueChanged, this,
                [this, track_bar] { tb_pxChange(track_bar); });
    }
    // The four colour buttons share one handler, which picks the colour index from the captured
    // button.
    for (ColorButton* button : {g_globamb, g_ldiff, g_lamb, g_lspec}) {
        connect(button, &QToolButton::clicked, this, [this, button] { g_globambClick(button); });
    }
    connect(g_alap, &QToolButton::clicked, this, [this] { g_alapClick(); });
}

void Tform_feny::rb_1Click() {
    // Maps the checked button to a light index: rb_1 gives 0, rb_2 gives 1, anything else gives 2.
    session().chooseLight(rb_1->isChecked() ? 0 : rb_2->isChecked() ? 1 : 2);
}

void Tform_feny::showSession() {
    const int light = session().currentLight();
    // currentLight indexes the lights array directly, so it must be a valid index into it.
    const ObjectLight& stored = session().settings().lights[static_cast<size_t>(light)];
    const auto& colors = session().settings().colors;
    // The controls show the session; none of them runs its handler meanwhile.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject* control : std::initializer_list<QObject*>{
             rb_1, rb_2, rb_3, cb_be, cb_forg, cb_irany, rb_irany, rb_poz, tb_x, tb_y, tb_z,
             cb_spot, tb_vsz, tb_px, tb_py, tb_pz}) {
        quiet.push_back(std::make_unique<QSignalBlocker>(control));
    }

    (light == 0 ? rb_1 : light == 1 ? rb_2 : rb_3)->setChecked(true);
    // Enabling follows a chain: lit gates the light choice and cb_be; on also needs the light
    // switched on and gates its settings; positioned also needs a positioned light; spot also
    // needs the spotlight flag. For example, a lit, switched-on directional light enables its
    // colours and bars but disables cb_spot and the spot bars.
    const bool lit = session().lit();
    for (QWidget* control : std::initializer_list<QWidget*>{g_globamb, rb_1, rb_2, rb_3, cb_be}) {
        control->setEnabled(lit);
    }
    // Colours are stored as integers and cast to ColorButton's 0x00BBGGRR form.
    g_globamb->setColor(static_cast<uint32_t>(colors[kColorGlobalAmbient]));

    cb_be->setChecked(stored.on);
    const bool on = lit && stored.on;
    cb_forg->setChecked(stored.rotated);
    cb_irany->setChecked(stored.indicated);
    cb_forg->setEnabled(on);
    cb_irany->setEnabled(on);

    // A nonzero fourth position component marks a positioned light; zero marks a directional one.
    const bool positioned_light = stored.position[3] != 0.0f;
    (positioned_light ? rb_poz : rb_irany)->setChecked(true);
    rb_irany->setEnabled(on);
    rb_poz->setEnabled(on);

    // Each light has its own diffuse, ambient and specular slots in the colour list, found through
    // these index helpers.
    g_ldiff->setColor(static_cast<uint32_t>(colors[lightDiffuseIndex(light)]));
    g_lamb->setColor(static_cast<uint32_t>(colors[lightAmbientIndex(light)]));
    g_lspec->setColor(static_cast<uint32_t>(colors[lightSpecularIndex(light)]));
    g_ldiff->setEnabled(on);
    g_lamb->setEnabled(on);
    g_lspec->setEnabled(on);

    tb_x->setValue(lightTrackPosition(0, stored.position[0]));
    tb_y->setValue(lightTrackPosition(1, stored.position[1]));
    tb_z->setValue(lightTrackPosition(2, stored.position[2]));
    tb_x->setEnabled(on);
    tb_y->setEnabled(on);
    tb_z->setEnabled(on);

    // The label and height follow the direction type even when the light is off or unlit, so the
    // spotlight row is shown, though disabled, for any positioned light.
    l_feny->move(l_feny->x(), positioned_light ? kTallLabelTop : kShortLabelTop);
    setFixedClientHeight(positioned_light ? kTallClientHeight : kShortClientHeight);

    const bool positioned = on && positioned_light;
    // Spot values are loaded even while disabled, so they are already correct when they become
    // enabled.
    cb_spot->setChecked(stored.spotlight);
    cb_spot->setEnabled(positioned);
    const bool spot = positioned && stored.spotlight;
    tb_vsz->setValue(stored.spot_angle);
    l_vsz->setText(degreeText(stored.spot_angle));
    tb_px->setValue(stored.spot_steps[0]);
    tb_py->setValue(stored.spot_steps[1]);
    tb_pz->setValue(stored.spot_steps[2]);
    for (QSlider* track_bar : {tb_vsz, tb_px, tb_py, tb_pz}) {
        track_bar->setEnabled(spot);
    }
}

void Tform_feny::cb_beClick() {
    // Every handler acts on session().currentLight(), the light that the radio buttons last chose.
    session().setLightOn(session().currentLight(), cb_be->isChecked());
}

void Tform_feny::cb_forgClick() {
    session().setLightRotated(session().currentLight(), cb_forg->isChecked());
}

void Tform_feny::cb_iranyClick() {
    session().setLightIndicated(session().currentLight(), cb_irany->isChecked());
}

void Tform_feny::rb_iranyClick() {
    // Runs only for the newly checked button, so a checked rb_irany passes false and a checked
    // rb_poz passes true.
    session().setLightPositioned(session().currentLight(), rb_poz->isChecked());
}

void Tform_feny::tb_xChange() {
    // Axis indices 0, 1 and 2 match position[0..2], which showSession reads back through
    // lightTrackPosition.
    session().setLightTrackPosition(session().currentLight(), 0, tb_x->value());
}

void Tform_feny::tb_yChange() {
    session().setLightTrackPosition(session().currentLight(), 1, tb_y->value());
}

void Tform_feny::tb_zChange() {
    session().setLightTrackPosition(session().currentLight(), 2, tb_z->value());
}

void Tform_feny::cb_spotClick() {
    session().setSpotlight(session().currentLight(), cb_spot->isChecked());
}

void Tform_feny::tb_vszChange() {
    // The cutoff angle goes in as the raw bar value, the same number that showSession reads back
    // from spot_angle.
    session().setSpotAngle(session().currentLight(), tb_vsz->value());
}

void Tform_feny::tb_pxChange(QSlider* sender) {
    // Any sender other than tb_px or tb_py counts as axis 2.
    const int axis = sender == tb_px ? 0 : sender == tb_py ? 1 : 2;
    session().setSpotStep(session().currentLight(), axis, sender->value());
}

void Tform_feny::g_globambClick(ColorButton* sender) {
    const int light = session().currentLight();
    // Global ambient has one slot for the whole session; the other three depend on the current
    // light, and any other sender falls through to specular.
    const int index = sender == g_globamb ? kColorGlobalAmbient
                      : sender == g_ldiff ? lightDiffuseIndex(light)
                      : sender == g_lamb  ? lightAmbientIndex(light)
                                          : lightSpecularIndex(light);
    // The handler never sets the button's colour itself; the colour changes only when showSession
    // reloads the colours.
    chooseSessionColor(host_.dialogs(), session(), index);
}

void Tform_feny::g_alapClick() {
    session().resetLights();
}

}  // namespace tv
