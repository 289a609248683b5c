/*
 * Builds and lays out the main window: a control bar of three hand-placed bands of buttons and
 * lists, a client area split between the profile editor and the 3D view, and a status bar of
 * panels. The session is the shared state: the view reads its controls and its turning from it
 * through callbacks, and an observer shows its changes in the widgets. The constructor builds
 * every widget and connects the handlers, then wraps the dialogs around the view; createWindows
 * must follow to make the tool windows, which are docks tied to toggle buttons and kept fully
 * visible by widening the window. Resizes of the client area re-place panels and bands by hand.
 */
#include "app/fomenu.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "app/control_bar.h"
#include "app/glyphs.h"
#include "app/pausing_dialogs.h"
#include "app/qt_dialogs.h"
#include "app/segments_box.h"
#include "lang/start_language.h"
#include "objfile/solid_export.h"
#include "toolwin/anyag.h"
#include "toolwin/color_button.h"
#include "toolwin/feny.h"
#include "toolwin/fitting_text.h"
#include "toolwin/forg.h"
#include "toolwin/mozg.h"
#include "toolwin/nevjegy.h"
#include "toolwin/pontok.h"
#include "toolwin/speed_button.h"
#include "toolwin/tool_placement.h"
#include "toolwin/zoom.h"
#include "view3d/scene_controls.h"
#include "view3d/view3d_widget.h"

namespace tv {

namespace {

// Speed buttons sit on a 24-pixel pitch, so neighbours stand one pixel apart.
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
// Top of the 3D band's second row: one button height plus a four-pixel gap.
constexpr int kLowerRow = 26;
constexpr int kStatusBarHeight = 19;
// The window's smallest size; fitDockedWindows may raise the width above 560 but never below it.
constexpr QSize kMinimumSize(560, 300);
const QString kApplicationTitle = QStringLiteral("OpenGL Torvelle");

// Makes a flat button at a fixed place in its band; NoFocus keeps a click from taking the keyboard
// focus, and a checkable button stays down once clicked.
QToolButton* speedButton(QWidget* parent, const char* name, int x, int y, Glyph glyph,
                         bool checkable) {
    auto* button = new SpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(makeGlyph(glyph));
    return button;
}

// The group, owned by `owner`, keeps at most one of the two buttons down, so pressing one releases
// the other.
void exclusivePair(QObject* owner, QToolButton* a, QToolButton* b) {
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    group->addButton(a);
    group->addButton(b);
}

}  // namespace

// The dialogs come second because setDialogs hands the wrapper the view, which FormCreate makes.
Tform_fomenu::Tform_fomenu(QWidget* parent) : QMainWindow(parent) {
    FormCreate();
    setDialogs(std::make_unique<QtDialogs>(this));
}

Tform_fomenu::~Tform_fomenu() {
    finishMeasuring();
    // The view and the tool windows hold references to the session and the frame counters,
    // members of this window that are gone by the time QWidget deletes the children: they
    // go first.
    delete gl_view;
    for (const ToolWindowEntry& entry : tool_windows_) {
        delete entry.window;
    }
}

// Takes ownership of `dialogs` and wraps them with gl_view, so it needs the view to exist; a
// second call replaces the earlier wrapper.
void Tform_fomenu::setDialogs(std::unique_ptr<Dialogs> dialogs) {
    dialogs_ = std::make_unique<PausingDialogs>(std::move(dialogs), gl_view);
}

void Tform_fomenu::FormCreate() {
    setWindowTitle(kApplicationTitle);
    QFont small_font = font();
    // Child widgets inherit the window's font, so the whole window uses the 8-point size.
    small_font.setPointSize(8);
    setFont(small_font);
    setDockOptions(QMainWindow::AnimatedDocks);
    resize(640, 422);

    // The bar becomes the menu widget above the client area; its object name is how the
    // language-file slots find the main window's controls.
    ControlBar1 = new ControlBar(this, 56);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    setMenuWidget(ControlBar1);
    buildFileBand();
    buildEditorBand();
    build3dBand();
    buildClientArea();
    buildStatusBar();
    buildViewMenu();
    buildSegmentMenu();
    buildViewCommands();

    // A trailing slash is added so a file name can be appended directly; the installed language
    // folders are derived from the program's own folder.
    lang_dir = QDir::currentPath();
    if (!lang_dir.endsWith(QLatin1Char('/'))) {
        lang_dir += QLatin1Char('/');
    }
    language_fallback_dirs_ =
        installedLanguageDirs(QCoreApplication::applicationDirPath().toStdString());
    // Assigned in place, so the view, which already holds a reference to this member, keeps seeing
    // the same object.
    frames = FrameCounters{};

    // Centres the window on the primary screen's free area using the size set above, e.g. a 1920 x
    // 1040 area at 0, 0 puts the 640 x 422 window at 640, 309.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + area.width() / 2 - width() / 2,
             area.y() + area.height() / 2 - height() / 2);
    }

    // Needs gc2d, which buildClientArea made; the picture starts at the surface's size at this
    // point.
    profile_buffer = QImage(gc2d->size(), QImage::Format_RGB32);
    // Registered only after every widget exists, then called once with every change flag so the
    // widgets start out matching the session.
    session_.addObserver([this](unsigned changes) { showSession(changes); });
    showSession(kChangedEverything);

    // A one-second timer whose timeouts go to TimerTimer once connectHandlers has run.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    connectHandlers();
    installFileShortcuts();
    Timer->start();
    setMinimumSize(kMinimumSize);
    setAcceptDrops(true);
}

