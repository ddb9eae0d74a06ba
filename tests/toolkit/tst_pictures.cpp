#include "test_case.h"
#include "test_platform.h"

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/key_preview.h"
#include "toolkit/letter_keyboard.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_services.h"
#include "toolkit/shapes.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QEventLoop>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {

// Qt writes no GIF; this is a 1 x 1 one.
QByteArray tinyGif()
{
    return QByteArray(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
        ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        35);
}

// A valid 24-bit BMP header claiming `width` x `height` pixels, with no pixel data.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(54, bmp.data() + 10);
    qToLittleEndian<quint32>(40, bmp.data() + 14);
    qToLittleEndian<qint32>(width, bmp.data() + 18);
    qToLittleEndian<qint32>(height, bmp.data() + 22);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(24, bmp.data() + 28);
    return bmp;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

// A built-in picture, red, with its sharp copy, blue, twice its size; and a user's picture,
// green, that has none.
struct SharpCopyPictures {
    SharpCopyPictures()
    {
        write(QStringLiteral("cane.jpg"), {25, 18}, Qt::red);
        write(QStringLiteral("cane@2x.jpg"), {50, 36}, Qt::blue);
        write(QStringLiteral("mine.jpg"), {25, 18}, Qt::green);
    }
    QString filePath(const QString& name) const { return folder.filePath(name); }
    void write(const QString& name, QSize size, const QColor& colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(folder.filePath(name), "jpg", 100))
            throw std::runtime_error("cannot write " + name.toStdString());
    }
    QTemporaryDir folder;
};

// Pictures read from files and memory, decoded ahead, fitted to their labels.
class PicturesTest : public TestCase {
    Q_OBJECT
private slots:
    // A picture is "coperto" to a screen reader until the screen tells its word; an empty
    // label is nothing to read.
    void picturesAreNamedForScreenReaders()
    {
        QTemporaryDir dir;
        writeJpeg(dir.filePath("p.jpg"));
        QWidget window;
        auto* picture = new QLabel(&window);
        QVERIFY(loadPicture(picture, dir.filePath("p.jpg")));
        QCOMPARE(picture->accessibleName(), coveredPictureName);
        QCOMPARE(coveredPictureName, QStringLiteral("coperto"));
        namePicture(picture, QStringLiteral("il gatto"));
        QCOMPARE(picture->accessibleName(), QStringLiteral("il gatto"));
        QVERIFY(loadPicture(picture, dir.filePath("p.jpg")));
        QCOMPARE(picture->accessibleName(), coveredPictureName);
        QVERIFY(loadPicture(picture, QString()));
        QVERIFY(picture->accessibleName().isEmpty());
        QVERIFY(!loadPicture(picture, dir.filePath("missing.jpg")));
        QVERIFY(picture->accessibleName().isEmpty());
    }

