#include "picture_source.h"

#include "formats/user_file.h"
#include "toolkit/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

// A vector picture is drawn at this size at least, so a small icon is not blown up blurred.
constexpr QSize vectorDrawSize{topicPictureSize * 4};

// The last bytes of a file, up to 4 KiB.
QByteArray fileTail(QFile& file)
{
    const qint64 tail = std::min<qint64>(file.size(), 4096);
    if (!file.seek(file.size() - tail))
        return {};
    return file.read(tail);
}

// A JPEG ends with its end-of-image marker and a GIF with its trailer; a file cut short in
// transfer lacks it, and the decoders show the missing part grey or empty without failing.
// (Inside a JPEG's data the marker bytes cannot occur; a GIF is judged by its last byte, before
// any padding.)
bool looksWhole(QFile& file, const QByteArray& format)
{
    if (format == "jpeg")
        return fileTail(file).contains("\xFF\xD9");
    if (format == "gif") {
        QByteArray tail = fileTail(file);
        while (tail.endsWith('\0'))
            tail.chop(1);
        return tail.endsWith(';');
    }
    return true;
}

}  // namespace

QImage readSourcePicture(const QString& path, QString& error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file;
    switch (openUserFile(file, path, maxPictureFileBytes)) {
        case UserFileProblem::None:
            break;
        case UserFileProblem::Missing:
            error = QFileInfo::exists(path)
                        ? QStringLiteral("Non si riesce ad aprire %1: manca il permesso di leggerlo?").arg(name)
                        : QStringLiteral("Il file %1 non c'è o non è un file.").arg(name);
            return {};
        case UserFileProblem::NotAFile:
            error = userFileProblemText(UserFileProblem::NotAFile, name);
            return {};
        case UserFileProblem::TooLarge:
            error = userFileProblemText(UserFileProblem::TooLarge, name);
            return {};
    }
    QImageReader reader(&file);
    if (!reader.canRead()) {
        error = QStringLiteral("%1 non è un'immagine che il programma sa leggere (JPEG, PNG, WebP, BMP, GIF, SVG).")
                    .arg(name);
        return {};
    }
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPicturePixels) {
        error = QStringLiteral("%1 è troppo grande (%2 x %3 pixel): al massimo %4 milioni di pixel.")
                    .arg(name)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(maxPicturePixels / 1'000'000);
        return {};
    }
    if (!looksWhole(file, format)) {
        error = QStringLiteral("%1 è incompleto: il file finisce prima della fine dell'immagine.").arg(name);
        return {};
    }

    QImage image;
    if (format == "svg" || format == "svgz") {
        file.seek(0);
        QImageReader vector(&file, format);
        if (size.isValid() && !size.isEmpty())
            vector.setScaledSize(size.scaled(vectorDrawSize, Qt::KeepAspectRatioByExpanding));
        vector.read(&image);
    } else {
        file.seek(0);
        image = readPicture(file);
    }
    if (image.isNull() || image.width() < 1 || image.height() < 1) {
        error = QStringLiteral("%1 è danneggiato o incompleto: non si riesce a leggere l'immagine.").arg(name);
        return {};
    }
    return image;
}

QRectF cropRect(QSize source, CropPosition position)
{
    if (source.isEmpty())
        return {};
    const double frameRatio = double(topicPictureSize.width()) / topicPictureSize.height();
    double width = source.width();
    double height = source.height();
    if (width / height > frameRatio)
        width = height * frameRatio;
    else
        height = width / frameRatio;
    const double x = std::clamp(position.x(), 0.0, 1.0) * (source.width() - width);
    const double y = std::clamp(position.y(), 0.0, 1.0) * (source.height() - height);
    return {x, y, width, height};
}

QImage fitPicture(const QImage& source, CropPosition position)
{
    if (source.isNull())
        return {};
    // JPEG has no transparency: a transparent picture stands on white, as it looked.
    QImage picture(topicPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(topicPictureSize)), source, cropRect(source.size(), position));
    return picture;
}

CropPosition dragCrop(QSize source, CropPosition position, QPointF pixels)
{
    const QRectF frame = cropRect(source, position);
    if (frame.isEmpty())
        return position;
    // One shown pixel is this many source pixels.
    const double scale = frame.width() / topicPictureSize.width();
    const double roomX = source.width() - frame.width();
    const double roomY = source.height() - frame.height();
    CropPosition moved = position;
    if (roomX > 0.5)
        moved.setX(std::clamp((frame.x() + pixels.x() * scale) / roomX, 0.0, 1.0));
    if (roomY > 0.5)
        moved.setY(std::clamp((frame.y() + pixels.y() * scale) / roomY, 0.0, 1.0));
    return moved;
}

QByteArray encodeJpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(picture))
        return {};
    return bytes;
}