// The object names given here must match the component table, which looks the controls up by name;
// the buttons at 0 to 72 and 240, 264 fill the 297-pixel band.
void Tform_fomenu::buildFileBand() {
    panel_file = new Band(ControlBar1, QSize(297, kButtonHeight));
    panel_file->setObjectName(QStringLiteral("panel_file"));
    QWidget* band = panel_file->content();
    g_uj = speedButton(band, "g_uj", 0, 0, Glyph::New, false);
    g_megnyit = speedButton(band, "g_megnyit", 24, 0, Glyph::Open, false);
    g_ment = speedButton(band, "g_ment", 48, 0, Glyph::Save, false);
    g_mentmaskent = speedButton(band, "g_mentmaskent", 72, 0, Glyph::SaveAs, false);
    l_lang = new QLabel(QStringLiteral("Language:"), band);
    l_lang->setObjectName(QStringLiteral("l_lang"));
    l_lang->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l_lang->setGeometry(96, 0, 59, kButtonHeight);
    list_lang = new FittingComboBox(band);
    list_lang->setObjectName(QStringLiteral("list_lang"));
    list_lang->setGeometry(160, 0, 73, kButtonHeight);
    list_lang->setEditable(false);
    g_nevjegy = speedButton(band, "g_nevjegy", 240, 0, Glyph::About, false);
    g_kilep = speedButton(band, "g_kilep", 264, 0, Glyph::Exit, false);
}

// Wider gaps (56, 88, 120, 176, 208, 264, 296) split the buttons into groups; continuous and
// separate, and X and Y, are exclusive pairs.
void Tform_fomenu::buildEditorBand() {
    panel_2d = new Band(ControlBar1, QSize(345, kButtonHeight));
    panel_2d->setObjectName(QStringLiteral("panel_2d"));
    QWidget* band = panel_2d->content();
    g_folytonos = speedButton(band, "g_folytonos", 0, 0, Glyph::Continuous, true);
    g_kulon = speedButton(band, "g_kulon", 24, 0, Glyph::Separate, true);
    g_ford = speedButton(band, "g_ford", 56, 0, Glyph::Flip, true);
    g_torol = speedButton(band, "g_torol", 88, 0, Glyph::Delete, false);
    g_x = speedButton(band, "g_x", 120, 0, Glyph::AxisX, true);
    g_y = speedButton(band, "g_y", 144, 0, Glyph::AxisY, true);
    g_racs = speedButton(band, "g_racs", 176, 0, Glyph::Grid, true);
    g_surubb = speedButton(band, "g_surubb", 208, 0, Glyph::Denser, false);
    g_ritkabb = speedButton(band, "g_ritkabb", 232, 0, Glyph::Sparser, false);
    g_igazit = speedButton(band, "g_igazit", 264, 0, Glyph::Snap, true);
    g_szerkeszt = speedButton(band, "g_szerkeszt", 296, 0, Glyph::Edit, true);
    g_pontok = speedButton(band, "g_pontok", 320, 0, Glyph::Points, true);
    exclusivePair(this, g_folytonos, g_kulon);
    exclusivePair(this, g_x, g_y);
}

