// The main window: the control bars with the document, editor and 3D-view buttons,
// the drawing surface on the left, the 3D view on the right and the status bar. It owns
// the editing session and shows it; its handlers turn events into the session's
// operations. The texts of the interface are the window's own.
#pragma once

#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/component_slots.h"
#include "lang/format_text.h"
#include "lang/language_discovery.h"
#include "lang/text_table.h"
#include "objfile/file_ops.h"
#include "objfile/recovery_folder.h"
#include "objfile/recovery_session.h"
#include "objfile/solid_measure.h"
#include "profile/profile_canvas.h"
#include "profile/profile_model.h"
#include "profile/profile_surface.h"
#include "session/editor_session.h"
#include "toolwin/tool_host.h"
#include "util/dialogs.h"
#include "view3d/frame_counters.h"
#include "view3d/scene_state.h"
#include "view3d/view3d_widget.h"

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QMenu;
class QSlider;
class QTimer;
class QThread;
class QToolButton;

namespace tv {

class Band;
class ColorButton;
class ControlBar;
class SegmentsBox;
class ToolWindow;
class Tform_anyag;
class Tform_feny;
class Tform_forg;
class Tform_mozg;
class Tform_nevjegy;
class Tform_pontok;
class Tform_zoom;
struct ExportResult;
struct ObjectDocument;

class Tform_fomenu final : public QMainWindow,
                           public ProfileSurfaceOwner,
                           public ToolHost,
                           public View3DMouseHandler {
    Q_OBJECT
  public:
    explicit Tform_fomenu(QWidget* parent = nullptr);
    ~Tform_fomenu() override;

    // Creates the tool windows and the About box, in the program's fixed order.
    void createWindows();

    // The main window's start-up routine, run once after all windows exist.
    void Startup();

    // Modal windows go through this; tests replace it with a scripted one. The 3D view
    // pauses while any of them is open.
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

    // Files are read and written through these operations; tests inject faults.
    void setFileOps(FileOps& ops) { file_ops_ = &ops; }

    // The folders Startup tries, in order, when the start directory holds no language
    // file; by default those of the installed or freshly built program.
    void setLanguageFallbackDirs(std::vector<std::string> dirs) {
        language_fallback_dirs_ = std::move(dirs);
    }

    // Applies the language file of the language chosen in `list_lang`.
    void list_langSelect();

    // Entry `index` of the text table, as it stands now.
    QString uiText(int index) const { return QString::fromStdString(ui_texts[index]); }

    // The same entry with its %s and %d filled in.
    QString uiFormat(int index, std::initializer_list<FormatArg> args) const {
        return QString::fromStdString(formatText(ui_texts[index], args));
    }

    // Modified state and caption.
    bool IsModified() const { return session_.modified(); }
    void SetModified(bool flag) { session_.setModified(flag); }
    void updateCaption();

    // ToolHost.
    EditorSession& session() override { return session_; }
    Dialogs& dialogs() override { return *dialogs_; }
    const TextTable& texts() const override { return ui_texts; }
    void toolWindowClosed(ToolWindowId id) override;
    // The scene the view draws; tests set one-off turns and orientations through it.
    TSceneState& scene() { return session_.sceneForRendering(); }

    // Window events.
    void FormResize();
    void TimerTimer();
    void StatusHint(const QString& hint);
    // While tool windows are docked, the window is at least as wide as the widest dock
    // area needs, and grows when it is narrower.
    void fitDockedWindows();
    // Gives the tool windows not shown yet their places beside the window as it stands.
    void placeToolWindows();

    // Profile canvas and editing.
    void gc2dPaint();
    void gc2dMouseDown(Qt::MouseButton button, int x, int y) override;
    void gc2dMouseMove(int x, int y) override;
    void gc2dMouseUp(Qt::MouseButton button, int x, int y) override;
    void gc2dMouseLeave() override;
    bool gc2dKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    const QImage& profilePicture() override;
    void g_folytonosClick();
    void g_torolClick();
    void g_xClick(QToolButton* sender);
    void g_fordClick();
    void g_igazitClick();
    void g_racsClick();
    void g_surubbClick();
    void g_ritkabbClick();
    // The edit mode (`g_szerkeszt`, or E on the drawing surface).
    void g_szerkesztClick();

    // 3D view switches and tool window toggles.
    void list_tipChange();
    // Click of g_tengely and g_norm.
    void g_tengelyClick(QToolButton* sender);
    void toggleToolWindow(QToolButton* button);

    // Document commands.
    void g_ujClick();
    void FormCloseQuery(bool& can_close);
    void g_alapClick();
    void g_hatterClick(ColorButton* sender);
    void g_nevjegyClick();

    // Save (`g_ment`) and Save as (`g_mentmaskent`); true when the file was written.
    [[nodiscard]] bool g_mentClick(QToolButton* sender);
    void g_megnyitClick();
    // Reads `name` into the document as Open does once its dialog has given the name: the
    // same checks, questions and messages; no question about unsaved changes.
    // `name` is the system's bytes, so that any name the system can open opens.
    void openFile(const std::string& name);

    // Recovery of unsaved work, in `folder` (by default the user's recovery folder): offers
    // the copies of editors that ended without saving, then keeps a copy of this one's
    // modified document there, and writes it out when a signal ends the editor. Run once
    // the window is shown.
    void startRecovery(const std::string& folder = recoveryFolder());
    // Writes the recovery copy of a modified document now (the timer's handler).
    void writeRecoveryCopy();

    // Export of the solid on screen (the 3D view's context menu, Ctrl+E).
    void mi_exportClick();
    void offerAbandonedCopies();
    void discardRecoveryCopy();
    void tellRecoveryFailure(int error);
    void catchEndingSignals();
    void endBySignal();
    // Tells how an export went: its failure, or what it changed or left out.
    void reportExport(const ExportResult& result, const QString& path);

    // The solid handled with the mouse in the 3D view.
    void gl_viewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                          QPoint at) override;
    void gl_viewMouseMove(QPoint at) override;
    void gl_viewMouseUp(Qt::MouseButton button) override;
    void gl_viewWheel(int angle_delta) override;

