/*
 * Builds the move window: three track bars for the object's position, a coordinate label beside
 * each, and a reset button. A bar change stores its value as the move position of its axis.
 * showSession reads the stored positions back into the bars and writes each label as its axis
 * letter followed by moveOffset of that position. The labels start empty and get their text only
 * in showSession.
 */
#include "toolwin/mozg.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "toolwin/tool_controls.h"
#include "toolwin/tool_glyphs.h"
#include "view3d/scene_controls.h"

namespace tv {

namespace {

// Pixels of a drag for one step: a tenth of a unit across and up, two along the depth,
// whose range is larger.
constexpr int kPixelsPerStepXY = 4;
// At 2 pixels per step, a 12-pixel drag moves the depth bar 6 positions, where the same drag moves
// X or Y only 3.
constexpr int kPixelsPerStepZ = 2;

}  // namespace

Tform_mozg::Tform_mozg(ToolHost& host, QMainWindow* parent)
    : ToolWindow(host, parent, ToolWindowId::Move, QStringLiteral("Move"), QSize(283, 48)) {
    QWidget* client = clientArea();
    l_poz = makeLabel(client, QStringLiteral("Position:"), QRect(3, 17, 48, 14));
    values[0] = makeLabel(client, QString(), QRect(52, 2, 76, 13), Qt::AlignCenter);
    tb_x = makeTrackBar(client, Qt::Horizontal, kMoveXYRange.min, kMoveXYRange.max, 10,
                        kDefaultMovePositions[0], QRect(52, 15, 76, 30), kPixelsPerStepXY);
    values[1] =
        makeLabel(client, QString(), QRect(130, 17, 40, 14), Qt::AlignRight | Qt::AlignVCenter);
    tb_y = makeTrackBar(client, Qt::Vertical, kMoveXYRange.min, kMoveXYRange.max, 9,
                        kDefaultMovePositions[1], QRect(171, 1, 22, 46), kPixelsPerStepXY);
    values[2] =
        makeLabel(client, QString(), QRect(194, 17, 40, 14), Qt::AlignRight | Qt::AlignVCenter);
    // Depth uses its own range, kMoveZRange, separate from the range that X and Y share.
    tb_z = makeTrackBar(client, Qt::Vertical, kMoveZRange.min, kMoveZRange.max, 22,
                        kDefaultMovePositions[2], QRect(235, 1, 22, 46), kPixelsPerStepZ);
    g_alap = makeSpeedButton(client, makeToolGlyph(ToolGlyph::Reset), QRect(259, 13, 23, 22));

    connect(tb_x, &QSlider::valueChanged, this, [this] { tb_xChange(); });
    connect(tb_y, &QSlider::valueChanged, this, [this] { tb_yChange(); });
    connect(tb_z, &QSlider::valueChanged, this, [this] { tb_zChange(); });
    connect(g_alap, &QToolButton::clicked, this, [this] { g_alapClick(); });
    // The labels take the names l_x, l_y and l_z, matching the axis each one shows.
    nameControls({{l_poz, "l_poz"},
                  {values[0], "l_x"},
                  {values[1], "l_y"},
                  {values[2], "l_z"},
                  {tb_x, "tb_x"},
                  {tb_y, "tb_y"},
                  {tb_z, "tb_z"},
                  {g_alap, "g_alap"}});
    FormCreate();
}

void Tform_mozg::tb_xChange() {
    session().setMovePosition(0, tb_x->value());
}

void Tform_mozg::tb_yChange() {
    session().setMovePosition(1, tb_y->value());
}

void Tform_mozg::tb_zChange() {
    session().setMovePosition(2, tb_z->value());
}

// Marks the document modified only for the positions that move.
void Tform_mozg::g_alapClick() {
    session().resetMove();
}

void Tform_mozg::showSession() {
    const std::array<int32_t, 3>& positions = session().settings().move_positions;
    showTrackPositions({tb_x, tb_y, tb_z}, positions);
    static constexpr std::array<char, 3> kAxisLetters = {'X', 'Y', 'Z'};
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<size_t>(axis);
        // The offset prints with one decimal and no padding, so an offset of 1.5 on X reads "X
        // 1.5".
        values[a]->setText(QStringLiteral("%1 %2")
                               .arg(QLatin1Char(kAxisLetters[a]))
                               .arg(moveOffset(axis, positions[a]), 0, 'f', 1));
    }
}

}  // namespace tv