void Tform_fomenu::build3dBand() {
    // Two 22-pixel rows with a four-pixel gap: the second row starts at 26, and 26 + 22 = 48.
    panel_3d = new Band(ControlBar1, QSize(220, 48));
    panel_3d->setObjectName(QStringLiteral("panel_3d"));
    QWidget* band = panel_3d->content();
    list_tip = new FittingComboBox(band);
    list_tip->setObjectName(QStringLiteral("list_tip"));
    list_tip->setGeometry(0, 0, 105, kButtonHeight);
    list_tip->setEditable(false);
    g_zoom = speedButton(band, "g_zoom", 112, 0, Glyph::Zoom, true);
    g_mozg = speedButton(band, "g_mozg", 136, 0, Glyph::Move, true);
    g_forg = speedButton(band, "g_forg", 160, 0, Glyph::Rotate, true);
    auto* separator = new QFrame(band);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(187, 2, 2, 44);
    g_tengely = speedButton(band, "g_tengely", 193, 0, Glyph::Axes, true);

    g_hatter = new ColorButton(band, QStringLiteral("H"),
                               QRect(0, kLowerRow, kButtonWidth, kButtonHeight));
    g_hatter->setObjectName(QStringLiteral("g_hatter"));
    g_obj = new ColorButton(band, QStringLiteral("O"),
                            QRect(24, kLowerRow, kButtonWidth, kButtonHeight));
    g_obj->setObjectName(QStringLiteral("g_obj"));
    szog = new SegmentsBox(band);
    szog->setObjectName(QStringLiteral("szog"));
    szog->setGeometry(56, kLowerRow, 49, kButtonHeight);
    // The box starts at the default count within the allowed range; its line edit accepts at most
    // three typed characters.
    szog->setRange(kSegmentsRange.min, kSegmentsRange.max);
    szog->setValue(kDefaultSegments);
    szog->findChild<QLineEdit*>()->setMaxLength(3);
    g_anyag = speedButton(band, "g_anyag", 112, kLowerRow, Glyph::Material, true);
    g_feny = speedButton(band, "g_feny", 136, kLowerRow, Glyph::Light, true);
    g_alap = speedButton(band, "g_alap", 160, kLowerRow, Glyph::Reset, false);
    g_norm = speedButton(band, "g_norm", 193, kLowerRow, Glyph::Normals, true);
}

