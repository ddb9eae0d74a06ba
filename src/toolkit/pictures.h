#pragma once

#include <QImage>
#include <QString>

class QIODevice;
class QLabel;

// Decodes a JPEG, BMP or GIF (or any format Qt reads) by path. A missing, unreadable,
// truncated or absurdly large file gives a null image: the caller tests for it.
QImage readPicture(const QString& path);
// The same from a device already open for reading; the format is told by the bytes alone.
QImage readPicture(QIODevice& device);

enum class PictureFit {
    Stretch,        // over the whole label
    SizeToPicture,  // the label takes the picture's size
    Natural,        // at its own size in the label's top left corner; the label keeps its size
};

// What a screen reader says of a picture whose word is not to be told (yet): "coperto".
extern const QString coveredPictureName;

// Shows a picture in a label. The empty path clears it. Returns false when the file could not
// be read; the label is then cleared. A picture shown is named `coveredPictureName` for screen
// readers until the screen names it with its word (namePicture); a cleared label has no name.
bool loadPicture(QLabel* target, const QString& path, PictureFit fit);
// The name a screen reader gives the picture in `target`, once its word may be known.
void namePicture(QLabel* target, const QString& name);
inline bool loadPicture(QLabel* target, const QString& path, bool fitToPicture = false)
{
    return loadPicture(target, path, fitToPicture ? PictureFit::SizeToPicture : PictureFit::Stretch);
}

// The largest picture the program decodes, in pixels; larger ones count as unreadable.
constexpr qint64 maxPicturePixels = 40'000'000;
