#pragma once

#include "picture_source.h"

#include <QLabel>

// The 250 x 180 picture of a word, with the frame the teacher drags over a larger source.
class CropView : public QLabel {
    Q_OBJECT
public:
    explicit CropView(QWidget* parent);
    void showPicture(const QImage& source, CropPosition crop);
    void clearPicture();

signals:
    // The frame was dragged by this many shown pixels.
    void dragged(QPointF pixels);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF last_;
};
