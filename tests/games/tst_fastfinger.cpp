/*
 * Tests the Fastfinger snap game. Two pictures change at an interval, a player presses their key
 * when the pictures match, and the two scores plus the pot always add up to 50. FastfingerGame
 * wraps GameDriver<Snap> on an app that is ready to play. It queues fractions on t.random so each
 * drawn picture is a known fruit word, and it advances the test clock to reach picture changes.
 * Pop-ups are answered either by steps queued on t.modal before the action that opens them, or
 * through closeNextPopup, whose result holds the shown headline and detail. The tests cover
 * scoring, game end, the computer opponent's timer, pause, focus, layout, setup, review, and a
 * random run that checks the 50-point rule.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/fastfinger/fastfinger_rules.h"
#include "games/fastfinger/snap.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// The random fraction that draws word n.
double drawWord(int n)
{
    // Puts the fraction in the middle of the n-th of nine equal slots: word 2 gives 2.5 / 9 ≈
    // 0.278, between 2/9 and 3/9.
    return (n + 0.5) / 9;
}

struct FastfingerGame : GameDriver<Snap> {
    // A reference to the driver's screen pointer, so s always reads the current value of screen
    // rather than a copy taken at construction.
    Snap* const& s = screen;
    WinPoints* points = nullptr;

    explicit FastfingerGame(bool twoPlayers = true)
        : GameDriver(Game::Fastfinger, [twoPlayers](GameTestApp& t) { startReadyToPlay(t, twoPlayers); })
    {
        points = &t.app.form<WinPoints>();
    }
    // "Incomincia", with the left picture drawn as word `left`.
    void start(int left)
    {
        // Queued before the click, because the click draws the left picture at once.
        t.random.script.push_back(drawWord(left));
        s->Command1->click();
    }
    // Lets the next picture change come, showing word n on its side.
    void nextPicture(int n)
    {
        t.random.script.push_back(drawWord(n));
        // Advancing by exactly speedInterval reaches the next picture change, which takes the
        // queued fraction.
        t.clock.advance(state().speedInterval);
    }
    void press(char c) { typeKey(s, c); }
    // Every point is always on a score or in the pot, so 25 + 25 at the start stays 50 through
    // every payout.
    bool invariantHolds() { return state().scoreA + state().scoreB + state().pot == 50; }
};

}  // namespace

class FastfingerTest : public TestCase {
    Q_OBJECT
private slots:
    void theMenuMusicStopsForTheGameAndComesBackWithIlMenu_data()
    {
        QTest::addColumn<int>("chosenAfterMs");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<bool>("musicBack");
        QTest::newRow("music playing") << 2000 << false << true;
        QTest::newRow("music switched off") << 2000 << true << false;
        QTest::newRow("chosen before the music began") << 100 << false << true;
    }
    void theMenuMusicStopsForTheGameAndComesBackWithIlMenu()
    {
        QFETCH(int, chosenAfterMs);
        QFETCH(bool, switchedOff);
        QFETCH(bool, musicBack);
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        t.clock.advance(chosenAfterMs);
        // Command9 switches the music off before the game is chosen.
        if (switchedOff)
            menu.Command9->click();
        openGameFromMenu(t, Game::Fastfinger);
        Snap& s = static_cast<Snap&>(t.app.gameScreen(Game::Fastfinger)->form());
        // Clears the sound log, so only sounds played during the game and afterwards are counted.
        t.sound.played.clear();
        t.clock.advance(60000);
        QVERIFY(!t.soundsPlayed().contains(QStringLiteral("Music.wav")));

        s.Command8->click();
        QVERIFY(menu.isVisible());
        // The music returns exactly 20 ms after the menu comes back: nothing at 19 ms, one play at
        // 20 ms.
        t.clock.advance(19);
        QVERIFY(!t.soundsPlayed().contains(QStringLiteral("Music.wav")));
        t.clock.advance(1);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), musicBack ? 1 : 0);
        // A second play comes 52200 ms after the first, at 52220 ms after the return; with the
        // music switched off, neither play happens.
        t.clock.advance(52200);
        QCOMPARE(t.soundsPlayed().count(QStringLiteral("Music.wav")), musicBack ? 2 : 0);
    }

    void startShowsTheLeftPictureAtOnceAndTheRightOneAfterTheInterval()
    {
        FastfingerGame g;
        g.start(2);
        QCOMPARE(g.s->WordBox[0]->text(), fruitWords[2]);
        QVERIFY(g.s->WordBox[1]->text().isEmpty());
        // Start takes one point from the first player into the pot: 25 − 1 = 24, pot 1.
        QCOMPARE(g.state().scoreA, 24);
        QCOMPARE(g.state().pot, 1);
        QCOMPARE(g.s->Played->text(), QStringLiteral("1"));
        QVERIFY(g.s->Command2->isVisible());
        QCOMPARE(g.s->Command10->text(), QStringLiteral("Ferma"));
        QVERIFY(!g.s->Command1->isVisible());
        g.t.sound.played.clear();
        // The left picture's word is spoken 20 ms after the start.
        g.t.clock.advance(20);
        QCOMPARE(g.t.soundsPlayed(), QStringList{"frutta1/frutta12.wav"});

        // The right picture's change takes a point from the second player: scoreB 24, pot 2.
        g.nextPicture(5);
        QCOMPARE(g.s->WordBox[1]->text(), fruitWords[5]);
        QCOMPARE(g.state().scoreB, 24);
        QCOMPARE(g.state().pot, 2);
    }

    void pressRightAfterStartIsWrongAndPaysTheOpponent()
    {
        FastfingerGame g;
        g.start(4);
        // Queued before the press, because the press opens the pop-up.
        const auto popup = g.closeNextPopup();
        g.press('a');  // a small letter counts as the first player's "A"
        QCOMPARE(popup->headline, QStringLiteral("Sbagliato!"));
        QCOMPARE(popup->detail, QStringLiteral("Bruno ha vinto!"));
        QCOMPARE(g.state().scoreA, 24);
        // Only the left side shows, so any press is wrong; the pot of 1 goes to Bruno: 25 + 1 =
        // 26, pot 0.
        QCOMPARE(g.state().scoreB, 26);
        QCOMPARE(g.state().pot, 0);
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("error.wav")));
    }

    void otherKeysAndRepeatedPressesAreIgnored()
    {
        FastfingerGame g;
        g.start(4);
        g.t.sound.played.clear();
        // Neither key belongs to a player, so nothing is scored, played or opened.
        g.press('x');
        g.press('?');
        QCOMPARE(g.state().pot, 1);
        QVERIFY(g.t.sound.played.isEmpty());
        QVERIFY(g.t.modal.opened.isEmpty());

        // The screen stays disabled until the next picture: no control takes those two presses.
        QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
        // Two warnings are expected, one for each ignored press: the "L" during the pop-up and the
        // "L" after it.
        QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
        g.t.modal.then([&] {
            g.press('L');  // while the pop-up shows
            g.points->Command1->click();
        });
        g.press('l');
        QCOMPARE(g.state().scoreA, 25);  // wrong: the pot of 1 went to Anna
        g.press('L');                    // before the next picture
        // Only the first wrong press opened a pop-up; the ignored ones moved no points.
        QCOMPARE(g.t.modal.opened.size(), 1);
        QCOMPARE(g.state().scoreA + g.state().scoreB, 50);
    }

    void nextRoundStartsAfterATenthOfASecondWithEmptySides()
    {
        FastfingerGame g;
        g.start(4);
        g.closeNextPopup();
        g.press('A');
        // A payout clears both sides, and the screen is enabled again for the new round.
        QVERIFY(g.s->WordBox[0]->text().isEmpty());
        QVERIFY(g.s->isEnabled());
        g.t.random.script.push_back(drawWord(4));  // redrawn: the left side shows 4 already
        g.t.random.script.push_back(drawWord(6));
        // The new round begins at 100 ms, not 99 ms; word 4 is drawn again, so the left side gets
        // the next queued word, 6.
        g.t.clock.advance(99);
        QVERIFY(g.s->WordBox[0]->text().isEmpty());
        g.t.clock.advance(1);
        QCOMPARE(g.s->WordBox[0]->text(), fruitWords[6]);
        // After the 100 ms restart, the picture timer returns to the default interval of 1500 ms.
        QCOMPARE(g.s->Timer1.interval(), 1500);
    }

    void rightPressWinsThePotWithADingDong()
    {
        FastfingerGame g;
        g.start(3);
        g.nextPicture(3);  // a match
        const auto popup = g.closeNextPopup();
        g.press('L');
        QCOMPARE(popup->headline, QStringLiteral("Esatto!"));
        QCOMPARE(popup->detail, QStringLiteral("Bruno ha vinto!"));
        QCOMPARE(g.points->Label2->toolTip(), QStringLiteral(" Bruno wins! "));
        // Bruno wins the pot of 2 after each side paid one: 24 + 2 = 26, while Anna stays at 24.
        QCOMPARE(g.state().scoreB, 26);
        QCOMPARE(g.state().scoreA, 24);
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("dingdong.wav")));
    }

    void theFiftiethPointEndsTheGame_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<bool>("match");
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("sound");
        QTest::newRow("right press") << true << true << 'A' << "Esatto!"
                                     << "Anna ha vinto!" << QColor(0x0000FF) << "success.wav";
        QTest::newRow("wrong press gives the opponent 50") << true << false << 'A' << "Sbagliato!"
                                                           << "Bruno ha vinto!" << QColor(0xFF0000) << "success.wav";
        // A key of '\0' means nobody presses, and the computer takes the pot after its reaction
        // time.
        QTest::newRow("the computer wins") << false << true << '\0' << "Esatto!"
                                           << "Il computer ha vinto!" << QColor(0xFF0000) << "laugh.wav";
    }
    void theFiftiethPointEndsTheGame()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(bool, match);
        QFETCH(char, key);
        QFETCH(QString, headline);
        QFETCH(QString, detail);
        QFETCH(QColor, colour);
        QFETCH(QString, sound);
        FastfingerGame g(twoPlayers);
        g.start(3);
        // the game so far: the player who is to win holds 48, the other none
        const bool firstWins = detail.startsWith(QStringLiteral("Anna"));
        g.state().scoreA = firstWins ? 48 : 0;
        g.state().scoreB = firstWins ? 0 : 48;
        g.state().pot = 2;
        // Drawing word 3 again matches the left side; word 7 differs, so a press is wrong.
        g.t.random.script.push_back(drawWord(match ? 3 : 7));
        g.t.clock.advance(1500);  // the right side takes a point: pot 3
        const auto popup = g.closeNextPopup();
        g.t.sound.played.clear();
        if (key)
            g.press(key);
        else
            g.t.clock.advance(g.s->computerReaction);
        QCOMPARE(popup->headline, headline);
        QCOMPARE(popup->detail, detail);
        QCOMPARE(popup->detailColour, colour);
        QVERIFY(g.t.soundsPlayed().contains(sound));
        // The end-of-game sound replaces the usual right-press and wrong-press sounds.
        QVERIFY(!g.t.soundsPlayed().contains(QStringLiteral("dingdong.wav")));
        QVERIFY(!g.t.soundsPlayed().contains(QStringLiteral("error.wav")));
        // after "OK" the screen is idle again with fresh scores
        QVERIFY(g.s->Command1->isVisible());
        QCOMPARE(g.state().scoreA, 25);
        QCOMPARE(g.state().scoreB, 25);
        // Only the end pop-up opens; the points pop-up does not also appear.
        QCOMPARE(g.t.modal.opened.size(), 1);
    }

    void potOfFiftyCanBeClaimedUntilTheNextTickWhichEndsTheGame()
    {
        FastfingerGame g;
        g.start(3);
        g.nextPicture(5);
        g.state().scoreA = 0;
        g.state().scoreB = 0;
        // All 50 points sit in the pot, so nobody holds anything to pay for the next picture.
        g.state().pot = 50;
        const auto popup = g.closeNextPopup();
        g.t.sound.played.clear();
        // Nobody claims the pot before the next tick, so the tick ends the game with no winner.
        g.t.clock.advance(1500);
        QCOMPARE(popup->headline, QStringLiteral("Nessuno ha vinto !"));
        QVERIFY(popup->detail.isEmpty());
        QCOMPARE(g.end->Label1->toolTip(), QStringLiteral(" No-one wins ! "));
        // the last pronunciation, then the end of the game
        QCOMPARE(g.t.soundsPlayed(), (QStringList{"frutta1/frutta15.wav", "complete.wav"}));
        QVERIFY(g.s->Command1->isVisible());
    }

    void effectsFollowTheSwitchButWordsAlwaysPlay()
    {
        FastfingerGame g;
        // Effects are switched off before the start, so the start and the press make no effect
        // sounds.
        g.state().soundEffects = false;
        g.t.sound.played.clear();
        g.start(3);
        g.closeNextPopup();
        g.t.clock.advance(20);
        g.press('A');
        // Only the spoken word plays, 20 ms after the start, even with effects off.
        QCOMPARE(g.t.soundsPlayed(), QStringList{"frutta1/frutta13.wav"});
    }

    void computerPressesAfterItsReactionTime_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("level");
        QTest::newRow("beginner, default speed") << 1500 << 1;
        QTest::newRow("intermediate, default speed") << 1500 << 2;
        QTest::newRow("expert, default speed") << 1500 << 3;
        QTest::newRow("beginner, fastest") << 1000 << 1;
        QTest::newRow("intermediate, fastest") << 1000 << 2;
        QTest::newRow("expert, fastest") << 1000 << 3;
    }
    void computerPressesAfterItsReactionTime()
    {
        QFETCH(int, speed);
        QFETCH(int, level);
        // the delay's arithmetic is the rules' (tst_fastfinger_rules); here it must be what the game waits
        const int delay = fastfinger::reactionInterval(speed, level);
        FastfingerGame g(false);
        // the user sets speed and level in "Alternative"
        g.t.modal.then([&] {
            Options& o = g.t.app.form<Options>();
            // The scroll bar runs the other way from the interval: the bar's value is
            // speedScaleSum minus the interval, so a faster speed gives a larger value.
            o.HScroll1->setValue(Options::speedScaleSum - speed);
            (level == 1 ? o.Option1 : level == 2 ? o.Option2 : o.Option3)->click();
            o.Command1->click();
        });
        g.s->Command5->click();
        // Confirming the options sets both the computer's timer and the picture interval.
        QCOMPARE(g.s->Timer4.interval(), delay);
        QCOMPARE(g.s->Timer1.interval(), speed);

        g.start(6);
        // Word 6 on both sides is a match, which starts the computer's timer in a one-player game.
        g.nextPicture(6);
        const std::int64_t matchShown = g.t.clock.now();
        std::int64_t pressedAt = -1;
        g.t.modal.then(
            [&] {
                // Records the clock time at which the points pop-up opens, which is the moment of
                // the computer's press.
                pressedAt = g.t.clock.now();
                g.points->Command1->click();
            },
            0);
        // Nothing happens at delay − 1 ms; the press comes exactly delay ms after the match was
        // shown.
        g.t.clock.advance(delay - 1);
        QCOMPARE(pressedAt, -1);
        g.t.clock.advance(1);
        QCOMPARE(pressedAt - matchShown, delay);
        // The computer, as the second player, paid one for its picture and then won the pot of 2.
        QCOMPARE(g.state().scoreB, 25 - 1 + 2);
    }

    void computerNeverPressesOnDifferentPicturesNorInTwoPlayerGames_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("right");
        QTest::newRow("one player, no match") << false << 5;
        QTest::newRow("two players, match") << true << 6;
    }
    void computerNeverPressesOnDifferentPicturesNorInTwoPlayerGames()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(int, right);
        FastfingerGame g(twoPlayers);
        g.start(6);
        g.nextPicture(right);
        // Either case leaves the computer's timer off.
        QVERIFY(!g.s->Timer4.enabled());
        // 1400 ms is less than the 1500 ms interval, so no picture change can come before this
        // check.
        g.t.clock.advance(1400);
        QVERIFY(g.t.modal.opened.isEmpty());
    }

    void pauseCancelsThePendingComputerPress()
    {
        FastfingerGame g(false);
        g.start(6);
        g.nextPicture(6);
        QVERIFY(g.s->Timer4.enabled());
        g.s->Command10->click();
        QCOMPARE(g.s->Command10->text(), QStringLiteral("Continua"));
        QCOMPARE(g.s->Command10->toolTip(), QStringLiteral(" Continue "));
        // Ten seconds of pause bring no computer press and no picture change, so the pot stays at
        // 2.
        g.t.clock.advance(10000);
        QVERIFY(g.t.modal.opened.isEmpty());
        g.press('A');
        QVERIFY(g.t.modal.opened.isEmpty());  // keys are ignored while paused
        QCOMPARE(g.state().pot, 2);

        // Continue changes the left picture at once; the match is gone
        g.t.random.script.push_back(drawWord(1));
        g.s->Command10->click();
        QCOMPARE(g.s->Command10->text(), QStringLiteral("Ferma"));
        QCOMPARE(g.s->WordBox[0]->text(), fruitWords[1]);
        // Continue's picture change takes another point into the pot, and with no match the
        // computer's timer stays off.
        QCOMPARE(g.state().pot, 3);
        QVERIFY(!g.s->Timer4.enabled());
    }

    void continueIntoAFullPotEndsTheGameForGood()
    {
        FastfingerGame g;
        g.start(0);
        // nobody presses: fifty picture changes put every point into the pot
        g.t.clock.advance(49 * 1500);
        QCOMPARE(g.state().pot, 50);
        g.s->Command10->click();  // "Ferma"
        const auto popup = g.closeNextPopup();
        g.s->Command10->click();  // "Continua": its picture change finds the pot full
        QCOMPARE(popup->headline, QStringLiteral("Nessuno ha vinto !"));

        // the game stays over: idle, still, silent and deaf to the keys
        g.t.sound.played.clear();
        g.t.clock.advance(10000);
        QVERIFY(g.s->Command1->isVisible());
        QVERIFY(!g.s->Command10->isVisible());
        QVERIFY(g.s->WordBox[0]->text().isEmpty());
        QVERIFY(g.s->WordBox[1]->text().isEmpty());
        QCOMPARE(g.s->Played->text(), QStringLiteral("0"));
        QCOMPARE(g.s->ScoreBox[0]->text(), QStringLiteral("25"));
        QCOMPARE(g.s->ScoreBox[1]->text(), QStringLiteral("25"));
        QVERIFY(g.t.sound.played.isEmpty());
        g.press('A');
        QCOMPARE(g.t.modal.opened.size(), 1);

        // nor does it go on behind the menu
        g.state().musicOn = false;
        g.s->Command8->click();
        g.t.clock.advance(10000);
        QVERIFY(g.t.sound.played.isEmpty());
        // No point moved after the end, even with the clock running behind the menu.
        QCOMPARE(g.state().scoreA + g.state().scoreB, 50);
    }

    void enterWorksTheFocusedButton()
    {
        FastfingerGame g;
        // the idle screen has the focus on "Incomincia"
        QCOMPARE(g.s->focusWidget(), g.s->Command1);
        g.t.random.script.push_back(drawWord(3));
        // Return goes to the window and works whichever button has the focus, here "Incomincia".
        QTest::keyClick(g.s->windowHandle(), Qt::Key_Return);
        QVERIFY(g.s->Command2->isVisible());
        QCOMPARE(g.s->WordBox[0]->text(), fruitWords[3]);

        // the points pop-up comes up with the focus on its "Continua"
        g.t.modal.then([&] {
            // The pop-up is made the active window so the Return key reaches its focused
            // "Continua".
            QApplication::setActiveWindow(g.points);
            QTest::keyClick(g.points->windowHandle(), Qt::Key_Return);
        });
        g.press('A');
        QVERIFY(g.points->isHidden());
        QVERIFY(g.s->Timer1.enabled());
        // After Continua, the next round comes after the 100 ms restart interval.
        QCOMPARE(g.s->Timer1.interval(), 100);
    }

    void aMatchNeedsBothNewPicturesAfterContinua()
    {
        FastfingerGame g;
        g.start(2);
        g.nextPicture(5);
        g.closeNextPopup();
        g.press('A');  // no match: Bruno takes the pot of 2
        // the new round starts on empty sides; the left one now shows what the right one showed
        g.t.random.script.push_back(drawWord(5));
        g.t.clock.advance(100);
        QCOMPARE(g.s->WordBox[0]->text(), fruitWords[5]);
        QVERIFY(g.s->WordBox[1]->text().isEmpty());
        const auto popup = g.closeNextPopup();
        g.press('A');
        QCOMPARE(popup->headline, QStringLiteral("Sbagliato!"));
        // Trace: the start leaves Anna 24 and pot 1; the right picture leaves Bruno 24 and pot 2;
        // the wrong press gives Bruno 26; the new left picture takes Anna to 23 and pot 1; the
        // second wrong press gives Bruno 27.
        QCOMPARE(g.state().scoreA, 23);
        QCOMPARE(g.state().scoreB, 27);
    }

    void wordLabelsSizeLongWordsByTheLetterCase_data()
    {
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("points");
        // The rows pin the size steps. In capitals, up to 15 letters are 22 points, 16 to 20 are
        // 20 points and 21 are 16 points. In small letters, up to 18 are 22 points, 19 to 22 are
        // 20 points and 23 are 18 points.
        QTest::newRow("capitals, 15 letters") << true << "il gatto grasso" << 22;
        QTest::newRow("capitals, 16 letters") << true << "la torta di mele" << 20;
        QTest::newRow("capitals, 20 letters") << true << "il cavallo a dondolo" << 20;
        QTest::newRow("capitals, 21 letters") << true << "la macchina da cucire" << 16;
        QTest::newRow("small letters, 18") << false << "la torta di frutta" << 22;
        QTest::newRow("small letters, 19") << false << "la torta di fragole" << 20;
        QTest::newRow("small letters, 22") << false << "la macchina per cucire" << 20;
        QTest::newRow("small letters, 23") << false << "il frullatore elettrico" << 18;
    }
    void wordLabelsSizeLongWordsByTheLetterCase()
    {
        QFETCH(bool, capitals);
        QFETCH(QString, word);
        QFETCH(int, points);
        FastfingerGame g;
        // Word 4 is replaced in both letter cases, so either choice shows the test word.
        g.state().words[4] = word;
        g.state().wordsUpper[4] = word.toUpper();
        // the user picks the letter case in "Alternative"
        g.t.modal.then([&] {
            Options& o = g.t.app.form<Options>();
            (capitals ? o.Option6 : o.Option7)->click();
            o.Command1->click();
        });
        g.s->Command5->click();
        g.start(1);
        // The right side shows word 4, the one being sized.
        g.nextPicture(4);
        QLabel* label = g.s->WordBox[1];
        QCOMPARE(label->text(), capitals ? word.toUpper() : word);
        QCOMPARE(label->font().pointSize(), points);
        QCOMPARE(g.s->WordBox[0]->font().pointSize(), 22);  // "la pera"
    }

    void popUpsStandAtTheirPlacesOnTheBackground_data()
    {
        QTest::addColumn<bool>("grown");
        QTest::newRow("window as opened") << false;
        QTest::newRow("window grown") << true;
    }
    void popUpsStandAtTheirPlacesOnTheBackground()
    {
        QFETCH(bool, grown);
        FastfingerGame g;
        // The window is grown to 1201 by 901 pixels to test scaling.
        if (grown)
            g.s->resize(1201, 901);
        // The background's screen position, converted to twips, is the origin that the design
        // places are measured from.
        const QPoint background = g.s->Background->mapToGlobal(QPoint(0, 0)) * twips::perPixel;
        // The design's twips grow with the window (1201 / 929 when grown).
        const double f = twips::scaleOf(g.s).factor;
        QCOMPARE(f, grown ? 1201.0 / 929 : 1.0);
        // A design place is scaled by f, then offset from the background. When grown, (5160, 6060)
        // becomes 5160 × 1.2928 ≈ 6671 and 6060 × 1.2928 ≈ 7834.
        const auto onBackground = [&](QPoint tw) { return background + (QPointF(tw) * f).toPoint(); };
        QPoint endAt, pointsAt;
        // nobody presses until the pot holds everything: the end-of-game pop-up
        g.t.modal.then([&] {
            endAt = twips::rect(g.end).topLeft();
            g.end->Command1->click();
        });
        g.start(0);
        // 50 intervals fill the pot in 49 changes; the 50th change ends the game and brings the
        // end pop-up.
        g.t.clock.advance(50 * 1500);
        g.t.modal.then([&] {
            pointsAt = twips::rect(g.points).topLeft();
            g.points->Command1->click();
        });
        g.start(0);
        // An "A" right after the start is wrong, which brings the points pop-up.
        g.press('A');
        QCOMPARE(g.t.modal.opened.size(), 2);
        QCOMPARE(endAt, onBackground({5160, 6060}));
        QCOMPARE(pointsAt, onBackground({5160, 6840}));
    }

    void aSetupCancelledWithKeysTypedButNeverConfirmedReturnsToTheMenu()
    {
        GameTestApp t;
        t.start();
        writeFruitTopic(t);
        loadFruitTopic(t);
        // names confirmed in another game, but no keys yet
        AppState& s = t.state();
        s.playerNameA = QStringLiteral("Anna");
        s.playerNameB = QStringLiteral("Bruno");
        // Names are confirmed, but no keys are set, so opening the game brings up the setup.
        s.playersConfirmed = true;
        GetNames& names = t.app.form<GetNames>();
        bool okOffered = false;
        t.modal.then([&] {
            // the first opening has emptied the second player's boxes
            QTest::keyClicks(names.TextBox[1], QStringLiteral("bruno"));
            QTest::keyClicks(names.TextBox[2], QStringLiteral("a"));
            QTest::keyClicks(names.TextBox[3], QStringLiteral("l"));
            // The step records that OK was offered once names and keys were typed, then cancels
            // anyway.
            okOffered = names.Command1->isEnabled();
            names.Command2->click();
        });
        openGameFromMenu(t, Game::Fastfinger);
        QVERIFY(okOffered);
        t.clock.advance(20);
        QVERIFY(!t.app.gameScreen(Game::Fastfinger)->form().isVisible());
        QVERIFY(t.app.form<MenuForm>().isVisible());
        // The typed keys were never confirmed, so none was stored.
        QCOMPARE(s.playerKeyA, 0);
        QVERIFY(!s.keysConfirmed);
    }

    void stopReturnsToIdleWithFreshScores()
    {
        FastfingerGame g;
        g.start(6);
        g.nextPicture(2);
        g.s->Command2->click();
        QVERIFY(g.s->Command1->isVisible());
        QVERIFY(!g.s->Command10->isVisible());
        QVERIFY(!g.s->Timer1.enabled());
        QCOMPARE(g.state().scoreA, 25);
        QCOMPARE(g.state().pot, 0);
        QVERIFY(g.s->WordBox[0]->text().isEmpty());
        g.press('A');
        QVERIFY(g.t.modal.opened.isEmpty());
    }

    void newPlayersShowWithTheirKeysAndTheScoresMoveBesideThem()
    {
        FastfingerGame g;
        // each score box 120 twips right of its name's text, on the same line
        auto checkScoresBesideNames = [&] {
            for (int i : {0, 1}) {
                QLabel* name = i == 0 ? g.s->PlayA : g.s->PlayB;
                // The right edge of the name's text in twips, from the label's preferred width
                // rather than its set width.
                const int textRight = twips::left(name) + name->sizeHint().width() * twips::perPixel;
                QCOMPARE(twips::left(g.s->ScoreBox[i]), textRight + 120);
                QCOMPARE(twips::top(g.s->ScoreBox[i]), twips::top(name));
            }
        };
        QCOMPARE(g.s->PlayA->text(), QStringLiteral("Anna (A)"));
        checkScoresBesideNames();
        g.t.modal.then([&] {
            // the first opening selects "2 giocatori", which empties the second player's boxes
            GetNames& names = g.t.app.form<GetNames>();
            // A long first name pushes its score box further right, which the second check
            // measures.
            names.TextBox[0]->setText(QStringLiteral("Massimiliano"));
            names.TextBox[1]->setText(QStringLiteral("Bruno"));
            names.TextBox[3]->setText(QStringLiteral("P"));
            names.Command1->click();
        });
        g.s->Command3->click();
        QCOMPARE(g.s->PlayA->text(), QStringLiteral("Massimiliano (A)"));
        QCOMPARE(g.s->PlayB->text(), QStringLiteral("Bruno (P)"));
        checkScoresBesideNames();
        // After the change, the focus goes back to "Incomincia".
        QCOMPARE(g.s->focusWidget(), g.s->Command1);
    }

    void cancelledPlayerChangeKeepsTheLabels()
    {
        FastfingerGame g;
        g.t.modal.then([&] {
            GetNames& names = g.t.app.form<GetNames>();
            names.TextBox[0]->setText(QStringLiteral("Zoe"));
            names.Command2->click();
        });
        g.s->Command3->click();
        QCOMPARE(g.s->PlayA->text(), QStringLiteral("Anna (A)"));
        // Cancelling leaves the names and keeps the game screen open.
        QVERIFY(g.s->isVisible());
    }

    void reviewShowsItsOwnBoxAndSaysTheWordAgainOnAClick()
    {
        FastfingerGame g;
        // Command6 starts the review, which uses a third picture and word box of its own in place
        // of the two sides.
        g.s->Command6->click();
        for (int i : {0, 1}) {
            QVERIFY(!g.s->PictureBox[i]->isVisible());
            QVERIFY(!g.s->WordBox[i]->isVisible());
        }
        QVERIFY(g.s->PictureBox[2]->isVisible());
        QCOMPARE(g.s->WordBox[2]->text(), fruitWords[0]);
        g.t.sound.played.clear();
        QTest::mouseClick(g.s->WordBox[2], Qt::LeftButton);
        QCOMPARE(g.t.soundsPlayed(), QStringList{"frutta1/frutta10.wav"});

        g.s->Command2->click();  // "Stop" ends the review
        QVERIFY(!g.s->PictureBox[2]->isVisible());
        QVERIFY(g.s->PictureBox[0]->isVisible());
        g.t.sound.played.clear();
        // Once the review is over, a click on its word box plays nothing.
        QTest::mouseClick(g.s->WordBox[2], Qt::LeftButton);
        QVERIFY(g.t.sound.played.isEmpty());
    }

    void scoresAndPotAlwaysAddUpToFifty_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("level");
        QTest::newRow("two players") << true << 2;
        QTest::newRow("one player, beginner") << false << 1;
        QTest::newRow("one player, intermediate") << false << 2;
        QTest::newRow("one player, expert") << false << 3;
    }
    void scoresAndPotAlwaysAddUpToFifty()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(int, level);
        FastfingerGame g(twoPlayers);
        g.state().difficulty = level;
        // The reaction interval is set directly from the rules, so the level's timing applies
        // without the options dialog.
        g.s->setReactionInterval(fastfinger::reactionInterval(g.state().speedInterval, level));
        // The seed is fixed per row and distinct for each (15, 7, 14, 21), so a failure can be
        // reproduced.
        std::mt19937 rng(level * 7 + twoPlayers);
        bool broken = false;
        int games = 0;
        // The user always answers a pop-up at once, and the check runs on every step.
        auto answerPopUp = [&] {
            broken = broken || !g.invariantHolds();
            if (g.points->isVisible())
                g.points->Command1->click();
            else if (g.end->isVisible()) {
                ++games;
                g.end->Command1->click();
            }
        };
        g.s->Command1->click();
        for (int step = 0; step < 20000 && !broken; ++step) {
            // Keeps four answer steps queued, each given a random value from 0 to 3000.
            while (g.t.modal.steps.size() < 4)
                g.t.modal.then(answerPopUp, std::uniform_int_distribution<int>(0, 3000)(rng));
            // Once a game has ended and the screen is idle, a new game is started so the run keeps
            // playing.
            if (!g.s->Command2->isVisible() && g.s->Command1->isVisible())
                g.s->Command1->click();  // a new game after the last one ended
            g.t.clock.advance(std::uniform_int_distribution<int>(1, 900)(rng));
            broken = broken || !g.invariantHolds();
            // With a value from 0 to 9, 30% of steps press a key: the first player's, the second
            // player's, or "q", which is not a player key.
            const int what = std::uniform_int_distribution<int>(0, 9)(rng);
            if (what < 3)
                g.press(what == 0 ? 'A' : what == 1 ? 'L' : 'q');
            broken = broken || !g.invariantHolds();
        }
        QVERIFY(!broken);
        // At least one game must have ended, so the end of the game was exercised along with the
        // rounds.
        QVERIFY(games > 0);
    }
};

QTEST_MAIN(FastfingerTest)
#include "tst_fastfinger.moc"
