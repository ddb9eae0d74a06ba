#include "game_fixtures.h"
#include "test_case.h"

#include "games/fastfinger/snap.h"
#include "games/guess-what/guessing.h"
#include "games/hangman/hangman_screen.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "games/matchmaker/memory.h"
#include "games/millionaire/millionaire_screen.h"
#include "games/three-in-a-row/connections.h"
#include "shell/menu_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <algorithm>

namespace {

// Takes every press and release of a mouse button in the program, and keeps them from where
// they were going, so that a control can be tried without doing what it does: the widget that
// a click's release went to is noted.
class MouseCatcher : public QObject {
public:
    MouseCatcher() { qApp->installEventFilter(this); }
    ~MouseCatcher() override { qApp->removeEventFilter(this); }
    QPointer<QWidget> receiver;
    int releases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system's event goes to the window first, which hands it to a widget.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
            case QEvent::MouseButtonRelease:
                ++releases;
                receiver = static_cast<QWidget*>(watched);
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return true;
            default:
                return false;
        }
    }
};

bool within(const QWidget* w, const QWidget* control)
{
    return w && (w == control || control->isAncestorOf(w));
}

// What a user can click on a window as it stands: its buttons, the pictures and words made
// clickable, the text boxes.
QList<QWidget*> clickableControls(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != &window)
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            w->property("rz_keyboardClickable").toBool())
            controls << w;
    }
    return controls;
}

void twoPlayersWithBoard(GameTestApp& t)
{
    startReadyToPlay(t, true);
    writeBoardPictures(t);
}

void randomTopics(GameTestApp& t)
{
    t.start();
    writeTwoFruitTopics(t);
}

void script(GameTestApp& t, int count, int of)
{
    for (int n = 0; n < count; ++n)
        t.random.script.push_back(drawing(n, of));
}

// Each screen, and how a game on it gets under way until the player may act.
struct ScreenCase {
    std::function<void(GameTestApp&)> setUp;
    std::function<void(GameTestApp&, Form&)> play;
};

const ScreenCase& screenCase(int game)
{
    static const std::map<int, ScreenCase> cases{
        {0, {twoPlayersWithBoard, {}}},
        {Game::Fastfinger,
         {twoPlayersWithBoard,
          [](GameTestApp& t, Form& f) {
              script(t, 1, 9);
              static_cast<Snap&>(f).Command1->click();
          }}},
        {Game::Matchmaker,
         {twoPlayersWithBoard,
          [](GameTestApp& t, Form& f) {
              script(t, 18, 18);
              static_cast<Memory&>(f).Command1->click();
          }}},
        {Game::ThreeInARow,
         {twoPlayersWithBoard,
          [](GameTestApp& t, Form& f) {
              script(t, 9, 9);
              script(t, 9, 9);
              static_cast<Connections&>(f).Command1->click();
          }}},
        {Game::GuessWhat,
         {twoPlayersWithBoard,
          [](GameTestApp& t, Form& f) {
              script(t, 9, 9);
              static_cast<Guessing&>(f).Command1->click();
          }}},
        {Game::Millionaire,
         {randomTopics,
          [](GameTestApp& t, Form& f) {
              auto& m = static_cast<MillionaireScreen&>(f);
              t.random.script.push_back(drawing(1, 78));
              script(t, 4, 9);
              script(t, 4, 4);
              m.Command1->click();
              t.clock.advance(3 * m.TimerDisplay.interval());
          }}},
        {Game::Hangman,
         {randomTopics,
          [](GameTestApp& t, Form& f) {
              t.random.script.push_back(drawing(1, 78));
              t.random.script.push_back(drawing(0, 9));
              static_cast<HangmanScreen&>(f).Command1->click();
          }}},
        {Game::Jigsaw,
         {randomTopics,
          [](GameTestApp& t, Form& f) {
              t.random.script.push_back(drawing(1, 78));
              t.random.script.push_back(drawing(0, 9));
              t.random.script.push_back(drawing(0, 12));
              t.random.script.push_back(drawing(3, 12));
              static_cast<JigsawScreen&>(f).Command1->click();
              t.clock.advance(101 * 20);
          }}},
    };
    return cases.at(game);
}

}  // namespace

// A mouse click sent where a control is shown on its window, at its centre and near each of
// its corners, reaches that control and no other: on the menu and on every game, idle and in
// play, in a window at the design size and maximised.
class RealClicksTest : public TestCase {
    Q_OBJECT
private slots:
    void everyClickableControlGetsTheClicksOnItsPlace_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<bool>("maximised");
        for (bool maximised : {false, true}) {
            const char* size = maximised ? "maximised" : "normal";
            QTest::addRow("menu, %s", size) << 0 << false << maximised;
            for (const GameInfo& info : gameCatalogue())
                for (bool inPlay : {false, true})
                    QTest::addRow("%s, %s, %s", info.title, inPlay ? "in play" : "idle", size)
                        << info.number << inPlay << maximised;
        }
    }
    void everyClickableControlGetsTheClicksOnItsPlace()
    {
        QFETCH(int, game);
        QFETCH(bool, inPlay);
        QFETCH(bool, maximised);
        const ScreenCase& c = screenCase(game);
        GameTestApp t;
        c.setUp(t);
        MenuForm& menu = t.app.form<MenuForm>();
        menu.setMaximised(maximised);
        Form* window = &menu;
        if (game != 0) {
            openGameFromMenu(t, game);
            window = &t.app.gameScreen(game)->form();
        } else {
            t.clock.advance(10000);  // the cover has opened
        }
        QVERIFY(window->isVisible());
        QCOMPARE(window->isMaximised(), maximised);
        if (inPlay)
            c.play(t, *window);
        QVERIFY(!QApplication::activeModalWidget());
        // The window system's answers (the maximised size) are in before the user looks.
        QCoreApplication::processEvents();
        const QList<QWidget*> controls = clickableControls(*window);
        QVERIFY(!controls.isEmpty());
        QStringList missed;
        for (QWidget* control : controls) {
            for (const QPoint& at : placesToClick(control)) {
                MouseCatcher catcher;
                clickAtPlace(control, at);
                QCOMPARE(catcher.releases, 1);
                if (within(catcher.receiver, control))
                    continue;
                // A control that the window shows over another (a button over a board) takes
                // the click there; anything else lying over a control hides it from the mouse.
                const bool coveredByAControl = std::any_of(controls.begin(), controls.end(), [&](QWidget* other) {
                    return other != control && within(catcher.receiver, other);
                });
                if (coveredByAControl)
                    continue;
                const auto* button = qobject_cast<QAbstractButton*>(control);
                const QPoint place = control->mapTo(window, at);
                missed << QStringLiteral("%1 '%2' at %3,%4 (%5 got it)")
                              .arg(QString::fromLatin1(control->metaObject()->className()),
                                   button ? button->text() : control->objectName())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(catcher.receiver ? QString::fromLatin1(catcher.receiver->metaObject()->className())
                                                    : QStringLiteral("nothing"));
            }
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(RealClicksTest)
#include "tst_real_clicks.moc"
