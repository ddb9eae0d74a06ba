/*
 * Tests the Millionaire game and the topic-drawing helpers it uses, driving the screen through a
 * scripted random source and a fake clock instead of real time. MillionaireGame sets up the app
 * with two fruit topics. Its scriptQuestion queues the draws that one question consumes, in the
 * order the game takes them: the topic, four words, then four box placements. Its answer and play
 * methods click boxes and advance the clock past the filling and judging timers. Draws must be
 * scripted before "Incomincia" (Command1) or Command9 is clicked, because the click consumes them
 * at once.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/popups.h"
#include "games/frame/random_topic.h"
#include "games/millionaire/millionaire_rules.h"
#include "games/millionaire/millionaire_screen.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QLabel>
#include <QtTest>

namespace {

struct MillionaireGame : GameDriver<MillionaireScreen> {
    // A reference to the driver's screen pointer, not a copy, so it reads whatever `screen` holds
    // at the moment of use.
    MillionaireScreen* const& m = screen;
    // The topic the next scriptQuestion draws. It toggles between 1 and 2 because a draw equal to
    // the previous question's topic is drawn again, which would consume one more scripted value.
    int nextTopic = 1;

    MillionaireGame()
        : GameDriver(Game::Millionaire, [](GameTestApp& t) {
              // The app is started before the topics are written, the same order the tests without
              // the driver use.
              t.start();
              writeTwoFruitTopics(t);
          })
    {
    }
    // The draws of one question: its topic (1 and 2 in turn), words 0..3 of it, and box k
    // showing word `boxes[k]`.
    void scriptQuestion(std::array<int, 4> boxes = {0, 1, 2, 3})
    {
        // A draw among 78 that yields `nextTopic`. Successive questions get topics 1, 2, 1, and so
        // on.
        t.random.script.push_back(drawing(nextTopic, 78));
        nextTopic = nextTopic == 1 ? 2 : 1;
        // Four draws among 9 give words 0, 1, 2 and 3, so the four words differ. Word 0 is the one
        // asked: with the default boxes, box 0 is right and box 1 is wrong.
        for (int w = 0; w < 4; ++w)
            t.random.script.push_back(drawing(w, 9));
        // One draw among 4 per box, in box order. The default {0, 1, 2, 3} puts word k in box k.
        for (int b : boxes)
            t.random.script.push_back(drawing(b, 4));
    }
    // The first box fills at once and each later box one interval after the one before, so three
    // intervals fill boxes 1 to 3.
    void fillAllBoxes() { t.clock.advance(3 * m->TimerDisplay.interval()); }
    // Answers with box k once the boxes are full and lets it be judged.
    void answer(int box)
    {
        // A click while the boxes fill is ignored, so the boxes are filled first.
        fillAllBoxes();
        QTest::mouseClick(m->AnswerBox[box], Qt::LeftButton);
        // 1200 ms until the right box shows green, then 1500 ms more until the answer is judged.
        // The 2700 ms passes both.
        t.clock.advance(1200 + 1500);
    }
    // Plays `right` right answers from "Incomincia", then a wrong one unless all fifteen.
    void play(int right)
    {
        // The first question's draws must be queued before "Incomincia" consumes them.
        scriptQuestion();
        m->Command1->click();
        // For example, play(7) answers box 0 seven times, asks for seven next questions, then
        // answers box 1 and ends the game.
        for (int n = 0; n < right; ++n) {
            answer(0);
            // There is no question after the fifteenth, so nothing is scripted for it.
            if (n + 1 < millionaire::questionCount) {
                scriptQuestion();
                // Command9 starts the next question, which consumes the draws just scripted.
                m->Command9->click();
            }
        }
        // Box 1 holds a wrong word under the default placement, so this answer ends the game.
        if (right < millionaire::questionCount)
            answer(1);
    }
};

}  // namespace

class MillionaireTest : public TestCase {
    Q_OBJECT
private slots:
    // drawAndLoad(app, previous) draws a topic and redraws while it equals `previous`. Here the
    // second call draws 1, the same as the previous topic, and gets 2 on the redraw.
    void theDrawSkipsThePreviousTopicAndNeverReachesTheLastTwo()
    {
        GameTestApp t;
        t.start();
        writeTwoFruitTopics(t);
        t.random.script = {drawing(1, 78), drawing(1, 78), drawing(2, 78)};
        // With previous -1, nothing is rejected and the first draw, 1, is taken.
        QCOMPARE(randomtopic::drawAndLoad(t.app, -1), 1);
        QCOMPARE(randomtopic::drawAndLoad(t.app, 1), 2);  // the repeat was drawn again
        QCOMPARE(t.state().topicTitle, topicTitle(2));
        QCOMPARE(t.state().words[0], fruitWords[0]);
        // Loading a drawn topic marks no user file as loaded.
        QVERIFY(!t.state().userFileLoaded);
        // Two calls give two reseeds, so the redraw inside the second call does not reseed again.
        QCOMPARE(t.random.reseeds, 2);
        t.random.script = {0.99999};
        // A draw just under 1, taken among 78, gives 77.
        QCOMPARE(randomtopic::drawAndLoad(t.app, -1), 77);  // the highest a draw can give
    }

    void displayTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("part 1") << "La frutta (1)"
                                << "La frutta";
        QTest::newRow("part 5") << "Le professioni (5)"
                                << "Le professioni";
        QTest::newRow("part 6 is no part") << "Le professioni (6)"
                                           << "Le professioni (6)";
        QTest::newRow("inner part 1") << "La casa (gli utensili 1)"
                                      << "La casa (gli utensili)";
        QTest::newRow("inner part 2") << "La casa (gli utensili 2)"
                                      << "La casa (gli utensili)";
        QTest::newRow("inner part 3 is no part") << "La casa (gli utensili 3)"
                                                 << "La casa (gli utensili 3)";
        QTest::newRow("numbers") << "I numeri 10-18"
                                 << "I numeri";
        QTest::newRow("numbers, small i") << "i numeri 1-9"
                                          << "i numeri 1-9";
        QTest::newRow("words in brackets") << "La casa (dentro)"
                                           << "La casa (dentro)";
        QTest::newRow("plain") << "Il corpo"
                               << "Il corpo";
        QTest::newRow("empty") << ""
                               << "";
    }
    void displayTitles()
    {
        // Each row gives a stored title and the title the game shows for it.
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(randomtopic::displayTitle(title), shown);
    }

    void aQuestionOffersFourDifferentWordsOneOfThemRight()
    {
        MillionaireGame g;
        // The first question of a session never takes topic 0, so this draw is rejected and the
        // next one, 1, is used.
        g.t.random.script.push_back(drawing(0, 78));  // the first question never takes topic 0
        g.scriptQuestion({2, 0, 3, 1});
        g.m->Command1->click();
        QCOMPARE(g.state().topicTitle, topicTitle(1));
        // The boxes hold words 2, 0, 3 and 1. Word 0, the one asked, sits in box 1.
        QCOMPARE(g.m->correctBox, 1);
        QCOMPARE(g.m->Image1->pixmap().size(), QSize(100, 90));  // word 0's picture
        QCOMPARE(g.m->AnswerBox[0]->text(), fruitWords[2]);      // at once
        QVERIFY(g.m->AnswerBox[1]->text().isEmpty());
        // The fill interval follows the length of the first word shown, at 85 ms per character
        // plus 800 ms. A 7-letter word gives 85 * 7 + 800 = 1395 ms.
        const int interval = 85 * fruitWords[2].size() + 800;
        QCOMPARE(g.m->TimerDisplay.interval(), interval);
        g.t.clock.advance(interval);
        QCOMPARE(g.m->AnswerBox[1]->text(), fruitWords[0]);
        // Input stays off until the last box has filled.
        QVERIFY(!g.state().inputAllowed);
        g.t.clock.advance(2 * interval);
        QCOMPARE(g.m->AnswerBox[3]->text(), fruitWords[1]);
        QVERIFY(g.state().inputAllowed);
        QStringList shown;
        for (int k = 0; k < 4; ++k)
            shown << g.m->AnswerBox[k]->text();
        shown.removeDuplicates();
        // All four words differ, so no duplicate is removed and four remain.
        QCOMPARE(shown.size(), 4);
        // One sound per box, in the order the boxes fill, so the files follow the box script {2,
        // 0, 3, 1}.
        QCOMPARE(g.t.soundsPlayed().mid(g.t.soundsPlayed().size() - 4),
                 (QStringList{"frutta1/frutta12.wav", "frutta1/frutta10.wav", "frutta1/frutta13.wav",
                              "frutta1/frutta11.wav"}));
    }

    void clicksWhileFillingAndAfterTheAnswerChangeNothing()
    {
        MillionaireGame g;
        g.scriptQuestion();
        g.m->Command1->click();
        // A click while the boxes fill starts no check.
        QTest::mouseClick(g.m->AnswerBox[0], Qt::LeftButton);
        QVERIFY(!g.m->TimerCheck.enabled());
        g.fillAllBoxes();
        QTest::mouseClick(g.m->AnswerBox[2], Qt::LeftButton);
        // Once a box is chosen, a second click changes neither the choice nor the colours.
        QTest::mouseClick(g.m->AnswerBox[0], Qt::LeftButton);
        QCOMPARE(g.m->chosenBox, 2);
        QCOMPARE(backColour(g.m->AnswerBox[2]), QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(backColour(g.m->AnswerBox[0]), QColor(0xFF, 0xFF, 0xFF));
        // 1200 ms after the choice, the right box, box 0 here, turns green.
        g.t.clock.advance(1200);
        QCOMPARE(backColour(g.m->AnswerBox[0]), QColor(0x00, 0xFF, 0x00));  // the right one
    }

    // Digits 1 to 4 and letters a to d, in either case, answer boxes 0 to 3. A box of -1 means the
    // key answers nothing.
    void keysOneToFourAnswerButEnterAndSpaceDoNot_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("box");
        QTest::newRow("1") << '1' << 0;
        QTest::newRow("4") << '4' << 3;
        QTest::newRow("c") << 'c' << 2;
        QTest::newRow("B") << 'B' << 1;
        QTest::newRow("Enter") << '\r' << -1;
        QTest::newRow("Space") << ' ' << -1;
        QTest::newRow("5") << '5' << -1;
    }
    void keysOneToFourAnswerButEnterAndSpaceDoNot()
    {
        QFETCH(char, key);
        QFETCH(int, box);
        MillionaireGame g;
        g.scriptQuestion();
        g.m->Command1->click();
        // A key pressed while the boxes fill is ignored, like a click.
        typeKey(g.m, '2');  // while the boxes fill: nothing
        QVERIFY(!g.m->TimerCheck.enabled());
        g.fillAllBoxes();
        // Enter goes as a Return key event. The other keys go through typeKey.
        if (key == '\r')
            QTest::keyClick(g.m, Qt::Key_Return);
        else
            typeKey(g.m, key);
        QCOMPARE(g.m->TimerCheck.enabled(), box >= 0);
        if (box >= 0)
            QCOMPARE(g.m->chosenBox, box);
    }

    // A headline appears only from 8 right answers on. Every ending plays the same sound except
    // fifteen right, which plays its own.
    void endings_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("detailTip");
        QTest::addColumn<QString>("effect");
        QTest::newRow("none") << 0 << ""
                              << "Non hai vinto niente !"
                              << " You didn't win anything. "
                              << "uhu.wav";
        QTest::newRow("7") << 7 << "" << QString::fromUtf8("Hai vinto €4.000.") << " You have won 4.000 euros. "
                           << "uhu.wav";
        QTest::newRow("8") << 8 << QString::fromUtf8("Non c'è male !") << QString::fromUtf8("Hai vinto €8.000.")
                           << " You have won 8.000 euros. "
                           << "uhu.wav";
        QTest::newRow("11") << 11 << "Molto bene !" << QString::fromUtf8("Hai vinto €64.000.")
                            << " You have won 64.000 euros. "
                            << "uhu.wav";
        QTest::newRow("15") << 15 << "Bravo !" << QString::fromUtf8("Hai vinto €1 milione.")
                            << " You have won 1 million euros. "
                            << "success.wav";
    }
    void endings()
    {
        QFETCH(int, right);
        QFETCH(QString, headline);
        QFETCH(QString, detail);
        QFETCH(QString, detailTip);
        QFETCH(QString, effect);
        MillionaireGame g;
        QStringList rungsLit;
        // The check runs when the end pop-up appears and records every prize rung not in the idle
        // dark blue at that moment.
        const auto seen = g.closeNextPopup([&] {
            for (int k = 0; k < 15; ++k)
                if (backColour(g.m->Money[k]) != QColor(0x00, 0x00, 0x80))
                    rungsLit << QString::number(k);
        });
        g.play(right);
        const QStringList played = g.t.soundsPlayed();
        // One chime per right answer except the fifteenth: 7 right gives 7 chimes, 15 right gives
        // 14.
        QCOMPARE(played.count(QStringLiteral("dingdong.wav")), qMin(right, 14));
        QCOMPARE(played.last(), effect);
        // The pop-up has not opened yet. It waits 2000 ms after the judgement.
        QVERIFY(g.t.modal.opened.isEmpty());
        g.t.clock.advance(2000);
        QVERIFY(seen->shown);
        QCOMPARE(g.t.soundsPlayed().count(effect), 1);  // heard as the answer was judged, not again
        QCOMPARE(seen->headline, headline);
        QCOMPARE(seen->detail, detail);
        QCOMPARE(seen->detailTip, detailTip);
        // Only the rung of the last right answer is lit: 7 right lights rung 6, and 0 right lights
        // none.
        QCOMPARE(rungsLit, right == 0 ? QStringList() : QStringList{QString::number(right - 1)});
        // The pop-up position is compared in twips from the Background origin, centred at 6960
        // across and placed 4980 down.
        const QPoint origin = g.m->Background->mapToGlobal(QPoint(0, 0)) * twips::perPixel;
        QCOMPARE(seen->place, origin + QPoint(6960 - twips::width(g.end) / 2, 4980));
        QVERIFY(!g.m->Command9->isVisible());
        QVERIFY(g.m->Command1->isVisible());
        // Once the pop-up has gone, every rung is back to the idle colour.
        for (int k = 0; k < 15; ++k)
            QCOMPARE(backColour(g.m->Money[k]), QColor(0x00, 0x00, 0x80));
    }

    // afterMs counts from "Incomincia" when nothing was answered, and from the answer click
    // otherwise. Each row stops the game before one step of the answer sequence has run.
    void stopLeavesNothingPending_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("answered");
        QTest::newRow("while filling") << 500 << false;
        QTest::newRow("awaiting the answer") << 8000 << false;
        QTest::newRow("before the right answer shows") << 600 << true;
        QTest::newRow("before the judgement") << 1800 << true;
        QTest::newRow("before the result") << 3000 << true;
    }
    void stopLeavesNothingPending()
    {
        QFETCH(int, afterMs);
        QFETCH(bool, answered);
        MillionaireGame g;
        g.scriptQuestion();
        g.m->Command1->click();
        if (answered) {
            g.fillAllBoxes();
            // Box 1 is wrong, so a result would follow if the game went on.
            QTest::mouseClick(g.m->AnswerBox[1], Qt::LeftButton);  // wrong: the result follows
        }
        g.t.clock.advance(afterMs);
        // Command2 is "Stop".
        g.m->Command2->click();
        QVERIFY(g.m->Command1->isVisible());
        QVERIFY(!g.m->Command2->isVisible());
        QVERIFY(!g.state().inputAllowed);
        for (int k = 0; k < 4; ++k)
            QVERIFY(g.m->AnswerBox[k]->text().isEmpty());
        // Sounds from before Stop are cleared, so only later sounds would be seen.
        g.t.sound.played.clear();
        // 20 s passes every pending delay. No sound and no pop-up shows that Stop cancelled them
        // all.
        g.t.clock.advance(20000);
        QVERIFY(g.t.sound.played.isEmpty());
        QVERIFY(g.t.modal.opened.isEmpty());
    }

    void theMenuTakesBackTheDrawnTopic()
    {
        MillionaireGame g;
        g.scriptQuestion();
        g.m->Command1->click();
        g.m->Command2->click();
        QVERIFY(!g.state().words[0].isEmpty());
        // Command8 returns to the menu, clears the loaded words and resets the current game to 0.
        g.m->Command8->click();
        QVERIFY(g.state().words[0].isEmpty());
        QVERIFY(g.t.app.form<MenuForm>().isVisible());
        QCOMPARE(g.state().currentGame, 0);
    }

    void aTopicThatCannotBeLoadedStopsTheGameWithItsMessage()
    {
        MillionaireGame g;
        // A drawn topic that cannot be loaded shows one message and leaves the screen idle with
        // its fill timer off.
        g.t.random.script.push_back(drawing(5, 78));  // not in this program folder's list
        g.m->Command1->click();
        QCOMPARE(g.t.messages.shown.size(), size_t(1));
        QVERIFY(g.m->Command1->isVisible());
        QVERIFY(!g.m->TimerDisplay.enabled());
    }

    // On the screen: the first question after start-up is drawn again off topic 0, and a
    // topic drawn for the question after the last one, in the next game too, is drawn again.
    void noQuestionComesFromTheTopicBeforeItNorTheFirstFromTopicZero()
    {
        MillionaireGame g;
        // Rejected as topic 0 for the first question.
        g.t.random.script.push_back(drawing(0, 78));
        g.scriptQuestion();  // topic 1
        g.m->Command1->click();
        QCOMPARE(g.state().topicTitle, topicTitle(1));
        // Closes the end pop-up without inspecting it.
        g.closeNextPopup();
        g.answer(1);  // wrong: the game ends
        g.t.clock.advance(2000);
        QVERIFY(g.m->Command1->isVisible());

        // The previous game's last topic is still the previous topic, so this draw is rejected.
        g.t.random.script.push_back(drawing(1, 78));  // the topic of the last question again
        g.scriptQuestion();                           // topic 2
        g.m->Command1->click();
        QCOMPARE(g.state().topicTitle, topicTitle(2));
        // An empty script shows that the rejected draw and all the question draws were consumed.
        QVERIFY(g.t.random.script.empty());
        QVERIFY(g.t.messages.shown.empty());
    }

    // A window twice the design size: the answer words, whose size the game sets for each
    // word, are drawn twice as large as the design gives them.
    void answerWordsAtTheWindowsScale()
    {
        MillionaireGame g;
        // Twice the design size of the window.
        g.m->resize(1858, 1374);
        g.scriptQuestion();
        g.m->Command1->click();
        g.fillAllBoxes();
        for (int k = 0; k < 4; ++k) {
            // The design font size follows the word's length, so it is computed for each box's
            // word.
            const int design = millionaire::answerFontSize(int(g.m->AnswerBox[k]->text().size()));
            QCOMPARE(g.m->AnswerBox[k]->font().pointSizeF(), 2.0 * design);
        }
    }
};

QTEST_MAIN(MillionaireTest)
#include "tst_millionaire.moc"
