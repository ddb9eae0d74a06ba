#include "jigsaw_images.h"

#include "jigsaw_pieces.h"

#include "toolkit/twips.h"

#include <QPainter>

using namespace jigsaw;

namespace {

const QColor coverColour(0x00, 0xC0, 0x00);

}  // namespace

PieceImage::PieceImage(QWidget* pictureBox, Kind kind, int piece) : QWidget(pictureBox), kind_(kind), piece_(piece)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    switch (kind) {
        case Kind::Cover:
            twips::setRect(this, coverPlaces[piece]);
            break;
        case Kind::Outline:
            twips::setRect(this, outlinePlace(piece));
            break;
        case Kind::AllOutlines:
            twips::setRect(
                this, {0, 0, coveredPicturePx.width() * twips::perPixel, coveredPicturePx.height() * twips::perPixel});
            break;
    }
}

void PieceImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The shapes are drawn in the picture box's pixels at the design size.
    painter.translate(-QPointF(pos()));
    const double f = twips::scaleOf(this).factor;
    painter.scale(f, f);
    if (kind_ == Kind::Cover) {
        // Sharp edges: each pixel belongs to one cover, so neighbours leave no seam between them.
        painter.fillPath(pieceShape(piece_), coverColour);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    if (kind_ == Kind::Outline) {
        painter.drawPath(pieceShape(piece_));
        return;
    }
    for (int piece = 0; piece < pieceCount; ++piece)
        painter.drawPath(pieceShape(piece));
}
