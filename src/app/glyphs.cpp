/*
 * Draws each speed-button picture into a transparent 16 by 16 pixmap with antialiasing and wraps
 * it as an icon. makeGlyph owns the pixmap and painter, and paintGlyph picks the drawing for the
 * glyph. Each drawing is built from small shape helpers, and every helper sets its own pen and
 * brush first, so none relies on state another left behind. Coordinates are pixels of the square.
 * Half-pixel positions put 1-pixel lines on pixel centres, so they stay sharp under antialiasing.
 */
#include "app/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tv {

namespace {

// Side of the square pixmap in pixels; every coordinate below assumes a 0 to 16 range.
constexpr int kSize = 16;
const QColor kInk(20, 20, 20);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kPaper(255, 255, 240);

// A sheet whose top right corner is cut from (10.5,1.5) to (13.5,4.5); the polyline draws the fold
// inside that corner.
void page(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
    p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
}

// The top edge steps down one pixel between x 6.5 and 7.5, giving a tab on the left part of the
// outline.
void folder(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(
        QPolygonF({{1.5, 4.5}, {6.5, 4.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
}

// Two white inner rectangles sit inside the blue square, one against its top edge and one against
// its bottom edge.
void disk(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

// Round caps and joins keep the ends and bends of the wide strokes rounded; no brush is set, so
// only the pen draws.
void polyline(QPainter& p, std::initializer_list<QPointF> points, const QColor& c, qreal w) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

// A filled 3 by 3 square centred on `at`, with no outline.
void dot(QPainter& p, QPointF at, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(at.x() - 1.5, at.y() - 1.5, 3, 3));
}

// Lines are drawn at v = 2, 2+step and so on up to 14, each both vertically and horizontally. Step
// 4 gives 2, 6, 10, 14 (four each way), step 3 gives five, and step 6 gives 2, 8, 14 (three).
void gridLines(QPainter& p, int step) {
    p.setPen(QPen(QColor(110, 110, 110), 1));
    for (int v = 2; v <= 14; v += step) {
        p.drawLine(QPointF(v + 0.5, 1.5), QPointF(v + 0.5, 14.5));
        p.drawLine(QPointF(1.5, v + 0.5), QPointF(14.5, v + 0.5));
    }
}

// A filled triangle with no pen, so its edges come only from the antialiased fill.
void arrowHead(QPainter& p, QPointF tip, QPointF back1, QPointF back2, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({tip, back1, back2}));
}

void paintGlyph(QPainter& p, Glyph glyph) {
    switch (glyph) {
        case Glyph::New:
            page(p);
            break;
        case Glyph::Open:
            folder(p);
            polyline(p, {{8, 10}, {12, 3}}, kNavy, 1.5);
            // The tip at (13,1) continues the shaft that runs from (8,10) towards (12,3).
            arrowHead(p, {13, 1}, {10, 3}, {13, 5}, kNavy);
            break;
        case Glyph::Save:
            disk(p);
            break;
        case Glyph::SaveAs:
            disk(p);
            polyline(p, {{7, 14}, {14, 7}}, kMaroon, 2);
            break;
        case Glyph::About:
            p.setPen(QPen(kNavy, 1));
            p.setBrush(QColor(220, 230, 255));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            // A short bar over a taller one, both 2 pixels wide and centred on x 8 inside the
            // circle.
            p.fillRect(QRectF(7, 7, 2, 5), kNavy);
            p.fillRect(QRectF(7, 4, 2, 2), kNavy);
            break;
        case Glyph::Exit:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(150, 100, 60));
            p.drawRect(QRectF(2.5, 1.5, 8, 13));
            polyline(p, {{8, 8}, {14, 8}}, kMaroon, 2);
            // The arrow tip at x 15 lies beyond the rectangle's right edge at 10.5.
            arrowHead(p, {15, 8}, {12, 5}, {12, 11}, kMaroon);
            break;
        case Glyph::Continuous:
            polyline(p, {{2, 13}, {6, 4}, {10, 10}, {14, 3}}, kNavy, 2);
            break;
        case Glyph::Separate:
            polyline(p, {{2, 13}, {6, 5}}, kNavy, 2);
            polyline(p, {{9, 11}, {14, 3}}, kNavy, 2);
            break;
        case Glyph::Flip:
            polyline(p, {{3, 13}, {13, 3}}, kNavy, 2);
            // Two short strokes leave the diagonal's midpoint (8,8) in opposite directions, each
            // in its own colour.
            polyline(p, {{8, 8}, {12, 12}}, kMaroon, 1.5);
            polyline(p, {{8, 8}, {4, 4}}, kTeal, 1.5);
            break;
        case Glyph::Delete:
            polyline(p, {{2, 12}, {7, 5}, {11, 9}}, kNavy, 2);
            polyline(p, {{9, 2}, {15, 8}}, kMaroon, 2);
            polyline(p, {{15, 2}, {9, 8}}, kMaroon, 2);
            break;
        case Glyph::AxisX:
            polyline(p, {{1, 13}, {15, 13}}, kMaroon, 3);
            polyline(p, {{4, 10}, {12, 3}}, kNavy, 1.5);
            break;
        case Glyph::AxisY:
            polyline(p, {{3, 1}, {3, 15}}, kMaroon, 3);
            polyline(p, {{7, 13}, {13, 4}}, kNavy, 1.5);
            break;
        case Glyph::Grid:
            // A step of 4 gives four lines each way; Denser uses 3 (five lines) and Sparser 6
            // (three lines).
            gridLines(p, 4);
            break;
        case Glyph::Denser:
            gridLines(p, 3);
            break;
        case Glyph::Sparser:
            gridLines(p, 6);
            break;
        case Glyph::Edit:
            polyline(p, {{2, 13}, {6, 3}, {10, 10}, {14, 6}}, kNavy, 1.5);
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(255, 0, 255));
            p.drawRect(QRectF(4, 1, 4, 4));
            break;
        case Glyph::Points:
            // A table of coordinates: a header row and three rows of two columns.
            p.setPen(QPen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            // The blue band fills the top of the rectangle. The vertical line at 8.5 splits the
            // part below the band into two columns, and the line at 9.5 splits it into two rows.
            p.fillRect(QRectF(2, 3, 12, 3), QColor(60, 90, 170));
            p.drawLine(QPointF(8.5, 6), QPointF(8.5, 13));
            p.drawLine(QPointF(2, 9.5), QPointF(14, 9.5));
            break;
        case Glyph::Snap:
            gridLines(p, 6);
            // With step 6, the middle lines are drawn at 8.5, so the dot sits on their crossing.
            dot(p, {8.5, 8.5}, QColor(220, 0, 0));
            break;
        case Glyph::Zoom:
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(QColor(200, 230, 255));
            p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
            // The handle starts at the lens's lower right and runs to (14,14) with a thicker pen.
            polyline(p, {{9.5, 9.5}, {14, 14}}, kInk, 2.5);
            break;
        case Glyph::Move:
            polyline(p, {{8, 2}, {8, 14}}, kInk, 1.5);
            polyline(p, {{2, 8}, {14, 8}}, kInk, 1.5);
            // The four tips lie half a pixel inside the square's edges, at 0.5 and 15.5.
            arrowHead(p, {8, 0.5}, {5.5, 3.5}, {10.5, 3.5}, kInk);
            arrowHead(p, {8, 15.5}, {5.5, 12.5}, {10.5, 12.5}, kInk);
            arrowHead(p, {0.5, 8}, {3.5, 5.5}, {3.5, 10.5}, kInk);
            arrowHead(p, {15.5, 8}, {12.5, 5.5}, {12.5, 10.5}, kInk);
            break;
        case Glyph::Rotate: {
            QPainterPath arc;
            // arcMoveTo only positions the path at 60 degrees on the circle. arcTo then sweeps 280
            // degrees counter-clockwise to 340, leaving an 80-degree gap at the upper right, near
            // which the arrow head is drawn.
            arc.arcMoveTo(QRectF(2, 2, 12, 12), 60);
            arc.arcTo(QRectF(2, 2, 12, 12), 60, 280);
            p.setPen(QPen(kNavy, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            arrowHead(p, {11.5, 1}, {8, 4}, {12.5, 6}, kNavy);
            break;
        }
        case Glyph::Axes:
            // Three strokes leave the common point (6,10): right, up and down to the left, each in
            // its own colour.
            polyline(p, {{6, 10}, {15, 10}}, QColor(200, 40, 40), 1.5);
            polyline(p, {{6, 10}, {6, 1}}, QColor(30, 150, 30), 1.5);
            polyline(p, {{6, 10}, {1, 15}}, QColor(40, 40, 220), 1.5);
            break;
        case Glyph::Material: {
            // The gradient is centred up and left of the disc's centre (8,8) with radius 8, white
            // there and blue at its rim.
            QRadialGradient g(QPointF(6, 6), 8);
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(0, 110, 220));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            break;
        }
        case Glyph::Light:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(255, 230, 60));
            p.drawEllipse(QRectF(3.5, 1.5, 9, 9));
            // A grey block under the yellow circle, from y 11 to 14.
            p.fillRect(QRectF(6, 11, 4, 3), QColor(120, 120, 120));
            break;
        case Glyph::Reset: {
            QPainterPath arc;
            arc.arcMoveTo(QRectF(2, 2, 12, 12), 90);
            // The arc starts at the top, 90 degrees (point 8,2), and sweeps 270 degrees to 0,
            // leaving the upper right quarter open; the arrow head sits at its start.
            arc.arcTo(QRectF(2, 2, 12, 12), 90, 270);
            p.setPen(QPen(kMaroon, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            arrowHead(p, {8, 0.5}, {4, 2.5}, {8, 5.5}, kMaroon);
            break;
        }
        case Glyph::Normals:
            polyline(p, {{1, 13}, {15, 13}}, kNavy, 2);
            // Three vertical strokes rise from the base line at x 3, 8 and 13.
            for (int x : {3, 8, 13}) {
                polyline(p, {{qreal(x), 12}, {qreal(x), 4}}, QColor(170, 160, 0), 1.5);
            }
            break;
    }
}

}  // namespace

QIcon makeGlyph(Glyph glyph) {
    QPixmap pixmap(kSize, kSize);
    // Pixels left unpainted stay transparent, so the button shows through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintGlyph(p, glyph);
    // Painting is finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace tv
