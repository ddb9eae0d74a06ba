// The desktop icons: every size drawn from the same shapes as the program's icon, and an SVG
// that shows the same picture.
#include "artwork.h"
#include "test_case.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The mean difference of two pictures of one size, per channel, 0..255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

}  // namespace

class TestIcons : public TestCase {
    Q_OBJECT
private slots:
    void everySizeIsTheIconAtThatSize()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY2(rz::assets::makeIcons(QStringLiteral("rerozivevo"), dir.path(), error), qPrintable(error));
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const QImage icon(dir.filePath(QStringLiteral("%1x%1/apps/rerozivevo.png").arg(size)));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);                  // outside the rounded tile
            QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);  // the balloon
        }
    }

    void theSvgShowsThePicture()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY2(rz::assets::makeIcons(QStringLiteral("rerozivevo"), dir.path(), error), qPrintable(error));
        QSvgRenderer svg(dir.filePath(QStringLiteral("scalable/apps/rerozivevo.svg")));
        QVERIFY(svg.isValid());
        QImage drawn(128, 128, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        svg.render(&p);
        p.end();
        const QImage png(dir.filePath(QStringLiteral("128x128/apps/rerozivevo.png")));
        // Edges antialias a little differently; a missing or misplaced shape costs far more.
        QVERIFY2(meanDifference(drawn, png) < 3, qPrintable(QString::number(meanDifference(drawn, png))));
    }

    void anUnwritableFolderIsAnError()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("icons")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(!rz::assets::makeIcons(QStringLiteral("rerozivevo"), blocker.fileName(), error));
        QVERIFY2(error.contains(QLatin1String("icons")), qPrintable(error));
    }
};

QTEST_MAIN(TestIcons)
#include "test_icons.moc"