void Tform_fomenu::buildClientArea() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // The client widget is watched so that each of its resizes runs FormResize, which places both
    // panels by hand.
    client->installEventFilter(this);

    panel_edit = new QFrame(client);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    // A sunken box of one-pixel lines is a lowered outer and a raised inner bevel.
    panel_edit->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel_edit->setLineWidth(1);
    panel_edit->setMidLineWidth(0);
    panel_edit->setAutoFillBackground(true);
    QPalette silver = panel_edit->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    panel_edit->setPalette(silver);
    gc2d = new ProfileSurface(*this, panel_edit);
    gc2d->setObjectName(QStringLiteral("gc2d"));

    panel_view = new QFrame(client);
    panel_view->setObjectName(QStringLiteral("panel_view"));
    panel_view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_view->setAutoFillBackground(true);
    QPalette black = panel_view->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel_view->setPalette(black);
    // The view keeps references to the session's scene and profile and to frames, which is why the
    // destructor deletes it before these members are gone.
    gl_view = new View3DWidget(session_.scene(), session_.profile(), frames, panel_view);
    gl_view->setObjectName(QStringLiteral("gl_view"));
    // The object turns in the session, before each frame.
    gl_view->setFrameAdvance([this](double seconds) { session_.advanceOrientation(seconds); });
    // Called by the view whenever it needs its controls; everything is read from the session at
    // that moment, including the segment count as typed, so no notice of a change is needed.
    gl_view->setControlsSource([this] {
        const ObjectDocument& settings = session_.settings();
        ViewControls controls{
            session_.axis(),          session_.displayMode(),
            settings.show_axes,       settings.show_normals,
            session_.typedSegments(), static_cast<uint32_t>(settings.colors[kColorObject])};
        // The cut shows the solid an export writes, walls included.
        const ExportMeasures& measures = session_.exportMeasures();
        controls.cut_away = session_.cutAway();
        controls.cut_wall = wallInProfileUnits(measures.wall, measures.scale);
        return controls;
    });
}

// Four sunken label panels of 400, 50, 60 and 50 pixels, then the measure read-out;
// fitStatusPanels later gives the first panel what is left.
void Tform_fomenu::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    bar->setFixedHeight(kStatusBarHeight);
    const std::array<int, 4> widths = {400, 50, 60, 50};
    for (size_t i = 0; i < status_panels.size(); ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("status_panel_%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(widths[i]);
        bar->addWidget(panel);
        status_panels[i] = panel;
    }
    buildMeasurePanel();
}

void Tform_fomenu::connectHandlers() {
    connect(Timer, &QTimer::timeout, this, &Tform_fomenu::TimerTimer);
    connect(g_kilep, &QToolButton::clicked, this, &QWidget::close);
    connect(g_folytonos, &QToolButton::clicked, this, &Tform_fomenu::g_folytonosClick);
    // Both buttons of the exclusive stroke pair go to the same handler.
    connect(g_kulon, &QToolButton::clicked, this, &Tform_fomenu::g_folytonosClick);
    connect(g_ford, &QToolButton::clicked, this, &Tform_fomenu::g_fordClick);
    connect(g_igazit, &QToolButton::clicked, this, &Tform_fomenu::g_igazitClick);
    connect(g_szerkeszt, &QToolButton::clicked, this, &Tform_fomenu::g_szerkesztClick);
    connect(g_torol, &QToolButton::clicked, this, &Tform_fomenu::g_torolClick);
    // X and Y share g_xClick, which is told which of the two was clicked; the colour, axes and
    // normals buttons below are paired the same way.
    connect(g_x, &QToolButton::clicked, this, [this] { g_xClick(g_x); });
    connect(g_y, &QToolButton::clicked, this, [this] { g_xClick(g_y); });
    connect(g_racs, &QToolButton::clicked, this, &Tform_fomenu::g_racsClick);
    connect(g_surubb, &QToolButton::clicked, this, &Tform_fomenu::g_surubbClick);
    connect(g_ritkabb, &QToolButton::clicked, this, &Tform_fomenu::g_ritkabbClick);
    // activated fires only when the user chooses an item, not when code fills the list or sets its
    // index.
    connect(list_lang, &QComboBox::activated, this, &Tform_fomenu::list_langSelect);

    connect(g_uj, &QToolButton::clicked, this, &Tform_fomenu::g_ujClick);
    connect(g_megnyit, &QToolButton::clicked, this, &Tform_fomenu::g_megnyitClick);
    // A save tells the user itself how it went; a click has nobody else to report to.
    connect(g_ment, &QToolButton::clicked, this,
            [this] { static_cast<void>(g_mentClick(g_ment)); });
    connect(g_mentmaskent, &QToolButton::clicked, this,
            [this] { static_cast<void>(g_mentClick(g_mentmaskent)); });
    connect(g_nevjegy, &QToolButton::clicked, this, &Tform_fomenu::g_nevjegyClick);
    connect(g_alap, &QToolButton::clicked, this, &Tform_fomenu::g_alapClick);
    connect(g_hatter, &QToolButton::clicked, this, [this] { g_hatterClick(g_hatter); });
    connect(g_obj, &QToolButton::clicked, this, [this] { g_hatterClick(g_obj); });
    connect(g_tengely, &QToolButton::clicked, this, [this] { g_tengelyClick(g_tengely); });
    connect(g_norm, &QToolButton::clicked, this, [this] { g_tengelyClick(g_norm); });
    // currentIndexChanged, unlike activated, also fires when code sets the index, and not when the
    // same item is chosen again.
    connect(list_tip, &QComboBox::currentIndexChanged, this, &Tform_fomenu::list_tipChange);
    // The view shows a count as it is typed; the stored count changes when it is stepped,
    // entered or left.
    connect(szog, &SegmentsBox::typedValueChanged, this,
            [this](int typed) { session_.setTypedSegments(typed); });
    connect(szog, &QSpinBox::valueChanged, this,
            [this](int value) { session_.setSegments(value); });
}

