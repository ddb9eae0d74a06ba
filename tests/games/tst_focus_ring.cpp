#include "game_fixtures.h"
#include "test_case.h"

#include "shell/game_catalogue.h"
#include "shell/menu_form.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them;
// 3:1 is their least contrast for what marks a control's state.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double leastContrast = 3.0;

// How much of the ring around `control` stands out from what it covers: the pixels of the
// band along the control's edge, inside and out, that the focus changed, with a contrast of
// at least 3:1 to what was there before, in parts of the band's length.
double ringShare(QWidget& window, QWidget* control)
{
    window.setFocus();
    QWidget* other = window.focusWidget();
    if (other)
        other->clearFocus();
    const QImage before = window.grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus())
        return -1;
    const QImage after = window.grab().toImage();
    const QRect inner(control->mapTo(&window, QPoint(0, 0)), control->size());
    const QRect band = inner.adjusted(-4, -4, 4, 4).intersected(window.rect());
    const QRect core = inner.adjusted(3, 3, -3, -3);
    const qreal ratio = before.devicePixelRatio();
    int standingOut = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (core.contains(x, y))
                continue;
            const QRgb was = before.pixel(int(x * ratio), int(y * ratio));
            const QRgb is = after.pixel(int(x * ratio), int(y * ratio));
            if (contrast(was, is) >= leastContrast)
                ++standingOut;
        }
    }
    const int length = 2 * (inner.width() + inner.height());
    return double(standingOut) / length;
}

// The ring the window shows: the control lying over the others that mouse clicks go through.
QWidget* shownRing(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->focusPolicy() == Qt::NoFocus)
            return w;
    return nullptr;
}

}  // namespace

// A keyboard player sees where the focus is on every screen: whatever control Tab reaches,
// on whatever background, is marked by a ring that stands out from what lies under it.
class FocusRingTest : public TestCase {
    Q_OBJECT
private slots:
    void everyFocusableControlShowsAVisibleRing_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("menu") << 0;
        for (const GameInfo& info : gameCatalogue())
            QTest::newRow(info.title) << info.number;
    }
    void everyFocusableControlShowsAVisibleRing()
    {
        QFETCH(int, game);
        GameTestApp t;
        startReadyToPlay(t);
        writeTwoFruitTopics(t);
        QWidget* window = &t.app.form<MenuForm>();
        if (game != 0) {
            openGameFromMenu(t, game);
            window = &t.app.gameScreen(game)->form();
        }
        QVERIFY(window->isVisible());
        QApplication::setActiveWindow(window);
        const QList<QWidget*> controls = static_cast<Form*>(window)->tabOrder();
        QVERIFY(!controls.isEmpty());
        QStringList unseen;
        for (QWidget* control : controls) {
            // a dashed line all round covers half the band's length
            const double share = ringShare(*window, control);
            if (share < 0.5)
                unseen << QStringLiteral("%1 \"%2\" at %3,%4 (%5)")
                              .arg(QString::fromUtf8(control->metaObject()->className()),
                                   control->property("text").toString())
                              .arg(control->mapTo(window, QPoint()).x())
                              .arg(control->mapTo(window, QPoint()).y())
                              .arg(share, 0, 'f', 2);
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    }

    // The ring stays around its control while the window changes size under it.
    void theRingFollowsItsControlWhenTheWindowChanges_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("maximised") << 0;
        QTest::newRow("wider, same scale") << 1;
        QTest::newRow("twice the size") << 2;
        QTest::newRow("F11") << 3;
        QTest::newRow("F11 and back") << 4;
    }
    void theRingFollowsItsControlWhenTheWindowChanges()
    {
        QFETCH(int, change);
        GameTestApp t;
        startReadyToPlay(t);
        writeTwoFruitTopics(t);
        openGameFromMenu(t, Game::Millionaire);
        auto& screen = static_cast<Form&>(t.app.gameScreen(Game::Millionaire)->form());
        QApplication::setActiveWindow(&screen);
        // a control away from the window's corner, which stays put when the design grows
        QWidget* control = nullptr;
        for (QWidget* w : screen.tabOrder())
            if (!control && w->mapTo(&screen, QPoint(0, 0)) != QPoint(0, 0))
                control = w;
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        const QPoint before = control->mapTo(&screen, QPoint(0, 0));
        switch (change) {
            case 0:
                screen.setMaximised(true);
                break;
            case 1:
                screen.resize(1400, 687);
                break;
            case 2:
                screen.resize(1858, 1374);
                break;
            case 3:
            case 4:
                QTest::keyClick(&screen, Qt::Key_F11);
                if (change == 4) {
                    QVERIFY(screen.windowState() & Qt::WindowFullScreen);
                    QTest::keyClick(&screen, Qt::Key_F11);
                    QVERIFY(!(screen.windowState() & Qt::WindowFullScreen));
                }
                break;
        }
        QCoreApplication::processEvents();
        QVERIFY(control->hasFocus());
        if (change != 4)
            QVERIFY2(control->mapTo(&screen, QPoint(0, 0)) != before, "the window change moved nothing");
        QWidget* ring = shownRing(screen);
        QVERIFY(ring);
        const QRect around = QRect(control->mapTo(&screen, QPoint(0, 0)), control->size()).adjusted(-2, -2, 2, 2);
        QCOMPARE(ring->geometry(), around.intersected(screen.rect()));
    }
};

QTEST_MAIN(FocusRingTest)
#include "tst_focus_ring.moc"
