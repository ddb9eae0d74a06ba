/*
 * Tests the Options dialog against the shared game state that TestApp holds. Each test sets fields
 * in t.state(), opens the dialog through openOptions, works its controls and then checks which
 * controls were shown and what OK or Cancel wrote back. When a test reopens the dialog it keeps
 * using the first reference, so it relies on form<Options>() handing back the same dialog each
 * time. ask() is driven through t.modal.then, which queues the clicks to run while the modal
 * dialog waits.
 */
#include "test_case.h"
#include "test_platform.h"

#include "dialogs/options.h"
#include "shell/game_catalogue.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Opens the options as a game's "Alternative" does, up to the tick that fills them.
Options& openOptions(TestApp& t, int game)
{
    // currentGame has to be set before the filling tick, because that tick decides from it which
    // frames appear.
    t.state().currentGame = game;
    Options& options = t.app.form<Options>();
    options.Timer1.start();
    options.show();
    // Advancing the test clock by 20 is meant to let Timer1's filling tick run, so callers can
    // read the controls as soon as this returns.
    t.clock.advance(20);
    return options;
}

// isHidden reads the widget's own hidden flag, so a control counts as shown even while the window
// around it is not visible.
bool shown(const QWidget* w)
{
    return !w->isHidden();
}

}  // namespace

