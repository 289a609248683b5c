// The editor's export of the solid on screen, from the 3D view's context menu through the
// scripted export dialog and progress window.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>

#include "app_fixture.h"
#include "objfile/mesh_file_checks.h"
#include "objfile/mesh_test_profiles.h"
#include "objfile/threemf_reading.h"

namespace tv {
namespace {

using test::ScratchFolder;

constexpr int kSteps = 12;
// The square ring: four segments, each two triangles per step.
constexpr size_t kRingTriangles = 4 * 2 * kSteps;

class ExportTest : public test::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        ObjectDocument ring;
        ring.segments = kSteps;
        const auto profile = test::profileOf({test::kRing}, Axis::Y);
        ring.profile.count = static_cast<uint16_t>(profile->pointCount());
        std::copy_n(profile->point_links.begin(), profile->pointCount(),
                    ring.profile.links.begin());
        std::copy_n(profile->points.begin(), profile->pointCount(), ring.profile.points.begin());
        openDocument(ring);
    }

    // Right-click on the 3D view and choose the export in its menu, answering the export
    // dialog with `name`, `filter` and `scale`.
    void exportFromMenu(const std::string& name, int filter, double scale = 50.0) {
        dialogs->export_answers.push_back(
            ExportChoice{QString::fromStdString(name), filter, scale});
        QWidget* view = child<QWidget>("gl_view");
        QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                      view->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(view, &right_click);
        auto* menu = child<QMenu>("popup_view");
        ASSERT_TRUE(menu->isVisible());
        auto* item = child<QAction>("mi_export");
        EXPECT_EQ(item->text(), form.uiText(kTextExportMenu));
        EXPECT_TRUE(menu->actions().contains(item));
        menu->hide();
        item->trigger();
    }

    ScratchFolder folder;
};

TEST_F(ExportTest, WritesEachFormatByItsExtensionOrElseItsFilter) {
    EXPECT_EQ(child<QAction>("mi_export")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));

    exportFromMenu(folder.file("ring.STL"), 1);  // the name's extension wins over the filter
    const test::StlFile stl = test::readStl(test::readBytes(folder.file("ring.STL")));
    ASSERT_TRUE(stl.well_formed);
    EXPECT_EQ(stl.triangles.size(), kRingTriangles);
    EXPECT_EQ(test::checkSolid(stl.triangles).open_edges, 0u);

    exportFromMenu(folder.file("ring"), 1);
    const test::ThreeMfModel model = test::readThreeMf(folder.file("ring.3mf"));
    ASSERT_TRUE(model.read);
    ASSERT_EQ(model.objects.size(), 1u);
    EXPECT_EQ(model.objects[0].size(), kRingTriangles);
    EXPECT_TRUE(model.manifold_and_oriented[0]);

    // The dialog comes back as it was left; OBJ takes the scale given there.
    exportFromMenu(folder.file("ring"), 2, 2.0);
    EXPECT_EQ(dialogs->export_presets.back().file_name.toStdString(), folder.file("ring.3mf"));
    EXPECT_EQ(dialogs->export_presets.back().filter_index, 1);
    const test::ObjFile obj = test::readObj(folder.file("ring.obj"));
    ASSERT_EQ(obj.shells.size(), 1u);
    EXPECT_EQ(obj.shells[0].faces.size(), kRingTriangles);
    EXPECT_EQ(test::connectedPieces(obj.shells[0].faces), 1u);
    const auto widest = std::max_element(obj.vertices.begin(), obj.vertices.end(),
                                         [](Vec3 a, Vec3 b) { return a.x < b.x; });
    EXPECT_DOUBLE_EQ(widest->x, 2.0);  // the ring's outer radius, 1 unit, at 2 per unit

    EXPECT_EQ(folder.names(),
              (std::vector<std::string>{"ring.3mf", "ring.STL", "ring.mtl", "ring.obj"}));
    EXPECT_EQ(dialogs->progress_texts.size(), 3u);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(form.IsModified());
}

