/*
 * Builders that create a control on a parent widget, set its geometry and look, and return it for
 * the caller to connect. Qt's parent-child rules make the parent own each control.
 * showTrackPositions and the text helpers serve windows that show values on track bars.
 */
#include "toolwin/tool_controls.h"

#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "toolwin/fine_track_bar.h"
#include "toolwin/fitting_text.h"
#include "toolwin/speed_button.h"

namespace tv {

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment) {
    auto* label = new FittingLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

QSlider* makeTrackBar(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum,
                      int tick_interval, int position, const QRect& geometry, int pixels_per_step) {
    // A positive pixels_per_step picks FineTrackBar; zero or less gives a plain QSlider.
    QSlider* track_bar = pixels_per_step > 0
                             ? new FineTrackBar(orientation, pixels_per_step, parent)
                             : new QSlider(orientation, parent);
    track_bar->setGeometry(geometry);
    track_bar->setRange(minimum, maximum);
    track_bar->setValue(position);
    // The page step is the tick interval, or 2 when there are no ticks.
    track_bar->setPageStep(tick_interval > 0 ? tick_interval : 2);
    if (tick_interval > 0) {
        track_bar->setTickInterval(tick_interval);
        track_bar->setTickPosition(QSlider::TicksBelow);
    }
    if (orientation == Qt::Vertical) {
        // Inverting both the appearance and the controls puts the minimum at the top, while the
        // keys and wheel still move the knob the way they point.
        track_bar->setInvertedAppearance(true);
        track_bar->setInvertedControls(true);
    }
    return track_bar;
}

QToolButton* makeSpeedButton(QWidget* parent, const QIcon& glyph, const QRect& geometry) {
    auto* button = new SpeedButton(parent);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    // With no focus policy, clicking the button leaves keyboard focus on whichever control had it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(glyph);
    return button;
}

void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
    for (const auto& [control, name] : controls) {
        control->setObjectName(QLatin1String(name));
    }
}

QFrame* makeSeparator(QWidget* parent, int x, int height) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line is 2 pixels wide and inset by 2 pixels at the top and bottom of `height`.
    line->setGeometry(x, 2, 2, height - 4);
    return line;
}

QString percentText(int position) {
    return QStringLiteral("%1%").arg(position);
}

QString degreeText(int position) {
    return QStringLiteral("%1°").arg(position);
}

void showTrackPositions(std::initializer_list<QSlider*> track_bars,
                        const std::array<int32_t, 3>& positions) {
    size_t axis = 0;
    for (QSlider* track_bar : track_bars) {
        // The blocker restores the slider's signals at the end of each pass. The first track bar
        // takes positions[0], the next positions[1], and so on.
        const QSignalBlocker quiet(track_bar);
        track_bar->setValue(positions[axis++]);
    }
}

}  // namespace tv
