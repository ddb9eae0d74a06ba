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

// Lines and ellipses drawn as the screens place them.
class ShapesTest : public TestCase {
    Q_OBJECT
private slots:
    // Shapes are drawn where their twips say, in their colour and width, and not when hidden.
    void linesAreDrawnBetweenTheirPoints_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("besidePx");  // a step across the line from its middle
        QTest::newRow("level") << QPoint(240, 2520) << QPoint(3360, 2520) << 8 << QPoint(0, 8);
        QTest::newRow("upright, thin") << QPoint(600, 240) << QPoint(600, 2520) << 1 << QPoint(3, 0);
        QTest::newRow("leaning back") << QPoint(1200, 240) << QPoint(600, 840) << 5 << QPoint(6, 6);
    }
    void linesAreDrawnBetweenTheirPoints()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, width);
        QFETCH(QPoint, besidePx);
        QWidget* panel = makePanel(nullptr, {0, 0, 3735, 2730}, Qt::white);
        auto* line = new LineShape(panel, from, to, width, Qt::blue);
        const QPoint middle = (from + to) / 2 / twips::perPixel;
        QImage drawn = panel->grab().toImage();
        QCOMPARE(drawn.pixelColor(middle), QColor(Qt::blue));
        QCOMPARE(drawn.pixelColor(from / twips::perPixel), QColor(Qt::blue));
        QCOMPARE(drawn.pixelColor(to / twips::perPixel), QColor(Qt::blue));
        QCOMPARE(drawn.pixelColor(middle + besidePx), QColor(Qt::white));
        line->hide();
        QCOMPARE(panel->grab().toImage().pixelColor(middle), QColor(Qt::white));
        delete panel;
    }

    void anEllipseIsDrawnInsideItsRectangle()
    {
        QWidget* panel = makePanel(nullptr, {0, 0, 1500, 1500}, Qt::white);
        new EllipseShape(panel, {300, 300, 900, 600}, 3, Qt::blue);
        const QImage drawn = panel->grab().toImage();
        QCOMPARE(drawn.pixelColor(50, 21), QColor(Qt::blue));   // the middle of its top edge
        QCOMPARE(drawn.pixelColor(21, 40), QColor(Qt::blue));   // of its left edge
        QCOMPARE(drawn.pixelColor(50, 40), QColor(Qt::white));  // hollow
        QCOMPARE(drawn.pixelColor(21, 21), QColor(Qt::white));  // round: the corner stays empty
        QCOMPARE(drawn.pixelColor(50, 18), QColor(Qt::white));  // nothing outside the rectangle
        delete panel;
    }
};

QTEST_MAIN(ShapesTest)
#include "tst_shapes.moc"
