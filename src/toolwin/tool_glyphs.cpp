/*
 * Draws each ToolGlyph into a 16×16 transparent pixmap with antialiased QPainter calls and wraps
 * it in a QIcon. draw picks the shapes by glyph and combines three helpers: a ruled sheet, a point
 * on a line, and an arc with an arrowhead. Coordinates on half pixels put 1-pixel lines on pixel
 * centres, so they stay sharp.
 */
#include "toolwin/tool_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace tv {

namespace {

constexpr int kSize = 16;
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kInk(20, 20, 20);
const QColor kPaper(255, 255, 240);

void sheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(kNavy, 1));
    // Rules every 2 pixels, from 3 below the top to above the bottom edge, each inset 2 from the
    // sides.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2) {
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

void pointOnLine(QPainter& p) {
    p.setPen(QPen(kNavy, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 13.5), QPointF(14.5, 5.5));
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 0, 255));
    // The magenta square is the point, sitting on the line drawn above.
    p.drawRect(QRectF(6, 7.5, 4, 4));
}

// An arc of `oval` from `start` over `sweep` degrees (counter-clockwise when positive, as
// QPainterPath counts them), with an arrowhead at its end.
void turnArrow(QPainter& p, const QRectF& oval, qreal start, qreal sweep, const QColor& ink) {
    QPainterPath arc;
    arc.arcMoveTo(oval, start);
    arc.arcTo(oval, start, sweep);
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    const qreal end = qDegreesToRadians(start + sweep);
    const qreal rx = oval.width() / 2;
    const qreal ry = oval.height() / 2;
    // The arc's end point on the ellipse, with sine subtracted because screen y grows downwards
    // while QPainterPath angles turn counter-clockwise. For Reset, the end is 120 − 280 = −160°,
    // giving a tip near (8 − 5.17, 8 + 1.88) = (2.83, 9.88).
    const QPointF tip(oval.center().x() + rx * qCos(end), oval.center().y() - ry * qSin(end));
    // The derivative of that position with respect to the angle, which points the way the angle
    // grows. It is flipped for a negative sweep, so the head points the way the arc was drawn.
    QPointF along(-rx * qSin(end), -ry * qCos(end));
    if (sweep < 0) {
        along = -along;
    }
    // Scaled to unit length so the head's sizes are in pixels; across is at right angles to it.
    along /= qSqrt(QPointF::dotProduct(along, along));
    const QPointF across(-along.y(), along.x());
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The head is a triangle: its tip 3.5 pixels ahead of the arc's end, its base 1.5 behind and
    // 3.5 to either side.
    p.drawPolygon(QPolygonF(
        {tip + along * 3.5, tip - along * 1.5 + across * 3.5, tip - along * 1.5 - across * 3.5}));
}

void draw(QPainter& p, ToolGlyph glyph) {
    switch (glyph) {
        case ToolGlyph::Reset:
            turnArrow(p, QRectF(2.5, 2.5, 11, 11), 120, -280, kMaroon);
            p.setPen(Qt::NoPen);
            p.setBrush(kMaroon);
            p.drawEllipse(QPointF(8, 8), 2, 2);
            break;
        case ToolGlyph::TurnUp:
            turnArrow(p, QRectF(3.5, 2.5, 8, 11), -75, 140, kNavy);
            break;
        case ToolGlyph::TurnDown:
            turnArrow(p, QRectF(3.5, 2.5, 8, 11), 75, -140, kNavy);
            break;
        case ToolGlyph::TurnLeft:
            turnArrow(p, QRectF(2.5, 4.5, 11, 8), 15, 140, kNavy);
            break;
        case ToolGlyph::TurnRight:
            turnArrow(p, QRectF(2.5, 4.5, 11, 8), 165, -140, kNavy);
            break;
        case ToolGlyph::TurnAntiClockwise:
            turnArrow(p, QRectF(3, 3, 10, 10), -60, 270, kNavy);
            break;
        case ToolGlyph::TurnClockwise:
            turnArrow(p, QRectF(3, 3, 10, 10), 240, -270, kNavy);
            break;
        case ToolGlyph::InsertPoint:
            pointOnLine(p);
            p.setPen(QPen(QColor(0, 128, 0), 2));
            p.drawLine(QPointF(3, 4), QPointF(9, 4));
            p.drawLine(QPointF(6, 1), QPointF(6, 7));
            break;
        case ToolGlyph::DeletePoint:
            pointOnLine(p);
            p.setPen(QPen(kMaroon, 2));
            p.drawLine(QPointF(3, 1.5), QPointF(8.5, 7));
            p.drawLine(QPointF(8.5, 1.5), QPointF(3, 7));
            break;
        case ToolGlyph::Copy:
            sheet(p, QRectF(1.5, 1.5, 8, 10));
            sheet(p, QRectF(6.5, 4.5, 8, 10));
            break;
        case ToolGlyph::Paste:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(180, 130, 70));
            p.drawRect(QRectF(1.5, 2.5, 10, 12));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(4.5, 1.5, 4, 2));
            sheet(p, QRectF(6.5, 6.5, 8, 8));
            break;
    }
}

}  // namespace

QIcon makeToolGlyph(ToolGlyph glyph) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, glyph);
    // The painter is ended before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace tv
