#include "shapes.h"

#include "twips.h"

#include <QPainter>

#include <algorithm>

OutlineShape::OutlineShape(QWidget* parent, int lineWidthPx, const QColor& colour)
    : QWidget(parent), colour_(colour), lineWidth_(lineWidthPx)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::setLineColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

int OutlineShape::lineWidth() const
{
    return std::max(1, twips::toPixels(lineWidth_ * twips::perPixel, twips::scaleOf(this).factor));
}

QPen OutlineShape::pen() const
{
    return QPen(colour_, lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

RectangleShape::RectangleShape(QWidget* parent, int lineWidthPx, const QColor& colour)
    : OutlineShape(parent, lineWidthPx, colour)
{
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen p = pen();
    p.setJoinStyle(Qt::MiterJoin);
    painter.setPen(p);
    // The line lies inside the control's rectangle.
    const qreal half = lineWidth() / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

EllipseShape::EllipseShape(QWidget* parent, const QRect& tw, int lineWidthPx, const QColor& colour)
    : OutlineShape(parent, lineWidthPx, colour)
{
    twips::setRect(this, tw);
}

void EllipseShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen());
    const qreal half = lineWidth() / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}

namespace {

// Room beside the line for its width and its round ends.
int marginTw(int lineWidthPx)
{
    return (lineWidthPx / 2 + 1) * twips::perPixel;
}

}  // namespace

LineShape::LineShape(QWidget* parent, QPoint fromTw, QPoint toTw, int lineWidthPx, const QColor& colour)
    : OutlineShape(parent, lineWidthPx, colour), from_(fromTw), to_(toTw)
{
    const int m = marginTw(lineWidthPx);
    twips::setRect(this, QRect(fromTw, toTw).normalized().adjusted(-m, -m, m, m));
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen());
    // The points are in the parent's twips; the painter's origin is this control's corner. A
    // line of odd width runs through the middle of its pixels, so that it stays sharp.
    const qreal centre = lineWidth() % 2 ? 0.5 : 0.0;
    const double f = twips::scaleOf(this).factor;
    const QRect placed = twips::rect(this);
    const QPointF corner(twips::toPixels(placed.x(), f), twips::toPixels(placed.y(), f));
    const auto local = [&](QPoint tw) { return twips::pixelsIn(this, tw) - corner + QPointF(centre, centre); };
    painter.drawLine(local(from_), local(to_));
}
