#include "twips.h"

#include <QVariant>
#include <QWidget>

namespace twips {

namespace {
constexpr const char* property = "rz_twips";
}

QRect rect(const QWidget* w)
{
    const QVariant stored = w->property(property);
    if (stored.isValid()) {
        const QRect r = stored.toRect();
        // A widget resized by Qt (a maximised window, a label sizing itself) has moved on
        // from the stored rectangle; then its pixels are the truth.
        const QRect px(toPixels(r.x()), toPixels(r.y()), toPixels(r.width()), toPixels(r.height()));
        const bool same = w->isWindow() ? px.size() == w->size() : px == w->geometry();
        if (same)
            return r;
    }
    const QRect g = w->isWindow() ? QRect(w->pos(), w->size()) : w->geometry();
    return QRect(g.x() * perPixel, g.y() * perPixel, g.width() * perPixel, g.height() * perPixel);
}

void setRect(QWidget* w, const QRect& tw)
{
    const_cast<QWidget*>(w)->setProperty(property, tw);
    const QRect px(toPixels(tw.x()), toPixels(tw.y()), toPixels(tw.width()), toPixels(tw.height()));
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

int halfToEven(int tw)
{
    const int half = tw / 2;
    if (tw % 2 == 0)
        return half;
    // tw is odd: tw / 2 lies exactly between half and half + 1 (for positive tw)
    return half % 2 == 0 ? half : half + 1;
}

}  // namespace twips
