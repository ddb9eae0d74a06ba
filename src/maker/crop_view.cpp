#include "crop_view.h"

#include "maker_text.h"

#include "toolkit/twips.h"

#include <QMouseEvent>
#include <QPixmap>

CropView::CropView(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::OpenHandCursor);
    setAlignment(Qt::AlignCenter);
    // In a maximised window the picture grows with the design.
    setScaledContents(true);
}

void CropView::showPicture(const QImage& source, CropPosition crop)
{
    setPixmap(QPixmap::fromImage(fitPicture(source, crop)));
}

void CropView::clearPicture()
{
    clear();
    setText(makerText::noPicture);
}

void CropView::mousePressEvent(QMouseEvent* event)
{
    last_ = event->position();
}

void CropView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF moved = event->position() - last_;
    last_ = event->position();
    // The frame moves against the drag: the picture follows the pointer. The window may show
    // the design larger than its pixels.
    emit dragged(-moved / twips::scaleOf(this).factor);
}
