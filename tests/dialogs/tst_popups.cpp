/*
 * Tests the three pop-ups, WinGame, WinPoints and MemMatch, through their shared Popup base. The
 * checks cover layout in twips, centring when first made, a modal wait that lets clock-driven game
 * timers keep running, which button clears input, and how WinPoints sizes and centres its detail
 * line. A click queued with t.modal.then closes each modal showing so that showModal returns.
 */
#include "test_case.h"
#include "test_platform.h"

#include "dialogs/popups.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Any value other than the first two makes popup() fall through to MemMatch.
enum Which { WinGameWindow, WinPointsWindow, MemMatchWindow };

Popup& popup(TestApp& t, int which)
{
    switch (which) {
        case WinGameWindow:
            return t.app.form<WinGame>();
        case WinPointsWindow:
            return t.app.form<WinPoints>();
        default:
            return t.app.form<MemMatch>();
    }
}

QPoint screenCentreTw()
{
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    // The pixel centre is multiplied by twips::perPixel so it can be compared with twips::rect
    // results.
    return area.center() * twips::perPixel;
}

}  // namespace

class PopupsTest : public TestCase {
    Q_OBJECT
private slots:
    void popupsHaveTheirSizesAndPlaces_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("label1");
        QTest::addColumn<QRect>("label2");
        QTest::addColumn<QRect>("buttonPlace");
        QTest::newRow("WinGame") << int(WinGameWindow) << QSize(3945, 2340) << QRect(0, 240, 3975, 375)
                                 << QRect(0, 840, 3975, 615) << QRect(1320, 1560, 1455, 615);
        QTest::newRow("WinPoints") << int(WinPointsWindow) << QSize(3615, 2085) << QRect(0, 120, 3615, 375)
                                   << QRect(1365, 600, 885, 390) << QRect(960, 1200, 1695, 615);
        QTest::newRow("MemMatch") << int(MemMatchWindow) << QSize(3555, 1935) << QRect(0, 120, 3615, 375)
                                  << QRect(0, 600, 3615, 375) << QRect(1080, 1200, 1455, 615);
    }
    void popupsHaveTheirSizesAndPlaces()
    {
        QFETCH(int, which);
        QFETCH(QSize, size);
        QFETCH(QRect, label1);
        QFETCH(QRect, label2);
        QFETCH(QRect, buttonPlace);
        TestApp t;
        Popup& p = popup(t, which);
        QCOMPARE(twips::rect(&p).size(), size);
        QCOMPARE(twips::rect(p.Label1), label1);
        QCOMPARE(twips::rect(p.Label2), label2);
        QCOMPARE(twips::rect(p.Command1), buttonPlace);
        QCOMPARE(backColour(p.Command1), QColor(0x00, 0xC0, 0xC0));
        QCOMPARE(p.Label1->font().pointSizeF(), 14.25);
        QVERIFY(p.Label1->alignment() & Qt::AlignHCenter);
        QVERIFY(!(p.windowFlags() & Qt::WindowCloseButtonHint));
    }

    void popupCentresItselfOnceThenStaysWhereItsCallerPutsIt()
    {
        TestApp t;
        WinGame& w = t.app.form<WinGame>();
        // A freshly made pop-up is centred on the primary screen, within two pixels' worth of
        // twips.
        QVERIFY((twips::rect(&w).center() - screenCentreTw()).manhattanLength() <= 2 * twips::perPixel);

        // Each pass moves the pop-up and then shows it. showModal must not recentre it, so the
        // top-left stays where it was moved, on the second showing as well.
        for (const QPoint at : {QPoint(3000, 4500), QPoint(6000, 1500)}) {
            twips::move(&w, at.x(), at.y());
            t.modal.then([&] { w.Command1->click(); });
            w.showModal();
            QCOMPARE(twips::rect(&w).topLeft(), at);
        }
    }

    // Only WinPoints clears inputAllowed when its button is clicked; the other two leave it true.
    void buttonHidesThePopupAndOnlyContinuaOfThePointsStopsInput_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("stopsInput");
        QTest::newRow("WinGame OK") << int(WinGameWindow) << false;
        QTest::newRow("WinPoints Continua") << int(WinPointsWindow) << true;
        QTest::newRow("MemMatch Continua") << int(MemMatchWindow) << false;
    }
    void buttonHidesThePopupAndOnlyContinuaOfThePointsStopsInput()
    {
        QFETCH(int, which);
        QFETCH(bool, stopsInput);
        TestApp t;
        t.state().inputAllowed = true;
        Popup& p = popup(t, which);
        // a game timer that is running keeps firing while the pop-up waits for its click
        int gameTicks = 0;
        // The click is queued with 1000 as its second argument, and the test expects 1000 / 200 =
        // 5 ticks of this timer. The modal wait therefore does not pause the test clock.
        Timer gameTimer(t.clock, 200, [&] { ++gameTicks; });
        gameTimer.start();
        bool waitedForTheClick = false;
        t.modal.then(
            [&] {
                QCOMPARE(p.windowModality(), Qt::ApplicationModal);
                waitedForTheClick = true;
                p.Command1->click();
            },
            1000);
        p.showModal();
        QVERIFY(waitedForTheClick);
        QVERIFY(p.isHidden());
        QCOMPARE(gameTicks, 5);
        QCOMPARE(t.state().inputAllowed, !stopsInput);
    }

    void pointsDetailLineTakesTheWidthOfItsTextInTheMiddle_data()
    {
        QTest::addColumn<QString>("text");
        // Two text lengths show that the centring follows the text rather than one fixed width.
        QTest::newRow("short") << "Ugo ha vinto!";
        QTest::newRow("long") << "Massimiliano ha vinto!";
    }
    void pointsDetailLineTakesTheWidthOfItsTextInTheMiddle()
    {
        QFETCH(QString, text);
        TestApp t;
        WinPoints& w = t.app.form<WinPoints>();
        w.Label2->setText(text);
        t.modal.then([&] {
            const QRect r = twips::rect(w.Label2);
            // The label takes its size-hint width converted to twips, and its centre matches the
            // pop-up's 3615 width to within 1 twip: a width of 1215 gives a left edge of 1200.
            QCOMPARE(r.width(), w.Label2->sizeHint().width() * twips::perPixel);
            QVERIFY(qAbs(2 * r.left() + r.width() - 3615) <= 1);
            QCOMPARE(r.top(), 600);
            w.Command1->click();
        });
        w.showModal();
    }
};

QTEST_MAIN(PopupsTest)
#include "tst_popups.moc"