    void pictureLoading_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("readable");
        QTest::newRow("jpeg") << QByteArray("jpeg") << true;
        QTest::newRow("bmp") << QByteArray("bmp") << true;
        QTest::newRow("gif") << QByteArray("gif") << true;
        QTest::newRow("missing") << QByteArray("missing") << false;
        QTest::newRow("text posing as jpeg") << QByteArray("text") << false;
        QTest::newRow("truncated jpeg") << QByteArray("truncated") << false;
        QTest::newRow("huge dimensions") << QByteArray("huge") << false;
    }
    void pictureLoading()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (kind == "jpeg") {
            image.save(path, "JPEG");
        } else if (kind == "bmp") {
            QVERIFY(image.save(path, "BMP"));
        } else if (kind == "gif") {
            // Qt writes no GIF; this is a 1 x 1 one
            writeFile(path, tinyGif());
        } else if (kind == "text") {
            writeFile(path, "this is not a picture");
        } else if (kind == "truncated") {
            image.save(path, "JPEG");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.resize(f.size() / 3);
            QTest::ignoreMessage(QtWarningMsg, "Bogus Huffman table definition");
        } else if (kind == "huge") {
            writeFile(path, bmpHeader(100000, 100000));
        }
        QLabel label;
        QCOMPARE(loadPicture(&label, path, true), readable);
        QCOMPARE(!label.pixmap().isNull(), readable);
        if (readable)
            QCOMPARE(label.size(), kind == "gif" ? QSize(1, 1) : QSize(40, 30));
    }

    // Pictures decoded ahead come out as they would have been read, each once; a picture the
    // set does not hold, or no longer holds, is read from the disk.
    void picturesDecodedAheadAreTakenOnce()
    {
        QTemporaryDir dir;
        const QString red = dir.filePath(QStringLiteral("red.jpg"));
        const QString blue = dir.filePath(QStringLiteral("blue.bmp"));
        const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
        const QString junk = dir.filePath(QStringLiteral("junk.jpg"));
        const QString outside = dir.filePath(QStringLiteral("outside.jpg"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(red, "JPEG"));
        QVERIFY(image.save(outside, "JPEG"));
        image = image.scaled(20, 10);
        image.fill(Qt::blue);
        QVERIFY(image.save(blue, "BMP"));
        writeFile(junk, "this is not a picture");
        const QImage redRead = QImageReader(red).read();
        const QImage blueRead = QImageReader(blue).read();

        PicturesAhead ahead({{red, {}}, {blue, "bmp"}, {missing, {}}, {junk, {}}});
        QCOMPARE(readPicture(red), redRead);
        QVERIFY(readPicture(missing).isNull());
        QVERIFY(readPicture(junk).isNull());
        QCOMPARE(readPicture(outside), redRead);
        QCOMPARE(ahead.untaken(), QStringList{blue});
        image.fill(Qt::green);
        QVERIFY(image.save(red, "BMP"));
        QCOMPARE(readPicture(red).pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(readPicture(blue), blueRead);
        QCOMPARE(ahead.untaken(), QStringList{});
    }

    // Dropped with pictures never taken, whether the worker reached them or not.
    void picturesAheadNeverTakenAreDropped()
    {
        QTemporaryDir dir;
        QStringList paths;
        QList<PicturesAhead::File> files;
        for (int i = 0; i < 6; ++i) {
            paths << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            files.push_back({paths.last(), {}});
            writeJpeg(paths.last(), 400, 300);
        }
        {
            PicturesAhead ahead(files);
            QCOMPARE(ahead.untaken(), paths);
        }
        PicturesAhead again(files.mid(0, 1));  // only one lives at a time, and the first is gone
        QVERIFY(!readPicture(paths[0]).isNull());
        QCOMPARE(again.untaken(), QStringList{});
    }

    // Pictures are decoded into memory of their own, mapped for them when decoded ahead;
    // whatever the format and the row padding, they come out as Qt decodes them.
    void picturesComeOutAsQtDecodesThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QByteArray>("format");
        QImage colours(41, 27, QImage::Format_ARGB32);
        for (int y = 0; y < colours.height(); ++y) {
            for (int x = 0; x < colours.width(); ++x)
                colours.setPixel(x, y, qRgba(x * 6, y * 9, (x * y) % 256, 128 + x));
        }
        QTest::newRow("colour jpeg") << "p.jpg" << colours.convertToFormat(QImage::Format_RGB32) << QByteArray("JPEG");
        QTest::newRow("grey jpeg, odd width")
            << "p.jpg" << colours.convertToFormat(QImage::Format_Grayscale8) << QByteArray("JPEG");
        QTest::newRow("png with alpha") << "p.png" << colours << QByteArray("PNG");
        QTest::newRow("indexed png") << "p.png" << colours.convertToFormat(QImage::Format_Indexed8)
                                     << QByteArray("PNG");
        QTest::newRow("one-bit bmp") << "p.bmp" << colours.convertToFormat(QImage::Format_Mono) << QByteArray("BMP");
        QTest::newRow("24-bit bmp") << "p.bmp" << colours.convertToFormat(QImage::Format_RGB888) << QByteArray("BMP");
    }
    void picturesComeOutAsQtDecodesThem()
    {
        QFETCH(QString, file);
        QFETCH(QImage, image);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(image.save(path, format));
        QImageReader plain(path);
        const QImage expected = plain.read();
        QVERIFY(!expected.isNull());
        QCOMPARE(readPicture(path), expected);
        PicturesAhead ahead({{path, {}}});  // these go to memory mapped for them
        QCOMPARE(readPicture(path), expected);
        QCOMPARE(ahead.untaken(), QStringList{});
    }

    // A format named is the only one tried, whoever decodes the picture.
    void pictureOfANamedFormat_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<bool>("readable");
        QTest::newRow("told by the file") << QByteArray() << false << true;
        QTest::newRow("its own format") << QByteArray("png") << false << true;
        QTest::newRow("another format") << QByteArray("bmp") << false << false;
        QTest::newRow("its own format, decoded ahead") << QByteArray("png") << true << true;
        QTest::newRow("another format, decoded ahead") << QByteArray("bmp") << true << false;
    }
    void pictureOfANamedFormat()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, ahead);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        QVERIFY(QImage(16, 16, QImage::Format_ARGB32).save(path, "PNG"));
        std::optional<PicturesAhead> decoding;
        if (ahead)
            decoding.emplace(QList<PicturesAhead::File>{{path, format}});
        QCOMPARE(!readPicture(path, format).isNull(), readable);
        if (ahead)
            QCOMPARE(decoding->untaken(), QStringList{});
    }

    void picturesUpToTheSizeLimitAreRead_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("readable");
        // 8000 pixels wide, 5000 rows make exactly the largest picture the program reads
        QTest::newRow("at the limit") << 5000 << true;
        QTest::newRow("one row over") << 5001 << false;
    }
    void picturesUpToTheSizeLimitAreRead()
    {
        QFETCH(int, height);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.jpg"));
        QImage large(8000, height, QImage::Format_Grayscale8);
        large.fill(200);
        QVERIFY(large.save(path, "JPEG"));
        const QImage read = readPicture(path);
        QCOMPARE(!read.isNull(), readable);
        if (readable)
            QCOMPARE(read.size(), QSize(8000, height));
    }

    // The bytes of a picture, as a fuzzer hands them over: the format is told by the bytes.
    void picturesAreReadFromMemory_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QTest::newRow("jpeg") << encoded(image, "JPEG") << QSize(40, 30);
        QTest::newRow("bmp") << encoded(image, "BMP") << QSize(40, 30);
        QTest::newRow("gif") << tinyGif() << QSize(1, 1);
        QTest::newRow("nothing") << QByteArray() << QSize();
        QTest::newRow("text") << QByteArray("this is not a picture") << QSize();
        QTest::newRow("huge dimensions") << bmpHeader(100000, 100000) << QSize();
    }
    void picturesAreReadFromMemory()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const QImage picture = readPicture(buffer);
        QCOMPARE(picture.isNull() ? QSize() : picture.size(), size);
    }

    void emptyPathClearsThePicture()
    {
        QTemporaryDir dir;
        writeJpeg(dir.filePath(QStringLiteral("a.jpg")));
        QLabel label;
        QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("a.jpg"))));
        QVERIFY(loadPicture(&label, QString()));
        QVERIFY(label.pixmap().isNull());
    }

    void pictureFitsItsLabelThreeWays_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("labelSize");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("stretched") << int(PictureFit::Stretch) << QSize(100, 80) << true;
        QTest::newRow("label takes its size") << int(PictureFit::SizeToPicture) << QSize(25, 18) << true;
        QTest::newRow("own size in the corner") << int(PictureFit::Natural) << QSize(100, 80) << false;
    }
    void pictureFitsItsLabelThreeWays()
    {
        QFETCH(int, fit);
        QFETCH(QSize, labelSize);
        QFETCH(bool, scaled);
        QTemporaryDir dir;
        writeJpeg(dir.filePath(QStringLiteral("a.jpg")), 25, 18);
        QWidget window;
        QLabel label(&window);
        twips::setRect(&label, {0, 0, 1500, 1200});
        QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("a.jpg")), PictureFit(fit)));
        QCOMPARE(label.size(), labelSize);
        QCOMPARE(label.hasScaledContents(), scaled);
        QCOMPARE(label.pixmap().size(), QSize(25, 18));
        if (PictureFit(fit) == PictureFit::Natural)
            QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    // Drawn larger than its own size, a built-in picture comes from its copy at twice the size;
    // a user's picture, which has none, is scaled smoothly. Both follow the window's scale.
    void picturesShownLargerComeFromTheirSharpCopy_data()
    {
        QTest::addColumn<int>("fit");
        QTest::newRow("own size in the corner") << int(PictureFit::Natural);
        QTest::newRow("label takes its size") << int(PictureFit::SizeToPicture);
        QTest::newRow("stretched") << int(PictureFit::Stretch);
    }
    void picturesShownLargerComeFromTheirSharpCopy()
    {
        QFETCH(int, fit);
        const SharpCopyPictures dir;
        QWidget window;
        QLabel label(&window);
        twips::setRect(&label, {0, 0, 1500, 1200});
        const auto shown = [&] { return label.pixmap().toImage().pixelColor(5, 5); };
        const auto isColour = [](const QColor& seen, const QColor& colour) {
            return std::abs(seen.red() - colour.red()) < 8 && std::abs(seen.green() - colour.green()) < 8 &&
                   std::abs(seen.blue() - colour.blue()) < 8;
        };

        QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("cane.jpg")), PictureFit(fit)));
        QVERIFY(isColour(shown(), Qt::red));
        QCOMPARE(label.pixmap().size(), QSize(25, 18));
        namePicture(&label, QStringLiteral("il cane"));

        twips::setScale(&window, {2.0, {}});
        refreshPictures(&window);
        QVERIFY(isColour(shown(), Qt::blue));
        QCOMPARE(label.pixmap().size(), QSize(50, 36));
        QCOMPARE(label.accessibleName(), QStringLiteral("il cane"));  // still named with its word
        if (PictureFit(fit) != PictureFit::Stretch)
            QCOMPARE(label.size(), PictureFit(fit) == PictureFit::Natural ? QSize(200, 160) : QSize(50, 36));

        QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("mine.jpg")), PictureFit(fit)));
        QVERIFY(isColour(shown(), Qt::green));
        if (PictureFit(fit) == PictureFit::Natural)
            QCOMPARE(label.pixmap().size(), QSize(50, 36));  // drawn at the window's scale

        QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("cane.jpg")), PictureFit(fit)));
        twips::setScale(&window, {1.0, {}});
        refreshPictures(&window);
        QVERIFY(isColour(shown(), Qt::red));
        QCOMPARE(label.pixmap().size(), QSize(25, 18));
    }

    // At a desktop scale of 200 % a window at its design size shows every picture on twice its
    // pixels: the sharp copy is drawn, at the picture's own size in the design. The suite runs
    // this a second time with QT_SCALE_FACTOR=2; at 100 % there is nothing to see.
    void sharpCopyAtADesktopScale()
    {
        QWidget window;
        QLabel label(&window);
        twips::setRect(&label, {0, 0, 1500, 1200});
        if (label.devicePixelRatioF() < 2.0)
            QSKIP("runs at a desktop scale of 200 % (QT_SCALE_FACTOR=2)");
        const SharpCopyPictures dir;
        for (const PictureFit fit : {PictureFit::Natural, PictureFit::SizeToPicture}) {
            QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("cane.jpg")), fit));
            QCOMPARE(label.pixmap().size(), QSize(50, 36));
            QVERIFY(label.pixmap().toImage().pixelColor(25, 18).blue() > 200);
            if (fit == PictureFit::SizeToPicture)
                QCOMPARE(label.size(), QSize(25, 18));  // the picture's own size in the design
            // a user's picture has no copy: the same picture, drawn on twice the pixels
            QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("mine.jpg")), fit));
            QVERIFY(label.pixmap().toImage().pixelColor(5, 5).green() > 200);
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
