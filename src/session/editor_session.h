// The editing session: everything the editor keeps, as plain data with the operations its
// windows call. The document (the profile and every setting a file stores), the editor's
// switches, the object's orientation, the modified state, the file name and the undo
// history live here; the windows show them and forward their events as operations. Each
// operation tells the observers what it changed. Tests drive it without a display.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "objfile/file_identity.h"
#include "objfile/object_document.h"
#include "profile/profile_csv.h"
#include "profile/profile_model.h"
#include "session/document_history.h"
#include "view3d/orientation.h"
#include "view3d/scene_state.h"

namespace tv {

// What an operation changed, as a set of bits for the observers.
enum SessionChange : unsigned {
    kChangedProfile = 1u << 0,      // points, links, the grid step or the layout
    kChangedSettings = 1u << 1,     // a setting of the document or a switch of the editor
    kChangedModified = 1u << 2,     // the modified state
    kChangedFile = 1u << 3,         // the file name or untitled
    kChangedOrientation = 1u << 4,  // the object's orientation or a one-off turn
    kChangedSelection = 1u << 5,    // the selected point or the edit mode
    kChangedExport = 1u << 6,       // the export measures
    kChangedEverything = 0xFFFFFFFFu,
};

// The measures an export makes the solid with, as the export dialog was last left: they
// belong to the editing session, not to the document.
struct ExportMeasures {
    double scale = 50.0;  // millimetres per profile unit
    double wall = 0.0;    // millimetres; 0 makes no walls of the strokes that bound no region
};

// What an edit of the points came to: TooMany when it would pass kMaxPoints, Unchanged
// when there was nothing to do.
enum class PointsEdit { Done, Unchanged, TooMany };

class EditorSession {
  public:
    using Observer = std::function<void(unsigned changes)>;

    // A fresh session holds ObjectDocument{}, untitled and not modified.
    EditorSession();

    // Observers are told after every operation that changed something, in the order they
    // were added. The number returned takes one off again.
    int addObserver(Observer observer);
    void removeObserver(int id);

    // ---- Reading ----
    // The document as a file stores it, with the profile and the current orientation.
    ObjectDocument document() const;
    // The stored settings alone; their profile part is always empty.
    const ObjectDocument& settings() const { return settings_; }
    const ProfileModel& profile() const { return profile_; }
    const TSceneState& scene() const { return scene_; }
    // Tests set one-off turns and orientations through it.
    TSceneState& sceneForRendering() { return scene_; }

    Axis axis() const { return settings_.axis_x ? Axis::X : Axis::Y; }
    bool continuous() const { return settings_.continuous; }
    bool flip() const { return settings_.flip; }
    bool grid() const { return grid_; }
    bool snap() const { return snap_; }
    bool snapping() const { return grid_ && snap_; }
    // The display mode 0..3, or -1 while none is chosen (no object is drawn).
    int displayMode() const;
    bool lit() const { return displayMode() >= 2; }
    // The step count as the user is typing it (any integer); the stored one is 3..999.
    int typedSegments() const { return typed_segments_; }
    const ExportMeasures& exportMeasures() const { return export_measures_; }
    // The 3D view shows the solid cut through the axis.
    bool cutAway() const { return cut_away_; }

    bool modified() const { return modified_; }
    bool untitled() const { return untitled_; }
    const std::string& fileName() const { return file_name_; }
    const DocumentHistory& history() const { return history_; }

    // ---- The profile ----
    // A press of the left button on the surface: a new point follows the mouse until the
    // release, as one step. False when the profile is full.
    bool pressPoint(PixelPos pixel, int surface_height);
    bool dragPointTo(PixelPos pixel, int surface_height);
    void releasePoint(PixelPos pixel, int surface_height);
    // Delete: the last point goes; the document counts as changed even when it was empty.
    void deleteLastPoint();
    // Fits the pixel positions to a surface of `size` (no change of the document).
    void layoutProfile(SurfaceSize size);

