#include "shapes.h"

#include <QPainter>

RectangleShape::RectangleShape(QWidget* parent, int lineWidthPx) : QWidget(parent), lineWidth_(lineWidthPx)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::setLineColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(colour_, lineWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The line lies inside the control's rectangle.
    const qreal half = lineWidth_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
