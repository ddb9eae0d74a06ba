/*
 * Drives the three-in-a-row word game screen with scripted random draws, a fake clock, mouse
 * clicks and captured popups, then checks what the board, words, sounds and turn label show.
 * ThreeGame builds a ready game. Its start() queues eighteen draws that fix where the words go,
 * and claim() clicks the box holding a square's word and then waits out the flashing. Each test
 * reads the screen's widgets and the shared game state. The last test plays eight games from a
 * seeded generator and checks square ownership and move counting after every step.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/popups.h"
#include "games/three-in-a-row/connections.h"
#include "toolkit/twips.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

#include <random>

namespace {

// Midpoint of the n-th ninth of [0, 1); for example, n = 4 gives 4.5 / 9 = 0.5. Scripted as a
// random draw it selects item n, as the computer's opening on square 4 in
// theComputerWinsWithALaugh shows.
double draw9(int n)
{
    return (n + 0.5) / 9;
}

struct ThreeGame : GameDriver<Connections> {
    // A reference to the driver's screen pointer rather than a copy, so c follows screen if the
    // driver replaces it.
    Connections* const& c = screen;

    // The setup fixes two players or one against the computer, the computer's difficulty level,
    // and the board pictures whose sizes the tests compare.
    explicit ThreeGame(bool twoPlayers = true, int level = 2)
        : GameDriver(Game::ThreeInARow, [=](GameTestApp& t) {
              startReadyToPlay(t, twoPlayers);
              t.state().difficulty = level;
              writeBoardPictures(t);
          })
    {
    }
    // "Incomincia" with word s on square s, and word 8 - i on label i.
    void start()
    {
        for (int s = 0; s < 9; ++s)
            t.random.script.push_back(draw9(s));
        // Reversed so that the word of square s sits on WordBox[8 - s], which claim() relies on.
        for (int i = 0; i < 9; ++i)
            t.random.script.push_back(draw9(8 - i));
        c->Command1->click();
    }
    // Clicks the word of square s and lets the flashing claim it.
    void claim(int square)
    {
        QTest::mouseClick(c->WordBox[8 - square], Qt::LeftButton);
        // 1800 ms is nine flash ticks of 200 ms, the interval the flashing test samples; after it
        // the square belongs to the clicking player.
        t.clock.advance(1800);
    }
    // The picture size tells the cover, alternate, blue and red pictures apart.
    QSize shown(int square) const { return c->PictureBox[square]->pixmap().size(); }
    QPoint onBackground(int left, int top) const
    {
        // Converts the background's global pixel origin to twips so twip offsets can be added, the
        // unit in which the win test gives the popup position.
        const QPoint origin = c->Background->mapToGlobal(QPoint(0, 0)) * twips::perPixel;
        return origin + QPoint(left, top);
    }
};

}  // namespace

class ThreeInARowTest : public TestCase {
    Q_OBJECT
private slots:
    // Square 0 has its own board picture, shown at its size in PictureBox, while square 3 has
    // none, so the plain picture in Image2 is stretched to 130 by 90. WordBox[0] holds word 8
    // because of the reversed dealing.
    void startDealsTheBoardAndTheWords()
    {
        ThreeGame g;
        g.start();
        QCOMPARE(g.shown(0), alternateSize);  // its own picture for the board, at its size
        QVERIFY(!g.c->PictureBox[0]->isHidden());
        QVERIFY(g.c->Image2[0]->isHidden());
        QVERIFY(g.c->PictureBox[3]->isHidden());  // no such picture: the plain one, stretched
        QVERIFY(!g.c->Image2[3]->isHidden());
        QCOMPARE(g.c->Image2[3]->pixmap().size(), QSize(130, 90));
        QCOMPARE(g.c->WordBox[0]->text(), fruitWords[8]);
        QCOMPARE(g.c->WordBox[0]->font().pointSize(), 16);
        QVERIFY(g.c->WordBox[8]->isVisible());
        QCOMPARE(g.c->PlayerName->text(), QStringLiteral("Giocatore: Anna"));
        QCOMPARE(textColour(g.c->PlayerName), QColor(0x00, 0x00, 0xFF));
        QVERIFY(g.state().inputAllowed);
        QVERIFY(g.c->Command2->isVisible());
        QVERIFY(!g.c->Command1->isVisible());
    }

    void capitalWordsTakeTheBoardSizes()
    {
        ThreeGame g;
        g.state().capitalLetters = true;
        // Square 2's word appears on WordBox[6]. At 23 letters its font drops from the usual 16
        // points to 11, while short words are only upper-cased.
        g.state().words[2] = g.state().wordsUpper[2] = QStringLiteral("LA MACCHINA DA SCRIVERE");  // 23 letters
        g.start();
        QCOMPARE(g.c->WordBox[6]->text(), QStringLiteral("LA MACCHINA DA SCRIVERE"));
        QCOMPARE(g.c->WordBox[6]->font().pointSize(), 11);
        QCOMPARE(g.c->WordBox[0]->text(), fruitWords[8].toUpper());
    }

    void aClickFlashesNineTimesThenClaimsTheSquare()
    {
        ThreeGame g;
        g.start();
        g.t.sound.played.clear();
        // WordBox[5] holds word 3 (8 - 5), so square 3 flashes in Anna's blue.
        QTest::mouseClick(g.c->WordBox[5], Qt::LeftButton);  // word 3, on square 3
        QCOMPARE(g.t.soundsPlayed(), QStringList{"frutta1/frutta13.wav"});
        QCOMPARE(backColour(g.c->HighLight[5]), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(g.c->Shape2[3]->lineColour(), QColor(0x00, 0x00, 0xFF));
        QString seen;
        // Ten samples at 0, 200, ..., 1800 ms show the highlight and frame on even ticks; after
        // the ninth tick square 3 is Anna's and the turn passes to Bruno.
        for (int tick = 0; tick <= 9; ++tick) {
            seen += !g.c->HighLight[5]->isHidden() && !g.c->Shape2[3]->isHidden() ? 'o' : '.';
            if (tick < 9)
                g.t.clock.advance(200);
        }
        QCOMPARE(seen, QStringLiteral("o.o.o.o.o."));
        QCOMPARE(g.c->cellOwner[3], 1);
        QCOMPARE(g.shown(3), blueSize);
        QVERIFY(g.c->Image2[3]->isHidden());
        QVERIFY(g.c->WordBox[5]->isHidden());  // used words are hidden by default
        QCOMPARE(g.c->PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
        QCOMPARE(textColour(g.c->PlayerName), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(g.c->moveNumber, 2);
    }

    void aSquareWithItsOwnPictureFlashesItsInnerFrame()
    {
        ThreeGame g;
        g.start();
        // Square 0 has its own picture, so its inner frame Shape1 flashes under TimerFlash and
        // TimerFlash2 stays off.
        QTest::mouseClick(g.c->WordBox[8], Qt::LeftButton);  // word 0: the alternate picture
        QVERIFY(!g.c->Shape1[0]->isHidden());
        QVERIFY(g.c->TimerFlash.enabled());
        QVERIFY(!g.c->TimerFlash2.enabled());
    }

    void aKeptWordOfAClaimedSquareBeepsAndTheSamePlayerGoesAgain()
    {
        ThreeGame g;
        g.state().hideUsedWords = false;
        g.start();
        g.claim(4);  // Anna
        QVERIFY(g.c->WordBox[4]->isVisible());
        g.t.sound.played.clear();
        g.claim(4);  // Bruno clicks the same word
        // With hideUsedWords off, the claimed word stays clickable; Bruno's click on it beeps,
        // replays the word and keeps owner 1, move 2 and Bruno's turn.
        QCOMPARE(g.t.beeper.beeps, 1);
        QCOMPARE(g.t.soundsPlayed(), QStringList{"frutta1/frutta14.wav"});
        QCOMPARE(g.c->cellOwner[4], 1);
        QCOMPARE(g.c->moveNumber, 2);
        QCOMPARE(g.c->PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
        QVERIFY(g.state().inputAllowed);
    }

    void clicksWhileInputIsNotAllowedDoNothing()
    {
        ThreeGame g;
        g.start();
        QTest::mouseClick(g.c->WordBox[0], Qt::LeftButton);
        g.t.clock.advance(600);
        g.t.sound.played.clear();
        // 600 ms into the flashing on square 8, a click on square 7's word plays nothing and
        // lights nothing; once the flashing ends, only square 8 is claimed.
        QTest::mouseClick(g.c->WordBox[1], Qt::LeftButton);  // during the flashing
        QVERIFY(g.t.sound.played.isEmpty());
        QVERIFY(g.c->HighLight[1]->isHidden());
        g.t.clock.advance(1200);
        QCOMPARE(g.c->cellOwner[8], 1);
        QCOMPARE(g.c->cellOwner[7], 0);
    }

    void aLineEndsTheGameASecondLaterAndTheLoserOpensTheNext()
    {
        ThreeGame g;
        g.start();
        // Anna takes 0 and 1 and Bruno takes 3 and 4; the popup is captured before Anna's square 2
        // completes the top row.
        for (int square : {0, 3, 1, 4})
            g.claim(square);
        const auto popup = g.closeNextPopup();
        g.claim(2);  // Anna's top row
        QCOMPARE(g.state().lastWinner, 1);
        QVERIFY(!g.state().inputAllowed);
        // The end popup opens exactly 1000 ms after the winning claim, not at 999.
        g.t.clock.advance(999);
        QVERIFY(g.t.modal.opened.isEmpty());
        g.t.clock.advance(1);
        QCOMPARE(popup->detail, QStringLiteral("Anna ha vinto!"));
        QCOMPARE(popup->detailColour, QColor(0x00, 0x00, 0xFF));
        QCOMPARE(popup->place, g.onBackground(5040, 7140));
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("success.wav")));
        QVERIFY(g.c->Command1->isVisible());
        QVERIFY(g.c->WordBox[0]->isHidden());
        QCOMPARE(g.shown(0), coverSize);
        // Bruno lost, so he opens the next game.
        g.start();
        QCOMPARE(g.c->PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
    }

    void aFullBoardWithoutALineIsADrawAndTheOpeningAlternates()
    {
        ThreeGame g;
        g.start();
        const auto popup = g.closeNextPopup();
        // x o x / x o o / o x x
        for (int square : {0, 1, 2, 4, 3, 5, 7, 6, 8})
            g.claim(square);
        g.t.clock.advance(1000);
        QCOMPARE(popup->detail, QStringLiteral("Nessuno ha vinto!"));
        QCOMPARE(g.end->Label2->toolTip(), QStringLiteral(" No-one wins! "));
        QCOMPARE(popup->detailColour, QPalette().color(QPalette::WindowText));
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("complete.wav")));
        // lastWinner 3 marks a draw. Since Anna opened this game, Bruno opens the next.
        QCOMPARE(g.state().lastWinner, 3);
        g.start();
        QCOMPARE(g.c->PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
    }

    void theComputerWinsWithALaugh()
    {
        ThreeGame g(false, 2);
        g.state().lastWinner = 1;  // Anna won the last game: the computer opens
        g.start();
        QCOMPARE(g.c->PlayerName->text(), QStringLiteral("Giocatore: Il computer"));
        g.t.random.script.push_back(draw9(4));  // its opening, at random at this level
        // The computer waits 1600 ms before its highlight, then flashes for 1800 ms like a player.
        g.t.clock.advance(1599);
        QVERIFY(g.c->HighLight[4]->isHidden());
        g.t.clock.advance(1);
        QVERIFY(!g.c->HighLight[4]->isHidden());
        QCOMPARE(backColour(g.c->HighLight[4]), QColor(0xFF, 0x00, 0x00));
        g.t.clock.advance(1800);
        QCOMPARE(g.c->cellOwner[4], 2);
        QCOMPARE(g.shown(4), redSize);
        g.claim(1);                             // Anna
        g.t.random.script.push_back(draw9(0));  // nothing to complete or block: at random
        g.t.clock.advance(1600 + 1800);
        // With square 0 the computer's, Anna's 1 and 2 cannot make the top row, so there is
        // nothing to block and the computer completes 0-4-8 by taking 8.
        g.claim(2);                      // Anna threatens 1-2 ... and 0 is the computer's
        g.t.clock.advance(1600 + 1800);  // it blocks nothing but completes 0-4-8
        QCOMPARE(g.c->cellOwner[8], 2);
        const auto popup = g.closeNextPopup();
        g.t.clock.advance(1000);
        QCOMPARE(popup->detail, QStringLiteral("Il computer ha vinto!"));
        QCOMPARE(g.end->Label2->toolTip(), QStringLiteral(" The computer wins! "));
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("laugh.wav")));
    }

    void stopDuringTheFlashingLeavesTheSquareFreeAndNothingPending()
    {
        ThreeGame g(false, 3);
        g.start();
        QTest::mouseClick(g.c->WordBox[0], Qt::LeftButton);
        g.t.clock.advance(1000);
        // Stop comes 1000 ms into the 1800 ms flashing on square 8: the square stays unowned and
        // every square returns to the cover picture.
        g.c->Command2->click();
        QCOMPARE(g.c->cellOwner[8], 0);
        QCOMPARE(g.state().lastWinner, 0);
        QVERIFY(g.c->Command1->isVisible());
        QVERIFY(g.c->PlayerName->isHidden());
        for (int i = 0; i < 9; ++i) {
            QVERIFY(g.c->WordBox[i]->isHidden());
            QVERIFY(g.c->HighLight[i]->isHidden());
            QCOMPARE(g.shown(i), coverSize);
        }
        g.t.sound.played.clear();
        // Ten more seconds bring no sound or popup, so no timer is left running after the stop.
        g.t.clock.advance(10000);
        QVERIFY(g.t.sound.played.isEmpty());
        QVERIFY(g.t.modal.opened.isEmpty());
    }

    void reviewShowsThePlainPictureInsteadOfTheBoard()
    {
        ThreeGame g;
        // Command6 opens the review, with the plain 100 by 90 picture in Image1 and word 0 on
        // WordBox1, whose click plays that word's sound.
        g.c->Command6->click();
        QVERIFY(!g.c->Picture1->isVisible());
        QCOMPARE(g.c->Image1->pixmap().size(), QSize(100, 90));
        QCOMPARE(g.c->WordBox1->text(), fruitWords[0]);
        g.t.sound.played.clear();
        QTest::mouseClick(g.c->WordBox1, Qt::LeftButton);
        QCOMPARE(g.t.soundsPlayed(), QStringList{"frutta1/frutta10.wav"});
    }

    void longRandomGamesClaimEachSquareOnceAndEnd_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("level");
        QTest::newRow("two players") << true << 2;
        QTest::newRow("beginner") << false << 1;
        QTest::newRow("intermediate") << false << 2;
        QTest::newRow("expert") << false << 3;
    }
    void longRandomGamesClaimEachSquareOnceAndEnd()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(int, level);
        ThreeGame g(twoPlayers, level);
        // Seeded per row, so each row replays the same clicks and delays.
        std::mt19937 rng(level * 13 + twoPlayers);
        int games = 0;
        bool broken = false;
        QStringList results;
        threeinarow::Board before{};
        // A claimed square may change only by being cleared to 0, and while Stop is visible the
        // number of claimed squares must equal moveNumber - 1.
        const auto check = [&] {
            int claimed = 0;
            for (int s = 0; s < 9; ++s) {
                // a square once claimed keeps its owner until the board is cleared
                broken = broken || (before[s] != 0 && g.c->cellOwner[s] != 0 && g.c->cellOwner[s] != before[s]);
                claimed += g.c->cellOwner[s] != 0;
            }
            broken = broken || (g.c->Command2->isVisible() && claimed != g.c->moveNumber - 1);
            before = g.c->cellOwner;
        };
        // Queued as the reply to the next modal: it records the end dialog's text and closes the
        // dialog with its Command1.
        const auto answer = [&] {
            check();
            if (g.end->isVisible()) {
                ++games;
                results << g.end->Label2->text();
                g.end->Command1->click();
            }
        };
        // Each step presses Start when shown, clicks a random visible word and advances 1 to 2500
        // ms, so clicks land both during the flashing and between moves.
        for (int step = 0; step < 3000 && games < 8 && !broken; ++step) {
            if (g.t.modal.steps.empty())
                g.t.modal.then(answer, std::uniform_int_distribution<int>(0, 1000)(rng));
            if (g.c->Command1->isVisible())
                g.c->Command1->click();
            std::vector<int> shown;
            for (int i = 0; i < 9; ++i)
                if (g.c->WordBox[i]->isVisible())
                    shown.push_back(i);
            if (!shown.empty())
                QTest::mouseClick(g.c->WordBox[shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng)]],
                                  Qt::LeftButton);
            g.t.clock.advance(std::uniform_int_distribution<int>(1, 2500)(rng));
            check();
        }
        // Pending replies are dropped so none runs after the loop.
        g.t.modal.steps.clear();
        QVERIFY(!broken);
        // Every recorded game must end with a winner, so a draw in any seeded row fails the test.
        QCOMPARE(games, 8);
        for (const QString& result : results)
            QVERIFY(result.endsWith(QStringLiteral(" ha vinto!")));
    }
};

QTEST_MAIN(ThreeInARowTest)
#include "tst_three_in_a_row.moc"
