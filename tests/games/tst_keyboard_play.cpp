#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/fastfinger/snap.h"
#include "games/guess-what/guessing.h"
#include "games/hangman/hangman_screen.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "games/matchmaker/matchmaker_rules.h"
#include "games/matchmaker/memory.h"
#include "games/millionaire/millionaire_screen.h"
#include "games/three-in-a-row/connections.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "vocabulary/get_words.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Every game played from the menu and back with the keyboard alone: Tab moves the focus,
// Space or Enter uses the control that has it, and the keys each game gives do the rest.
// The window system hands each key to the focus of the active window, as on a desktop.

namespace {

void activate(QWidget* window)
{
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

void press(QWidget* window, Qt::Key key)
{
    activate(window);
    QTest::keyClick(window->windowHandle(), key);
}

// Types the characters as the user does, each a key of its own.
void type(QWidget* window, const QString& text)
{
    activate(window);
    for (QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// Presses Tab until `target` has the focus; false when a whole round of the window's
// controls never reaches it.
bool tabTo(QWidget* window, QWidget* target)
{
    activate(window);
    for (int presses = 0; presses <= 200; ++presses) {
        if (window->focusWidget() == target && target->hasFocus())
            return true;
        press(window, Qt::Key_Tab);
    }
    qWarning("Tab never reached %s \"%s\"", target->metaObject()->className(),
             qPrintable(target->property("text").toString()));
    return false;
}

// Tab to the control, then Space on it.
bool use(QWidget* window, QWidget* control)
{
    if (!tabTo(window, control))
        return false;
    press(window, Qt::Key_Space);
    return true;
}

}  // namespace

class KeyboardPlayTest : public TestCase {
    Q_OBJECT

    GameTestApp* t = nullptr;

    MenuForm& menu() { return t->app.form<MenuForm>(); }
    template <class Screen>
    Screen& screen(int game)
    {
        return static_cast<Screen&>(t->app.gameScreen(game)->form());
    }

    // From the menu into game `game` by its button.
    bool openByKeyboard(int game)
    {
        if (!use(&menu(), menu().SelectGame[game - 1]))
            return false;
        t->clock.advance(600);  // start relay, then the start-up sequence
        return !menu().isVisible() && t->app.gameScreen(game)->form().isVisible();
    }
    // "Il Menu" by the keyboard: the menu is back and the game screen gone.
    bool backToMenu(QWidget* screen, QPushButton* menuButton)
    {
        if (!use(screen, menuButton))
            return false;
        return menu().isVisible() && !screen->isVisible() && t->state().currentGame == 0;
    }

    // The program started with the players and the fruit topic ready, the menu uncovered.
    void setUp()
    {
        t = new GameTestApp;
        startReadyToPlay(*t);
        writeTwoFruitTopics(*t);
        writeBoardPictures(*t);
        writeJpeg(t->path("Pictures/question_mark.jpg"));
        // Every pop-up is answered with Enter on the button that has its focus.
        t->modal.improvise = [this](QWidget& window) { press(&window, Qt::Key_Return); };
        t->clock.advance(8000);
    }

private slots:
    void cleanup()
    {
        delete t;
        t = nullptr;
    }

    // A first visit with nothing set up: the names typed, each ended with Enter, the topic
    // chosen with Space and Enter, the options and the help used and closed, all by keys.
    void theDialogsOfAFirstVisit()
    {
        t = new GameTestApp;
        t->start();
        writeTwoFruitTopics(*t);
        writeBoardPictures(*t);
        t->clock.advance(8000);
        GetNames& names = t->app.form<GetNames>();
        GetWords& chooser = t->app.form<GetWords>();
        t->modal.then([&] {
            QCOMPARE(names.focusWidget(), names.TextBox[0]);
            type(&names, QStringLiteral("anna"));
            press(&names, Qt::Key_Return);
            QCOMPARE(names.focusWidget(), names.TextBox[1]);
            type(&names, QStringLiteral("bruno"));
            press(&names, Qt::Key_Return);  // the last name confirms as "OK"
        });
        t->modal.then([&] {
            QVERIFY(use(&chooser, chooser.FileTitle[1]));
            press(&chooser, Qt::Key_Return);
        });
        QVERIFY(openByKeyboard(Game::Matchmaker));
        QCOMPARE(t->modal.opened, (QStringList{names.windowTitle(), chooser.windowTitle()}));
        QCOMPARE(t->state().playerNameA, QStringLiteral("Anna"));
        QCOMPARE(t->state().playerNameB, QStringLiteral("Bruno"));
        QCOMPARE(t->state().words[0], fruitWords[0]);

        Memory& m = screen<Memory>(Game::Matchmaker);
        Options& options = t->app.form<Options>();
        t->modal.then([&] {
            QVERIFY(use(&options, options.Option6));  // capitals
            QVERIFY(use(&options, options.Command1));
        });
        QVERIFY(use(&m, m.Command5));
        QVERIFY(t->state().capitalLetters);

        HelpForm& help = t->app.form<HelpForm>();
        t->modal.then([&] {
            QCOMPARE(help.helpPage, int(Game::Matchmaker));
            press(&help, Qt::Key_Space);  // "Next" has the focus
            QCOMPARE(help.helpPage, int(Game::Matchmaker) + 1);
            QVERIFY(use(&help, help.ComClose));
        });
        QVERIFY(use(&m, m.Command7));
        QVERIFY(!help.isVisible());
        QVERIFY(backToMenu(&m, m.Command8));
    }

    // The players' keys, and the points pop-up's "Continua" by Enter.
    void fastfinger()
    {
        setUp();
        QVERIFY(openByKeyboard(Game::Fastfinger));
        Snap& s = screen<Snap>(Game::Fastfinger);
        QVERIFY(use(&s, s.Command1));
        QVERIFY(s.Command2->isVisible());
        // A round: the pictures change until they match, and the first player's key takes the pot.
        for (int round = 0; round < 2; ++round) {
            for (int tick = 0; tick < 500 && !(s.keyArmed && s.leftWord == s.rightWord); ++tick)
                t->clock.fireNext();
            QVERIFY(s.keyArmed && s.leftWord == s.rightWord);
            const int before = t->state().scoreA;
            type(&s, QStringLiteral("a"));
            QVERIFY(t->state().scoreA > before);
            QCOMPARE(t->modal.opened.last(), t->app.form<WinPoints>().windowTitle());
        }
        QVERIFY(s.keyArmed || s.Timer1.enabled());  // "Continua" started the next round
        QVERIFY(use(&s, s.Command2));
        QVERIFY(s.Command1->isVisible());
        QVERIFY(backToMenu(&s, s.Command8));
    }

    // Boxes turned over with Space: every pair in turn, to the end of the game.
    void matchmaker()
    {
        setUp();
        QVERIFY(openByKeyboard(Game::Matchmaker));
        Memory& m = screen<Memory>(Game::Matchmaker);
        QVERIFY(use(&m, m.Command1));
        for (int w = 0; w < 9; ++w) {
            QList<int> pair;
            for (int b = 0; b < matchmaker::boxCount; ++b)
                if (matchmaker::boxWord(t->state().wordOrder, b) == w)
                    pair << b;
            QCOMPARE(pair.size(), 2);
            for (int b : pair)
                QVERIFY(use(&m, m.PictureBox[b]));
            QCOMPARE(m.boxState[pair[0]], matchmaker::TurnedOver);
            t->clock.advance(2000);  // judged and won, the pop-up answered
            // the ninth pair ends the game, and the boxes are covered again
            if (w < 8)
                QCOMPARE(m.boxState[pair[1]], matchmaker::Won);
        }
        QCOMPARE(t->state().scoreA + t->state().scoreB, 9);
        QVERIFY(t->modal.opened.contains(t->app.form<WinGame>().windowTitle()));
        QVERIFY(m.Command1->isVisible());
        QVERIFY(backToMenu(&m, m.Command8));
    }

    // Words claimed with Space until the first row is the first player's.
    void threeInARow()
    {
        setUp();
        QVERIFY(openByKeyboard(Game::ThreeInARow));
        Connections& c = screen<Connections>(Game::ThreeInARow);
        QVERIFY(use(&c, c.Command1));
        QList<int> squares[3] = {{}, {0, 1, 2}, {3, 4, 6}};  // by player
        for (int move = 0; move < 5 && c.Command2->isVisible(); ++move) {
            AppState& s = t->state();
            const int square = squares[s.currentPlayer].takeFirst();
            const QString word = s.words[s.wordOrder[square]];
            QLabel* label = nullptr;
            for (auto& [i, w] : c.WordBox)
                if (w->isVisible() && w->text() == word)
                    label = w;
            QVERIFY2(label, qPrintable(word));
            QVERIFY(use(&c, label));
            t->clock.advance(3000);  // the flash, the claim, and at the end the pop-up
        }
        QCOMPARE(t->state().lastWinner, 1);
        QVERIFY(t->modal.opened.contains(t->app.form<WinGame>().windowTitle()));
        QVERIFY(c.Command1->isVisible());
        QVERIFY(backToMenu(&c, c.Command8));
    }

    // Each answer typed after its article and sent with Enter; "Il prossimo" by Space.
    void guessWhat()
    {
        setUp();
        QVERIFY(openByKeyboard(Game::GuessWhat));
        Guessing& g = screen<Guessing>(Game::GuessWhat);
        QVERIFY(use(&g, g.Command1));
        for (int turn = 0; turn < 9; ++turn) {
            QCOMPARE(g.focusWidget(), g.TextBox);
            const QString word = t->state().words[t->state().wordOrder[g.orderPosition]];
            type(&g, word.mid(g.TextBox->text().size()));
            QCOMPARE(g.TextBox->text(), word);
            press(&g, Qt::Key_Return);
            t->clock.advance(3000);
            if (turn < 8)
                QVERIFY(use(&g, g.Command10));
        }
        QCOMPARE(t->state().scoreA + t->state().scoreB, 9);
        QVERIFY(t->modal.opened.contains(t->app.form<WinGame>().windowTitle()));
        QVERIFY(g.Command1->isVisible());
        QVERIFY(backToMenu(&g, g.Command8));
    }

    // A right answer by its number key, "Il prossimo" by Space, then a wrong answer by Tab
    // and Space on its box, which ends the game.
    void millionaire()
    {
        setUp();
        QVERIFY(openByKeyboard(Game::Millionaire));
        MillionaireScreen& m = screen<MillionaireScreen>(Game::Millionaire);
        t->random.script.push_back(drawing(1, 78));
        QVERIFY(use(&m, m.Command1));
        t->clock.advance(8000);
        QVERIFY(t->state().inputAllowed);
        type(&m, QString(QChar('1' + m.correctBox)));
        t->clock.advance(3000);
        QCOMPARE(m.rightAnswers, 1);
        t->random.script.push_back(drawing(2, 78));
        QVERIFY(use(&m, m.Command9));
        t->clock.advance(8000);
        QVERIFY(t->state().inputAllowed);
        QVERIFY(use(&m, m.AnswerBox[(m.correctBox + 1) % 4]));
        t->clock.advance(8000);
        QCOMPARE(m.rightAnswers, 1);
        QVERIFY(t->modal.opened.contains(t->app.form<WinGame>().windowTitle()));
        QVERIFY(m.Command1->isVisible());
        QVERIFY(backToMenu(&m, m.Command8));
    }

    // The word's letters typed on the keyboard.
    void hangman()
    {
        setUp();
        QVERIFY(openByKeyboard(Game::Hangman));
        HangmanScreen& h = screen<HangmanScreen>(Game::Hangman);
        t->random.script.push_back(drawing(1, 78));
        t->random.script.push_back(drawing(0, 9));  // "la mela"
        QVERIFY(use(&h, h.Command1));
        for (QChar letter : QStringLiteral("zmela")) {
            type(&h, letter);
            t->clock.advance(900);  // the letter is spoken, then judged
        }
        QCOMPARE(h.misses, 1);
        t->clock.advance(10000);
        QVERIFY(t->modal.opened.contains(t->app.form<WinGame>().windowTitle()));
        QCOMPARE(t->app.form<WinGame>().Label2->text(), QStringLiteral("Hai vinto !"));
        QVERIFY(h.Command1->isVisible());
        QVERIFY(backToMenu(&h, h.Command8));
    }

    // Ten pictures, each named on the keyboard after its article and sent with Enter.
    void jigsaw()
    {
        setUp();
        QVERIFY(openByKeyboard(Game::Jigsaw));
        JigsawScreen& j = screen<JigsawScreen>(Game::Jigsaw);
        t->random.script.push_back(drawing(1, 78));
        QVERIFY(use(&j, j.Command1));
        for (int picture = 0; picture < 10; ++picture) {
            t->clock.advance(101 * 20 + 100);  // the picture slides into place
            QVERIFY(t->state().inputAllowed);
            QCOMPARE(j.focusWidget(), j.TextBox);
            const QString word = t->state().words[j.wordNumber];
            const qsizetype article = j.TextBox->cursorPosition();
            QString letters;
            for (QChar c : word.mid(article))
                if (c.isLetter())
                    letters += c;
            type(&j, letters);
            QCOMPARE(j.TextBox->text(), word);
            t->random.script.push_back(drawing(picture % 2 == 0 ? 2 : 1, 78));
            press(&j, Qt::Key_Return);
            t->clock.advance(5000);  // the reveal, the pop-up answered
        }
        QCOMPARE(j.totalPoints, 100);
        QVERIFY(j.Command1->isVisible());
        QVERIFY(backToMenu(&j, j.Command8));
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "tst_keyboard_play.moc"
