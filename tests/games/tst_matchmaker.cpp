/*
 * Drives the Matchmaker memory game through its screen with scripted random draws and a fake
 * clock, then checks what the players see and hear and the state left behind. MatchmakerGame wraps
 * a GameDriver that sets up a two-player or computer game at a chosen difficulty. It deals each
 * value into the box of the same number, so boxes b and b + 9 always pair. Tests queue pop-up
 * answers with closeNextPopup before the clicks that open the pop-ups. They then advance the clock
 * past the 1700 ms pause before judging and the 20 ms before a pair is awarded. Later tests play
 * long seeded random games and stop games partway through.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/popups.h"
#include "games/matchmaker/memory.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

#include <random>

using namespace matchmaker;

namespace {

// The fraction that draws the whole number n of 0..17.
double draw18(int n)
{
    // Taking the middle of the n-th eighteenth keeps the draw clear of the edges between numbers,
    // e.g. n = 5 gives 5.5/18, which is 5.5 when scaled by 18.
    return (n + 0.5) / 18;
}

// Test driver whose setup lambda, run by GameDriver, makes the game ready to play, sets the
// difficulty and writes the board pictures; the defaults are two players at level 2.
struct MatchmakerGame : GameDriver<Memory> {
    // A reference to the driver's screen pointer, so it follows whatever screen the driver holds
    // rather than a copy taken at construction.
    Memory* const& m = screen;
    MemMatch* turnPopup = nullptr;

    explicit MatchmakerGame(bool twoPlayers = true, int level = 2)
        : GameDriver(Game::Matchmaker, [=](GameTestApp& t) {
              startReadyToPlay(t, twoPlayers);
              t.state().difficulty = level;
              writeBoardPictures(t);
          })
    {
        // The turn pop-up form, kept so tests can read its labels' colours and tooltips and press
        // its button.
        turnPopup = &t.app.form<MemMatch>();
    }
    // "Incomincia" with box b holding value b, so boxes b and b + 9 are word b's pair.
    void startInOrder()
    {
        // One scripted draw per box must be queued before the click, because the click deals;
        // draw18(b) makes box b receive value b.
        for (int b = 0; b < boxCount; ++b)
            t.random.script.push_back(draw18(b));
        m->Command1->click();
    }
    void click(int box) { QTest::mouseClick(m->PictureBox[box], Qt::LeftButton); }
    QSize shown(int box) const { return m->PictureBox[box]->pixmap().size(); }
    // Opens two boxes as the human and lets the pair be judged (and awarded).
    void playPair(int a, int b)
    {
        click(a);
        click(b);
        // 1700 ms before the pair is judged plus the 20 ms before it is awarded, as
        // aPairWinsBothBoxesAndAnotherTurn times it.
        t.clock.advance(1700 + 20);
    }
    // Each pair won marks two boxes Won, so this is twice the number of pairs taken.
    int wonBoxes() const { return int(std::count(m->boxState.begin(), m->boxState.end(), int(Won))); }
};

}  // namespace

class MatchmakerTest : public TestCase {
    Q_OBJECT
private slots:
    void startShowsWhoseTurnItIs()
    {
        MatchmakerGame g;
        g.startInOrder();
        // With no game played yet, the first player, Anna, begins, and her name is shown in blue.
        QCOMPARE(g.m->PlayerName->text(), QStringLiteral("Giocatore: Anna"));
        QCOMPARE(textColour(g.m->PlayerName), QColor(0x00, 0x00, 0xFF));
        QVERIFY(g.state().inputAllowed);
        QVERIFY(g.m->Command2->isVisible());
        // Starting and setting-up buttons stay hidden while a game runs; only Command2 remains.
        for (QPushButton* b : {g.m->Command1, g.m->Command3, g.m->Command8, g.m->Command9, g.m->Command11})
            QVERIFY(!b->isVisible());
        QCOMPARE(g.shown(0), coverSize);
    }

    void aBoxShowsItsPictureAndSaysItsWord()
    {
        MatchmakerGame g;
        g.state().soundEffects = false;  // words play all the same
        g.startInOrder();
        g.t.sound.played.clear();
        g.click(0);
        QCOMPARE(g.shown(0), alternateSize);  // the board's own picture of word 0
        // Box 10 holds value 10, which is word 1 (10 − 9).
        g.click(10);
        QCOMPARE(g.shown(10), QSize(110, 90));  // word 1 has none: its plain picture
        // Both words' sounds play in click order even with sound effects off.
        QCOMPARE(g.t.soundsPlayed(), (QStringList{"frutta1/frutta10.wav", "frutta1/frutta11.wav"}));
        QCOMPARE(g.state().lastFilePath, QStringLiteral("frutta1/frutta11.wav"));
        QCOMPARE(g.m->timesSeen[0], 1);
    }

    void aPairWinsBothBoxesAndAnotherTurn()
    {
        MatchmakerGame g;
        g.startInOrder();
        QColor colour;
        // The lambda runs while the pop-up is open, so it records the label colour before the
        // pop-up closes.
        const auto popup = g.closeNextPopup([&] { colour = textColour(g.turnPopup->Label1); });
        g.click(3);
        g.click(12);
        // Judging happens at 1700 ms but the award pop-up comes 20 ms later, so nothing is open
        // yet.
        g.t.clock.advance(1700);
        QVERIFY(g.t.modal.opened.isEmpty());  // awarded 20 ms after judging
        g.t.clock.advance(20);
        QCOMPARE(popup->headline, QStringLiteral("Bravo, Anna!"));
        QCOMPARE(g.turnPopup->Label1->toolTip(), QStringLiteral(" Well done, Anna! "));
        QCOMPARE(popup->detail, QStringLiteral("Prova di nuovo!"));
        QCOMPARE(colour, QColor(0x00, 0x00, 0xFF));
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("dingdong.wav")));
        QCOMPARE(g.shown(3), blueSize);
        QCOMPARE(g.shown(12), blueSize);
        QCOMPARE(g.state().scoreA, 1);
        QCOMPARE(g.m->PlayerName->text(), QStringLiteral("Giocatore: Anna"));
        QVERIFY(g.state().inputAllowed);
    }

    void aMissCoversBothBoxesAfterTheUserReadsItAndPassesTheTurn()
    {
        MatchmakerGame g;
        g.startInOrder();
        QSize shownWhileOpen;
        // Read while the pop-up is open: box 1 still shows its picture then and is covered only
        // after the user closes it.
        const auto popup = g.closeNextPopup([&] { shownWhileOpen = g.shown(1); });
        g.click(0);
        g.click(1);
        // 1699 ms then 1 ms pins the judgement to exactly 1700 ms after the second click.
        g.t.clock.advance(1699);
        QCOMPARE(g.t.modal.opened.size(), 0);
        g.t.clock.advance(1);
        QCOMPARE(popup->headline, QStringLiteral("Che peccato!"));
        QCOMPARE(popup->detail, QStringLiteral("Bruno gioca!"));
        QCOMPARE(g.turnPopup->Label2->toolTip(), QStringLiteral(" Bruno's turn. "));
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("error.wav")));
        QCOMPARE(shownWhileOpen, QSize(110, 90));
        QCOMPARE(g.shown(0), coverSize);
        QCOMPARE(g.shown(1), coverSize);
        QCOMPARE(g.m->boxState[0], int(Covered));
        QCOMPARE(g.m->PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
        QCOMPARE(textColour(g.m->PlayerName), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(g.state().currentPlayer, 2);
    }

    void refusedClicksBeepAndChangeNothing_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("idle board") << "idle";
        QTest::newRow("the box already open") << "open";
        QTest::newRow("the pause before judging") << "pause";
        QTest::newRow("a won box") << "won";
        QTest::newRow("the computer's turn") << "computer";
    }
    void refusedClicksBeepAndChangeNothing()
    {
        QFETCH(QString, when);
        // The "computer" row builds a one-player game, so Anna's miss hands the turn to the
        // computer.
        MatchmakerGame g(when != "computer");
        // Box 5 is the target in every row except "computer".
        int box = 5;
        if (when != "idle")
            g.startInOrder();
        if (when == "open") {
            g.click(5);
        } else if (when == "pause") {
            g.click(4);
            g.click(6);
        } else if (when == "won") {
            // The answer is queued before the pair so the "Bravo" pop-up is closed when it opens.
            g.closeNextPopup();
            g.playPair(5, 14);
        } else if (when == "computer") {
            g.closeNextPopup();
            g.playPair(0, 1);  // a miss: the computer's turn
            box = 7;
        }
        // Snapshot of everything a click could change, compared after the refused click.
        const BoxStates states = g.m->boxState;
        const TimesSeen seen = g.m->timesSeen;
        const QSize picture = g.shown(box);
        const int beeps = g.t.beeper.beeps;
        g.click(box);
        QCOMPARE(g.t.beeper.beeps, beeps + 1);
        QCOMPARE(g.m->boxState, states);
        QCOMPARE(g.m->timesSeen, seen);
        QCOMPARE(g.shown(box), picture);
    }

    void theNinthPairEndsTheGameWithoutABravo()
    {
        MatchmakerGame g;
        g.startInOrder();
        // Anna takes words 0 to 7 and keeps her turn after each, closing each "Bravo" pop-up, so
        // eight pop-ups open.
        for (int w = 0; w < 8; ++w) {
            g.closeNextPopup();
            g.playPair(w, w + 9);
        }
        QCOMPARE(g.t.modal.opened.size(), 8);
        g.t.sound.played.clear();
        // The ninth pair opens only the end pop-up, not a ninth "Bravo".
        const auto popup = g.closeNextPopup();
        g.playPair(8, 17);
        QCOMPARE(g.t.modal.opened.last(), QStringLiteral("Rerozivevo"));
        QCOMPARE(g.t.modal.opened.size(), 9);
        QVERIFY(popup->headline.isEmpty());
        QCOMPARE(popup->detail, QStringLiteral("Anna ha vinto!"));
        QCOMPARE(popup->detailTip, QStringLiteral(" Anna wins! "));
        QCOMPARE(popup->detailColour, QColor(0x00, 0x00, 0xFF));
        QVERIFY(!g.t.soundsPlayed().contains(QStringLiteral("dingdong.wav")));
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("success.wav")));
        // The background's top in screen pixels converted to twips, the unit the pop-up's place is
        // compared in.
        const int backgroundTop = g.m->Background->mapToGlobal(QPoint(0, 0)).y() * twips::perPixel;
        // The end pop-up sits 4140 twips below the top of the background.
        QCOMPARE(popup->place.y(), backgroundTop + 4140);
        QCOMPARE(g.state().lastWinner, 1);
        // back to idle, all covered
        QVERIFY(g.m->Command1->isVisible());
        QVERIFY(!g.m->Command2->isVisible());
        QCOMPARE(g.shown(8), coverSize);
        QVERIFY(g.m->PlayerName->text().isEmpty());
        QVERIFY(!g.state().inputAllowed);

        // The loser begins the next game.
        g.startInOrder();
        QCOMPARE(g.m->PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
    }

    void theComputerRemembersWhatItSawAndKeepsItsTime()
    {
        // Memory, at its most forgetful, needs a box seen once: Anna's miss shows box 0, so its
        // partner's word is known.
        MatchmakerGame g(false, 3);  // Expert: a box once seen is known
        g.startInOrder();
        g.closeNextPopup();
        g.playPair(0, 1);  // Anna misses; the computer's turn begins after "Continua"
        QCOMPARE(g.m->PlayerName->text(), QStringLiteral("Giocatore: Il computer"));
        QVERIFY(!g.state().inputAllowed);
        // Queued before the computer draws: the draw lands on box 9, value 9, the partner of box
        // 0.
        g.t.random.script.push_back(draw18(9));  // its random first box: the partner of box 0
        // The computer's first box turns over 500 ms after its turn begins.
        g.t.clock.advance(499);
        QCOMPARE(g.m->boxState[9], int(Covered));
        g.t.clock.advance(1);
        QCOMPARE(g.m->boxState[9], int(TurnedOver));
        // Its second box, the remembered box 0, comes 1800 ms after the first.
        g.t.clock.advance(1799);
        QCOMPARE(g.m->boxState[0], int(Covered));
        g.t.clock.advance(1);
        QCOMPARE(g.m->boxState[0], int(TurnedOver));
        const auto popup = g.closeNextPopup();
        g.t.clock.advance(1700 + 20);
        QCOMPARE(popup->headline, QStringLiteral("Bravo, Il computer!"));
        QCOMPARE(g.turnPopup->Label1->toolTip(), QStringLiteral(" Well done, computer! "));
        QCOMPARE(g.shown(9), redSize);
        QCOMPARE(g.state().scoreB, 1);
        // Timer4 running again means the computer's next turn is already under way after its pair.
        QVERIFY(g.m->Timer4.enabled());  // and it plays again
    }

    void stopLeavesNoPendingMoveAndAFreshMemory_data()
    {
        // Times run from Anna's miss: 1000 ms is before the 1700 ms judgement; 2000 is after it
        // but before the first box at 1700 + 500; 3100 falls between the first box and the second
        // at 1700 + 500 + 1800.
        QTest::addColumn<int>("afterMs");
        QTest::newRow("in the pause before judging") << 1000;
        QTest::newRow("before the computer's first box") << 1700 + 300;
        QTest::newRow("between the computer's boxes") << 1700 + 500 + 900;
    }
    void stopLeavesNoPendingMoveAndAFreshMemory()
    {
        QFETCH(int, afterMs);
        MatchmakerGame g(false, 3);
        g.startInOrder();
        g.closeNextPopup();  // "Bravo"
        // In the 1000 ms row this pop-up never opens, so its answer stays queued until it is
        // cleared at the end.
        g.closeNextPopup();  // "Che peccato!", where the miss is judged before "Stop"
        g.playPair(2, 11);   // Anna wins word 2's pair and plays again
        g.click(0);
        g.click(1);
        g.t.clock.advance(afterMs);
        // Command2 stops the running game.
        g.m->Command2->click();
        QVERIFY(g.m->Command1->isVisible());
        for (int b = 0; b < boxCount; ++b) {
            QCOMPARE(g.m->boxState[b], int(Covered));
            QCOMPARE(g.m->timesSeen[b], 0);
            QCOMPARE(g.shown(b), coverSize);
        }
        const int opened = g.t.modal.opened.size();
        g.t.sound.played.clear();
        // Ten seconds outlasts every delay used in these tests, so any timer that survived the
        // stop would show as a pop-up or a sound.
        g.t.clock.advance(10000);
        QCOMPARE(g.t.modal.opened.size(), opened);
        QVERIFY(g.t.sound.played.isEmpty());
        for (Timer* timer : {&g.m->Timer2, &g.m->Timer4, &g.m->Timer5, &g.m->Timer6})
            QVERIFY(!timer->enabled());
        // Drops answers that were never used so they do not carry past this test.
        g.t.modal.steps.clear();
    }

    void reviewShowsTheWordAndItsPictureInsteadOfTheBoard()
    {
        MatchmakerGame g;
        // Command6 switches the board for the review of words and pictures.
        g.m->Command6->click();
        QVERIFY(!g.m->Picture1->isVisible());
        QVERIFY(g.m->WordBox1->isVisible());
        QVERIFY(g.m->PictureBox1->isVisible());
        QCOMPARE(g.m->Image1->pixmap().size(), QSize(100, 90));  // the plain picture, never the alternate
        g.t.sound.played.clear();
        QTest::mouseClick(g.m->WordBox1, Qt::LeftButton);
        QCOMPARE(g.t.soundsPlayed(), QStringList{"frutta1/frutta10.wav"});
        g.m->Command2->click();
        QVERIFY(g.m->Picture1->isVisible());
        QVERIFY(!g.m->WordBox1->isVisible());
    }

    void longRandomGamesKeepTheScoresEqualToThePairsWonAndAlwaysEnd_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("level");
        QTest::newRow("two players") << true << 2;
        QTest::newRow("beginner") << false << 1;
        QTest::newRow("intermediate") << false << 2;
        QTest::newRow("expert") << false << 3;
    }
    void longRandomGamesKeepTheScoresEqualToThePairsWonAndAlwaysEnd()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(int, level);
        MatchmakerGame g(twoPlayers, level);
        // A seed per row keeps each row's random play the same on every run.
        std::mt19937 rng(level * 11 + twoPlayers);
        int games = 0;
        bool broken = false;
        QStringList endings;
        // While a game runs; after it the scores stand over a covered board.
        const auto check = [&] {
            const bool playing = g.m->Command2->isVisible();
            broken = broken || (playing && g.state().scoreA + g.state().scoreB != g.wonBoxes() / 2);
        };
        // Answers whichever pop-up is open: the end pop-up counts a finished game and records its
        // verdict; the turn pop-up is just closed.
        const auto answer = [&] {
            check();
            if (g.end->isVisible()) {
                ++games;
                endings << g.end->Label2->toolTip();
                g.end->Command1->click();
            } else if (g.turnPopup->isVisible()) {
                g.turnPopup->Command1->click();
            }
        };
        for (int step = 0; step < 4000 && games < 6 && !broken; ++step) {
            // Three answers stay queued, each after a random 0 to 2000 ms, so pop-ups are answered
            // at varied moments.
            while (g.t.modal.steps.size() < 3)
                g.t.modal.then(answer, std::uniform_int_distribution<int>(0, 2000)(rng));
            // Starts a new game whenever the board is idle, including after each ending.
            if (g.m->Command1->isVisible())
                g.m->Command1->click();
            // a human clicks a covered box now and then, wanted or not
            std::vector<int> covered;
            for (int b = 0; b < boxCount; ++b)
                if (g.m->boxState[b] == Covered)
                    covered.push_back(b);
            if (!covered.empty())
                g.click(covered[std::uniform_int_distribution<size_t>(0, covered.size() - 1)(rng)]);
            // Random steps of 1 to 1500 ms fall on every phase: pauses, judging and the computer's
            // turns.
            g.t.clock.advance(std::uniform_int_distribution<int>(1, 1500)(rng));
            check();
        }
        // Answers still queued when the loop stops are dropped.
        g.t.modal.steps.clear();
        QVERIFY(!broken);
        QCOMPARE(games, 6);
        // Against the computer at least one of the six games must end with a named winner.
        if (!twoPlayers)
            QVERIFY(endings.contains(QStringLiteral(" The computer wins! ")) ||
                    endings.contains(QStringLiteral(" Anna wins! ")));
    }

    // A miss leaves the pop-up's lines in the colour they last had: the pop-up's own before
    // any pair is won, then the colour of the last player who won one.
    void aMissKeepsTheColourOfTheLastPairWon()
    {
        MatchmakerGame g;
        g.startInOrder();
        // Taken before any pair is won, when the label still has the pop-up's own colour.
        const QColor ownColour = textColour(g.turnPopup->Label1);
        const auto firstMiss = g.closeNextPopup();
        // Each answer is queued before the pair whose pop-up it closes; the five pairs alternate
        // misses and wins between the players.
        g.playPair(0, 1);  // Anna misses: Bruno's turn
        const auto bruno = g.closeNextPopup();
        g.playPair(2, 11);  // Bruno's pair, in red
        const auto brunoMisses = g.closeNextPopup();
        g.playPair(3, 4);
        const auto annaPair = g.closeNextPopup();
        g.playPair(5, 14);  // Anna's pair, in blue
        const auto annaMisses = g.closeNextPopup();
        g.playPair(6, 7);

        QCOMPARE(firstMiss->headline, QStringLiteral("Che peccato!"));
        QCOMPARE(firstMiss->headlineColour, ownColour);
        QCOMPARE(firstMiss->detailColour, ownColour);
        QCOMPARE(bruno->headline, QStringLiteral("Bravo, Bruno!"));
        QCOMPARE(brunoMisses->headline, QStringLiteral("Che peccato!"));
        QCOMPARE(brunoMisses->headlineColour, QColor(0xFF, 0x00, 0x00));
        QCOMPARE(brunoMisses->detailColour, QColor(0xFF, 0x00, 0x00));
        QCOMPARE(annaPair->headline, QStringLiteral("Bravo, Anna!"));
        QCOMPARE(annaMisses->headline, QStringLiteral("Che peccato!"));
        QCOMPARE(annaMisses->headlineColour, QColor(0x00, 0x00, 0xFF));
        QCOMPARE(annaMisses->detailColour, QColor(0x00, 0x00, 0xFF));
    }
};

QTEST_MAIN(MatchmakerTest)
#include "tst_matchmaker.moc"
