#include "pictures.h"

#include "twips.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

QImage readBounded(QImageReader& reader)
{
    // Qt refuses pictures over its own allocation cap, which it reckons at four bytes a pixel;
    // the cap must not fall short of the limit below.
    constexpr int allowanceMb = static_cast<int>((maxPicturePixels * 4 + (1 << 20) - 1) >> 20);
    if (QImageReader::allocationLimit() < allowanceMb)
        QImageReader::setAllocationLimit(allowanceMb);
    reader.setAutoTransform(true);
    // Refuse before decoding: a crafted header could otherwise ask for gigabytes.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPicturePixels)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

}  // namespace

QImage readPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    return readBounded(reader);
}

QImage readPicture(QIODevice& device)
{
    QImageReader reader(&device);
    return readBounded(reader);
}

const QString coveredPictureName = QStringLiteral("coperto");

void namePicture(QLabel* target, const QString& name)
{
    target->setAccessibleName(name);
}

bool loadPicture(QLabel* target, const QString& path, PictureFit fit)
{
    if (path.isEmpty()) {
        target->clear();
        namePicture(target, {});
        return true;
    }
    const QImage image = readPicture(path);
    if (image.isNull()) {
        target->clear();
        namePicture(target, {});
        return false;
    }
    namePicture(target, coveredPictureName);
    target->setScaledContents(fit == PictureFit::Stretch);
    if (fit == PictureFit::Natural)
        target->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    target->setPixmap(QPixmap::fromImage(image));
    if (fit == PictureFit::SizeToPicture) {
        const QRect r = twips::rect(target);
        twips::setRect(target,
                       QRect(r.topLeft(), QSize(image.width() * twips::perPixel, image.height() * twips::perPixel)));
    }
    return true;
}
