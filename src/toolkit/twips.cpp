#include "twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace twips {

namespace {

constexpr const char* property = "rz_twips";
constexpr const char* factorProperty = "rz_scale";
constexpr const char* offsetProperty = "rz_offset";

// Where a control's design origin lies in its parent: the window's offset for the window's own
// controls, none for the rest.
QPoint offsetIn(const QWidget* w, const Scale& scale)
{
    const bool onWindow = w->parentWidget() && w->parentWidget()->isWindow();
    return onWindow ? scale.offset : QPoint();
}

// Where the twips `tw` of `w` lie in pixels: in its parent for a control, on the desktop for a
// window (whose size grows with its scale while its place is the desktop's own).
QRect pixelRect(const QWidget* w, const QRect& tw)
{
    const Scale scale = scaleOf(w);
    const double f = scale.factor;
    if (w->isWindow())
        return QRect(toPixels(tw.x()), toPixels(tw.y()), toPixels(tw.width(), f), toPixels(tw.height(), f));
    const QPoint offset = offsetIn(w, scale);
    return QRect(toPixels(tw.x(), f) + offset.x(), toPixels(tw.y(), f) + offset.y(), toPixels(tw.width(), f),
                 toPixels(tw.height(), f));
}

int fromPixels(int px, double factor)
{
    return factor == 1.0 ? px * perPixel : static_cast<int>(std::lround(px * perPixel / factor));
}

}  // namespace

int toPixels(int tw, double factor)
{
    if (factor == 1.0)
        return toPixels(tw);
    return static_cast<int>(std::lround(tw * factor / perPixel));
}

Scale scaleOf(const QWidget* w)
{
    const QWidget* window = w->window();
    const QVariant factor = window->property(factorProperty);
    if (!factor.isValid())
        return {};
    return {factor.toDouble(), window->property(offsetProperty).toPoint()};
}

void setScale(QWidget* window, const Scale& scale)
{
    window->setProperty(factorProperty, scale.factor);
    window->setProperty(offsetProperty, scale.offset);
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->isWindow() || control->window() != window)
            continue;
        const QVariant stored = control->property(property);
        if (stored.isValid())
            control->setGeometry(pixelRect(control, stored.toRect()));
    }
}

QRect rect(const QWidget* w)
{
    const QVariant stored = w->property(property);
    if (stored.isValid()) {
        const QRect r = stored.toRect();
        // A widget resized by Qt (a maximised window, a label sizing itself) has moved on
        // from the stored rectangle; then its pixels are the truth.
        const QRect px = pixelRect(w, r);
        const bool same = w->isWindow() ? px.size() == w->size() : px == w->geometry();
        if (same)
            return r;
    }
    const Scale scale = scaleOf(w);
    if (w->isWindow()) {
        const QSize size = sizeOf(w, w->size());
        return QRect(w->x() * perPixel, w->y() * perPixel, size.width(), size.height());
    }
    const QPoint at = w->pos() - offsetIn(w, scale);
    return QRect(fromPixels(at.x(), scale.factor), fromPixels(at.y(), scale.factor),
                 fromPixels(w->width(), scale.factor), fromPixels(w->height(), scale.factor));
}

void setRect(QWidget* w, const QRect& tw)
{
    w->setProperty(property, tw);
    const QRect px = pixelRect(w, tw);
    if (w->isWindow()) {
        w->resize(px.size());
        w->move(px.topLeft());
    } else {
        w->setGeometry(px);
    }
}

void move(QWidget* w, int left, int top)
{
    QRect r = rect(w);
    r.moveTo(left, top);
    setRect(w, r);
}

void resize(QWidget* w, int width, int height)
{
    QRect r = rect(w);
    r.setSize(QSize(width, height));
    setRect(w, r);
}

QSize sizeOf(const QWidget* w, QSize pixels)
{
    const double f = scaleOf(w).factor;
    return {fromPixels(pixels.width(), f), fromPixels(pixels.height(), f)};
}

QPointF pixelsIn(const QWidget* w, QPointF tw)
{
    return tw * scaleOf(w).factor / perPixel;
}

void moveOver(QWidget* window, const QWidget* anchor, QPoint tw)
{
    // In the desktop's twips, so that at the design size the window lies exactly there.
    const QPoint origin = anchor->mapToGlobal(QPoint(0, 0)) * perPixel;
    const double f = scaleOf(anchor).factor;
    move(window, origin.x() + static_cast<int>(std::lround(tw.x() * f)),
         origin.y() + static_cast<int>(std::lround(tw.y() * f)));
}

int halfToEven(int tw)
{
    const int half = tw / 2;
    if (tw % 2 == 0)
        return half;
    // tw is odd: tw / 2 lies exactly between half and half + 1 (for positive tw)
    return half % 2 == 0 ? half : half + 1;
}

}  // namespace twips
