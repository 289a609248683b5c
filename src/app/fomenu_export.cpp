// The export of the solid on screen as a mesh file: the 3D view's context menu with its
// Ctrl+E shortcut, the export dialog, the progress window and the messages. The file is
// written as Save writes: into a temporary file, renamed over the target when complete.
#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>

#include "app/fomenu.h"
#include "lang/failure_cause.h"
#include "lang/format_text.h"
#include "objfile/export_warning_text.h"
#include "objfile/mesh_file_name.h"
#include "objfile/solid_export.h"
#include "view3d/scene_controls.h"
#include "view3d/view3d_widget.h"

namespace tv {

void Tform_fomenu::buildViewMenu() {
    popup_view = new QMenu(this);
    popup_view->setObjectName(QStringLiteral("popup_view"));
    mi_export = new QAction(popup_view);
    mi_export->setObjectName(QStringLiteral("mi_export"));
    mi_export->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Application-wide like the file band's keys, so that it works while a floating tool
    // window has the focus; a modal window still blocks it.
    mi_export->setShortcutContext(Qt::ApplicationShortcut);
    popup_view->addAction(mi_export);
    addAction(mi_export);
    connect(mi_export, &QAction::triggered, this, &Tform_fomenu::mi_exportClick);

    // The OpenGL view leaves its context menu to the panel it fills.
    panel_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel_view, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        mi_export->setText(uiText(kTextExportMenu));
        popup_view->popup(panel_view->mapToGlobal(at));
    });
}

void Tform_fomenu::mi_exportClick() {
    // A named document's export starts in its folder, under its name.
    ExportChoice preset = export_choice_;
    preset.scale = session_.exportMeasures().scale;
    preset.wall = session_.exportMeasures().wall;
    if (preset.file_name.isEmpty() && !session_.untitled()) {
        const QFileInfo document(fileName());
        const QString stem =
            document.absolutePath() + QLatin1Char('/') + document.completeBaseName();
        preset.file_name =
            QString::fromStdString(meshFileOfName(stem.toStdString(), preset.filter_index).path);
    }
    const ExportLabels labels{
        uiText(kTextExportScale), uiText(kTextExportWall), uiText(kTextMeasureLabel),
        [this](double scale, double wall) {
            return measureReadout(measureSolid(session_.profile(), measureSettings(scale, wall),
                                               MeasureScope::Glance));
        }};
    const std::optional<ExportChoice> chosen = dialogs().exportFileName(
        preset, uiText(kTextExportFilter), uiText(kTextExportCaption), labels);
    if (!chosen) {
        return;
    }
    const MeshFileChoice file =
        meshFileOfName(chosen->file_name.toStdString(), chosen->filter_index);
    const QString path = QFileInfo(QString::fromStdString(file.path)).absoluteFilePath();
    export_choice_ = {path, chosen->filter_index, chosen->scale, chosen->wall};
    session_.setExportMeasures({chosen->scale, chosen->wall});

    SolidExportSettings settings;
    settings.format = file.format;
    settings.axis = session_.axis();
    settings.segments = kSegmentsRange.clamp(session_.typedSegments());
    settings.scale = chosen->scale;
    settings.wall = chosen->wall;
    if (!session_.untitled()) {
        settings.look.name = QFileInfo(fileName()).completeBaseName().toStdString();
    }
    settings.look.color = static_cast<uint32_t>(session_.settings().colors[kColorObject]);
    settings.look.opacity = session_.scene().opacity;

    // The progress window rests the view while it lives: a frame of a large solid would cost
    // as much as a good share of its export.
    ExportResult result;
    {
        const std::unique_ptr<ProgressWindow> window = dialogs().progress(
            uiText(kTextExportCaption), uiFormat(kTextExporting, {FormatArg(path.toStdString())}));
        result = exportSolid(
            session_.profile(), settings, path.toStdString(),
            [&window](double share) { return window->advance(share); }, *file_ops_);
    }
    reportExport(result, path);
}

void Tform_fomenu::reportExport(const ExportResult& result, const QString& path) {
    if (result.cancelled) {
        return;
    }
    const std::string target = path.toStdString();
    if (result.nothing_to_write) {
        dialogs().message(uiText(kTextNothingToExport), uiText(kTextWarning), MsgIcon::Warning,
                          MsgButtons::Ok);
        return;
    }
    if (result.outcome == SafeSaveOutcome::ShortWrite) {
        dialogs().message(uiFormat(kTextDiskFullExporting, {FormatArg(target)}), uiText(kTextError),
                          MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (result.outcome != SafeSaveOutcome::Ok) {
        dialogs().message(
            QString::fromStdString(
                withCause(ui_texts, formatText(ui_texts[kTextUnableToExport], {FormatArg(target)}),
                          result.error)),
            uiText(kTextError), MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // What the export changed or left out, in one message after it.
    if (result.warnings.empty()) {
        return;
    }
    std::string text = formatText(ui_texts[kTextExportDone], {FormatArg(target)});
    for (const ExportWarning& warning : result.warnings) {
        text += '\n';
        text += formatText(ui_texts[exportWarningText(warning.kind)], {FormatArg(warning.count)});
    }
    dialogs().message(QString::fromStdString(text), uiText(kTextInformation), MsgIcon::Information,
                      MsgButtons::Ok);
}

}  // namespace tv
