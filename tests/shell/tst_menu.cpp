/*
 * Drives the menu form through a TestApp whose clock, sound output, message boxes, modal loop and
 * exit counter are recorded for the assertions to read back. Advancing t.clock fires the menu's
 * timers in order, so the tests pin exact times: musicOn set at 500 ms, Music.wav first played at
 * 1000 ms and every 52200 ms after, and the cover quarters shrinking every 20 ms from 4500 ms.
 * Game buttons are checked against FakeGameScreen objects registered per catalogue number. The
 * last test covers how AppState builds its sounds and pictures folders from the program folder.
 */
#include "fake_game_screen.h"
#include "test_case.h"
#include "test_platform.h"

#include "shell/game_catalogue.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"

#include <QtTest>

namespace {

// Gives a widget's origin in its top-level window's coordinates, so a picture can be compared
// before and after its parent quarter moves.
QPoint onScreen(QWidget* w)
{
    return w->mapTo(w->window(), QPoint(0, 0));
}

}  // namespace

class MenuTest : public TestCase {
    Q_OBJECT
private slots:
    void startUpGivesTheStartValuesAndShowsTheCoveredMenu()
    {
        TestApp t;
        // The state is dirtied first so the checks below prove start() resets each value rather
        // than finding it already there.
        t.state().currentGame = 5;
        t.state().words[0] = QStringLiteral("il gatto");
        t.start();
        const AppState& s = t.state();
        QCOMPARE(s.currentGame, 0);
        QCOMPARE(s.twoPlayers, true);
        QCOMPARE(s.speedInterval, 1500);
        QCOMPARE(s.hideUsedWords, true);
        QCOMPARE(s.difficulty, 2);
        QCOMPARE(s.lastTopicIndex, -1);
        QCOMPARE(s.soundEffects, true);
        QCOMPARE(s.capitalLetters, false);
        QCOMPARE(s.showKeyboard, false);
        QCOMPARE(s.musicOn, false);
        QVERIFY(s.words[0].isEmpty());
        QCOMPARE(s.appFolder, t.folder.path() + "/");

        MenuForm& menu = t.app.form<MenuForm>();
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(), QStringLiteral("Rerozivevo"));
        // 14010 x 10560 over the frame: the inside is the menu's picture, whole
        QCOMPARE(twips::rect(&menu).size(), QSize(13935, 10305));
        QCOMPARE(menu.minimumSize(), menu.size() / 2);  // drawn smaller only where the screen is small
        QCOMPARE(twips::rect(menu.Background), QRect(0, 0, 13935, 10305));
        QCOMPARE(twips::rect(menu.menuPicture), QRect(0, 0, 13935, 10305));
        // Every quarter starts shown at 6960 x 5145, close to half the picture each way: this is
        // the cover the timers later open.
        for (auto& [i, quarter] : menu.Quarter) {
            QVERIFY(quarter->isVisible());
            QCOMPARE(twips::rect(quarter).size(), QSize(6960, 5145));
        }
        // Nothing plays at start: the music waits for the timers.
        QVERIFY(t.sound.played.isEmpty());
    }

    void timerChainStartsMusicThenOpensTheCover()
    {
        TestApp t;
        writeEffectSounds(t.state().soundsFolder);
        t.start();
        MenuForm& menu = t.app.form<MenuForm>();
        const QPoint pictureOnScreen = onScreen(menu.Picture1[3]);

        // The first timer only sets musicOn; the sound comes from a second timer 500 ms later, at
        // 1000 ms.
        t.clock.advance(500);
        QVERIFY(t.state().musicOn);
        QVERIFY(t.sound.played.isEmpty());
        t.clock.advance(499);
        QVERIFY(t.sound.played.isEmpty());
        t.clock.advance(1);  // 500 ms after the first timer
        QCOMPARE(t.soundsPlayed(), QStringList{"Music.wav"});

        // This brings the clock to 4499 ms, one before the first cover tick, with the quarter
        // still at full width.
        t.clock.advance(4499 - 1000);
        QCOMPARE(twips::width(menu.Quarter[0]), 6960);
        t.clock.advance(1);  // 4 s after the first timer: the first cover tick
        // Each tick takes 60 twips off the width and 40 off the height, and Quarter[3] shrinks by
        // moving its top-left corner.
        QCOMPARE(twips::rect(menu.Quarter[0]).size(), QSize(6900, 5105));
        QCOMPARE(twips::rect(menu.Quarter[3]).topLeft(), QPoint(7005, 5170));

        // After 115 ticks the width is 6960 - 115 x 60 = 60 and the quarter is still shown.
        t.clock.advance(114 * 20);  // 115 ticks so far
        QCOMPARE(twips::width(menu.Quarter[0]), 60);
        QVERIFY(menu.Quarter[0]->isVisible());
        // On the 116th tick the width would reach 0: the height is 5145 - 116 x 40 = 505, every
        // quarter is hidden and Timer2 stops, at 6800 ms.
        t.clock.advance(20);  // the 116th tick
        QCOMPARE(twips::height(menu.Quarter[0]), 505);
        for (auto& [i, quarter] : menu.Quarter)
            QVERIFY(!quarter->isVisible());
        QVERIFY(!menu.Timer2.enabled());
        // the pictures stayed still while their quarters shrank
        QCOMPARE(onScreen(menu.Picture1[3]), pictureOnScreen);

        // From 6800 ms this reaches 53199, one before the second start at 1000 + 52200.
        t.clock.advance(53200 - 6800 - 1);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 1);
        t.clock.advance(1);  // 52.2 s after the first music
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 2);
        t.clock.advance(52200);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 3);
    }

    void musicButtonSwitchesTheLoopOffAndOnWithoutStoppingTheCover()
    {
        TestApp t;
        writeEffectSounds(t.state().soundsFolder);
        t.start();
        MenuForm& menu = t.app.form<MenuForm>();
        t.clock.advance(5000);  // music playing, cover opening
        // Switching the music off plays Blank.wav to cut the track, and the minute after brings no
        // new Music.wav while the cover still finishes.
        menu.Command9->click();
        QVERIFY(!t.state().musicOn);
        QCOMPARE(t.soundsPlayed().last(), QStringLiteral("Blank.wav"));
        t.clock.advance(60000);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 1);
        QVERIFY(!menu.Quarter[0]->isVisible());  // the cover went on opening

        menu.Command9->click();
        QVERIFY(t.state().musicOn);
        // Switching back on restarts the track 20 ms later instead of waiting for the old 52200 ms
        // rhythm, and the loop then runs from that new start.
        t.clock.advance(19);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 1);
        t.clock.advance(1);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 2);
        t.clock.advance(52200);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 3);
    }

    void eachGameButtonOpensItsScreenOrSaysItIsNotReady_data()
    {
        // Three rows per catalogue game: opened normally, opened from a maximised menu, and with
        // no screen registered for it.
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("maximised");
        for (const GameInfo& game : gameCatalogue()) {
            QTest::addRow("%s", game.title) << game.number << true << false;
            QTest::addRow("%s, maximised menu", game.title) << game.number << true << true;
            QTest::addRow("%s without a screen", game.title) << game.number << false << false;
        }
    }
    void eachGameButtonOpensItsScreenOrSaysItIsNotReady()
    {
        QFETCH(int, game);
        QFETCH(bool, registered);
        QFETCH(bool, maximised);
        TestApp t;
        writeEffectSounds(t.state().soundsFolder);
        // Every game has a screen but, in the rows without one, the one under test.
        std::map<int, FakeGameScreen*> built;
        // registerAs gets the address of a null map slot; the check further down expects a
        // non-null pointer there only for the game that was opened.
        for (const GameInfo& g : gameCatalogue())
            if (registered || g.number != game)
                FakeGameScreen::registerAs(t.app, g.number, &built[g.number]);
        t.start();
        MenuForm& menu = t.app.form<MenuForm>();
        menu.setMaximised(maximised);
        // By 2000 ms the music has played once; clearing the record leaves only what the click
        // plays.
        t.clock.advance(2000);  // music on
        t.sound.played.clear();

        // Game numbers start at 1 while SelectGame indexes from 0.
        menu.SelectGame[game - 1]->click();
        // Whether or not a screen opens, the click first silences the music with Blank.wav.
        QCOMPARE(t.soundsPlayed(), QStringList{"Blank.wav"});
        if (registered) {
            QCOMPARE(t.state().currentGame, game);
            FakeGameScreen* screen = built[game];
            QVERIFY(screen && screen->isVisible());
            QVERIFY(screen->relay.enabled());
            QCOMPARE(screen->isMaximised(), maximised);
            QVERIFY(!menu.isVisible());
            QVERIFY(t.messages.shown.empty());
            for (auto& [other, fake] : built)
                QCOMPARE(fake != nullptr, other == game);  // no other screen was built
            t.clock.advance(60000);
            QCOMPARE(t.soundsPlayed(), QStringList{"Blank.wav"});  // no music behind a game
        } else {
            // Without a screen the click shows one message box under the program's title and
            // leaves the menu up.
            QCOMPARE(t.messages.shown.size(), size_t(1));
            QCOMPARE(t.messages.shown[0].title, QStringLiteral("Rerozivevo"));
            QVERIFY(menu.isVisible());
            t.clock.advance(20);  // the music comes back
            QCOMPARE(t.soundsPlayed().last(), QStringLiteral("Music.wav"));
            // no game was opened, so the menu's help still opens on the general page
            QCOMPARE(t.state().currentGame, 0);
            HelpForm& help = t.app.form<HelpForm>();
            int page = -1;
            // The callback reads the page and closes the help before the click below returns, so
            // page holds what the help showed.
            t.modal.then([&] {
                page = help.helpPage;
                help.ComClose->click();
            });
            menu.Command4->click();
            QCOMPARE(page, 0);
        }
    }

    void exitAndClosingTheMenuSilenceAndEndTheProgram()
    {
        TestApp t;
        writeEffectSounds(t.state().soundsFolder);
        t.start();
        MenuForm& menu = t.app.form<MenuForm>();
        // Command1 and closing the window each silence the sound and count one exit.
        menu.Command1->click();
        QCOMPARE(t.soundsPlayed(), QStringList{"Blank.wav"});
        QCOMPARE(t.exit.exits, 1);
        menu.close();
        QCOMPARE(t.soundsPlayed(), (QStringList{"Blank.wav", "Blank.wav"}));
        QCOMPARE(t.exit.exits, 2);
    }

    void notesOpensTheHelpOnTheGeneralPageWhileTheMusicGoesOn()
    {
        TestApp t;
        writeEffectSounds(t.state().soundsFolder);
        t.start();
        MenuForm& menu = t.app.form<MenuForm>();
        // At 600 ms musicOn is set but nothing has played yet.
        t.clock.advance(600);
        HelpForm& help = t.app.form<HelpForm>();
        int page = -1;
        bool backEnabled = true;
        // With the 60000 the clock runs on while the help is open, so the music loop keeps going
        // behind it.
        t.modal.then(
            [&] {
                page = help.helpPage;
                backEnabled = help.ComBack->isEnabled();
                help.ComClose->click();
            },
            60000);
        menu.Command4->click();
        QCOMPARE(page, 0);
        QVERIFY(!backEnabled);
        QVERIFY(help.isHidden());
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), 2);  // at 1 s and at 53.2 s
    }

    void programFolderGetsOneTrailingSlash_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("app");
        QTest::newRow("plain") << "/opt/rz"
                               << "/opt/rz/";
        // The root already ends in a slash and gets no second one.
        QTest::newRow("root") << "/"
                              << "/";
    }
    void programFolderGetsOneTrailingSlash()
    {
        QFETCH(QString, folder);
        QFETCH(QString, app);
        AppState s;
        s.setFolders(folder);
        QCOMPARE(s.appFolder, app);
        QCOMPARE(s.soundsFolder, app + "Sounds/");
        QCOMPARE(s.picturesFolder, app + "Pictures/");
    }
};

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
