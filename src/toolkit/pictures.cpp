#include "pictures.h"

#include "twips.h"

#include "formats/user_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <sys/mman.h>

namespace {

PicturesAhead* picturesAhead = nullptr;

// Qt refuses pictures over its own allocation cap, which it reckons at four bytes a pixel; the
// cap must not fall short of the program's own limit.
static_assert(pictureMemoryLimitMb >= (maxPicturePixels * 4 + (1 << 20) - 1) >> 20);

// An image of that size and format on memory mapped and filled in one go, or a null image when
// the memory cannot be had. For the pictures of the program's first moments: fresh memory from
// the allocator is mapped a page at a time as the decoder first writes to it, and on a virtual
// machine those thousands of faults cost more than the decoding itself. Later pictures are
// better off in the memory the allocator keeps from earlier ones.
QImage imageOnMappedMemory(QSize size, QImage::Format format)
{
    const int bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || bitsPerPixel == 0)
        return {};
    // Rows are padded to 32 bits, as QImage pads its own.
    const qsizetype bytesPerLine = (qsizetype(size.width()) * bitsPerPixel + 31) / 32 * 4;
    const qint64 bytes = qint64(bytesPerLine) * size.height();
    if (bytes > qint64(pictureMemoryLimitMb) << 20)
        return {};
    void* memory =
        mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        return {};
    struct Mapping {
        void* start;
        size_t length;
    };
    return QImage(
        static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine, format,
        [](void* info) {
            const auto* mapping = static_cast<Mapping*>(info);
            munmap(mapping->start, mapping->length);
            delete mapping;
        },
        new Mapping{memory, size_t(bytes)});
}

enum class Memory { Allocator, Mapped };

QImage readBounded(QImageReader& reader, Memory memory = Memory::Allocator)
{
    allowPictureMemory();
    reader.setAutoTransform(true);
    // Refuse before decoding: a crafted header could otherwise ask for gigabytes.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPicturePixels)
        return {};
    // A decoder handed an image of the size and format it decodes to writes into it; otherwise
    // it makes its own and this one is dropped.
    QImage image = memory == Memory::Mapped ? imageOnMappedMemory(size, reader.imageFormat()) : QImage();
    if (!reader.read(&image))
        return {};
    return image;
}

QImage decode(const PicturesAhead::File& file, Memory memory = Memory::Allocator)
{
    QFile device;
    if (openUserFile(device, file.path, maxPictureFileBytes) != UserFileProblem::None)
        return {};
    // Told nothing, the reader tries the format the file's suffix names first, when the bytes
    // are of that format, as it does when it opens the file by name itself.
    QByteArray format = file.format;
    if (format.isEmpty()) {
        const QByteArray suffix = QFileInfo(file.path).suffix().toLower().toLatin1();
        if (!suffix.isEmpty() && QImageReader(&device, suffix).canRead())
            format = suffix;
        if (!device.seek(0))
            return {};
    }
    QImageReader reader(&device, format);
    if (!file.format.isEmpty())
        reader.setAutoDetectImageFormat(false);
    return readBounded(reader, memory);
}

}  // namespace

void allowPictureMemory()
{
    // Set only when it is not yet: the worker of PicturesAhead reads it while the program
    // gets ready.
    if (QImageReader::allocationLimit() != pictureMemoryLimitMb)
        QImageReader::setAllocationLimit(pictureMemoryLimitMb);
}

QImage readPicture(const QString& path, const QByteArray& format)
{
    if (path.isEmpty())
        return {};
    if (picturesAhead) {
        if (std::optional<QImage> ready = picturesAhead->take(path))
            return *std::move(ready);
    }
    return decode({path, format});
}

QImage readPicture(QIODevice& device)
{
    QImageReader reader(&device);
    return readBounded(reader);
}

PicturesAhead::PicturesAhead(const QList<File>& files)
{
    Q_ASSERT(!picturesAhead);
    allowPictureMemory();
    for (const File& file : files)
        entries_.push_back({file, Stage::Waiting, {}});
    picturesAhead = this;
    worker_ = std::thread([this] { decodeWaiting(); });
}

PicturesAhead::~PicturesAhead()
{
    picturesAhead = nullptr;
    {
        // The worker stops after the picture it is on.
        std::lock_guard lock(mutex_);
        for (Entry& entry : entries_) {
            if (entry.stage == Stage::Waiting)
                entry.stage = Stage::Taken;
        }
    }
    worker_.join();
}