    // ---- Editing any point (the edit mode) ----
    bool editMode() const { return edit_mode_; }
    void setEditMode(bool on);
    // The selected point, or -1.
    int selectedPoint() const { return selected_; }
    void selectPoint(int index);
    // A press in the edit mode: a point within 4 pixels is selected and follows the mouse;
    // a segment within 3 pixels gets a new point there that follows the mouse; a press
    // anywhere else clears the selection. The move until the release is one step.
    // `at` is the pixel pressed, `placed` where a new point would go (limited and snapped).
    void pressEdit(PixelPos at, PixelPos placed, int surface_height);
    bool dragEditTo(PixelPos pixel, int surface_height);
    void releaseEdit();
    // Moves point `index` to a pixel; one step.
    void movePointTo(int index, PixelPos pixel, int surface_height);
    // Moves point `index` exactly to `point`, unrounded and unsnapped; one step. False, with
    // nothing changed, for an index out of range or a coordinate that is not finite.
    bool setPointCoordinates(int index, TProfilePoint point);
    // A new point after the selected one, selected in its turn; one step. Inside a stroke it
    // splits the segment that follows, midway and with that segment's normal side; after a
    // stroke's last point it goes on by the stroke's last segment (a lone point's new
    // neighbour lies 0.1 units to its right), with that segment's side.
    PointsEdit insertPointAfterSelection();
    // Appends `read` (its first point begins a stroke) after the last point; one step.
    PointsEdit appendPoints(const CsvPoints& read);
    void deleteSelectedPoint();
    void flipSegment(int segment_end);
    void flipStroke(int index);
    bool normalsOutward(int index);

    // ---- The editor's switches ----
    // A click on a drawing-mode button: the mode, and the next point begins a stroke.
    void chooseDrawingMode(bool continuous);
    void setFlip(bool flip);
    // The axis of revolution; the figure is read against the new axis.
    void setAxis(Axis axis);
    void setGrid(bool on);
    void setSnap(bool on);
    bool denserGrid();
    bool sparserGrid();

    // ---- The 3D view's settings ----
    // -1 chooses none. A view setting: it does not mark the document modified.
    void setDisplayMode(int mode);
    void setShowAxes(bool on);
    void setShowNormals(bool on);
    // A view switch like the grid: no file stores it, no step records it.
    void setCutAway(bool on);
    // The count as typed, shown at once; setSegments stores a count of 3..999.
    void setTypedSegments(int typed);
    void setExportMeasures(const ExportMeasures& measures);
    void setSegments(int segments);
    void setColor(int index, uint32_t color);
    void setZoomPosition(int32_t position);
    void setMovePosition(int axis, int32_t position);
    void setRotatePosition(int axis, int32_t position);
    void setTransparencyPosition(int32_t position);
    void setShininessPosition(int32_t position);
    // A one-off turn of `degrees` about `axis` (0..2), taken by the next frame.
    void requestTurn(int axis, float degrees);

    // ---- A light (0..2) ----
    // The light the light window shows and edits; the resets of the lights choose the
    // first one again. Choosing is no change of the document.
    int currentLight() const { return current_light_; }
    void chooseLight(int light);
    void setLightOn(int light, bool on);
    void setLightRotated(int light, bool rotated);
    void setLightIndicated(int light, bool indicated);
    // Positioned or directional; a directional light is never a spotlight.
    void setLightPositioned(int light, bool positioned);
    // A coordinate of the light's direction or position from its track bar's position.
    void setLightTrackPosition(int light, int axis, int32_t position);
    void setSpotlight(int light, bool on);
    // The cone's half-angle in degrees; the light shines as a spotlight of that angle.
    void setSpotAngle(int light, int32_t degrees);
    // A step of the spot direction. The three are never all zero: the change that would
    // make them so sets another one (z for y, else y) to 1.
    void setSpotStep(int light, int axis, int32_t step);

    // ---- Resets ----
    void resetZoom();
    void resetMove();
    // Stops the rotation and puts the object back in its first orientation.
    void resetRotation();
    void resetMaterial();
    void resetLights();
    // Every 3D setting at once, as one step.
    void reset3dSettings();

