// The main window's edit mode: any point picked, moved, inserted or deleted with the mouse
// and the keys, the normal sides of a segment, a stroke or a loop from a segment's context
// menu, and the mouse's position in profile units and millimetres in the status bar.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/fomenu.h"
#include "objfile/solid_export.h"
#include "profile/mouse_position.h"

namespace tv {

namespace {

// The distance from the right click's pixel position within which segmentNear finds a segment for
// the context menu.
constexpr int kSegmentMenuRadius = 3;

}  // namespace

// Each of the three actions acts on menu_segment_, which editMouseDown sets before it pops the
// menu up; the texts stay empty here and are set at every right click.
void Tform_fomenu::buildSegmentMenu() {
    popup_edit = new QMenu(this);
    popup_edit->setObjectName(QStringLiteral("popup_edit"));
    mi_flip = popup_edit->addAction(QString());
    mi_flip->setObjectName(QStringLiteral("mi_flip"));
    mi_flipstroke = popup_edit->addAction(QString());
    mi_flipstroke->setObjectName(QStringLiteral("mi_flipstroke"));
    mi_outward = popup_edit->addAction(QString());
    mi_outward->setObjectName(QStringLiteral("mi_outward"));
    connect(mi_flip, &QAction::triggered, this, [this] { session_.flipSegment(menu_segment_); });
    connect(mi_flipstroke, &QAction::triggered, this,
            [this] { session_.flipStroke(menu_segment_); });
    connect(mi_outward, &QAction::triggered, this,
            [this] { session_.normalsOutward(menu_segment_); });
}

void Tform_fomenu::g_szerkesztClick() {
    session_.setEditMode(g_szerkeszt->isChecked());
}

void Tform_fomenu::editMouseDown(Qt::MouseButton button, int x, int y) {
    const PixelPos at{x, y};
    if (button == Qt::LeftButton) {
        session_.pressEdit(at, mousePixel(x, y), gc2d->height());
        return;
    }
    if (button != Qt::RightButton) {
        return;
    }
    // A negative index means no segment lies near the click, and then no menu opens.
    menu_segment_ = session_.profile().segmentNear(at, kSegmentMenuRadius);
    if (menu_segment_ < 0) {
        return;
    }
    // Set at each opening, so that a language applied since the menu was built shows in it.
    mi_flip->setText(uiText(kTextFlipNormalSide));
    mi_flipstroke->setText(uiText(kTextFlipWholeStroke));
    mi_outward->setText(uiText(kTextNormalsOutward));
    const ProfileModel& profile = session_.profile();
    const int start = profile.strokeStart(menu_segment_);
    const int end = profile.strokeEnd(menu_segment_);
    // Normals outward needs a closed stroke: its first and last points coincide and it spans at
    // least four points, e.g. start 5 and end 8 give points 5 to 8, a triangle that returns to its
    // start.
    mi_outward->setEnabled(end - start >= 3 && profile.points[start].x == profile.points[end].x &&
                           profile.points[start].y == profile.points[end].y);
    popup_edit->popup(gc2d->mapToGlobal(QPoint(x, y)));
}

bool Tform_fomenu::gc2dKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // E, alone or with the keypad flag, clicks the edit button rather than calling the session, so
    // that the button's checked state and its handler stay in step.
    if (key == Qt::Key_E && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        g_szerkeszt->click();
        return true;
    }
    const int selected = session_.selectedPoint();
    // Returning false leaves every other key to the caller when no point is selected or edit mode
    // is off.
    if (!session_.editMode() || selected < 0) {
        return false;
    }
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        session_.deleteSelectedPoint();
        return true;
    }
    // Shift moves the point by one grid step; without it, by one pixel.
    const int step = (modifiers & Qt::ShiftModifier) != 0 ? session_.profile().gridStep() : 1;
    int dx = 0;
    int dy = 0;
    switch (key) {
        case Qt::Key_Left:
            dx = -step;
            break;
        case Qt::Key_Right:
            dx = step;
            break;
        case Qt::Key_Up:
            dy = -step;
            break;
        case Qt::Key_Down:
            dy = step;
            break;
        default:
            return false;
    }
    // The target goes through the same pixel mapping and axis line as a mouse position, with
    // default snap settings.
    const PixelPos from = session_.profile().point_pixels[selected];
    const SurfaceSize size = surfaceSize();
    const PixelPos to =
        ontoAxisLine(mousePositionToPixel(from.x + dx, from.y + dy, size, SnapSettings{}), size,
                     session_.axis());
    // When the mapping keeps the point where it was, as at the surface's edge, nothing is moved.
    if (!(to == from)) {
        session_.movePointTo(selected, to, size.height);
    }
    return true;
}

void Tform_fomenu::showCoordinates(TProfilePoint point) {
    // The millimetre figures are the profile units times the export scale, e.g. x 12.5 at scale 2
    // shows 12.5000 and 25.00.
    const double scale = session_.exportMeasures().scale;
    const auto number = [](double value, int decimals) {
        return QString::number(value, 'f', decimals).toStdString();
    };
    const std::string x = number(point.x, 4);
    const std::string y = number(point.y, 4);
    const std::string x_mm = number(point.x * scale, 2);
    const std::string y_mm = number(point.y * scale, 2);
    status_panels[0]->setText(
        uiFormat(kTextCoordinates, {FormatArg(x), FormatArg(y), FormatArg(x_mm), FormatArg(y_mm)}));
}

void Tform_fomenu::gc2dMouseLeave() {
    status_panels[0]->clear();
}

}  // namespace tv
