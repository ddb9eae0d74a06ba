/*
 * Tests that twips geometry keeps the exact twip values while the widget gets whole pixels, and
 * that halving a twip count rounds ties to the even result.
 */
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

// Twips and their rounding to pixels.
class TwipsTest : public TestCase {
    Q_OBJECT
private slots:
    void twipsRoundToPixelsAndKeepFractions()
    {
        QWidget parent;
        QWidget child(&parent);
        // The test assumes 15 twips per pixel, so the start is 464 x 343 pixels.
        twips::setRect(&child, {0, 0, 6960, 5145});
        for (int i = 0; i < 3; ++i)
            twips::resize(&child, twips::width(&child) - 60, twips::height(&child) - 40);
        // The stored twips are exact, so three 40-twip shrinks subtract exactly 120 from 5145.
        QCOMPARE(twips::height(&child), 5025);  // not 3 x a rounded pixel step
        // 5025 twips / 15 = 335 pixels exactly.
        QCOMPARE(child.height(), 335);
        QCOMPARE(child.width(), (6960 - 180) / 15);
    }

    void halfToEven_data()
    {
        QTest::addColumn<int>("twipsIn");
        QTest::addColumn<int>("half");
        QTest::newRow("even") << 14010 << 7005;
        // 9 halves to 4.5, and the tie goes to the even 4; likewise 11 gives 6 and 10561 gives
        // 5280.
        QTest::newRow("odd, lower even") << 9 << 4;
        QTest::newRow("odd, upper even") << 11 << 6;
        QTest::newRow("odd 10561") << 10561 << 5280;
    }
    void halfToEven()
    {
        QFETCH(int, twipsIn);
        QFETCH(int, half);
        QCOMPARE(twips::halfToEven(twipsIn), half);
    }
};

QTEST_MAIN(TwipsTest)
#include "tst_twips.moc"
