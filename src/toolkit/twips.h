#pragma once

#include <QRect>

class QWidget;

// Screens are laid out in twips: 15 twips are one device-independent pixel, and Qt scales
// pixels for HiDPI. Each control remembers its exact twip rectangle, so that animations that
// move by fractions of a pixel (40 twips a tick) add up exactly.
namespace twips {

constexpr int perPixel = 15;

constexpr int toPixels(int tw)
{
    // round half away from zero, as the pixel grid is symmetric around 0
    return tw >= 0 ? (tw + perPixel / 2) / perPixel : -((-tw + perPixel / 2) / perPixel);
}

QRect rect(const QWidget* w);
void setRect(QWidget* w, const QRect& tw);
inline void setRect(QWidget* w, int left, int top, int width, int height)
{
    setRect(w, QRect(left, top, width, height));
}
void move(QWidget* w, int left, int top);
void resize(QWidget* w, int width, int height);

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
