/*
 * Implements the dialogs of the Dialogs interface with Qt's standard widgets, each parented to
 * owner_. Filter texts of the form description|patterns|description|patterns are turned into Qt's
 * "description (patterns);;" form before any file dialog uses them. message maps its icon and
 * button choices onto QMessageBox. The export dialog gains scale and wall fields with a live
 * readout. progress returns a window that appears only once a task has run for a while. Each file
 * or colour choice gives nullopt when the user closes the dialog without choosing.
 */
#include "app/qt_dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>

#include "util/colorref.h"

namespace tv {

namespace {

// The filter texts are written for systems where "*.*" matches every file; here a
// name need not hold a dot, so every file is "*".
QString hostPattern(const QString& pattern) {
    // Only the exact text "*.*" is replaced; a pattern such as "*.txt" passes unchanged.
    return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
}

}  // namespace

QString toQtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are taken in description/patterns pairs, and a trailing part without patterns is
    // dropped. "Text (*.txt)|*.txt|All|*.*" gives "Text (*.txt);;All (*)": the first description
    // loses its own "(*.txt)" and gets it back from the patterns, and "*.*" becomes "*".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Patterns are separated by semicolons; empty ones are skipped and each is trimmed.
        const QStringList given = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList patterns;
        for (const QString& pattern : given) {
            patterns << hostPattern(pattern.trimmed());
        }
        // Qt reads the patterns from the last parentheses of an entry, so a description
        // that shows its own patterns shows the ones that work here instead.
        QString description = parts[i].trimmed();
        // Built from the untrimmed pattern text, so only a description that repeats it exactly
        // loses it.
        const QString shown = QStringLiteral("(%1)").arg(parts[i + 1]);
        if (description.endsWith(shown)) {
            description.chop(shown.size());
        }
        entries << QStringLiteral("%1 (%2)").arg(description.trimmed(),
                                                 patterns.join(QLatin1Char(' ')));
    }
    return entries.join(QStringLiteral(";;"));
}

MsgResult QtDialogs::message(const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons) {
    QMessageBox box(owner_);
    box.setWindowTitle(caption);
    // Messages break their lines with a carriage return; Qt breaks at a line feed.
    QString shown = text;
    // Every carriage return becomes a line feed, so a CR LF pair yields two line feeds.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (icon) {
        case MsgIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
    }
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MsgButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
    }
    // Cancel, Escape, closing the box and any other result all map to Cancel.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Retry:
            return MsgResult::Retry;
        case QMessageBox::Ok:
            return MsgResult::Ok;
        default:
            return MsgResult::Cancel;
    }
}

std::optional<uint32_t> QtDialogs::chooseColor(uint32_t initial) {
    const QColor chosen = QColorDialog::getColor(colorFromRef(initial), owner_);
    // The colour dialog returns an invalid colour when cancelled.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return colorRefFrom(chosen);
}