    // ---- The document as a whole ----
    void newDocument();
    // An opened file: its document, untitled no more, not modified, a fresh history.
    // `identity` is the file as it was read, to notice another program's changes.
    void openDocument(const ObjectDocument& document, const std::string& path,
                      std::optional<FileIdentity> identity = std::nullopt);
    // Unsaved work brought back after the editor ended without saving it: the document,
    // modified, under the file name it had (untitled when `path` is empty).
    void restoreDocument(const ObjectDocument& document, const std::string& path);
    // The document was written to `path`, which is now the file `identity`.
    void documentSaved(const std::string& path, std::optional<FileIdentity> identity);
    // The document's file as it was last opened or saved; nothing when unknown.
    const std::optional<FileIdentity>& fileIdentity() const { return file_identity_; }
    // The start-up's defaults are no step to undo.
    void restartHistory();
    // Marks the document modified, as a change does (the history records what changed
    // since the last step), or not modified.
    void setModified(bool modified);

    // ---- Undo ----
    // A drag of a track bar is one step: the changes between begin and end are recorded
    // at the end. Undo and redo wait until no gesture goes on.
    void beginGesture();
    void endGesture();
    bool gestureGoingOn() const;
    void undo();
    void redo();

    // ---- The view: the orientation, and the solid handled with the mouse ----
    // The orientation is saved with the document but stays outside the undo history.
    // Turns the object by `seconds` of its rotation speeds and takes the waiting one-off
    // turns: the advance before a frame, which marks nothing and tells no observer.
    void advanceOrientation(double seconds);
    // A drag of (right, down) pixels across a view `view_height` pixels high turns the
    // object the way the mouse moves.
    void orbit(double right, double down, int view_height);
    void showStandardView(StandardView view);
    // The orientation, the move and the zoom back to their reset values, as one step.
    void resetView();
    // The wheel turned by `angle_delta` over the view: the zoom track bar follows.
    void zoomByWheel(int angle_delta);
    // A drag of (right, down) pixels since the move positions of x and y were `start`:
    // the object follows the mouse.
    void pan(const std::array<int32_t, 2>& start, double right, double down, int view_height);

  private:
    // Makes the operations run while it exists one step with one notification.
    class Batch {
      public:
        explicit Batch(EditorSession& session);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        EditorSession& session_;
        bool outermost_;
    };

    void notify(unsigned changes);
    // A change that marks the document modified and becomes an undo step.
    void edited(unsigned changes);
    // A change of a setting that does not mark the document modified.
    void settingChanged(unsigned changes);
    void settle();
    void record();
    void deriveScene();
    void apply(const ObjectDocument& document);
    // Undoes (back) or redoes one step, once what is pending is recorded.
    void travel(bool back);
    ObjectLight& light(int index) { return settings_.lights[static_cast<size_t>(index)]; }

    ObjectDocument settings_;
    ProfileModel profile_;
    TSceneState scene_;
    SurfaceSize surface_;  // the drawing surface the pixel positions are laid out for
    bool edit_mode_ = false;
    int selected_ = -1;
    bool moving_point_ = false;  // a press of the edit mode is moving the selected point
    bool grid_ = false;
    bool snap_ = true;
    bool cut_away_ = false;
    int typed_segments_ = kDefaultSegments;
    int current_light_ = 0;
    ExportMeasures export_measures_;
    bool modified_ = false;
    bool untitled_ = true;
    std::string file_name_;
    std::optional<FileIdentity> file_identity_;

    DocumentHistory history_;
    DocumentHistory::Snapshot recorded_;  // the document the last step left
    bool edit_pending_ = false;
    int gesture_depth_ = 0;
    bool batching_ = false;  // a compound operation records and notifies once, at its end
    unsigned batched_changes_ = 0;

    std::vector<std::pair<int, Observer>> observers_;
    int next_observer_ = 0;
};

}  // namespace tv
