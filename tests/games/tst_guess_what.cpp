/*
 * Drives the Guess What screen through a scripted clock, random source, sound log and modal queue,
 * and checks what the players see and hear. GuessGame sets up two players or a player against the
 * computer at a chosen level, scripts which word each picture hides, and types or submits answers.
 * A submitted answer is judged 1800 ms later, and "Il prossimo" (Command10) then passes the turn.
 * When the computer plays, its answer is typed into AnswerBox, one letter at a time, by Timer4.
 * Each test builds its own GuessGame, so no state carries over between tests.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/guess-what/guessing.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <random>

namespace {

// Pixel size of the question-mark picture written at setup. Test 63 checks that Image1 shows it at
// this size and centred.
const QSize questionMarkSize(40, 60);

// Returns the middle of the n-th of nine equal slices of [0,1), so floor(9 × draw) is n, well away
// from the slice edges. For example, draw9(3) = 3.5 / 9 ≈ 0.389, and 9 × 0.389 = 3.5, which
// truncates to 3.
double draw9(int n)
{
    return (n + 0.5) / 9;
}

// Test driver for the Guessing screen. Its defaults are two human players at level 2.
struct GuessGame : GameDriver<Guessing> {
    // A reference to the base's screen pointer, not a copy of it, so g always reads whatever
    // screen currently holds.
    Guessing* const& g = screen;

    explicit GuessGame(bool twoPlayers = true, int level = 2)
        : GameDriver(Game::GuessWhat, [=](GameTestApp& t) {
              // Setup runs inside the driver before the screen opens: players, then difficulty,
              // then the placeholder picture the screen shows while a word is hidden.
              startReadyToPlay(t, twoPlayers);
              t.state().difficulty = level;
              writeJpeg(t.path("Pictures/question_mark.jpg"), questionMarkSize.width(), questionMarkSize.height());
          })
    {
    }
    // "Incomincia" with the pictures hidden in the order given.
    void start(std::initializer_list<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8})
    {
        // One scripted draw for each position in the order, so the k-th entry becomes the word
        // hidden at position k of the game's word order.
        for (int w : order)
            t.random.script.push_back(draw9(w));
        g->Command1->click();
    }
    void type(const QString& text) { QTest::keyClicks(g->TextBox, text); }
    // Submits with Enter and lets the answer be judged.
    void submit()
    {
        QTest::keyClick(g->TextBox, Qt::Key_Return);
        // 1800 ms is exactly the judging delay; test 137 shows the score still unchanged at 1799
        // ms and updated at 1800 ms.
        t.clock.advance(1800);
    }
    // Types only the rest of the word, because the screen has already written the article ("la ")
    // into the box.
    void answer(const QString& rest)
    {
        type(rest);
        submit();
    }
};

}  // namespace

class GuessWhatTest : public TestCase {
    Q_OBJECT
private slots:
    void aHumanTurnHidesThePictureAndWritesTheArticle()
    {
        GuessGame gg;
        gg.start();
        Guessing& g = *gg.g;
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Giocatore: Anna"));  // after 0 at start comes 1
        QCOMPARE(textColour(g.PlayerName), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(g.Image1->pixmap().size(), questionMarkSize);
        // Image1 sits centred in a 3780 × 2730 twip frame, at 15 twips per pixel. For 40 × 60 px
        // that gives x = (3780 − 600) / 2 = 1590 and y = (2730 − 900) / 2 = 915.
        QCOMPARE(twips::rect(g.Image1).topLeft(), QPoint((3780 - 40 * 15) / 2, (2730 - 60 * 15) / 2));
        QCOMPARE(g.TextBox->text(), QStringLiteral("la "));
        QCOMPARE(g.TextBox->cursorPosition(), 3);
        QVERIFY(g.TextBox->isEnabled() && g.TextBox->isVisible());
        QCOMPARE(g.focusWidget(), g.TextBox);
        QVERIFY(g.FrenchChars->isVisible());
        QVERIFY(!g.Picture2->isVisible());  // the letter keyboard only when chosen
        QVERIFY(g.Command12->isVisible() && g.Command12->isEnabled());
        QVERIFY(g.Picture1->isVisible());
        // Nine newlines means every one of the nine words is followed by a line break.
        QCOMPARE(g.WordList->text().count(QLatin1Char('\n')), 9);
        QVERIFY(g.WordList->text().startsWith(QStringLiteral("la mela\nla pera\n")));
        QCOMPARE(g.ScoreA->text(), QStringLiteral("0"));
    }

    void typedAndClickedLettersTakeTheHiddenWordsCase()
    {
        GuessGame gg;
        gg.state().words[0] = QStringLiteral("l'Italia");
        gg.state().wordsUpper[0] = QStringLiteral("L'ITALIA");
        gg.state().showKeyboard = true;
        gg.start();
        Guessing& g = *gg.g;
        QVERIFY(g.Picture2->isVisible());
        QCOMPARE(g.TextBox->text(), QStringLiteral("l'"));
        // With "l'" already written, the next letter falls under the word's capital "I", so a
        // lowercase key writes "I".
        g.Letter['i']->click();  // where the word has "I"
        gg.type(QStringLiteral("TALIA"));
        QCOMPARE(g.TextBox->text(), QStringLiteral("l'Italia"));
        g.Letter['s']->click();  // past the end: small
        gg.type(QStringLiteral("Q"));
        QCOMPARE(g.TextBox->text(), QStringLiteral("l'ItaliasQ"));
        QCOMPARE(g.focusWidget(), g.TextBox);
    }

    void accentKeysWriteAtTheCursor()
    {
        GuessGame gg;
        gg.state().words[0] = QStringLiteral("il caffè");
        gg.state().wordsUpper[0] = QStringLiteral("IL CAFFÈ");
        gg.start();
        Guessing& g = *gg.g;
        gg.type(QStringLiteral("caff"));
        g.Char[1]->click();  // è
        QCOMPARE(g.TextBox->text(), QStringLiteral("il caffè"));
        // Selects one character from position 3, which is the "c" just after "il ".
        g.TextBox->setSelection(3, 1);
        g.Char[0]->click();  // à replaces the selected "c"
        QCOMPARE(g.TextBox->text(), QStringLiteral("il àaffè"));
    }

    void captionsFollowTheLetterCaseOptionButNotTheLettersWritten()
    {
        GuessGame gg;
        Guessing& g = *gg.g;
        QCOMPARE(g.Letter['a']->text(), QStringLiteral("a"));
        gg.t.modal.then([&] {
            Options& o = gg.t.app.form<Options>();
            o.Option6->click();  // capitals
            o.Command1->click();
        });
        g.Command5->click();
        QCOMPARE(g.Letter['a']->text(), QStringLiteral("A"));
        QCOMPARE(g.Char[1]->text(), QString(QChar(0xC8)));
        gg.start();
        g.Letter['m']->click();
        QCOMPARE(g.TextBox->text(), QStringLiteral("la m"));
    }

    // Traces a correct answer: the box locks at once, the word's sound plays, and one point and
    // the ding arrive 1800 ms later.
    void aRightAnswerScoresAndWaitsForIlProssimo()
    {
        GuessGame gg;
        gg.start();
        Guessing& g = *gg.g;
        gg.t.sound.played.clear();
        gg.type(QStringLiteral("mela"));
        QTest::keyClick(g.TextBox, Qt::Key_Return);
        QVERIFY(!g.TextBox->isEnabled());
        QVERIFY(!g.Command12->isEnabled());
        QVERIFY(!g.FrenchChars->isVisible());
        // Once the answer is in, the question mark gives way to the word's own 100 × 90 picture.
        QCOMPARE(g.Image1->pixmap().size(), QSize(100, 90));
        QCOMPARE(gg.t.soundsPlayed(), QStringList{"frutta1/frutta10.wav"});
        gg.t.clock.advance(1799);
        QCOMPARE(gg.state().scoreA, 0);
        gg.t.clock.advance(1);
        QCOMPARE(gg.state().scoreA, 1);
        QCOMPARE(g.ScoreA->text(), QStringLiteral("1"));
        QCOMPARE(gg.t.soundsPlayed().last(), QStringLiteral("dingdong.wav"));
        QVERIFY(g.Command10->isVisible());
        QCOMPARE(g.focusWidget(), g.Command10);
        g.Command10->click();
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
        QCOMPARE(g.TextBox->text(), QStringLiteral("la "));  // la pera
    }

    void anEmptyAnswerIsWrongAndThePictureComesRoundAgain()
    {
        GuessGame gg;
        // Hides word 3 first, then 7, 0, 1, 2, 4, 5, 6 and 8.
        gg.start({3, 7, 0, 1, 2, 4, 5, 6, 8});
        Guessing& g = *gg.g;
        QStringList hidden;
        // Eleven turns, two more than the nine positions, to see how the order wraps. Only word 7
        // is answered correctly. After the ninth turn the order starts again at 3, skips the
        // guessed 7 and goes on to 0.
        for (int turn = 0; turn < 11; ++turn) {
            hidden << QString::number(gg.state().wordOrder[g.orderPosition]);
            if (turn == 1) {
                gg.answer(QStringLiteral("limone"));  // word 7, right: out of play
            } else {
                g.TextBox->clear();
                gg.submit();  // Enter submits at once, empty or not
            }
            g.Command10->click();
        }
        QCOMPARE(hidden.join(QLatin1Char(',')), QStringLiteral("3,7,0,1,2,4,5,6,8,3,0"));
        QVERIFY(gg.t.soundsPlayed().contains(QStringLiteral("uhu.wav")));
    }

    void theComputerTypesItsAnswerLetterByLetter()
    {
        GuessGame gg(false, 2);
        gg.start();
        Guessing& g = *gg.g;
        gg.answer(QStringLiteral("mela"));
        // The computer's own choice is one more scripted draw, used when its turn begins.
        gg.t.random.script.push_back(draw9(1));  // its choice: "la pera", the hidden word
        g.Command10->click();
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Giocatore: Il computer"));
        QVERIFY(!g.TextBox->isVisible());
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la "));
        QVERIFY(!g.Command12->isEnabled());  // no half answer can be submitted for it
        gg.t.sound.played.clear();
        // Timing of the computer's typing for "la pera": the first letter comes 1200 ms after the
        // turn starts, and the other three come 300 ms apart (900 ms). The answer is submitted
        // 1000 ms after the last letter. Timer4 then stops and its interval is back at 1200 for
        // the next typing.
        gg.t.clock.advance(1199);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la "));
        gg.t.clock.advance(1);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la p"));
        QCOMPARE(gg.t.soundsPlayed(), QStringList{"click.wav"});
        gg.t.clock.advance(3 * 300);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la pera"));
        gg.t.clock.advance(999);
        QVERIFY(g.Timer4.enabled());
        gg.t.clock.advance(1);  // submitted a second after the last letter
        QVERIFY(!g.Timer4.enabled());
        QCOMPARE(g.Timer4.interval(), 1200);
        QCOMPARE(gg.t.soundsPlayed().last(), QStringLiteral("frutta1/frutta11.wav"));
        gg.t.clock.advance(1800);
        QCOMPARE(gg.state().scoreB, 1);
    }

    void stopDuringTheComputersTypingLeavesNothingPending()
    {
        // One player at level 1, so Bruno's turn is played by the computer.
        GuessGame gg(false, 1);
        gg.start();
        Guessing& g = *gg.g;
        gg.answer(QStringLiteral("pera"));  // wrong
        g.Command10->click();
        // 1500 ms is past the 1200 ms first-letter delay, so "Stop" lands in the middle of the
        // typing.
        gg.t.clock.advance(1500);
        g.Command2->click();
        QVERIFY(g.Command1->isVisible());
        QVERIFY(!g.AnswerBox->isVisible());
        QVERIFY(g.TextBox->isVisible() && !g.TextBox->isEnabled());
        gg.t.sound.played.clear();
        // Twenty seconds with no sound and no popup shows that no timer is still counting toward a
        // letter, a verdict or the game's end.
        gg.t.clock.advance(20000);
        QVERIFY(gg.t.sound.played.isEmpty());
        QVERIFY(gg.t.modal.opened.isEmpty());
    }

    void theNinthPointEndsTheGameAndTheOtherPlayerBeginsTheNext()
    {
        GuessGame gg;
        gg.start();
        Guessing& g = *gg.g;
        gg.state().lastWinner = 2;  // the game never writes it
        // Eight turns alternate Anna, Bruno, Anna, and so on, all answered correctly. The ninth
        // word, "pesca", then falls to Anna, which gives her turns 1, 3, 5, 7 and 9, so scoreA is
        // 5.
        const QStringList rests = {"mela", "pera", "banana", "arancia", "uva", "fragola", "ciliegia", "limone"};
        for (const QString& rest : rests) {
            gg.answer(rest);
            g.Command10->click();
        }
        // The popup handler is queued before the ninth answer, so it is ready when the end popup
        // opens.
        const auto popup = gg.closeNextPopup();
        gg.answer(QStringLiteral("pesca"));  // the ninth, by Anna
        QVERIFY(!g.Command10->isVisible());
        // answer() has already waited 1800 ms for the verdict. The end popup opens 1200 ms after
        // that, so it appears at 3000 ms after Enter.
        gg.t.clock.advance(1199);
        QVERIFY(gg.t.modal.opened.isEmpty());
        gg.t.clock.advance(1);
        QCOMPARE(popup->detail, QStringLiteral("Anna ha vinto!"));
        QCOMPARE(popup->detailColour, QColor(0x00, 0x00, 0xFF));
        // The screen's top edge in twips (pixels × twips::perPixel). The popup must open 4900
        // twips below it.
        const int backgroundTop = g.Background->mapToGlobal(QPoint(0, 0)).y() * twips::perPixel;
        QCOMPARE(popup->place.y(), backgroundTop + 4900);
        QCOMPARE(gg.state().scoreA, 5);
        QCOMPARE(gg.state().lastWinner, 2);
        QCOMPARE(g.ScoreA->text(), QStringLiteral("5"));  // the scores stay in view
        QVERIFY(g.Command1->isVisible());
        QVERIFY(!g.Picture1->isVisible());
        gg.start();
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Giocatore: Bruno"));
    }

    void theWordListIsLeftOutWhenChosen()
    {
        GuessGame gg;
        // With this option off, Picture1 (the word list panel) stays hidden even while a game
        // runs.
        gg.state().hideUsedWords = false;
        gg.start();
        QVERIFY(!gg.g->Picture1->isVisible());
    }

    void theNamesShowBesideTheScores()
    {
        GuessGame gg;
        QCOMPARE(gg.g->PlayA->text(), QStringLiteral("Anna"));
        QVERIFY(gg.g->PlayB->isVisible());
        QCOMPARE(gg.g->PlayB->text(), QStringLiteral("Bruno"));
    }

    void theReviewHidesTheAnswerAndTheWordSaysItselfAgain()
    {
        GuessGame gg;
        Guessing& g = *gg.g;
        // Command6 opens the word review, in which clicking WordBox speaks the word. After "Stop"
        // (Command2), clicking it is silent.
        g.Command6->click();
        QVERIFY(!g.TextBox->isVisible());
        QVERIFY(g.seeWordsMode);
        QCOMPARE(g.WordBox->text(), fruitWords[0]);
        gg.t.sound.played.clear();
        QTest::mouseClick(g.WordBox, Qt::LeftButton);
        QCOMPARE(gg.t.soundsPlayed(), QStringList{"frutta1/frutta10.wav"});
        g.Command2->click();
        gg.t.sound.played.clear();
        QTest::mouseClick(g.WordBox, Qt::LeftButton);
        QVERIFY(gg.t.sound.played.isEmpty());
    }

    void longRandomGamesAgainstTheComputerEndWithNinePoints_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("beginner") << 1;
        QTest::newRow("intermediate") << 2;
        QTest::newRow("expert") << 3;
    }
    void longRandomGamesAgainstTheComputerEndWithNinePoints()
    {
        QFETCH(int, level);
        GuessGame gg(false, level);
        Guessing& g = *gg.g;
        // A fixed seed for each level (17, 34, 51), so every data row replays the same run.
        std::mt19937 rng(level * 17);
        int games = 0;
        bool broken = false;
        // Closes the end popup whenever it is open, counts the finished game, and marks the run
        // broken unless the two scores add up to exactly 9.
        const auto answer = [&] {
            if (gg.end->isVisible()) {
                broken = broken || gg.state().scoreA + gg.state().scoreB != 9;
                ++games;
                gg.end->Command1->click();
            }
        };
        // The loop runs at most 3000 steps. It ends early after three finished games or as soon as
        // a rule is broken.
        for (int step = 0; step < 3000 && games < 3 && !broken; ++step) {
            // Keeps one copy of the handler queued at all times, so every end popup finds one.
            if (gg.t.modal.steps.empty())
                gg.t.modal.then(answer, 500);
            if (g.Command1->isVisible())
                g.Command1->click();
            // Presses "Il prossimo" only one time in four, so turns also sit waiting across
            // several clock steps.
            if (g.Command10->isVisible() && std::uniform_int_distribution<int>(0, 3)(rng) == 0)
                g.Command10->click();
            if (g.TextBox->isVisible() && g.TextBox->isEnabled()) {
                // right half of the time, otherwise a guess at another word
                const int w = std::uniform_int_distribution<int>(0, 1)(rng)
                                  ? gg.state().wordOrder[g.orderPosition]
                                  : std::uniform_int_distribution<int>(0, 8)(rng);
                g.TextBox->setText(gg.state().words[w]);
                QTest::keyClick(g.TextBox, Qt::Key_Return);
            }
            // Random steps of 1 to 2000 ms make the clock cross the 300, 1200 and 1800 ms timer
            // boundaries at varied moments.
            gg.t.clock.advance(std::uniform_int_distribution<int>(1, 2000)(rng));
            // A total above 9 at any step counts as broken, even before the end popup shows.
            broken = broken || gg.state().scoreA + gg.state().scoreB > 9;
        }
        // Drops the handler still queued from the last step, so it does not outlive the test.
        gg.t.modal.steps.clear();
        QVERIFY(!broken);
        QCOMPARE(games, 3);
    }

    // "OK" is off for the whole of the computer's typing, also when the computer begins right
    // after a human turn that "Stop" left unfinished, with "OK" on.
    void okStaysOffWhileTheComputerTypesAlsoAfterAStoppedTurn()
    {
        GuessGame gg(false, 1);
        Guessing& g = *gg.g;
        gg.start();  // Anna's turn
        QVERIFY(g.Command12->isEnabled());
        g.Command2->click();
        gg.start();  // the computer begins
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Giocatore: Il computer"));
        bool okEverOn = false;
        // Polls in 50 ms steps, for up to 10 s, until Timer5 starts. "OK" is sampled on each step.
        for (int ms = 0; ms < 10000 && !g.Timer5.enabled(); ms += 50) {
            okEverOn = okEverOn || g.Command12->isEnabled();
            gg.t.clock.advance(50);
        }
        QVERIFY(g.Timer5.enabled());  // the computer's answer is out, awaiting judgement
        QVERIFY(!okEverOn);
    }

    // The typing's first letter comes 1200 ms after the computer's choice, the others 300 ms
    // apart; "Stop" in the middle of a typing leaves the pace where it was, so the next typing
    // begins at 300 ms.
    void stopInTheMiddleOfATypingLeavesItsPaceForTheNext()
    {
        GuessGame gg(false, 1);
        Guessing& g = *gg.g;
        gg.start();
        g.Command2->click();
        gg.start();  // the computer begins: "la " is written, then the typing
        const QString before = g.AnswerBox->text();
        gg.t.clock.advance(1199);
        QCOMPARE(g.AnswerBox->text(), before);
        gg.t.clock.advance(1);
        QCOMPARE(g.AnswerBox->text().size(), before.size() + 1);
        // After the first letter, Timer4 has switched from its 1200 ms first delay to the 300 ms
        // pace.
        QCOMPARE(g.Timer4.interval(), 300);
        g.Command2->click();
        QVERIFY(!g.Timer4.enabled());
        QCOMPARE(g.Timer4.interval(), 300);

        gg.start();  // Anna's turn
        gg.answer(QStringLiteral("pera"));
        g.Command10->click();  // the computer's turn
        const QString prefix = g.AnswerBox->text();
        // Because "Stop" left the pace at 300 ms, the new typing's first letter arrives after 300
        // ms, not 1200 ms.
        gg.t.clock.advance(300);
        QCOMPARE(g.AnswerBox->text().size(), prefix.size() + 1);
    }
};

QTEST_MAIN(GuessWhatTest)
#include "tst_guess_what.moc"