// The worker starts from the end of the list, the program from its start: with the pictures
// listed in the order the program reads them, the two rarely want the same one.
void PicturesAhead::decodeWaiting()
{
    std::unique_lock lock(mutex_);
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->stage != Stage::Waiting)
            continue;
        entry->stage = Stage::Decoding;
        const File file = entry->file;
        lock.unlock();
        QImage image = decode(file, Memory::Mapped);
        lock.lock();
        entry->image = std::move(image);
        entry->stage = Stage::Decoded;
        decoded_.notify_all();
    }
}

std::optional<QImage> PicturesAhead::take(const QString& path)
{
    std::unique_lock lock(mutex_);
    for (Entry& entry : entries_) {
        if (entry.file.path != path || entry.stage == Stage::Taken)
            continue;
        if (entry.stage == Stage::Waiting) {
            entry.stage = Stage::Taken;
            const File file = entry.file;
            lock.unlock();
            return decode(file, Memory::Mapped);
        }
        decoded_.wait(lock, [&entry] { return entry.stage == Stage::Decoded; });
        entry.stage = Stage::Taken;
        return std::move(entry.image);
    }
    return std::nullopt;
}

QStringList PicturesAhead::untaken() const
{
    std::lock_guard lock(mutex_);
    QStringList paths;
    for (const Entry& entry : entries_) {
        if (entry.stage != Stage::Taken)
            paths << entry.file.path;
    }
    return paths;
}

const QString coveredPictureName = QStringLiteral("coperto");

void namePicture(QLabel* target, const QString& name)
{
    target->setAccessibleName(name);
}

namespace {

constexpr const char* pictureProperty = "rz_picture";
constexpr const char* fitProperty = "rz_picture_fit";
constexpr const char* sourceProperty = "rz_picture_source";

}  // namespace

QString sharpPicturePath(const QString& path)
{
    const int dot = path.lastIndexOf(u'.');
    const int slash = path.lastIndexOf(u'/');
    if (dot <= slash + 1)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

namespace {

// The file `target` shows the picture of `path` from: shown larger than its own size (a
// scaled window, a desktop scale above 100 %), a built-in picture's copy at twice the size;
// else, and for a user's picture, which has none, the picture itself.
QString sourceFor(const QLabel* target, const QString& path)
{
    if (twips::scaleOf(target).factor * target->devicePixelRatioF() > 1.0) {
        QString sharp = sharpPicturePath(path);
        if (QFileInfo::exists(sharp))
            return sharp;
    }
    return path;
}

}  // namespace

bool loadPicture(QLabel* target, const QString& path, PictureFit fit)
{
    target->setProperty(pictureProperty, QVariant());
    if (path.isEmpty()) {
        target->clear();
        namePicture(target, {});
        return true;
    }
    QString source = sourceFor(target, path);
    QImage image = readPicture(source);
    if (image.isNull() && source != path) {
        source = path;  // an unreadable copy: the picture itself, scaled smoothly
        image = readPicture(path);
    }
    if (image.isNull()) {
        target->clear();
        namePicture(target, {});
        return false;
    }
    // The picture's own size, the size the design places it at.
    const QSize own = source != path ? image.size() / 2 : image.size();
    target->setProperty(pictureProperty, path);
    target->setProperty(fitProperty, int(fit));
    target->setProperty(sourceProperty, source);
    namePicture(target, coveredPictureName);
    if (fit == PictureFit::Natural) {
        // At its own size in the design, so at the window's scale on the screen.
        target->setScaledContents(false);
        target->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const double f = twips::scaleOf(target).factor;
        const double dpr = target->devicePixelRatioF();
        const QSize shown(twips::toPixels(own.width() * twips::perPixel, f),
                          twips::toPixels(own.height() * twips::perPixel, f));
        const QSize device = (QSizeF(shown) * dpr).toSize();
        QPixmap pixmap = QPixmap::fromImage(
            device == image.size() ? image : image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(dpr);
        target->setPixmap(pixmap);
        return true;
    }
    // Over the label, which for SizeToPicture takes the picture's own size in the design.
    target->setScaledContents(true);
    target->setPixmap(QPixmap::fromImage(image));
    if (fit == PictureFit::SizeToPicture) {
        const QRect r = twips::rect(target);
        twips::setRect(target, QRect(r.topLeft(), own * twips::perPixel));
    }
    return true;
}

void refreshPictures(QWidget* window)
{
    const auto labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QVariant path = label->property(pictureProperty);
        if (!path.isValid() || label->window() != window)
            continue;
        const auto fit = PictureFit(label->property(fitProperty).toInt());
        // A stretched picture follows its label by itself; it is read again only when it
        // should now come from the other file.
        if (fit != PictureFit::Natural &&
            sourceFor(label, path.toString()) == label->property(sourceProperty).toString())
            continue;
        const QString name = label->accessibleName();
        loadPicture(label, path.toString(), fit);
        namePicture(label, name);
    }
}
