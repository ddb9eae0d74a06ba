#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QIODevice;
class QLabel;
class QWidget;

// Decodes a JPEG, BMP or GIF (or any format Qt reads) by path. A missing, unreadable,
// truncated or absurdly large file gives a null image: the caller tests for it. Only a plain
// file is read (formats/user_file.h): a named pipe or a device under a picture's name gives a
// null image at once instead of keeping the program waiting. `format` names
// the file's format where it is known, and then no other is tried: told nothing, Qt tries
// every image plug-in on a format it reads itself, such as PNG, loading them all.
QImage readPicture(const QString& path, const QByteArray& format = {});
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
// A window's scale changed (twips.h): its pictures are drawn again at the new size, each from
// the file that suits it.
void refreshPictures(QWidget* window);
// The copy of a built-in picture at twice its size: "cane@2x.jpg" beside "cane.jpg".
QString sharpPicturePath(const QString& path);
// The name a screen reader gives the picture in `target`, once its word may be known.
void namePicture(QLabel* target, const QString& name);
inline bool loadPicture(QLabel* target, const QString& path, bool fitToPicture = false)
{
    return loadPicture(target, path, fitToPicture ? PictureFit::SizeToPicture : PictureFit::Stretch);
}

// Decodes a known set of pictures on a second thread while the program gets its first screen
// ready, so that the screen need not decode them one after the other when it is built. While
// the object lives, readPicture takes each picture of the set from it, once; a picture the
// worker has not begun yet is decoded by the caller at once, so neither waits on the other.
// Only one may live at a time.
class PicturesAhead {
public:
    // A picture to decode, with its format as readPicture takes it.
    struct File {
        QString path;
        QByteArray format;
    };
    // The worker decodes them from the last: list them in the order they are wanted.
    explicit PicturesAhead(const QList<File>& files);
    // Waits for the picture being decoded, if any, and drops the pictures never taken.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // The picture of `path` if it is one of the set not yet taken; nothing otherwise.
    std::optional<QImage> take(const QString& path);
    // The pictures of the set not taken yet.
    QStringList untaken() const;

private:
    enum class Stage { Waiting, Decoding, Decoded, Taken };
    struct Entry {
        File file;
        Stage stage = Stage::Waiting;
        QImage image;
    };
    void decodeWaiting();

    mutable std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<Entry> entries_;
    std::thread worker_;
};

// The largest picture the program decodes, in pixels; larger ones count as unreadable.
constexpr qint64 maxPicturePixels = 40'000'000;
// The largest picture file the program reads: the largest picture uncompressed.
constexpr qint64 maxPictureFileBytes = maxPicturePixels * 4;
// The memory Qt may give one picture being decoded. A word file's picture may be anything:
// this keeps a hostile one from taking all memory, whoever decodes it.
constexpr int pictureMemoryLimitMb = 256;
// Sets that limit; readPicture does so itself, the program once before its first picture.
void allowPictureMemory();
