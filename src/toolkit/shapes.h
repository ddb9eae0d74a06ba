#pragma once

#include <QColor>
#include <QWidget>

// A rectangle outline drawn over whatever lies below it; clicks go through to that.
class RectangleShape : public QWidget {
public:
    explicit RectangleShape(QWidget* parent, int lineWidthPx = 1);

    void setLineColour(const QColor& colour);
    QColor lineColour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::black;
    int lineWidth_;
};
