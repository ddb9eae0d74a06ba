#pragma once

#include "toolkit/controls.h"
#include "toolkit/shapes.h"

// The hanging man as it is drawn miss by miss: head and face, then body, legs, arms and feet,
// each a line of its own in a transparent frame, all hidden until drawn.
class HangingMan : public QWidget {
public:
    explicit HangingMan(QWidget* gallows);

    EllipseShape* Head;
    ControlArray<LineShape> Face;
    ControlArray<LineShape> HangHim;

    // Shows the parts that `misses` wrong letters have drawn, hides the others.
    void showParts(int misses);
};

// One of the leaning copies of the whole man that make him swing.
class LeaningMan : public QWidget {
public:
    LeaningMan(QWidget* gallows, int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int frame_;
};

// The colour of the man.
inline const QColor manColour(0x00, 0x00, 0xFF);