// Called once after construction, as main does before Startup; tool_windows_ ties each tool window
// to its toggle button in a fixed order that placeToolWindows follows.
void Tform_fomenu::createWindows() {
    form_zoom = new Tform_zoom(*this, this);
    form_mozg = new Tform_mozg(*this, this);
    form_forg = new Tform_forg(*this, this);
    form_feny = new Tform_feny(*this, this);
    form_anyag = new Tform_anyag(*this, this);
    form_pontok = new Tform_pontok(*this, this);
    form_nevjegy = new Tform_nevjegy(this);
    // The language slots find this window by its object name.
    form_nevjegy->setObjectName(QStringLiteral("form_nevjegy"));
    tool_windows_ = {{{ToolWindowId::Zoom, g_zoom, form_zoom},
                      {ToolWindowId::Move, g_mozg, form_mozg},
                      {ToolWindowId::Rotate, g_forg, form_forg},
                      {ToolWindowId::Light, g_feny, form_feny},
                      {ToolWindowId::Material, g_anyag, form_anyag},
                      {ToolWindowId::Points, g_pontok, form_pontok}}};
    for (const ToolWindowEntry& entry : tool_windows_) {
        connect(entry.toggle, &QToolButton::clicked, this,
                [this, toggle = entry.toggle] { toggleToolWindow(toggle); });
        // Queued: the dock areas have their new layout only after the change is handled.
        connect(entry.window, &QDockWidget::topLevelChanged, this, &Tform_fomenu::fitDockedWindows,
                Qt::QueuedConnection);
        connect(entry.window, &QDockWidget::dockLocationChanged, this,
                &Tform_fomenu::fitDockedWindows, Qt::QueuedConnection);
        connect(entry.window, &QDockWidget::visibilityChanged, this,
                &Tform_fomenu::fitDockedWindows, Qt::QueuedConnection);
    }
    connectTrackBarGestures();
}

void Tform_fomenu::fitDockedWindows() {
    // The dock areas' layout knows how wide the docked windows need it to be; the window's
    // own fixed minimum would otherwise let it cut them off.
    const int needed = std::max(kMinimumSize.width(), layout()->minimumSize().width());
    const bool grows = width() < needed;
    setMinimumWidth(needed);  // this alone widens the window already
    // A window already wide enough keeps its size and place; only its minimum changes, which can
    // also drop back when a dock closes.
    if (!grows) {
        return;
    }
    resize(needed, height());
    // Grown past the screen's right edge, the window moves left as far as it must.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const int overhang = frameGeometry().right() - area.right();
        if (overhang > 0) {
            // E.g. a frame right edge at 1950 on an area ending at 1919 moves the window 31 pixels
            // left, but never past the area's left edge.
            move(std::max(area.left(), x() - overhang), y());
        }
    }
}

