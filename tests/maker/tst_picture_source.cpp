/*
 * Tests the functions that turn a user's picture into a topic picture: reading it by its bytes,
 * explaining in Italian why a file can't be used, returning at once on pipes and devices, and
 * placing, dragging and applying the crop frame. The helpers paint pictures in memory and encode
 * them with Qt's writers. Each test writes them under a fixed name in folder_, a temporary folder
 * the test object owns, overwriting the file each time. Crop positions are fractions from 0 to 1
 * of the room the frame can move in; centredCrop is the starting one.
 */
#include "stuck_files.h"
#include "test_case.h"
#include "test_platform.h"

#include "maker/picture_source.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A picture whose left part is red and right part blue, split at `split` pixels.
QImage halves(int width, int height, int split)
{
    // Blue first, then red painted over columns 0 to split - 1, so a column's colour tells which
    // side of the split it is on.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < split; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Fatal rather than returning empty bytes, so a missing image plugin (for WebP, for example)
    // stops the run instead of feeding the tests an empty file.
    if (!writer.write(image))
        qFatal("cannot write %s", format);
    return bytes;
}

// A BMP header that claims a picture of width x height, without its pixels.
QByteArray bmpHeader(int width, int height)
{
    // 54 bytes are the BMP file header (14) and the info header (40); no pixel array follows, so
    // only a reader that goes past the header finds the data missing.
    QByteArray bytes(54, '\0');
    char* d = bytes.data();
    memcpy(d, "BM", 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    qToLittleEndian<qint32>(height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    return bytes;
}

// The smallest GIF: one pixel.
const QByteArray tinyGif = QByteArray::fromHex(
    "474946383961010001008000000000"
    "00ffffff21f90401000000002c00000000010001000002024401003b");

// A vector picture with its own size, which must still come out at the frame size.
const QByteArray svg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='36' height='36'>"
    "<circle cx='18' cy='18' r='16' fill='green'/></svg>";

}  // namespace

class TestPictureSource : public TestCase {
    Q_OBJECT

private slots:
    void everyFormatRead_data();
    void everyFormatRead();
    void badPictureExplained_data();
    void badPictureExplained();
    void pictureThatIsNoFileExplainedAtOnce_data();
    void pictureThatIsNoFileExplainedAtOnce();
    void cropCoversFrame_data();
    void cropCoversFrame();
    void dragMovesFrame();
    void savedPictureIsTheCrop();
    void transparencyStandsOnWhite();

private:
    QTemporaryDir folder_;
};

void TestPictureSource::everyFormatRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 300 x 200, red on the left half.
    const QImage picture = halves(300, 200, 150);
    QTest::newRow("jpeg") << encoded(picture, "jpeg");
    QTest::newRow("png") << encoded(picture, "png");
    QTest::newRow("webp") << encoded(picture, "webp");
    QTest::newRow("bmp") << encoded(picture, "bmp");
    QTest::newRow("gif") << tinyGif;
    QTest::newRow("svg") << svg;
}

void TestPictureSource::everyFormatRead()
{
    QFETCH(QByteArray, bytes);
    // The name's extension is no help: the bytes say what the picture is.
    const QString path = folder_.filePath(QStringLiteral("picture.dat"));
    writeFile(path, bytes);
    QString error;
    const QImage image = readSourcePicture(path, error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    // Whatever the source size, from one GIF pixel to 300 x 200, fitPicture returns exactly the
    // frame size.
    QCOMPARE(fitPicture(image, centredCrop).size(), topicPictureSize);
}

void TestPictureSource::badPictureExplained_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray jpeg = encoded(halves(300, 200, 150), "jpeg");
    const QByteArray png = encoded(halves(300, 200, 150), "png");
    // Every message names the file by its name alone, without its folder.
    QTest::newRow("text") << QByteArray("il gatto\r\nil cane\r\n")
                          << "bad.dat non è un'immagine che il programma sa leggere (JPEG, PNG, WebP, BMP, GIF, SVG).";
    QTest::newRow("empty") << QByteArray()
                           << "bad.dat non è un'immagine che il programma sa leggere (JPEG, PNG, WebP, BMP, GIF, SVG).";
    // 10000 x 8000 is 80 million pixels, over the 40 million allowed. The header carries no
    // pixels, so this message shows the size is judged from the header before any pixel is read.
    QTest::newRow("huge") << bmpHeader(10000, 8000)
                          << "bad.dat è troppo grande (10000 x 8000 pixel): al massimo 40 milioni di pixel.";
    // A JPEG or GIF cut in half is called incomplete, while WebP, PNG and a BMP with no pixels get
    // the broader "damaged or incomplete".
    QTest::newRow("jpeg cut short") << jpeg.left(jpeg.size() / 2)
                                    << "bad.dat è incompleto: il file finisce prima della fine dell'immagine.";
    QTest::newRow("gif cut short") << tinyGif.chopped(1)
                                   << "bad.dat è incompleto: il file finisce prima della fine dell'immagine.";
    const QByteArray webp = encoded(halves(300, 200, 150), "webp");
    QTest::newRow("webp cut short") << webp.left(webp.size() / 2)
                                    << "bad.dat è danneggiato o incompleto: non si riesce a leggere l'immagine.";
    QTest::newRow("png cut short") << png.left(png.size() / 2)
                                   << "bad.dat è danneggiato o incompleto: non si riesce a leggere l'immagine.";
    QTest::newRow("bmp without pixels") << bmpHeader(300, 200)
                                        << "bad.dat è danneggiato o incompleto: non si riesce a leggere l'immagine.";
}

