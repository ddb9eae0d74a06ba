#include "hangman_figure.h"

#include "hangman_rules.h"

#include "toolkit/twips.h"

#include <QPainter>

using namespace hangman;

namespace {

void placeFrame(QWidget* frame, int index)
{
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    twips::setRect(frame, manFrames[index]);
}

}  // namespace

HangingMan::HangingMan(QWidget* gallows) : QWidget(gallows)
{
    placeFrame(this, 0);
    Head = new EllipseShape(this, headRect, headLineWidth, manColour);
    for (int k = 0; k < int(faceStrokes.size()); ++k)
        Face.slot(k) = new LineShape(this, faceStrokes[k].from, faceStrokes[k].to, faceLineWidth, manColour);
    for (int k = 0; k < int(bodyStrokes.size()); ++k)
        HangHim.slot(k) = new LineShape(this, bodyStrokes[k].from, bodyStrokes[k].to, bodyLineWidth, manColour);
    showParts(0);
}

void HangingMan::showParts(int misses)
{
    Head->setVisible(misses >= 1);
    for (auto& [k, stroke] : Face)
        stroke->setVisible(misses >= 1);
    // Miss 2 draws the body, line 0; miss 8 the second foot, line 6.
    for (auto& [k, stroke] : HangHim)
        stroke->setVisible(misses >= k + 2);
}

LeaningMan::LeaningMan(QWidget* gallows, int frame) : QWidget(gallows), frame_(frame)
{
    placeFrame(this, frame);
}

void LeaningMan::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Twips of the hanging man's drawing, turned for this frame, then down to pixels.
    const double f = twips::scaleOf(this).factor;
    painter.setTransform(leaningFigure(frame_) * QTransform::fromScale(f / twips::perPixel, f / twips::perPixel));
    // Cosmetic pens keep their pixel widths under the turn and the twip scale; they grow with
    // the window's scale like everything else.
    const auto pen = [f](int widthPx) {
        QPen p(manColour, widthPx * f, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setCosmetic(true);
        return p;
    };
    painter.setPen(pen(headLineWidth));
    painter.drawEllipse(headOutline);
    painter.setPen(pen(faceLineWidth));
    for (const Stroke& s : faceStrokes)
        painter.drawLine(s.from, s.to);
    painter.setPen(pen(bodyLineWidth));
    for (const Stroke& s : bodyStrokes)
        painter.drawLine(s.from, s.to);
}
