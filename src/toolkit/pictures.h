#pragma once

#include <QImage>
#include <QString>

class QLabel;

// Decodes a JPEG, BMP or GIF (or any format Qt reads) by path. A missing, unreadable,
// truncated or absurdly large file gives a null image: the caller tests for it.
QImage readPicture(const QString& path);

// Shows a picture in a label at its own size (`fitToPicture`) or stretched to the label.
// The empty path clears it. Returns false when the file could not be read; the label is
// then cleared.
bool loadPicture(QLabel* target, const QString& path, bool fitToPicture = false);

// The largest picture the program decodes, in pixels; larger ones count as unreadable.
constexpr qint64 maxPicturePixels = 40'000'000;
