#pragma once

#include <QColor>
#include <QPen>
#include <QWidget>

// Drawn shapes as controls of their own, so that a screen can show and hide each one. They
// lie over whatever is below them, and clicks go through to that. Line widths are in pixels.
class OutlineShape : public QWidget {
public:
    OutlineShape(QWidget* parent, int lineWidthPx, const QColor& colour);

    void setLineColour(const QColor& colour);
    QColor lineColour() const { return colour_; }
    // In pixels: the design's width at the window's scale, never under one pixel.
    int lineWidth() const;

protected:
    QPen pen() const;

private:
    QColor colour_;
    int lineWidth_;
};

// A rectangle outline along the edges of the control.
class RectangleShape : public OutlineShape {
public:
    explicit RectangleShape(QWidget* parent, int lineWidthPx = 1, const QColor& colour = Qt::black);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An ellipse outline inside a rectangle of its parent, in twips.
class EllipseShape : public OutlineShape {
public:
    EllipseShape(QWidget* parent, const QRect& tw, int lineWidthPx, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A straight line between two points of its parent, in twips. The control covers the line
// and its width, so it can be hidden like any other control.
class LineShape : public OutlineShape {
public:
    LineShape(QWidget* parent, QPoint fromTw, QPoint toTw, int lineWidthPx, const QColor& colour);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
};