class OptionsTest : public TestCase {
    Q_OBJECT
private slots:
    // There is one row per game number, 1 to 7, and each flag says whether that game shows the
    // matching control. For example, Millionaire (5) shows none of the optional controls and
    // disables the level buttons.
    void eachGameShowsItsOwnSettings_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("usedWords");
        QTest::addColumn<bool>("letterCase");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("note");
        QTest::addColumn<bool>("level");
        QTest::newRow("Fastfinger") << 1 << true << false << true << false << false << true;
        QTest::newRow("Matchmaker") << 2 << false << false << true << false << false << true;
        QTest::newRow("Three in a Row") << 3 << false << true << true << false << false << true;
        QTest::newRow("Guess What!") << 4 << false << true << true << true << true << true;
        QTest::newRow("Millionaire") << 5 << false << false << false << false << false << false;
        QTest::newRow("Hangman") << 6 << false << false << true << false << false << false;
        QTest::newRow("Jigsaw") << 7 << false << false << true << true << true << false;
    }
    void eachGameShowsItsOwnSettings()
    {
        QFETCH(int, game);
        QFETCH(bool, speed);
        QFETCH(bool, usedWords);
        QFETCH(bool, letterCase);
        QFETCH(bool, keyboard);
        QFETCH(bool, note);
        QFETCH(bool, level);
        TestApp t;
        t.state().twoPlayers = false;
        t.state().difficulty = 1;
        // With one player and difficulty 1 stored, Option1 must come up checked.
        Options& o = openOptions(t, game);
        QVERIFY(shown(o.Frame1));
        QCOMPARE(shown(o.Frame2), speed);
        QCOMPARE(shown(o.Picture2), usedWords);
        QCOMPARE(shown(o.Picture1), letterCase);
        QCOMPARE(shown(o.Check3), keyboard);
        QCOMPARE(shown(o.Command3), note);
        // The level column enables or disables all three level buttons together.
        for (QRadioButton* option : {o.Option1, o.Option2, o.Option3})
            QCOMPARE(option->isEnabled(), level);
        QVERIFY(o.Option1->isChecked());
        QCOMPARE(o.focusWidget(), o.Command1);
    }

    void captionsAreSpelledRight()
    {
        TestApp t;
        Options& o = t.app.form<Options>();
        QCOMPARE(o.Frame1->title(), QString::fromUtf8("Livello di difficoltà"));
        QCOMPARE(o.Frame2->title(), QString::fromUtf8("Velocità"));
        QCOMPARE(o.Label2->text(), QString::fromUtf8("Più veloce"));
        QCOMPARE(o.Option7->text(), QStringLiteral(" Lettere minuscole"));
        QVERIFY(o.Option6->isChecked());
        // The dialog's size is checked in twips, not pixels.
        QCOMPARE(twips::rect(&o).size(), QSize(6840, 3315));
    }

    // With the state's starting values, the scroll bar sits at 2000 in 1000..2500 and OK stores an
    // interval of 3500 - 2000 = 1500.
    void startValuesGiveTheMiddleOfTheScaleAndAnIntermediateReaction()
    {
        TestApp t;
        t.state().twoPlayers = false;
        Options& o = openOptions(t, Game::Fastfinger);
        QCOMPARE(o.HScroll1->value(), 2000);
        QCOMPARE(o.HScroll1->minimum(), 1000);
        QCOMPARE(o.HScroll1->maximum(), 2500);
        QVERIFY(o.Option2->isChecked());
        o.Command1->click();
        QVERIFY(o.isHidden());
        QCOMPARE(t.state().speedInterval, 1500);
        QCOMPARE(t.state().difficulty, 2);
    }

    // The stored interval mirrors the scroll bar, 3500 minus its value: 1000 gives 2500, 2500
    // gives 1000, 2000 gives 1500.
    void scrollBarEndsAndLevelAreStored_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("speed");
        QTest::newRow("slowest, beginner") << 1000 << 1 << 2500;
        QTest::newRow("fastest, expert") << 2500 << 3 << 1000;
        QTest::newRow("middle, intermediate") << 2000 << 2 << 1500;
    }
    void scrollBarEndsAndLevelAreStored()
    {
        QFETCH(int, scroll);
        QFETCH(int, level);
        QFETCH(int, speed);
        TestApp t;
        t.state().twoPlayers = false;
        Options& o = openOptions(t, Game::Fastfinger);
        o.HScroll1->setValue(scroll);
        (level == 1 ? o.Option1 : level == 2 ? o.Option2 : o.Option3)->click();
        o.Command1->click();
        QCOMPARE(t.state().speedInterval, speed);
        QCOMPARE(t.state().difficulty, level);
    }

    // In two-player mode no level button is checked or enabled, and OK keeps the stored difficulty
    // instead of writing one.
    void twoPlayersLeaveTheLevelEmptyAndTheStoredLevelAlone()
    {
        TestApp t;
        t.state().twoPlayers = false;
        t.state().difficulty = 1;
        Options& o = openOptions(t, Game::Fastfinger);
        QVERIFY(o.Option1->isChecked());
        // Cancel closes the dialog without storing anything, so difficulty stays 1 before the
        // second opening.
        o.Command2->click();

        t.state().twoPlayers = true;
        // The returned reference is dropped, because o still names the same dialog.
        openOptions(t, Game::Fastfinger);
        for (QRadioButton* option : {o.Option1, o.Option2, o.Option3}) {
            QVERIFY(!option->isChecked());
            QVERIFY(!option->isEnabled());
        }
        o.Command1->click();
        QCOMPARE(t.state().difficulty, 1);
    }

    // Option4 and Option5 change their captions and tooltips with the game. Guess What! speaks of
    // showing or hiding the words, and Three in a Row speaks of hiding or keeping the used ones.
    void usedWordsOptionsSpeakForTheGame()
    {
        TestApp t;
        Options& o = openOptions(t, Game::GuessWhat);
        QCOMPARE(o.Option4->text(), QStringLiteral(" Mostrare le parole"));
        QCOMPARE(o.Option4->toolTip(), QStringLiteral(" Show the words "));
        QCOMPARE(o.Option5->text(), QStringLiteral(" Nascondere le parole"));
        QVERIFY(o.Option4->isChecked());
        o.Command2->click();

        // With hideUsedWords false, Three in a Row checks Option5 ("keep"), so for that game
        // Option4 stands for hiding.
        t.state().hideUsedWords = false;
        openOptions(t, Game::ThreeInARow);
        QCOMPARE(o.Option4->text(), QStringLiteral(" Nascondere le parole usate"));
        QCOMPARE(o.Option4->toolTip(), QStringLiteral(" Hide used words "));
        QCOMPARE(o.Option5->text(), QStringLiteral(" Tenere le parole usate"));
        QCOMPARE(o.Option5->toolTip(), QStringLiteral(" Keep used words "));
        QVERIFY(o.Option5->isChecked());
    }

    // In Guess What!, Option5 stores hideUsedWords false, Option6 stores capitalLetters true and
    // Check3 stores showKeyboard true.
    void okStoresTheShownChoices()
    {
        TestApp t;
        Options& o = openOptions(t, Game::GuessWhat);
        QVERIFY(!o.Check3->isChecked());
        o.Option5->click();
        o.Option6->click();
        o.Check3->click();
        o.Command1->click();
        QCOMPARE(t.state().hideUsedWords, false);
        QCOMPARE(t.state().capitalLetters, true);
        QCOMPARE(t.state().showKeyboard, true);
    }

    // Fastfinger hides the used-words and keyboard controls, so OK there must not copy their
    // leftover states: Option5 clicked and Check3 unchecked still leave both stored values true.
    void okLeavesTheSettingsItDoesNotShow()
    {
        TestApp t;
        Options& o = openOptions(t, Game::GuessWhat);
        // leave the used-words and keyboard choices set against the stored ones
        o.Option5->click();
        // The state changes after the dialog was filled, so the unchecked Check3 now disagrees
        // with what is stored.
        t.state().showKeyboard = true;
        o.Check3->setChecked(false);
        o.Command2->click();

        openOptions(t, Game::Fastfinger);
        o.Command1->click();
        QCOMPARE(t.state().hideUsedWords, true);
        QCOMPARE(t.state().showKeyboard, true);
    }

    // Cancel after moving the scroll bar, level and letter case leaves every stored value at its
    // start.
    void cancelStoresNothing()
    {
        TestApp t;
        t.state().twoPlayers = false;
        Options& o = openOptions(t, Game::Fastfinger);
        o.HScroll1->setValue(1000);
        o.Option3->click();
        o.Option6->click();
        o.Command2->click();
        QVERIFY(o.isHidden());
        QCOMPARE(t.state().speedInterval, 1500);
        QCOMPARE(t.state().difficulty, 2);
        QCOMPARE(t.state().capitalLetters, false);
    }

    void askSaysWhetherTheOptionsWereStored()
    {
        TestApp t;
        t.state().currentGame = Game::Matchmaker;
        Options& o = t.app.form<Options>();
        // The click is queued before ask() because ask() blocks until the modal dialog closes. It
        // returns true after OK and false after Cancel.
        t.modal.then([&] { o.Command1->click(); });
        QVERIFY(o.ask());
        t.modal.then([&] {
            o.Option6->click();
            o.Command2->click();
        });
        QVERIFY(!o.ask());
        QCOMPARE(t.state().capitalLetters, false);
        // Both calls record the same modal name, "Alternative".
        QCOMPARE(t.modal.opened, QStringList({"Alternative", "Alternative"}));
    }

    // Command3 opens NoteForm modally beside the dialog. With the options at (3000, 2000), the
    // note lands at (4620, 2900), offset by 1620 and 900 twips. Closing it leaves the options
    // open.
    void noteOpensBesideTheDialogAndTheNextGameHidesIt()
    {
        TestApp t;
        Options& o = openOptions(t, Game::GuessWhat);
        twips::move(&o, 3000, 2000);
        NoteForm& note = t.app.form<NoteForm>();
        t.modal.then([&] {
            QCOMPARE(twips::rect(&note), QRect(4620, 2900, 3990, 2310));
            QVERIFY(note.Label1->text().startsWith("Only the on-screen keyboard will be affected"));
            note.Command1->click();
        });
        o.Command3->click();
        QVERIFY(note.isHidden());
        QVERIFY(o.isVisible());
        o.Command1->click();

        // The next game, Matchmaker, hides the note button, the keyboard check and the used-words
        // picture again.
        openOptions(t, Game::Matchmaker);
        QVERIFY(!shown(o.Command3));
        QVERIFY(!shown(o.Check3));
        QVERIFY(!shown(o.Picture2));
    }
};

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
