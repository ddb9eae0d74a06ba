/*
 * Tests the frame shared by the three one-player games: where its five buttons sit in twips, which
 * of them show when idle and in play, and what the common buttons open. OnePlayerGame opens a game
 * from the menu with two fruit topics written and sound effects on, then makes its screen the
 * active window. clickOnWindow clicks whatever widget lies at a button's centre, so a control
 * drawn over the button fails the test instead of the click reaching a covered button. The start
 * method scripts topic 1 before clicking "Incomincia", which consumes the draw.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/options.h"
#include "games/frame/one_player_frame.h"
#include "shell/game_catalogue.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

// One of the one-player games opened from the menu, idle, with topics 1 and 2 to draw.
struct OnePlayerGame {
    GameTestApp t;
    OnePlayerFrame* screen = nullptr;

    explicit OnePlayerGame(int game)
    {
        t.start();
        writeTwoFruitTopics(t);
        t.state().soundEffects = true;
        openGameFromMenu(t, game);
        // The game screen is used as the frame its buttons belong to.
        screen = &static_cast<OnePlayerFrame&>(t.app.gameScreen(game)->form());
        // The screen is made active so that the clicks and the focus checks act on it.
        QApplication::setActiveWindow(screen);
    }
    // The five buttons by their numbers.
    QPushButton* button(int number) const
    {
        // Keyed by the number in each button's name. For any other number, value gives a null
        // pointer.
        const QMap<int, QPushButton*> buttons{{1, screen->Command1},
                                              {2, screen->Command2},
                                              {5, screen->Command5},
                                              {7, screen->Command7},
                                              {8, screen->Command8}};
        return buttons.value(number);
    }
    // The numbers of the five buttons shown.
    QList<int> shown() const
    {
        QList<int> numbers;
        // The numbers are checked in ascending order, so shown() returns them sorted, as the
        // comparisons expect.
        for (int n : {1, 2, 5, 7, 8})
            if (button(n)->isVisible())
                numbers << n;
        return numbers;
    }
    void start()
    {
        // Topic 1 is drawn for the first question.
        t.random.script.push_back(drawing(1, 78));
        clickOnWindow(screen->Command1);
    }

    // A click where `control` is drawn on its window: whatever lies on top there gets it.
    static void clickOnWindow(QWidget* control)
    {
        QWidget* window = control->window();
        // The centre of the button, in the window's coordinates.
        const QPoint at = control->mapTo(window, control->rect().center());
        // childAt gives the topmost widget at that point, which is the one a real click would
        // reach.
        QWidget* hit = window->childAt(at);
        // The click passes only if the hit widget is the button itself or one of its children.
        QVERIFY2(
            hit == control || control->isAncestorOf(hit),
            qPrintable(QStringLiteral("%1 lies over the button").arg(hit ? hit->objectName() : QString("nothing"))));
        // The click is sent to the widget that was hit, at the same point mapped into its
        // coordinates.
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, at));
    }
};

// The three games that share the one-player frame, with the names used for the test rows.
const QList<std::pair<int, const char*>> onePlayerGames = {
    {Game::Millionaire, "Millionaire"}, {Game::Hangman, "Hangman"}, {Game::Jigsaw, "Jigsaw"}};

}  // namespace

// "Incomincia", "Stop", "Alternative", "Note" and "Il Menu" of the three one-player games.
class OnePlayerFrameTest : public TestCase {
    Q_OBJECT
private slots:
    void buttonsSitWhereTheirGameHasThem_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("button");
        QTest::addColumn<QRect>("placeTw");
        const auto rows = [](int game, const char* name, QPoint start, QPoint stop, QPoint options, QPoint notes) {
            // "Incomincia" and "Stop" are 1875 by 615 twips in each game. The three common buttons
            // are 2775 by 615.
            const QSize game_(1875, 615), common(2775, 615);
            QTest::addRow("%s, Incomincia", name) << game << 1 << QRect(start, game_);
            QTest::addRow("%s, Stop", name) << game << 2 << QRect(stop, game_);
            QTest::addRow("%s, Alternative", name) << game << 5 << QRect(options, common);
            QTest::addRow("%s, Note", name) << game << 7 << QRect(notes, common);
            // "Il Menu" sits at the same place in all three games.
            QTest::addRow("%s, Il Menu", name) << game << 8 << QRect(QPoint(8880, 8040), common);
        };
        rows(Game::Millionaire, "Millionaire", {6150, 7080}, {6150, 8040}, {5700, 8040}, {2520, 8040});
        rows(Game::Hangman, "Hangman", {6000, 7200}, {6000, 8040}, {5580, 8040}, {2280, 8040});
        // Jigsaw differs from Millionaire only in where its "Stop" sits.
        rows(Game::Jigsaw, "Jigsaw", {6150, 7080}, {6150, 8640}, {5700, 8040}, {2520, 8040});
    }
    void buttonsSitWhereTheirGameHasThem()
    {
        QFETCH(int, game);
        QFETCH(int, button);
        QFETCH(QRect, placeTw);
        OnePlayerGame g(game);
        // The button's rectangle is converted to twips so it can be compared with the design
        // values.
        QCOMPARE(twips::rect(g.button(button)), placeTw);
    }

    void idleAndPlayShowTheirButtons_data()
    {
        QTest::addColumn<int>("game");
        for (const auto& [game, name] : onePlayerGames)
            QTest::newRow(name) << game;
    }
    // Idle: all but "Stop", each clickable where it is drawn; in play "Stop" alone, which brings
    // the idle screen back.
    void idleAndPlayShowTheirButtons()
    {
        QFETCH(int, game);
        OnePlayerGame g(game);
        QCOMPARE(g.shown(), (QList<int>{1, 5, 7, 8}));
        g.start();
        // In play only "Stop" is shown.
        QCOMPARE(g.shown(), QList<int>{2});
        QVERIFY(g.t.state().topicTitle == topicTitle(1));
        OnePlayerGame::clickOnWindow(g.screen->Command2);
        // After "Stop", one second passes without any pop-up opening.
        g.t.clock.advance(1000);
        QCOMPARE(g.shown(), (QList<int>{1, 5, 7, 8}));
        QVERIFY(g.t.modal.opened.isEmpty());
    }

    void commonButtonsWorkIdle_data()
    {
        QTest::addColumn<int>("game");
        for (const auto& [game, name] : onePlayerGames)
            QTest::newRow(name) << game;
    }
    // "Alternative" opens the options and "Note" the game's help page, after which the focus is
    // on "Incomincia"; "Il Menu" goes back to the menu.
    void commonButtonsWorkIdle()
    {
        QFETCH(int, game);
        OnePlayerGame g(game);
        bool optionsUp = false;
        // This runs when the options dialog opens modally: it records that the dialog is up, then
        // closes it with Command2.
        g.t.modal.then([&] {
            optionsUp = g.t.app.form<Options>().isVisible();
            g.t.app.form<Options>().Command2->click();
        });
        OnePlayerGame::clickOnWindow(g.screen->Command5);
        QVERIFY(optionsUp);
        // One modal dialog has opened so far.
        QCOMPARE(g.t.modal.opened.size(), qsizetype(1));

        int page = -1;
        // This records the help page shown, or -2 if the help form is not visible, then closes the
        // form.
        g.t.modal.then([&] {
            page = g.t.app.form<HelpForm>().isVisible() ? g.t.app.form<HelpForm>().helpPage : -2;
            g.t.app.form<HelpForm>().ComClose->click();
        });
        // The focus starts on "Note", so a move to "Incomincia" after the help page can be
        // observed.
        g.screen->Command7->setFocus();
        OnePlayerGame::clickOnWindow(g.screen->Command7);
        QCOMPARE(page, gameInfo(game).helpPage);
        QCOMPARE(g.screen->focusWidget(), g.screen->Command1);
        QVERIFY(g.screen->isVisible());

        OnePlayerGame::clickOnWindow(g.screen->Command8);
        QVERIFY(g.t.app.form<MenuForm>().isVisible());
        QVERIFY(!g.screen->isVisible());
        // Two modal dialogs in all: going back to the menu opens none.
        QCOMPARE(g.t.modal.opened.size(), qsizetype(2));
    }
};

QTEST_MAIN(OnePlayerFrameTest)
#include "tst_one_player_frame.moc"
