#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

// A word's picture as the games show it: 250 x 180, filled edge to edge. A source of another
// shape is scaled to cover that frame, and the teacher moves the frame over it to choose what
// stays.

inline constexpr QSize topicPictureSize{250, 180};

// Reads a picture the teacher chose, from any format Qt reads. Anything that is not a usable
// picture gives a null image and a message that says why, in Italian: not a picture, too large,
// cut short, unreadable.
QImage readSourcePicture(const QString& path, QString& error);

// Where the frame lies over the source: 0..1 across the room the source leaves on each axis,
// (0.5, 0.5) centred. A source of exactly the frame's shape leaves no room: any position gives
// the whole source.
using CropPosition = QPointF;
inline constexpr CropPosition centredCrop{0.5, 0.5};

// The part of `source` (in its pixels) that the frame shows at `position`.
QRectF cropRect(QSize source, CropPosition position);

// The picture as saved: the cropped part scaled to 250 x 180.
QImage fitPicture(const QImage& source, CropPosition position);

// The position after dragging the frame by `pixels` of the shown 250 x 180 picture: the
// frame follows the pointer, so the picture seems to move the other way.
CropPosition dragCrop(QSize source, CropPosition position, QPointF pixels);

// The JPEG bytes of a picture as the games read it.
QByteArray encodeJpeg(const QImage& picture);
