#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Screens are laid out in twips: 15 twips are one device-independent pixel at the design size,
// and Qt scales pixels for HiDPI. Each control remembers its exact twip rectangle, so that
// animations that move by fractions of a pixel (40 twips a tick) add up exactly.
//
// A window draws its design at a scale: 1 at its design size, more when a screen is maximised
// or made larger, so that the whole design grows with it. Every conversion here carries the
// scale of the control's window; no screen converts twips to pixels itself.
namespace twips {

constexpr int perPixel = 15;

// Round half away from zero, as the pixel grid is symmetric around 0.
constexpr int toPixels(int tw)
{
    return tw >= 0 ? (tw + perPixel / 2) / perPixel : -((-tw + perPixel / 2) / perPixel);
}
int toPixels(int tw, double factor);

// How a window draws its design: `factor` pixels for each design pixel, and its own controls
// `offset` pixels in from its inside's top left (the design centred in a larger window).
struct Scale {
    double factor = 1.0;
    QPoint offset;
    bool operator==(const Scale&) const = default;
};

// The scale of `w`'s window.
Scale scaleOf(const QWidget* w);
// Gives `window` its scale and places every control in it afresh from its twips; fonts follow
// through the window's font scaler (fonts.h). A window's own size then grows with the factor.
void setScale(QWidget* window, const Scale& scale);

QRect rect(const QWidget* w);
void setRect(QWidget* w, const QRect& tw);
inline void setRect(QWidget* w, int left, int top, int width, int height)
{
    setRect(w, QRect(left, top, width, height));
}
void move(QWidget* w, int left, int top);
void resize(QWidget* w, int width, int height);

// The twips of a size in pixels drawn in `w`'s window (a label that sized itself, a picture).
QSize sizeOf(const QWidget* w, QSize pixels);
// The pixels in `w` of the point `tw` twips from its top left corner.
QPointF pixelsIn(const QWidget* w, QPointF tw);
// Moves the window `window` so that its top left lies `tw` twips from the top left of
// `anchor`, a control in another window: a pop-up placed over a screen's design.
void moveOver(QWidget* window, const QWidget* anchor, QPoint tw);

inline int left(const QWidget* w)
{
    return rect(w).x();
}
inline int top(const QWidget* w)
{
    return rect(w).y();
}
inline int width(const QWidget* w)
{
    return rect(w).width();
}
inline int height(const QWidget* w)
{
    return rect(w).height();
}

// Whole-number half, halves going to the even neighbour.
int halfToEven(int tw);

}  // namespace twips
