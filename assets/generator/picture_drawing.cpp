/*
 * Geometry and path helpers shared by the picture compositions: placing boxes and squares, soft
 * shadows, outline colours, and closed or open shapes built as painter paths. Most return a new
 * QRectF or QPainterPath and leave the painter alone. fitDesign changes the painter's transform
 * without saving it, so its callers wrap it in save and restore, while groundShadow saves and
 * restores its own state.
 */
#include "picture_drawing.h"

#include <QtMath>

#include <cmath>

namespace rz::assets::drawing {

// Maps a design space onto the stage, keeping proportions, centred.
void fitDesign(QPainter& p, const QRectF& design, const QRectF& stage)
{
    // Scales evenly by the tighter axis, then offsets so the design's centre lands on the stage's.
    // Example: a 100x72 design on a 250x180 stage at the origin scales by 2.5 with no offset.
    const qreal scale = std::min(stage.width() / design.width(), stage.height() / design.height());
    const QPointF offset(stage.center().x() - design.center().x() * scale,
                         stage.center().y() - design.center().y() * scale);
    p.translate(offset);
    p.scale(scale, scale);
}

QRectF centredBox(const QPointF& centre, qreal w, qreal h)
{
    return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

QRectF squareIn(const QRectF& r, qreal fraction)
{
    const qreal side = std::min(r.width(), r.height()) * fraction;
    return centredBox(r.center(), side, side);
}

void groundShadow(QPainter& p, const QPointF& centre, qreal width, qreal height)
{
    // A circle of radius width / 2 squashed vertically by height / width, so the gradient fades to
    // clear at the ellipse's edge.
    QRadialGradient g(centre, width / 2);
    g.setColorAt(0, QColor(0, 0, 0, 55));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(centre);
    p.scale(1.0, height / width);
    p.drawEllipse(QPointF(0, 0), width / 2, width / 2);
    p.restore();
}

QColor outlineOf(const QColor& c)
{
    // Very dark colours get a mid grey, since darker() would leave them near black and the outline
    // would not show.
    if (c.lightness() < 40)
        return QColor(0x55, 0x55, 0x55);
    return c.darker(150);
}

QPainterPath roundedRect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath ellipsePath(const QPointF& c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath linePath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

QPainterPath regularPolygon(const QPointF& c, qreal radius, int corners, qreal startDegrees)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points)
{
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        // Makes 2 * points corners 180 / points degrees apart, alternating outer and inner radius,
        // starting straight up at -90 degrees in y-down coordinates.
        const qreal a = qDegreesToRadians(-90.0 + 180.0 * i / points);
        const qreal r = (i % 2) ? inner : outer;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(const QRectF& r)
{
    QPainterPath path;
    const qreal w = r.width(), h = r.height(), x = r.left(), y = r.top();
    path.moveTo(x + w / 2, y + h);
    path.cubicTo(x - w * 0.05, y + h * 0.55, x + w * 0.02, y - h * 0.05, x + w / 2, y + h * 0.25);
    path.cubicTo(x + w * 0.98, y - h * 0.05, x + w * 1.05, y + h * 0.55, x + w / 2, y + h);
    path.closeSubpath();
    return path;
}

// A closed smooth curve through points (Catmull-Rom turned into Bezier pieces).
QPainterPath smoothClosed(const QList<QPointF>& pts)
{
    QPainterPath path;
    const qsizetype n = pts.size();
    // Needs at least one point. Each piece from p1 to p2 takes control points a sixth of its
    // neighbours' difference, so the curve passes through every point with matching tangents.
    path.moveTo(pts[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i - 1 + n) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

}  // namespace rz::assets::drawing
