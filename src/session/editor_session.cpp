/*
 * Holds an editing session's state and turns each user action into changes, an undo record and a
 * notification. The document is split: settings_ holds everything but the profile, profile_ holds
 * the points and links, and scene_ holds view state derived from settings_ plus the live
 * orientation; document() joins them. Edits call edited(), which marks the document modified and
 * an edit pending. settle() then records a snapshot step against recorded_ unless a Batch or a
 * gesture is open. notify() tells observers a bitmask of changes, or collects it while a Batch is
 * open.
 */
#include "session/editor_session.h"

#include <algorithm>
#include <cmath>

#include "objfile/document_scene.h"
#include "objfile/edit_snapshot.h"
#include "view3d/scene_controls.h"
#include "view3d/view_navigation.h"

namespace tv {

// The scene is derived from default settings first and then takes their stored orientation;
// recorded_ is the baseline the first edit is compared with.
EditorSession::EditorSession() {
    deriveScene();
    scene_.rotation_matrix = settings_.rotation_matrix;
    recorded_ = std::make_shared<const ObjectDocument>(document());
}

// Ids count up from next_observer_, so a removed id is not handed out again.
int EditorSession::addObserver(Observer observer) {
    observers_.emplace_back(next_observer_, std::move(observer));
    return next_observer_++;
}

void EditorSession::removeObserver(int id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

// Builds the document from settings_, the scene's current orientation, and the profile's points
// and per-point links, copying only the first count of each.
ObjectDocument EditorSession::document() const {
    ObjectDocument doc = settings_;
    doc.rotation_matrix = scene_.rotation_matrix;
    const int count = profile_.pointCount();
    doc.profile.count = static_cast<uint16_t>(count);
    for (int i = 0; i < count; ++i) {
        doc.profile.links[static_cast<size_t>(i)] = profile_.link(i);
    }
    std::copy_n(profile_.points.begin(), count, doc.profile.points.begin());
    return doc;
}

// Any stored mode beyond kLastDisplayMode reads as -1.
int EditorSession::displayMode() const {
    return settings_.display_mode <= kLastDisplayMode ? settings_.display_mode : -1;
}

// ---- Bookkeeping ----

EditorSession::Batch::Batch(EditorSession& session)
    : session_(session), outermost_(!session.batching_) {
    // Only the outermost Batch starts collecting; nested ones, such as resetMove inside
    // reset3dSettings, leave the flags to it.
    if (outermost_) {
        session_.batching_ = true;
        session_.batched_changes_ = 0;
    }
}

EditorSession::Batch::~Batch() {
    if (!outermost_) {
        return;
    }
    // batching_ is cleared before settle(), which would otherwise return at once; the collected
    // changes then go out in one notify.
    session_.batching_ = false;
    session_.settle();
    if (session_.batched_changes_ != 0) {
        session_.notify(session_.batched_changes_);
    }
}

void EditorSession::notify(unsigned changes) {
    if (batching_) {
        batched_changes_ |= changes;
        return;
    }
    // An observer may add another one while it is told: go by index.
    for (size_t i = 0; i < observers_.size(); ++i) {
        observers_[i].second(changes);
    }
}

// kChangedModified is added only on the change from unmodified to modified.
void EditorSession::edited(unsigned changes) {
    const bool was_modified = modified_;
    modified_ = true;
    edit_pending_ = true;
    settle();
    notify(changes | (was_modified ? 0u : kChangedModified));
}

// With no edit pending, settle() folds the change into recorded_, so it becomes part of the next
// step's before snapshot rather than a step of its own, and the modified flag is left alone.
void EditorSession::settingChanged(unsigned changes) {
    settle();
    notify(changes);
}

bool EditorSession::gestureGoingOn() const {
    return gesture_depth_ > 0 || profile_.isDragging();
}

// While a Batch or a gesture is open, recording waits; the end of the Batch or endGesture settles
// again.
void EditorSession::settle() {
    if (batching_ || gestureGoingOn()) {
        return;
    }
    record();
}

void EditorSession::record() {
    auto now = std::make_shared<const ObjectDocument>(document());
    // A step is pushed only for a pending edit that changed the document; recorded_ is renewed
    // either way.
    if (edit_pending_ && changesDocument(*recorded_, *now)) {
        history_.push(recorded_, now);
    }
    recorded_ = std::move(now);
    edit_pending_ = false;
}

void EditorSession::deriveScene() {
    // The orientation is the object's own; the document's copy is only what was stored.
    const Matrix4 orientation = scene_.rotation_matrix;
    applyToSceneState(settings_, scene_);
    scene_.rotation_matrix = orientation;
}

void EditorSession::apply(const ObjectDocument& document) {
    settings_ = document;
    // The profile lives in profile_, so settings_ keeps an empty one.
    settings_.profile = ObjectProfile{};
    for (int l = 0; l < kLightCount; ++l) {
        // A light whose fourth coordinate is 0 cannot be a spotlight; setLightPositioned and
        // setSpotlight keep the same rule.
        if (light(l).position[3] == 0.0f) {
            light(l).spotlight = false;
        }
    }
    typed_segments_ = settings_.segments;
    profile_.replace(document.profile.count, document.profile.links.data(),
                     document.profile.points.data(), !settings_.continuous);
    profile_.relayout(surface_, axis());
    if (selected_ >= profile_.pointCount()) {
        selected_ = -1;
    }
    // deriveScene keeps the current orientation, so callers that want the document's own
    // orientation set it afterwards, as openDocument does.
    deriveScene();
}

// ---- The profile ----

bool EditorSession::pressPoint(PixelPos pixel, int surface_height) {
    if (profile_.full()) {
        return false;
    }
    // edited() below marks the drag pending, but settle() waits while the profile is dragging, so
    // the whole drag becomes one undo step at releasePoint.
    profile_.beginDrag(pixel, surface_height, axis(), settings_.flip);
    edited(kChangedProfile);
    return true;
}

bool EditorSession::dragPointTo(PixelPos pixel, int surface_height) {
    if (!profile_.dragTo(pixel, surface_height, axis())) {
        return false;
    }
    // Moving during a drag only notifies; the edit was already marked pending at the press.
    notify(kChangedProfile);
    return true;
}

void EditorSession::releasePoint(PixelPos pixel, int surface_height) {
    // Once endDrag finishes, settle() records the drag; observers hear of it again only when the
    // release changed the profile.
    const bool changed = profile_.endDrag(pixel, surface_height, axis(), !settings_.continuous);
    settle();
    if (changed) {
        notify(kChangedProfile);
    }
}

void EditorSession::deleteLastPoint() {
    if (!profile_.empty()) {
        profile_.removeLast(!settings_.continuous);
    }
    edited(kChangedProfile);
}

void EditorSession::layoutProfile(SurfaceSize size) {
    surface_ = size;
    profile_.relayout(size, axis());
}

// ---- Editing any point ----

namespace {

constexpr int kPointPickRadius = 4;
constexpr int kSegmentPickRadius = 3;
// How far to the right of a lone point a point inserted after it goes, in profile units.
constexpr double kLoneNeighbourDistance = 0.1;

}  // namespace

void EditorSession::setEditMode(bool on) {
    if (edit_mode_ == on) {
        return;
    }
    edit_mode_ = on;
    selected_ = -1;
    notify(kChangedSelection | kChangedProfile);
}

void EditorSession::selectPoint(int index) {
    const int chosen = index >= 0 && index < profile_.pointCount() ? index : -1;
    if (selected_ != chosen) {
        selected_ = chosen;
        notify(kChangedSelection | kChangedProfile);
    }
}

void EditorSession::pressEdit(PixelPos at, PixelPos placed, int surface_height) {
    // Picking prefers an existing point within 4 pixels; failing that, a point is inserted at
    // placed on a segment within 3 pixels and selected under the segment's index.
    int index = profile_.pointNear(at, kPointPickRadius);
    if (index < 0) {
        const int segment = profile_.segmentNear(at, kSegmentPickRadius);
        if (segment >= 0 && profile_.insertPoint(segment, placed, surface_height, axis())) {
            index = segment;
            // The insertion settles at once as its own undo step, because the gesture begins only
            // afterwards.
            edited(kChangedProfile);
        }
    }
    selectPoint(index);
    if (index >= 0) {
        moving_point_ = true;
        // The gesture keeps the drag that follows out of the history until releaseEdit ends it,
        // making the drag one step.
        beginGesture();
    }
}

bool EditorSession::dragEditTo(PixelPos pixel, int surface_height) {
    // A drag to the pixel the point already has changes nothing and is not an edit.
    if (!moving_point_ || profile_.point_pixels[selected_] == pixel) {
        return false;
    }
    profile_.movePoint(selected_, pixel, surface_height, axis());
    edited(kChangedProfile);
    return true;
}

void EditorSession::releaseEdit() {
    if (moving_point_) {
        moving_point_ = false;
        endGesture();
    }
}

void EditorSession::movePointTo(int index, PixelPos pixel, int surface_height) {
    profile_.movePoint(index, pixel, surface_height, axis());
    edited(kChangedProfile);
}

bool EditorSession::setPointCoordinates(int index, TProfilePoint point) {
    // Out-of-range indices and infinite or NaN coordinates are refused without changing anything.
    if (index < 0 || index >= profile_.pointCount() || !std::isfinite(point.x) ||
        !std::isfinite(point.y)) {
        return false;
    }
    profile_.setPoint(index, point, surface_.height, axis());
    edited(kChangedProfile);
    return true;
}

PointsEdit EditorSession::insertPointAfterSelection() {
    if (selected_ < 0) {
        return PointsEdit::Unchanged;
    }
    if (profile_.full()) {
        return PointsEdit::TooMany;
    }
    // Placement example: inside a stroke, a point at (1,2) followed by (3,4) gets a new point at
    // the midpoint (2,3) with the next point's link. At a stroke's end after (0,0), a point at
    // (1,2) gets (2,4), continuing the last segment with the selected point's link. A lone point
    // at (1,2) gets (1.1,2), with a link chosen by the flip setting.
    const int after = selected_;
    const TProfilePoint at = profile_.points[after];
    const int end = profile_.strokeEnd(after);
    TProfilePoint placed{at.x + kLoneNeighbourDistance, at.y};
    int8_t link = settings_.flip ? kLinkFlipped : kLinkLeft;
    if (after < end) {
        const TProfilePoint next = profile_.points[after + 1];
        placed = {(at.x + next.x) / 2.0, (at.y + next.y) / 2.0};
        link = profile_.link(after + 1);
    } else if (after > profile_.strokeStart(after)) {
        const TProfilePoint before = profile_.points[after - 1];
        placed = {at.x + (at.x - before.x), at.y + (at.y - before.y)};
        link = profile_.link(after);
    }
    // Too far out to be finite, the new point stays on the selected one instead.
    if (!std::isfinite(placed.x) || !std::isfinite(placed.y)) {
        placed = at;
    }
    profile_.insertPointAt(after + 1, placed, link, surface_.height, axis(), !settings_.continuous);
    selected_ = after + 1;
    edited(kChangedProfile | kChangedSelection);
    return PointsEdit::Done;
}

PointsEdit EditorSession::appendPoints(const CsvPoints& read) {
    const int count = static_cast<int>(read.points.size());
    // An empty read is no edit, and appendStroke refusing the stroke returns TooMany without an
    // edit.
    if (count == 0) {
        return PointsEdit::Unchanged;
    }
    if (!profile_.appendStroke(read.points.data(), read.links.data(), count, surface_.height,
                               axis(), !settings_.continuous)) {
        return PointsEdit::TooMany;
    }
    edited(kChangedProfile);
    return PointsEdit::Done;
}

void EditorSession::deleteSelectedPoint() {
    if (selected_ < 0) {
        return;
    }
    profile_.removePoint(selected_, !settings_.continuous);
    selected_ = -1;
    edited(kChangedProfile | kChangedSelection);
}

void EditorSession::flipSegment(int segment_end) {
    profile_.flipSegment(segment_end);
    edited(kChangedProfile);
}

void EditorSession::flipStroke(int index) {
    profile_.flipStroke(index);
    edited(kChangedProfile);
}

bool EditorSession::normalsOutward(int index) {
    if (!profile_.normalsOutward(index)) {
        return false;
    }
    edited(kChangedProfile);
    return true;
}

// ---- The editor's switches ----

void EditorSession::chooseDrawingMode(bool continuous) {
    // A non-empty profile starts a new stroke, so the mode applies to points drawn next; the
    // switch goes through settingChanged rather than edited, so the document is not marked
    // modified.
    settings_.continuous = continuous;
    if (!profile_.empty()) {
        profile_.startNewStroke();
    }
    settingChanged(kChangedSettings | kChangedProfile);
}

void EditorSession::setFlip(bool flip) {
    if (settings_.flip != flip) {
        settings_.flip = flip;
        settingChanged(kChangedSettings);
    }
}

void EditorSession::setAxis(Axis to) {
    if (to == axis()) {
        return;
    }
    profile_.convertAxis(to);
    // The profile's coordinates are converted before axis_x changes, and the change is an undoable
    // edit.
    settings_.axis_x = to == Axis::X;
    edited(kChangedSettings | kChangedProfile);
}

void EditorSession::setGrid(bool on) {
    // Grid, cut-away and snap are session switches outside settings_: they only notify, with no
    // edit or record.
    if (grid_ != on) {
        grid_ = on;
        notify(kChangedSettings | kChangedProfile);
    }
}

void EditorSession::setCutAway(bool on) {
    if (cut_away_ != on) {
        cut_away_ = on;
        notify(kChangedSettings);
    }
}

void EditorSession::setSnap(bool on) {
    if (snap_ != on) {
        snap_ = on;
        notify(kChangedSettings);
    }
}

bool EditorSession::denserGrid() {
    // Density changes only while the grid is shown, and only when the profile allows another step.
    if (!grid_ || !profile_.denserGrid()) {
        return false;
    }
    notify(kChangedProfile);
    return true;
}

bool EditorSession::sparserGrid() {
    if (!grid_ || !profile_.sparserGrid()) {
        return false;
    }
    notify(kChangedProfile);
    return true;
}

// ---- The 3D view's settings ----

void EditorSession::setDisplayMode(int mode) {
    const uint8_t stored =
        mode >= 0 && mode <= kLastDisplayMode ? static_cast<uint8_t>(mode) : kNoDisplayMode;
    if (settings_.display_mode != stored) {
        settings_.display_mode = stored;
        settingChanged(kChangedSettings);
    }
}

void EditorSession::setShowAxes(bool on) {
    settings_.show_axes = on;
    edited(kChangedSettings);
}

void EditorSession::setShowNormals(bool on) {
    settings_.show_normals = on;
    edited(kChangedSettings);
}

void EditorSession::setTypedSegments(int typed) {
    // typed_segments_ is what the user has typed; only setSegments changes the document's segment
    // count.
    if (typed_segments_ != typed) {
        typed_segments_ = typed;
        notify(kChangedSettings);
    }
}

void EditorSession::setExportMeasures(const ExportMeasures& measures) {
    if (measures.scale != export_measures_.scale || measures.wall != export_measures_.wall) {
        export_measures_ = measures;
        notify(kChangedExport);
    }
}

void EditorSession::setSegments(int segments) {
    // The typed value is replaced by the clamped one; when that equals the stored count, observers
    // are still told, so the typed field shows it again.
    const auto stored = static_cast<uint16_t>(kSegmentsRange.clamp(segments));
    typed_segments_ = stored;
    if (settings_.segments == stored) {
        notify(kChangedSettings);
        return;
    }
    settings_.segments = stored;
    edited(kChangedSettings);
}

void EditorSession::setColor(int index, uint32_t color) {
    settings_.colors[static_cast<size_t>(index)] = static_cast<int32_t>(color);
    deriveScene();
    edited(kChangedSettings);
}

namespace {

// Stores `position` in `field`; true when that changed it.
bool store(int32_t& field, int32_t position) {
    if (field == position) {
        return false;
    }
    field = position;
    return true;
}

}  // namespace

void EditorSession::setZoomPosition(int32_t position) {
    // The clamped position is compared, so a value clamped to the position already stored is not
    // an edit.
    if (store(settings_.zoom_position, kZoomRange.clamp(position))) {
        deriveScene();
        edited(kChangedSettings);
    }
}

void EditorSession::setMovePosition(int axis, int32_t position) {
    // Axis 2 uses the Z range; axes 0 and 1 share the X-Y range.
    const TrackRange& range = axis == 2 ? kMoveZRange : kMoveXYRange;
    if (store(settings_.move_positions[static_cast<size_t>(axis)], range.clamp(position))) {
        deriveScene();
        edited(kChangedSettings);
    }
}

void EditorSession::setRotatePosition(int axis, int32_t position) {
    if (store(settings_.rotate_positions[static_cast<size_t>(axis)],
              kRotateRange.clamp(position))) {
        deriveScene();
        edited(kChangedSettings);
    }
}

void EditorSession::setTransparencyPosition(int32_t position) {
    if (store(settings_.transparency_position, kTransparencyRange.clamp(position))) {
        deriveScene();
        edited(kChangedSettings);
    }
}

void EditorSession::setShininessPosition(int32_t position) {
    if (store(settings_.shininess_position, kShininessRange.clamp(position))) {
        deriveScene();
        edited(kChangedSettings);
    }
}

void EditorSession::requestTurn(int axis, float degrees) {
    // Axis 0 sets the X step, 1 the Y step, and any other value the Z step.
    float& step = axis == 0 ? scene_.rotate_step_x
                            : (axis == 1 ? scene_.rotate_step_y : scene_.rotate_step_z);
    step = degrees;
    edited(kChangedOrientation);
}

// ---- Lights ----

void EditorSession::chooseLight(int l) {
    if (l >= 0 && l < kLightCount && l != current_light_) {
        current_light_ = l;
        notify(kChangedSettings);
    }
}

void EditorSession::setLightOn(int l, bool on) {
    light(l).on = on;
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::setLightRotated(int l, bool rotated) {
    light(l).rotated = rotated;
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::setLightIndicated(int l, bool indicated) {
    light(l).indicated = indicated;
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::setLightPositioned(int l, bool positioned) {
    // The fourth coordinate is 1 for a positioned light and 0 otherwise; an unpositioned light
    // loses its spotlight.
    light(l).position[3] = positioned ? 1.0f : 0.0f;
    if (!positioned) {
        light(l).spotlight = false;
    }
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::setLightTrackPosition(int l, int axis, int32_t position) {
    light(l).position[static_cast<size_t>(axis)] =
        lightCoordinate(axis, kLightPositionRange.clamp(position));
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::setSpotlight(int l, bool on) {
    light(l).spotlight = on && light(l).position[3] != 0.0f;
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::setSpotAngle(int l, int32_t degrees) {
    light(l).spot_angle = kSpotAngleRange.clamp(degrees);
    light(l).spotlight = true;
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::setSpotStep(int l, int axis, int32_t step) {
    std::array<int32_t, 3>& steps = light(l).spot_steps;
    steps[static_cast<size_t>(axis)] = kSpotStepRange.clamp(step);
    // Example: with the X and Z steps at 0, setting Y to 0 makes Z 1; setting X or Z so that all
    // three are 0 makes Y 1. The three steps are never all zero after this call.
    if (steps[0] == 0 && steps[1] == 0 && steps[2] == 0) {
        steps[axis == 1 ? 2 : 1] = 1;
    }
    deriveScene();
    edited(kChangedSettings);
}

// ---- Resets ----

void EditorSession::resetZoom() {
    setZoomPosition(kDefaultZoomPosition);
}

void EditorSession::resetMove() {
    // The Batch makes the three moves one notification and one recorded step.
    const Batch batch(*this);
    for (int axis = 0; axis < 3; ++axis) {
        setMovePosition(axis, kDefaultMovePositions[static_cast<size_t>(axis)]);
    }
}

void EditorSession::resetRotation() {
    // deriveScene keeps the old orientation, so the identity matrix is set after it.
    settings_.rotate_positions = kDefaultRotatePositions;
    deriveScene();
    scene_.rotation_matrix = kIdentityMatrix;
    edited(kChangedSettings | kChangedOrientation);
}

void EditorSession::resetMaterial() {
    const ObjectDocument defaults;
    settings_.transparency_position = defaults.transparency_position;
    settings_.shininess_position = defaults.shininess_position;
    for (int index : {kColorObject, kColorMaterialAmbient, kColorMaterialSpecular}) {
        settings_.colors[static_cast<size_t>(index)] = defaults.colors[static_cast<size_t>(index)];
    }
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::resetLights() {
    const ObjectDocument defaults;
    current_light_ = 0;
    settings_.lights = defaults.lights;
    settings_.colors[kColorGlobalAmbient] = defaults.colors[kColorGlobalAmbient];
    // Resets every color index from the first light's diffuse through the last light's specular.
    for (int index = lightDiffuseIndex(0); index <= lightSpecularIndex(kLightCount - 1); ++index) {
        settings_.colors[static_cast<size_t>(index)] = defaults.colors[static_cast<size_t>(index)];
    }
    deriveScene();
    edited(kChangedSettings);
}

void EditorSession::reset3dSettings() {
    // The nested resets run under this Batch, so settling and notifying happen once, when it ends.
    const Batch batch(*this);
    const ObjectDocument defaults;
    settings_.display_mode = defaults.display_mode;
    settings_.colors[kColorBackground] = defaults.colors[kColorBackground];
    settings_.segments = defaults.segments;
    typed_segments_ = defaults.segments;
    resetZoom();
    resetMove();
    resetRotation();
    resetMaterial();
    resetLights();
    settings_.show_axes = false;
    settings_.show_normals = false;
    deriveScene();
    edited(kChangedSettings);
}

// ---- The document as a whole ----

void EditorSession::newDocument() {
    // Only the profile is cleared; settings_ and the orientation carry over into the new document.
    profile_.clear();
    untitled_ = true;
    modified_ = false;
    restartHistory();
    notify(kChangedProfile | kChangedModified | kChangedFile);
}

void EditorSession::openDocument(const ObjectDocument& document, const std::string& path,
                                 std::optional<FileIdentity> identity) {
    apply(document);
    // Set after apply(), whose deriveScene would keep the previous orientation.
    scene_.rotation_matrix = document.rotation_matrix;
    file_name_ = path;
    file_identity_ = identity;
    untitled_ = false;
    modified_ = false;
    restartHistory();
    notify(kChangedEverything);
}

void EditorSession::restoreDocument(const ObjectDocument& document, const std::string& path) {
    // The document is opened first and then marked modified: it becomes untitled again when path
    // is empty, with a second notification for the file state.
    openDocument(document, path);
    untitled_ = path.empty();
    setModified(true);
    notify(kChangedFile);
}

void EditorSession::documentSaved(const std::string& path, std::optional<FileIdentity> identity) {
    file_name_ = path;
    file_identity_ = identity;
    untitled_ = false;
    // A pending edit is recorded first, so that the saved place is the step that holds it.
    record();
    history_.setClean();
    modified_ = false;
    notify(kChangedFile | kChangedModified);
}

void EditorSession::restartHistory() {
    edit_pending_ = false;
    history_.clear();
    // The current document becomes the baseline the next edit is compared with.
    recorded_ = std::make_shared<const ObjectDocument>(document());
}

void EditorSession::setModified(bool modified) {
    // Marking modified goes through edited() with no change bits. Clearing only notifies if the
    // flag was set, and leaves the history's clean place alone.
    if (modified) {
        edited(0);
    } else if (modified_) {
        modified_ = false;
        notify(kChangedModified);
    }
}

// ---- Undo ----

void EditorSession::beginGesture() {
    ++gesture_depth_;
}

void EditorSession::endGesture() {
    // Unmatched ends are ignored, so the depth never goes below zero.
    if (gesture_depth_ > 0) {
        --gesture_depth_;
    }
    settle();
}

void EditorSession::undo() {
    travel(true);
}

void EditorSession::redo() {
    travel(false);
}

void EditorSession::travel(bool back) {
    // Undo and redo are ignored mid-gesture. record() first turns any pending edit into a step,
    // which may drop the redo steps before canRedo is checked.
    if (gestureGoingOn()) {
        return;
    }
    record();
    if (!(back ? history_.canUndo() : history_.canRedo())) {
        return;
    }
    const DocumentHistory::Step& step = back ? history_.stepBack() : history_.stepForward();
    const ObjectDocument& from = back ? *step.after : *step.before;
    const ObjectDocument& to = back ? *step.before : *step.after;
    // replayStep works from the current document and the step's two snapshots; recorded_ is then
    // renewed so the jump itself is not recorded as an edit.
    apply(replayStep(document(), from, to));
    recorded_ = std::make_shared<const ObjectDocument>(document());
    // Modified follows whether the new place is the saved one; returning to it clears the flag.
    modified_ = !history_.clean();
    notify(kChangedEverything);
}

// ---- The view ----

void EditorSession::advanceOrientation(double seconds) {
    // Advances the scene over elapsed time, with no edit or notification.
    tv::advanceOrientation(scene_, seconds);
}

void EditorSession::orbit(double right, double down, int view_height) {
    scene_.rotation_matrix = orbitOrientation(scene_.rotation_matrix, right, down, view_height);
    edited(kChangedOrientation);
}

void EditorSession::showStandardView(StandardView view) {
    scene_.rotation_matrix = standardViewOrientation(view);
    edited(kChangedOrientation);
}

void EditorSession::resetView() {
    // One Batch around the view change, the moves and the zoom gives one notification and one
    // settle.
    const Batch batch(*this);
    showStandardView(StandardView::Front);
    resetMove();
    resetZoom();
}

void EditorSession::zoomByWheel(int angle_delta) {
    setZoomPosition(zoomPositionAfterWheel(settings_.zoom_position, angle_delta));
}

void EditorSession::pan(const std::array<int32_t, 2>& start, double right, double down,
                        int view_height) {
    // panPositions computes the positions from the start positions, the drag, scene_.position_z
    // and the view height; the Batch joins the two axis moves.
    const std::array<int32_t, 2> positions =
        panPositions(start, right, down, scene_.position_z, view_height);
    const Batch batch(*this);
    setMovePosition(0, positions[0]);
    setMovePosition(1, positions[1]);
}

}  // namespace tv