TEST_F(ExportTest, CancelledExportLeavesNoFile) {
    dialogs->cancel_progress_at = 0.5;
    exportFromMenu(folder.file("ring.stl"), 0);
    exportFromMenu(folder.file("ring.3mf"), 1);
    EXPECT_TRUE(folder.names().empty());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ExportTest, FailedExportIsReportedInAMessageBox) {
    const std::string path = folder.file("missing/ring.stl");
    exportFromMenu(path, 0);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // The system's cause follows on a line of its own.
    EXPECT_TRUE(dialogs->messages[0].text.startsWith(
        form.uiFormat(kTextUnableToExport, {FormatArg(path)}) + QLatin1Char('\n')));
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(ExportTest, ThreeMfIsTheSameAsTheToolWrites) {
    const std::string document = folder.file("ring.tvl");
    test::writeBytes(document, encodeObjectFile(form.documentFromWindows()).image);
    const std::string by_tool = folder.file("tool.3mf");
    ASSERT_EQ(QProcess::execute(QStringLiteral(TORVELLE_TOOL_PATH),
                                {QStringLiteral("export"), QString::fromStdString(document),
                                 QString::fromStdString(by_tool)}),
              0);
    exportFromMenu(folder.file("editor.3mf"), 1);

    const test::ThreeMfModel tool_model = test::readThreeMf(by_tool);
    const test::ThreeMfModel editor_model = test::readThreeMf(folder.file("editor.3mf"));
    ASSERT_TRUE(tool_model.read);
    ASSERT_TRUE(editor_model.read);
    ASSERT_EQ(editor_model.objects.size(), 1u);
    EXPECT_EQ(editor_model.objects[0].size(), kRingTriangles);
    EXPECT_EQ(editor_model.unit, tool_model.unit);
    EXPECT_EQ(editor_model.objects, tool_model.objects);
}

// An open stroke is no solid: without a wall nothing is written and the user is told; with
// one it prints, and a named document's export starts in its folder under its name.
TEST_F(ExportTest, OpenStrokeNeedsAWallAndTheDialogStartsAtTheDocument) {
    ObjectDocument vase = documentOfPoints(6);
    const EncodeResult encoded = encodeObjectFile(vase);
    test::writeBytes(folder.file("vase.tvl"), encoded.image);
    dialogs->file_answers.push_back(QString::fromStdString(folder.file("vase.tvl")));
    form.g_megnyitClick();
    dialogs->messages.clear();

    exportFromMenu(folder.file("vase.stl"), 0);
    EXPECT_EQ(dialogs->export_presets.back().file_name.toStdString(), folder.file("vase.stl"));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, form.uiText(kTextNothingToExport));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"vase.tvl"});

    dialogs->export_answers.push_back(
        ExportChoice{QString::fromStdString(folder.file("vase.stl")), 0, 50.0, 2.0});
    child<QAction>("mi_export")->trigger();
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"vase.stl", "vase.tvl"}));
}

TEST_F(ExportTest, ReadOutOfTheSolidFollowsTheStepsAndTheScaleInTheStatusBarAndTheDialog) {
    // The ring at 50 mm a unit: 50 mm high, 100 mm across the 12-gon's corners, its volume
    // 6 sin(30 degrees) / 3 * 2.25 * 50^3 mm3, the facets 50 (1 - cos 15 degrees) inside.
    auto* panel = child<QLabel>("status_measure");
    const QString at_12 = QStringLiteral("50.0 x 100.0 mm, 281.25 cm³, ±1.704 mm");
    QTRY_COMPARE(panel->text(), at_12);
    EXPECT_EQ(panel->toolTip(), form.uiText(kTextMeasureHint));

    // 7 steps: 50 (1 - cos(6 pi / 7)) across, 3.5 sin(2 pi / 7) / 3 * 2.25 * 50^3 mm3.
    form.session().setTypedSegments(7);
    QTRY_COMPARE(panel->text(), QStringLiteral("50.0 x 95.0 mm, 256.54 cm³, ±4.952 mm"));
    form.session().setTypedSegments(kSteps);

    // The dialog reads out its own scale: at 2 mm a unit every length is 25 times smaller.
    exportFromMenu(folder.file("ring.stl"), 0, 2.0);
    EXPECT_EQ(dialogs->export_readouts,
              (std::vector<QString>{at_12, QStringLiteral("2.0 x 4.0 mm, 0.02 cm³, ±0.068 mm")}));
    QTRY_COMPARE(panel->text(), dialogs->export_readouts.back());

    form.g_torolClick();
    QTRY_COMPARE(panel->text(), form.uiText(kTextMeasureNoSolid));
}

}  // namespace
}  // namespace tv
