// The main window's status bar, frame-rate timer, modified state and caption.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "app/fomenu.h"
#include "app/segments_box.h"
#include "toolwin/color_button.h"
#include "view3d/frame_rate.h"
#include "view3d/view3d_widget.h"

namespace tv {

namespace {

// A panel keeps its layout width but grows when its text would not fit.
void showInPanel(QLabel* panel, int layout_width, const QString& shown) {
    panel->setText(shown);
    // Needed width is the text's advance, both frame sides and a 6-pixel margin. With a 40-pixel
    // text and a 1-pixel frame that is 48, under the 50 of the layout, so the panel stays 50 wide.
    // A longer text widens it, and a shorter one brings it back to the layout width.
    const int needed = panel->fontMetrics().horizontalAdvance(shown) + 2 * panel->frameWidth() + 6;
    panel->setFixedWidth(std::max(layout_width, needed));
}

}  // namespace

void Tform_fomenu::TimerTimer() {
    // A still view draws no frame: the panel says so instead of the rate it last had.
    const bool drew = !frames.no_frame_since_tick;
    // When the tick yields a new average, the panel shows it rounded. Otherwise it shows 0 only if
    // no frame was drawn since the last tick. A tick that drew frames but gives no new average
    // leaves the panel's text as it was.
    if (frameRateTick(frames)) {
        showInPanel(status_panels[1], 50,
                    QStringLiteral("%1 %2").arg(qRound(frames.fps_average)).arg(uiText(kTextFps)));
    } else if (!drew) {
        showInPanel(status_panels[1], 50, QStringLiteral("0 %1").arg(uiText(kTextFps)));
    }
    // The point count is rewritten on every tick, whatever the frame rate did.
    showInPanel(
        status_panels[3], 50,
        QStringLiteral("%1 %2").arg(session_.profile().pointCount()).arg(uiText(kTextPoints)));
}

void Tform_fomenu::StatusHint(const QString& hint) {
    // The hint goes in as given: this panel's width is not adjusted, unlike the others.
    status_panels[0]->setText(hint);
}

void Tform_fomenu::updateCaption() {
    const QString name = session_.untitled() ? uiText(kTextUntitled) : fileName();
    setWindowTitle(QStringLiteral("OpenGL Torvelle [%1]").arg(name));
}

// `changes` is a bit set, and each bit refreshes only its own part of the window. A frame and a
// measurement are requested for any change, whatever bits it carries.
void Tform_fomenu::showSession(unsigned changes) {
    gl_view->requestFrame();
    measureLater(changes);
    if ((changes & kChangedSettings) != 0) {
        showSettings();
    }
    if ((changes & kChangedModified) != 0) {
        // An unmodified session leaves the panel empty rather than showing a second text.
        status_panels[2]->setText(session_.modified() ? uiText(kTextModified) : QString());
    }
    if ((changes & kChangedFile) != 0) {
        updateCaption();
    }
    if ((changes & kChangedSelection) != 0) {
        // The blocker stops the button's own toggled handlers from running as if the user had
        // clicked it.
        const QSignalBlocker quiet(g_szerkeszt);
        g_szerkeszt->setChecked(session_.editMode());
    }
    if ((changes & kChangedProfile) != 0) {
        gc2dPaint();
    }
}

void Tform_fomenu::showSettings() {
    const ObjectDocument& settings = session_.settings();
    const auto check = [](QToolButton* button, bool on) {
        const QSignalBlocker quiet(button);
        button->setChecked(on);
    };
    // Of each button pair, only the button matching the setting is checked here.
    check(settings.continuous ? g_folytonos : g_kulon, true);
    check(g_ford, settings.flip);
    check(settings.axis_x ? g_x : g_y, true);
    check(g_racs, session_.grid());
    check(g_igazit, session_.snap());
    // Snap and the two grid-spacing buttons are usable only while the grid is on.
    g_igazit->setEnabled(session_.grid());
    g_surubb->setEnabled(session_.grid());
    g_ritkabb->setEnabled(session_.grid());
    {
        const QSignalBlocker quiet(list_tip);
        const int mode = session_.displayMode();
        // A mode beyond the list's items selects no item (index -1).
        list_tip->setCurrentIndex(mode < list_tip->count() ? mode : -1);
    }
    // The value is compared first, so an unchanged count is not written back.
    if (szog->value() != settings.segments) {
        const QSignalBlocker quiet(szog);
        szog->setValue(settings.segments);
    }
    {
        const QSignalBlocker quiet(mi_cutaway);
        mi_cutaway->setChecked(session_.cutAway());
    }
    check(g_tengely, settings.show_axes);
    check(g_norm, settings.show_normals);
    g_hatter->setColor(static_cast<uint32_t>(settings.colors[kColorBackground]));
    g_obj->setColor(static_cast<uint32_t>(settings.colors[kColorObject]));
}

void Tform_fomenu::toolWindowClosed(ToolWindowId id) {
    // Every entry with this id is unchecked, not only the first one found.
    for (const ToolWindowEntry& entry : tool_windows_) {
        if (entry.id == id) {
            entry.toggle->setChecked(false);
        }
    }
}

}  // namespace tv
