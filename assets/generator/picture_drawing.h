#pragma once

// Drawing helpers shared by the parts of the picture renderer (picture*.cpp). Not for
// use outside the generator's picture code.

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace rz::assets::drawing {

inline const QColor highlightFill(0xFF, 0xD4, 0x00);
inline const QColor highlightRing(0xE5, 0x39, 0x35);
inline const QColor ink(0x3A, 0x3A, 0x48);

// Maps a design space onto the stage, keeping proportions, centred.
void fitDesign(QPainter& p, const QRectF& design, const QRectF& stage);
QRectF centredBox(const QPointF& centre, qreal w, qreal h);
QRectF squareIn(const QRectF& r, qreal fraction = 1.0);
void groundShadow(QPainter& p, const QPointF& centre, qreal width, qreal height);
QColor outlineOf(const QColor& c);

QPainterPath roundedRect(const QRectF& r, qreal radius);
QPainterPath ellipsePath(const QPointF& c, qreal rx, qreal ry);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
QPainterPath linePath(std::initializer_list<QPointF> points);
QPainterPath regularPolygon(const QPointF& c, qreal radius, int corners, qreal startDegrees);
QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points);
QPainterPath heartPath(const QRectF& r);
// A closed smooth curve through points (Catmull-Rom turned into Bezier pieces).
QPainterPath smoothClosed(const QList<QPointF>& pts);

// Remembers which drawn part to highlight and where it lies.
class Highlighter {
public:
    Highlighter(QPainter& p, QString part) : m_p(p), m_part(std::move(part)) {}

    void fill(const QString& name, const QPainterPath& path, const QColor& normal, const QColor& line = ink,
              qreal lineWidth = 1.2)
    {
        const bool lit = name == m_part;
        m_p.setPen(QPen(lit ? highlightRing : line, lit ? lineWidth + 0.8 : lineWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
        m_p.setBrush(lit ? highlightFill : normal);
        m_p.drawPath(path);
        if (lit)
            mark(name, path.boundingRect());
    }

    void stroke(const QString& name, const QPainterPath& path, const QColor& normal, qreal width)
    {
        const bool lit = name == m_part;
        if (lit) {
            m_p.setPen(QPen(highlightRing, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawPath(path);
            mark(name, path.boundingRect());
        }
        m_p.setPen(QPen(lit ? highlightFill : normal, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
    }

    // Touching pieces of a part share one ring; apart pieces (two ears) get one each.
    void mark(const QString& name, const QRectF& area)
    {
        if (name != m_part)
            return;
        for (QRectF& r : m_areas)
            if (r.adjusted(-2, -2, 2, 2).intersects(area)) {
                r = r.united(area);
                return;
            }
        m_areas << area;
    }

    bool lit(const QString& name) const { return name == m_part; }

    // A ring around the highlighted part so that even a small part stands out.
    void ring(qreal margin = 4.0)
    {
        for (const QRectF& area : std::as_const(m_areas))
            ringAround(area, margin);
    }

private:
    void ringAround(const QRectF& area, qreal margin)
    {
        const QRectF r = area.adjusted(-margin, -margin, margin, margin);
        const qreal side = std::max({r.width(), r.height(), 12.0});
        const QRectF circle = centredBox(r.center(), std::max(r.width(), side * 0.6), std::max(r.height(), side * 0.6));
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(QColor(255, 255, 255, 220), 4.0));
        m_p.drawEllipse(circle);
        m_p.setPen(QPen(highlightRing, 2.2, Qt::DashLine, Qt::RoundCap));
        m_p.drawEllipse(circle);
    }

    QPainter& m_p;
    QString m_part;
    QList<QRectF> m_areas;
};

}  // namespace rz::assets::drawing