    // The document as a file holds it; a count being typed in `szog` is taken first.
    ObjectDocument documentFromWindows() const;

    // Undo and redo (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y) of the commands that mark the
    // document modified; the history is what tests read.
    void undoEdit();
    void redoEdit();
    const DocumentHistory& editHistory() const { return session_.history(); }

    // What the program keeps, for reading.
    const ProfileModel& profileModel() const { return session_.profile(); }
    bool isUntitled() const { return session_.untitled(); }
    QString fileName() const { return QFile::decodeName(session_.fileName().c_str()); }
    bool startupFailed() const { return startup_failed; }  // no language file: the program ends
    const ComponentSlots& componentSlots() const { return component_slots; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void FormCreate();
    void buildFileBand();
    void buildEditorBand();
    void build3dBand();
    void buildClientArea();
    void buildStatusBar();
    void buildViewMenu();
    void buildSegmentMenu();
    // A press on the drawing surface in the edit mode: the left button picks, inserts and
    // moves points; the right one offers a segment's normal sides.
    void editMouseDown(Qt::MouseButton button, int x, int y);
    // The position in profile units and in millimetres at the export scale, in panel 0.
    void showCoordinates(TProfilePoint point);
    // The read-out of the solid export writes, in its panel at the right end of the status
    // bar: measured again a moment after the profile, the axis, the steps or the export's
    // scale or wall changed, at most once a moment while they go on changing.
    void buildMeasurePanel();
    void fitStatusPanels();
    void measureLater(unsigned changes);
    void measureNow();
    void measureDone();
    void finishMeasuring();
    void showMeasure();
    SolidExportSettings measureSettings(double scale, double wall) const;
    QString measureReadout(const SolidMeasures& measures) const;
    // The standard views in the view's context menu and on its keys, and its mouse.
    void buildViewCommands();
    // A burst of the wheel is one undo step; a command that follows ends it.
    void endWheelBurst();
    void connectHandlers();
    void installFileShortcuts();
    // Shows what the session changed in the main window's own controls.
    void showSession(unsigned changes);
    void showSettings();
    void renderProfilePicture();
    QSize profilePictureSize() const;
    // Whether the picture has the surface's size and device pixel ratio.
    bool profilePictureFits() const;
    SurfaceSize surfaceSize() const;
    PixelPos mousePixel(int x, int y) const;
    bool mayDiscardChanges();
    void showError(int text_id, const QString& path);
    // A drag of a tool window's track bar is one undo step.
    void connectTrackBarGestures();

    // Controls, named as the rest of the program refers to them; each carries its name as
    // its object name too, by which tests find it.
    ControlBar* ControlBar1 = nullptr;
    Band* panel_file = nullptr;
    Band* panel_2d = nullptr;
    Band* panel_3d = nullptr;
    QToolButton* g_uj = nullptr;
    QToolButton* g_megnyit = nullptr;
    QToolButton* g_ment = nullptr;
    QToolButton* g_mentmaskent = nullptr;
    QLabel* l_lang = nullptr;
    QComboBox* list_lang = nullptr;
    QToolButton* g_nevjegy = nullptr;
    QToolButton* g_kilep = nullptr;
    QToolButton* g_folytonos = nullptr;
    QToolButton* g_kulon = nullptr;
    QToolButton* g_ford = nullptr;
    QToolButton* g_torol = nullptr;
    QToolButton* g_x = nullptr;
    QToolButton* g_y = nullptr;
    QToolButton* g_racs = nullptr;
    QToolButton* g_surubb = nullptr;
    QToolButton* g_ritkabb = nullptr;
    QToolButton* g_igazit = nullptr;
    QToolButton* g_szerkeszt = nullptr;
    QToolButton* g_pontok = nullptr;
    QComboBox* list_tip = nullptr;
    QToolButton* g_zoom = nullptr;
    QToolButton* g_mozg = nullptr;
    QToolButton* g_forg = nullptr;
    QToolButton* g_tengely = nullptr;
    ColorButton* g_hatter = nullptr;
    ColorButton* g_obj = nullptr;
    SegmentsBox* szog = nullptr;
    QToolButton* g_anyag = nullptr;
    QToolButton* g_feny = nullptr;
    QToolButton* g_alap = nullptr;
    QToolButton* g_norm = nullptr;
    QFrame* panel_edit = nullptr;
    ProfileSurface* gc2d = nullptr;
    QFrame* panel_view = nullptr;
    View3DWidget* gl_view = nullptr;  // the OpenGL view that fills panel_view; deleted first
    QMenu* popup_view = nullptr;      // the 3D view's context menu
    QAction* mi_export = nullptr;
    QMenu* popup_edit = nullptr;  // a segment's context menu in the edit mode
    QAction* mi_flip = nullptr;
    QAction* mi_flipstroke = nullptr;
    QAction* mi_outward = nullptr;
    int menu_segment_ = -1;              // the segment popup_edit was opened on
    std::array<QAction*, 8> mi_views{};  // the standard views and Reset view
    QAction* mi_cutaway = nullptr;       // the cut-away view, checked while it is on
    std::array<QLabel*, 4> status_panels{};
    QTimer* Timer = nullptr;
    QLabel* status_measure = nullptr;
    QTimer* measure_timer_ = nullptr;
    // What the shown measures were taken of; absent once the profile changed.
    std::optional<SolidExportSettings> measured_as_;
    SolidMeasures measures_;
    // A measurement runs on a thread of its own, on a copy of the profile: with walls at
    // the largest profiles it takes longer than many repaints.
    struct MeasureJob {
        ProfileModel profile;
        SolidExportSettings settings;
        SolidMeasures result;
    };
    std::unique_ptr<MeasureJob> measure_job_;
    QThread* measure_thread_ = nullptr;
    bool profile_changed_while_measuring_ = false;

    // A drag in the 3D view turns the object (orbit) or moves it (pan).
    enum class ViewDrag { None, Orbit, Pan };
    ViewDrag view_drag_ = ViewDrag::None;
    Qt::MouseButton drag_button_ = Qt::NoButton;
    QPoint drag_from_;                    // orbit: the last position; pan: where it began
    std::array<int32_t, 2> pan_start_{};  // the move positions of x and y when it began
    QTimer* wheel_burst_ = nullptr;       // runs while the wheel turns

    // The tool windows, each with its toggle button on the editor or the 3D band.
    struct ToolWindowEntry {
        ToolWindowId id;
        QToolButton* toggle;
        ToolWindow* window;
    };
    std::array<ToolWindowEntry, 6> tool_windows_{};

    Tform_zoom* form_zoom = nullptr;
    Tform_mozg* form_mozg = nullptr;
    Tform_forg* form_forg = nullptr;
    Tform_feny* form_feny = nullptr;
    Tform_anyag* form_anyag = nullptr;
    Tform_pontok* form_pontok = nullptr;
    Tform_nevjegy* form_nevjegy = nullptr;

    // What the program keeps.
    EditorSession session_;
    FrameCounters frames;
    TextTable ui_texts;
    QString lang_dir;
    bool layout_changed = true;
    QImage profile_buffer;
    ComponentSlots component_slots{};
    bool startup_failed = false;

    std::unique_ptr<Dialogs> dialogs_;
    std::string recovery_folder_;
    std::unique_ptr<RecoverySession> recovery_;
    QTimer* recovery_timer_ = nullptr;
    bool recovery_failure_told_ = false;
    bool ending_by_signal_ = false;
    ProfileCanvas profile_canvas_;
    QString save_dialog_name_;  // the file name the save dialog last held
    QString open_dialog_name_;
    ExportChoice export_choice_;  // the export dialog's file and type as it was last left
    FileOps* file_ops_ = &posixFileOps();
    // Where the start-up looks for language files when the start directory has none.
    std::vector<std::string> language_fallback_dirs_;
};

}  // namespace tv