std::optional<QString> QtDialogs::saveFileName(const QString& preset, const QString& filter) {
    const QString name =
        QFileDialog::getSaveFileName(owner_, QString(), preset, toQtFileFilter(filter));
    // An empty name is how the save dialog reports a cancel.
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

std::optional<QString> QtDialogs::openFileName(const QString& preset, const QString& filter) {
    // The open dialog accepts a name that does not exist; the open command reports it.
    QFileDialog dialog(owner_, QString(), preset, toQtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A dialog accepted with nothing selected also yields nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<ExportChoice> QtDialogs::exportFileName(const ExportChoice& preset,
                                                      const QString& filter, const QString& caption,
                                                      const ExportLabels& labels) {
    QFileDialog dialog(owner_, caption, preset.file_name, toQtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog, the one that takes a further row for the scale.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The names are read back after Qt has parsed the filter, so their indices follow the order of
    // the filter's entries. An out-of-range preset index leaves Qt's default selection.
    const QStringList filters = dialog.nameFilters();
    if (preset.filter_index >= 0 && preset.filter_index < filters.size()) {
        dialog.selectNameFilter(filters[preset.filter_index]);
    }
    // The boxes are children of the dialog and die with it; their values are read before the
    // function returns.
    auto* scale = new QDoubleSpinBox(&dialog);
    scale->setObjectName(QStringLiteral("export_scale"));
    scale->setDecimals(3);
    // setValue clamps a preset outside this range to its nearest end.
    scale->setRange(0.001, 100000.0);
    scale->setValue(preset.scale);
    auto* wall = new QDoubleSpinBox(&dialog);
    wall->setObjectName(QStringLiteral("export_wall"));
    wall->setDecimals(2);
    wall->setRange(0.0, 1000.0);
    wall->setSingleStep(0.4);
    wall->setValue(preset.wall);
    auto* solid = new QLabel(&dialog);
    solid->setObjectName(QStringLiteral("export_solid"));
    if (labels.readout) {
        // The readout is copied into the lambda. It runs once now, then on each change of either
        // box; the connections end with the label, their receiver.
        const auto show = [solid, scale, wall, readout = labels.readout] {
            solid->setText(readout(scale->value(), wall->value()));
        };
        show();
        QObject::connect(scale, &QDoubleSpinBox::valueChanged, solid, show);
        QObject::connect(wall, &QDoubleSpinBox::valueChanged, solid, show);
    }
    // The three rows are added only when the dialog's layout is a grid, appended below its
    // existing rows.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(labels.scale, &dialog), row, 0);
        grid->addWidget(scale, row, 1);
        grid->addWidget(new QLabel(labels.wall, &dialog), row + 1, 0);
        grid->addWidget(wall, row + 1, 1);
        grid->addWidget(new QLabel(labels.solid, &dialog), row + 2, 0);
        // A column span of -1 stretches the readout from column 1 to the last column.
        grid->addWidget(solid, row + 2, 1, 1, -1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // indexOf gives -1 if the selected filter is not among the listed ones.
    return ExportChoice{dialog.selectedFiles().constFirst(),
                        static_cast<int>(filters.indexOf(dialog.selectedNameFilter())),
                        scale->value(), wall->value()};
}

namespace {

// Shows a window-modal QProgressDialog once the task has run for half a second; from then
// on it lets the events through now and then, so that the window paints and its Cancel
// button works.
class QtProgressWindow final : public ProgressWindow {
  public:
    QtProgressWindow(QWidget* owner, QString caption, QString text)
        : owner_(owner), caption_(std::move(caption)), text_(std::move(text)) {
        clock_.start();
    }

    // For the first 500 ms, no window is shown and the task always continues, so short tasks never
    // show one. Once the window is shown, share 0 to 1 maps to 0 to 1000 steps (0.25 gives 250),
    // and events are let through at most every 50 ms.
    bool advance(double share) override {
        if (!dialog_) {
            if (clock_.elapsed() < kShowAfterMs) {
                return true;
            }
            dialog_ = std::make_unique<QProgressDialog>(text_, QProgressDialog::tr("Cancel"), 0,
                                                        kSteps, owner_);
            dialog_->setWindowTitle(caption_);
            dialog_->setWindowModality(Qt::WindowModal);
            // Zero, because the delay is already kept by clock_. With auto reset and close off,
            // reaching the maximum neither resets nor hides the window.
            dialog_->setMinimumDuration(0);
            dialog_->setAutoReset(false);
            dialog_->setAutoClose(false);
            dialog_->show();
        }
        // events_ stays invalid until its first start, so the first call after showing always
        // updates and paints. Calls within 50 ms only poll the Cancel button.
        if (events_.isValid() && events_.elapsed() < kEventsEveryMs) {
            return !dialog_->wasCanceled();
        }
        dialog_->setValue(static_cast<int>(share * kSteps));
        QCoreApplication::processEvents();
        events_.start();
        return !dialog_->wasCanceled();
    }

  private:
    static constexpr qint64 kShowAfterMs = 500;
    static constexpr qint64 kEventsEveryMs = 50;
    static constexpr int kSteps = 1000;
    QPointer<QWidget> owner_;
    QString caption_;
    QString text_;
    QElapsedTimer clock_;
    QElapsedTimer events_;
    // Destroying this window destroys the dialog and so closes it.
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

std::unique_ptr<ProgressWindow> QtDialogs::progress(const QString& caption, const QString& text) {
    // The half second counts from this call, when the window's clock starts.
    return std::make_unique<QtProgressWindow>(owner_, caption, text);
}

}  // namespace tv
