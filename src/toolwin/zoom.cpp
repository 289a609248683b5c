/*
 * Builds the zoom window's controls on the shared client area and ties them to the editor session:
 * moving the track bar writes the zoom position to the session, the reset button asks the session
 * to reset it, and showSession copies the stored position back to the slider and its percentage
 * label.
 */
#include "toolwin/zoom.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "toolwin/tool_controls.h"
#include "toolwin/tool_glyphs.h"
#include "view3d/scene_controls.h"

namespace tv {

Tform_zoom::Tform_zoom(ToolHost& host, QMainWindow* parent)
    : ToolWindow(host, parent, ToolWindowId::Zoom, QStringLiteral("Zoom"), QSize(163, 48)) {
    QWidget* client = clientArea();
    l_zoom = makeLabel(client, QStringLiteral("Zoom:"), QRect(4, 17, 34, 14));
    zoom =
        makeLabel(client, percentText(kDefaultZoomPosition), QRect(38, 2, 94, 13), Qt::AlignCenter);
    // The track bar spans kZoomRange and starts at the default position, the same position the
    // label above it shows as a percentage.
    tb_zoom = makeTrackBar(client, Qt::Horizontal, kZoomRange.min, kZoomRange.max, 29,
                           kDefaultZoomPosition, QRect(38, 15, 94, 30));
    g_alap = makeSpeedButton(client, makeToolGlyph(ToolGlyph::Reset), QRect(137, 13, 23, 22));

    connect(tb_zoom, &QSlider::valueChanged, this, [this] { tb_zoomChange(); });
    connect(g_alap, &QToolButton::clicked, this, [this] { g_alapClick(); });
    nameControls({{l_zoom, "l_zoom"}, {tb_zoom, "tb_zoom"}, {zoom, "zoom"}, {g_alap, "g_alap"}});
    // FormCreate comes last, once every control exists, because it records the client size and
    // runs showSession, which reads tb_zoom and zoom.
    FormCreate();
}

void Tform_zoom::tb_zoomChange() {
    session().setZoomPosition(tb_zoom->value());
}

// Marks the document modified only when the position moves.
void Tform_zoom::g_alapClick() {
    session().resetZoom();
}

void Tform_zoom::showSession() {
    const int position = session().settings().zoom_position;
    // The blocker stops setValue from emitting valueChanged, so showing the session never writes
    // the position back through tb_zoomChange.
    const QSignalBlocker quiet(tb_zoom);
    tb_zoom->setValue(position);
    zoom->setText(percentText(position));
}

}  // namespace tv