// Hands the placement routine the screen's free area, the main window's frame, the client top in
// screen coordinates and each tool window's outer size, then gives each window its place through
// placeOnceAt in tool_windows_ order.
void Tform_fomenu::placeToolWindows() {
    const QScreen* shown_on = screen();
    if (shown_on == nullptr) {
        return;
    }
    const auto placeRect = [](const QRect& r) {
        return PlaceRect{r.x(), r.y(), r.width(), r.height()};
    };
    std::vector<PlaceSize> sizes;
    for (const ToolWindowEntry& entry : tool_windows_) {
        // A window never shown has no frame yet: the window manager's title bar is allowed
        // for.
        const QRect frame = entry.window->frameGeometry();
        const int title = frame.height() > entry.window->height()
                              ? 0
                              : style()->pixelMetric(QStyle::PM_TitleBarHeight);
        sizes.push_back({frame.width(), frame.height() + title});
    }
    // The client area's top in global coordinates, below the control bar.
    const int client_top = mapToGlobal(centralWidget()->geometry().topLeft()).y();
    const std::vector<PlaceRect> places = tv::placeToolWindows(
        placeRect(shown_on->availableGeometry()), placeRect(frameGeometry()), client_top, sizes);
    for (size_t i = 0; i < tool_windows_.size(); ++i) {
        tool_windows_[i].window->placeOnceAt(QPoint(places[i].x, places[i].y));
    }
}

bool Tform_fomenu::event(QEvent* event) {
    // The hint of the control under the mouse goes to the first status panel instead of
    // the status bar's temporary message, which would hide the other panels.
    if (event->type() == QEvent::StatusTip) {
        StatusHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool Tform_fomenu::eventFilter(QObject* watched, QEvent* event) {
    // Lays out on each resize of the client widget, then lets the base class see the event as
    // usual, so the resize is never swallowed.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        FormResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tform_fomenu::FormResize() {
    layout_changed = true;
    const QWidget* client = centralWidget();
    const int w = client->width();
    const int h = client->height();
    // The editor takes the left w / 2 and the view the rest, so on an 801-pixel client the editor
    // gets 400 and the view 401.
    panel_edit->setGeometry(0, 0, w / 2, h);
    panel_view->setGeometry(w / 2, 0, w - w / 2, h);
    // The profile surface sits inside the panel's frame lines, unlike the view.
    gc2d->setGeometry(panel_edit->contentsRect());
    // The view covers the whole panel, frame included, so that the viewport and the aspect
    // ratio are taken from the panel's own size.
    gl_view->setGeometry(panel_view->rect());

    // The file and editor bands stand at x = 11, in rows starting at 2 and 28.
    panel_file->placeContentAt(QPoint(11, 2));
    panel_2d->placeContentAt(QPoint(11, 28));
    // The 3D band stands over the 3D view, but never over the file or the editor band.
    const int right_of_left_bands = 11 + panel_2d->content()->width() + Band::kGripWidth + 4;
    // E.g. on a 640-pixel client the view panel starts at 320, so 330 is asked for; with a
    // 345-pixel editor band the bound 360 + kGripWidth is larger and wins.
    panel_3d->placeContentAt(QPoint(std::max(panel_view->x() + 10, right_of_left_bands), 2));

    fitStatusPanels();
}

void Tform_fomenu::fitStatusPanels() {
    // The hint panel takes what the other panels and the read-out of the solid leave.
    const int readout = status_measure != nullptr ? status_measure->width() : 0;
    // E.g. a 640-pixel window with a 120-pixel read-out leaves 640 - 200 - 120 = 320 pixels; too
    // narrow a window gives 0, never a negative width.
    status_panels[0]->setFixedWidth(std::max(0, width() - 200 - readout));
}

}  // namespace tv