void TestPictureSource::badPictureExplained()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = folder_.filePath(QStringLiteral("bad.dat"));
    writeFile(path, bytes);
    QString error;
    QVERIFY(readSourcePicture(path, error).isNull());
    QCOMPARE(error, message);
}

void TestPictureSource::pictureThatIsNoFileExplainedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zeros";
}

// A named pipe kept the reader waiting for a writer; a device never ends.
void TestPictureSource::pictureThatIsNoFileExplainedAtOnce()
{
    QFETCH(QString, kind);
    const QString path = folder_.filePath(kind + QStringLiteral(".jpg"));
    // The file is named .jpg so the name suggests a picture, and only what the file is can tell
    // otherwise.
    QVERIFY(kind == u"pipe" ? stuck::makePipe(path) : stuck::linkToZeros(path));
    QString error;
    // withinBound gives an empty optional if the reader has not returned within its limit, so a
    // blocking read fails the test instead of hanging it.
    const auto read = stuck::withinBound(path, [&] { return readSourcePicture(path, error); });
    QVERIFY2(read, "the reader waited");
    QVERIFY(read->isNull());
    QCOMPARE(error, kind + QStringLiteral(".jpg non è un file normale (è una cartella, una pipe o un dispositivo)."));
}

void TestPictureSource::cropCoversFrame_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QRectF>("part");
    // The frame is 250 x 180. A 1000 x 180 source is already 180 high, so the crop is 250 wide
    // with 750 pixels of room: 0.5 x 750 = 375.
    QTest::newRow("wide, centred") << QSize(1000, 180) << centredCrop << QRectF(375, 0, 250, 180);
    QTest::newRow("wide, left") << QSize(1000, 180) << QPointF(0, 0.5) << QRectF(0, 0, 250, 180);
    QTest::newRow("wide, right") << QSize(1000, 180) << QPointF(1, 0.5) << QRectF(750, 0, 250, 180);
    // A 500 x 1000 source is 500 wide, so the crop height is 500 x 180 / 250 = 360, leaving 640 of
    // room; centred, that is 320.
    QTest::newRow("tall, top") << QSize(500, 1000) << QPointF(0.5, 0) << QRectF(0, 0, 500, 360);
    QTest::newRow("tall, centred") << QSize(500, 1000) << centredCrop << QRectF(0, 320, 500, 360);
    // With no room either way, any position gives the whole picture.
    QTest::newRow("exact shape") << QSize(500, 360) << QPointF(1, 1) << QRectF(0, 0, 500, 360);
    // Positions out of range are clamped: 7 acts as 1 (x = 750) and -3 as 0, which makes no
    // difference with no room down.
    QTest::newRow("out of range") << QSize(1000, 180) << QPointF(7, -3) << QRectF(750, 0, 250, 180);
}

void TestPictureSource::cropCoversFrame()
{
    QFETCH(QSize, source);
    QFETCH(QPointF, position);
    QFETCH(QRectF, part);
    QCOMPARE(cropRect(source, position), part);
}

void TestPictureSource::dragMovesFrame()
{
    // 1000 x 180 shows 250 x 180 at scale 1: 750 pixels of room across, none down.
    const QSize source(1000, 180);
    // 75 shown pixels over 750 of room add 0.1 across; the 40 down are dropped because there is no
    // room.
    QCOMPARE(dragCrop(source, centredCrop, QPointF(75, 40)), QPointF(0.6, 0.5));
    // A drag beyond the edge stops at 0.
    QCOMPARE(dragCrop(source, centredCrop, QPointF(-1000, 0)), QPointF(0, 0.5));
    // At half the scale a shown pixel is two source pixels.
    QCOMPARE(dragCrop(QSize(2000, 360), centredCrop, QPointF(-75, 0)), QPointF(0.4, 0.5));
}

void TestPictureSource::savedPictureIsTheCrop()
{
    // Red on the left 250 pixels of 1000: only the frame at the left shows red.
    const QImage source = halves(1000, 180, 250);
    const QImage left = fitPicture(source, QPointF(0, 0.5));
    const QImage middle = fitPicture(source, centredCrop);
    QCOMPARE(left.size(), topicPictureSize);
    // Columns 10 and 240 are near both ends of the 250-wide frame; at the left position both fall
    // inside the red first 250 source columns.
    QCOMPARE(QColor(left.pixel(10, 90)), QColor(Qt::red));
    QCOMPARE(QColor(left.pixel(240, 90)), QColor(Qt::red));
    // Centred, the crop starts at source column 375, well into the blue.
    QCOMPARE(QColor(middle.pixel(10, 90)), QColor(Qt::blue));

    // What the games read back: a JPEG of 250 x 180.
    QImage read;
    // encodeJpeg's bytes must decode as JPEG and still measure 250 x 180.
    QVERIFY(read.loadFromData(encodeJpeg(left), "JPEG"));
    QCOMPARE(read.size(), topicPictureSize);
}

void TestPictureSource::transparencyStandsOnWhite()
{
    QImage clear(500, 360, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // 500 x 360 already has the frame's shape, so the whole transparent picture is scaled down and
    // every pixel shows the white it is laid on.
    QCOMPARE(QColor(fitPicture(clear, centredCrop).pixel(100, 100)), QColor(Qt::white));
}

QTEST_MAIN(TestPictureSource)
#include "tst_picture_source.moc"
