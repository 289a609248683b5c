// The read-out of the solid export writes, at the export scale: its height, width, volume
// and how far its facets stray from the round shape, in a panel at the right end of the
// status bar and in the export dialog. Measuring reads the profile's region, which at the
// largest profiles with walls takes longer than many repaints of the drawing surface: the
// status bar's read-out is measured on a thread of its own, from a copy of the profile, a
// moment after a change, never more than once a moment while a drag goes on, and only
// when what it measures changed.
#include <QLabel>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "app/fomenu.h"
#include "view3d/scene_controls.h"

namespace tv {

namespace {

constexpr int kMeasureDelayMs = 150;
constexpr int kMeasurePanelWidth = 220;

bool sameSolid(const SolidExportSettings& a, const SolidExportSettings& b) {
    return a.axis == b.axis && a.segments == b.segments && a.scale == b.scale && a.wall == b.wall;
}

std::string decimals(double value, int places) {
    return QString::number(value, 'f', places).toStdString();
}

}  // namespace

void Tform_fomenu::buildMeasurePanel() {
    status_measure = new QLabel(statusBar());
    status_measure->setObjectName(QStringLiteral("status_measure"));
    status_measure->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status_measure->setFixedWidth(kMeasurePanelWidth);
    statusBar()->addPermanentWidget(status_measure);
    measure_timer_ = new QTimer(this);
    measure_timer_->setSingleShot(true);
    measure_timer_->setInterval(kMeasureDelayMs);
    connect(measure_timer_, &QTimer::timeout, this, &Tform_fomenu::measureNow);
}

SolidExportSettings Tform_fomenu::measureSettings(double scale, double wall) const {
    SolidExportSettings settings;
    settings.axis = session_.axis();
    settings.segments = kSegmentsRange.clamp(session_.typedSegments());
    settings.scale = scale;
    settings.wall = wall;
    return settings;
}

void Tform_fomenu::measureLater(unsigned changes) {
    if ((changes & kChangedProfile) != 0) {
        measured_as_.reset();
        profile_changed_while_measuring_ = measure_thread_ != nullptr;
    }
    const ExportMeasures& at = session_.exportMeasures();
    const bool current =
        measured_as_ && sameSolid(*measured_as_, measureSettings(at.scale, at.wall));
    // A change while the timer runs or a measurement is under way is measured after them:
    // a drag is measured once a moment, not once a mouse move.
    if (!current && !measure_timer_->isActive() && measure_thread_ == nullptr) {
        measure_timer_->start();
    }
}

void Tform_fomenu::measureNow() {
    const ExportMeasures& at = session_.exportMeasures();
    measure_job_ = std::make_unique<MeasureJob>(
        MeasureJob{session_.profile(), measureSettings(at.scale, at.wall), {}});
    profile_changed_while_measuring_ = false;
    MeasureJob* job = measure_job_.get();
    measure_thread_ = QThread::create(
        [job] { job->result = measureSolid(job->profile, job->settings, MeasureScope::Glance); });
    connect(measure_thread_, &QThread::finished, this, &Tform_fomenu::measureDone);
    measure_thread_->start(QThread::LowPriority);
}

void Tform_fomenu::measureDone() {
    delete measure_thread_;
    measure_thread_ = nullptr;
    measures_ = measure_job_->result;
    if (!profile_changed_while_measuring_) {
        measured_as_ = measure_job_->settings;
    }
    measure_job_.reset();
    showMeasure();
    measureLater(0);
}

void Tform_fomenu::finishMeasuring() {
    if (measure_thread_ != nullptr) {
        measure_thread_->wait();
        delete measure_thread_;
        measure_thread_ = nullptr;
    }
}

QString Tform_fomenu::measureReadout(const SolidMeasures& m) const {
    if (m.shells == 0) {
        return uiText(kTextMeasureNoSolid);
    }
    const std::string height = decimals(m.height, 1);
    const std::string width = decimals(m.width, 1);
    const std::string volume = decimals(m.faceted_volume / 1000.0, 2);
    const std::string deviation = decimals(m.facet_deviation, 3);
    return uiFormat(kTextMeasureReadout,
                    {FormatArg(height), FormatArg(width), FormatArg(volume), FormatArg(deviation)});
}

void Tform_fomenu::showMeasure() {
    const QString shown = measureReadout(measures_);
    status_measure->setText(shown);
    status_measure->setToolTip(uiText(kTextMeasureHint));
    const int needed = status_measure->fontMetrics().horizontalAdvance(shown) +
                       2 * status_measure->frameWidth() + 6;
    status_measure->setFixedWidth(std::max(kMeasurePanelWidth, needed));
    fitStatusPanels();
}

}  // namespace tv
