/*
 * Drives the jigsaw screen end to end through GameDriver's test app, whose random draws are
 * scripted, whose clock is moved by hand, and whose sounds, pop-ups, messages and beeps are
 * recorded. JigsawGame wraps the driver; each picture's draws must be pushed to the script before
 * the click or timer that consumes them, in the order topic, word, then pieces until two open. The
 * tests then move time past the 2020 ms slide, the 800 ms pause after a wrong answer and the 1700
 * ms wait before the end pop-up. After each step they check widgets, timers, score and the shared
 * state.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QMenu>
#include <QRadioButton>
#include <QtTest>

namespace {

// Topics 1 and 2 of the chooser ("La frutta (1)" and "La frutta (2)", both shown as
// "Tema: La frutta"), with these words and the fruit topic's pictures and pronunciations.
const QStringList jigsawWords = {"il gatto", "l'acqua", "i cani", QString::fromUtf8("il caffè"), "la mela", "lo zio",
                                 "la pera",  "il sole", "la neve"};

void writeJigsawTopics(TestApp& t)
{
    // Both written topics use the fruit folder's pictures and sounds, so any word index from 0 to
    // 8 has a picture.
    writeTwoFruitTopics(t, jigsawWords);
}

struct JigsawGame : GameDriver<JigsawScreen> {
    // A reference bound to the driver's screen member, so it reads whatever pointer the driver
    // holds.
    JigsawScreen* const& j = screen;
    // Alternates between 1 and 2 so that two pictures in a row never draw the same topic. The
    // screen rejects a repeat of the previous topic and would otherwise consume an extra draw.
    int nextTopic = 1;

    JigsawGame()
        : GameDriver(Game::Jigsaw, [](GameTestApp& t) {
              t.start();
              writeJigsawTopics(t);
              t.state().soundEffects = true;
          })
    {
        // Keys go to the focused control of the active window, as on a desktop.
        QApplication::setActiveWindow(j);
    }
    // The draws of one picture: its topic (1 and 2 in turn), word w, and pieces 0 and 3 open.
    void scriptPicture(int w = 0)
    {
        // The draws are consumed in the order the screen asks: a topic out of 78, a word out of 9,
        // and two pieces out of 12.
        t.random.script.push_back(drawing(nextTopic, 78));
        nextTopic = nextTopic == 1 ? 2 : 1;
        t.random.script.push_back(drawing(w, 9));
        t.random.script.push_back(drawing(0, 12));
        t.random.script.push_back(drawing(3, 12));
    }
    void start(int w = 0)
    {
        scriptPicture(w);
        j->Command1->click();
    }
    // 101 ticks of 20 ms, i.e. 2020 ms. The slide test shows the picture is still moving after 100
    // ticks and finishes on the 101st.
    void slide() { t.clock.advance(101 * 20); }
    // Types at the keyboard into the field, then Enter.
    void answer(const QString& typed)
    {
        QTest::keyClicks(j->TextBox, typed);
        QTest::keyClick(j->TextBox, Qt::Key_Return);
    }
    // A wrong answer, and the next piece opened 800 ms later: `piece` is drawn first, then
    // every other in turn until a covered one comes.
    void answerWrong(int piece)
    {
        // Twelve consecutive pieces starting at `piece` guarantee that one covered piece is found,
        // whichever ones are already open. The leftover draws are cleared so the next scripted
        // picture starts from an empty script.
        answer(QStringLiteral("x"));
        for (int k = 0; k < 12; ++k)
            t.random.script.push_back(drawing((piece + k) % 12, 12));
        t.clock.advance(800);
        t.random.script.clear();
    }
    // The pieces shown open: their outlines are up.
    QList<int> openPieces() const
    {
        // A piece counts as open when its outline widget is not hidden.
        QList<int> open;
        for (int k = 0; k < 12; ++k)
            if (!j->Piece[k]->isHidden())
                open << k;
        return open;
    }
    // The pieces still covered; an open piece is never covered too.
    int covered() const
    {
        int n = 0;
        for (int k = 0; k < 12; ++k)
            if (!j->Cover[k]->isHidden())
                n += j->Piece[k]->isHidden() ? 1 : 100;
        return n;
    }
    QString fieldWithCaret() const
    {
        QString s = j->TextBox->text();
        return s.insert(j->TextBox->cursorPosition(), u'|');
    }
};

}  // namespace

class JigsawTest : public TestCase {
    Q_OBJECT
private slots:
    void theMenuOpensTheScreenIdle()
    {
        JigsawGame g;
        QCOMPARE(g.j->windowTitle(), QStringLiteral("Jigsaw"));
        QVERIFY(g.j->isVisible());
        QVERIFY(g.j->Command1->isVisible());
        QCOMPARE(g.j->focusWidget(), g.j->Command1);
        QVERIFY(!g.j->Command2->isVisible());
        QVERIFY(!g.j->Command3->isVisible());
        QVERIFY(!g.j->MyScore->isVisible());
        QVERIFY(!g.j->Picture1->isVisible());
        QVERIFY(!g.j->TextBox->isEnabled());
        QVERIFY(g.j->TextBox->text().isEmpty());
        QVERIFY(!g.j->Picture3->isVisible());
        QVERIFY(!g.j->FrenchChars->isVisible());
        QCOMPARE(g.openPieces(), QList<int>{});
        QCOMPARE(g.covered(), 12);
        // The accent buttons and letter keys start in small letters; capitalsMaskTheArticleToo
        // shows them switching to capitals.
        QCOMPARE(g.j->Char[1]->text(), QString::fromUtf8("è"));
        QCOMPARE(g.j->Letter['Q']->text(), QStringLiteral("q"));
    }

    void aPictureSlidesIntoViewUnderTwoOpenPieces_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("no keyboard") << false;
        QTest::newRow("keyboard") << true;
    }
    void aPictureSlidesIntoViewUnderTwoOpenPieces()
    {
        QFETCH(bool, keyboard);
        JigsawGame g;
        g.state().showKeyboard = keyboard;
        // The first draw may not be topic 0 (the screen's last topic to begin with); the two
        // opening pieces are never 5 or 6.
        g.t.random.script = {drawing(0, 78), drawing(1, 78), drawing(0, 9),  drawing(5, 12), drawing(6, 12),
                             drawing(2, 12), drawing(6, 12), drawing(2, 12), drawing(11, 12)};
        g.j->Command1->click();
        QVERIFY(g.t.random.script.empty());
        QCOMPARE(g.state().topicTitle, topicTitle(1));
        QCOMPARE(g.openPieces(), (QList<int>{2, 11}));
        QCOMPARE(g.covered(), 10);
        QCOMPARE(g.j->Label3->text(), QStringLiteral("Tema: La frutta"));
        QCOMPARE(twips::rect(g.j->Picture1), QRect(4680, 840, 4575, 615));
        QCOMPARE(g.j->MyScore->text(), QStringLiteral("0"));
        QVERIFY(g.j->MyScore->isVisible());
        QVERIFY(g.j->Label1->isVisible());
        // The article stays visible and only the noun is masked, with the caret placed after the
        // article.
        QCOMPARE(g.fieldWithCaret(), QStringLiteral("il |?????"));
        QVERIFY(!g.j->TextBox->isEnabled());
        QCOMPARE(g.j->PictureBox->pixmap().size(), QSize(100, 90));
        QCOMPARE(g.j->PictureBox->accessibleName(), QStringLiteral("coperto"));
        QCOMPARE(g.j->TextBox->accessibleName(), QStringLiteral("Risposta"));
        QCOMPARE(twips::top(g.j->Picture2), 0);
        // After 100 ticks the picture has reached 3000 twips but input is still off. The 101st
        // tick moves it to 3030, stops the timer and hands focus to the field.
        g.t.clock.advance(100 * 20);
        QCOMPARE(twips::top(g.j->Picture2), 3000);
        QVERIFY(!g.j->TextBox->isEnabled());
        QVERIFY(!g.state().inputAllowed);
        g.t.clock.advance(20);
        QCOMPARE(twips::top(g.j->Picture2), 3030);
        QVERIFY(!g.j->TimerShowPicture.enabled());
        QVERIFY(g.j->TextBox->isEnabled());
        QCOMPARE(g.j->focusWidget(), g.j->TextBox);
        QVERIFY(g.state().inputAllowed);
        QVERIFY(g.j->Command3->isVisible());
        QVERIFY(g.j->FrenchChars->isVisible());
        // The on-screen keyboard follows showKeyboard, while the accent buttons show either way.
        QCOMPARE(g.j->Picture3->isVisible(), keyboard);
    }

    void aLongClueTakesTwoLines()
    {
        JigsawGame g;
        // "Tema: La casa (gli utensili)": 28 characters
        QByteArray record = "La casa (gli utensili 1),frutta1";
        for (const QString& w : jigsawWords)
            record += ',' + w.toLatin1();
        writeFile(g.t.path("words_i.txt"), record + "\r\n");
        const int topic = int(topicTitles().indexOf(QStringLiteral("La casa (gli utensili 1)")));
        g.t.random.script = {drawing(topic, 78), drawing(0, 9), drawing(0, 12), drawing(1, 12)};
        g.j->Command1->click();
        QCOMPARE(g.j->Label3->text(), QStringLiteral("Tema: La casa (gli utensili)"));
        // The 28-character clue gets the two-line box: top 480 and height 1155 twips, instead of
        // 840 and 615.
        QCOMPARE(twips::rect(g.j->Picture1), QRect(4680, 480, 4575, 1155));
    }

    void endings_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("pointsBefore");
        QTest::addColumn<int>("attempt");  // 11: lost
        QTest::addColumn<int>("pointsAfter");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("headlineTip");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("detailTip");
        QTest::addColumn<QString>("effect");
        // The points gained are 11 minus the attempt: 0 + 10, 20 + 7, 0 + 8, 78 + 6, 90 + 10 and
        // 70 + 10. A lost picture adds nothing.
        QTest::newRow("first time") << 1 << 0 << 1 << 10 << "Bravo !"
                                    << " Well done! "
                                    << "Ce l'hai fatta la prima volta."
                                    << " You got it first time! "
                                    << "dingdong.wav";
        QTest::newRow("fourth attempt, picture 3") << 3 << 20 << 4 << 27 << "Bene !"
                                                   << " Good! "
                                                   << "Ce l'hai fatta in 4 volte."
                                                   << " You got it in 4 guesses. "
                                                   << "dingdong.wav";
        QTest::newRow("third attempt") << 5 << 0 << 3 << 8 << "Bravo !"
                                       << " Well done! "
                                       << "Ce l'hai fatta in 3 volte."
                                       << " You got it in 3 guesses. "
                                       << "dingdong.wav";
        QTest::newRow("over 80 points late") << 5 << 78 << 5 << 84 << "Bravo !"
                                             << " Well done! "
                                             << "Ce l'hai fatta in 5 volte."
                                             << " You got it in 5 guesses. "
                                             << "dingdong.wav";
        QTest::newRow("picture 10, 100 points") << 10 << 90 << 1 << 100 << "Bravo !"
                                                << " Well done! "
                                                << "Hai preso 100 punti."
                                                << " You scored 100 points. "
                                                << "success.wav";
        QTest::newRow("picture 10, 80 points") << 10 << 70 << 1 << 80 << "Bene !"
                                               << " Good! "
                                               << "Hai preso 80 punti."
                                               << " You scored 80 points. "
                                               << "success.wav";
        QTest::newRow("lost") << 2 << 10 << 11 << 10 << "Che peccato !"
                              << " Too bad ! "
                              << "Prova di nuovo !"
                              << " Try another one. "
                              << "uhu.wav";
        QTest::newRow("picture 10 lost") << 10 << 45 << 11 << 45 << "Che peccato !"
                                         << " Too bad ! "
                                         << "Hai preso 45 punti."
                                         << " You scored 45 points. "
                                         << "uhu.wav";
    }
    void endings()
    {
        QFETCH(int, picture);
        QFETCH(int, pointsBefore);
        QFETCH(int, attempt);
        QFETCH(int, pointsAfter);
        QFETCH(QString, headline);
        QFETCH(QString, headlineTip);
        QFETCH(QString, detail);
        QFETCH(QString, detailTip);
        QFETCH(QString, effect);
        JigsawGame g;
        g.start();
        // Straight into the picture of the row, with the points of the game so far.
        g.j->pictureCount = picture;
        g.j->totalPoints = pointsBefore;
        g.slide();
        const bool lost = attempt > 10;
        // A win on attempt n needs n − 1 wrong answers first. A loss uses min(11, 10) − 1 = 9
        // wrong answers, and the tenth answer "x" below ends the picture.
        for (int wrong = 1; wrong < std::min(attempt, 10); ++wrong)
            g.answerWrong(wrong % 12);
        g.answer(lost ? QStringLiteral("x") : QStringLiteral("gatto"));
        QVERIFY(!g.j->TextBox->isEnabled());
        QCOMPARE(g.j->TextBox->text(), QStringLiteral("il gatto"));  // typed, or shown when lost
        QVERIFY(!g.j->Jigsaw->isHidden());
        QCOMPARE(g.openPieces(), QList<int>{});  // no cover, no single outline: the whole jigsaw
        QCOMPARE(g.covered(), 0);
        QCOMPARE(g.j->PictureBox->accessibleName(), QStringLiteral("il gatto"));  // no longer a secret
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("frutta1/frutta10.wav")));
        bool stopShown = true;
        // The callback runs while the pop-up is open, so it records whether Stop was showing at
        // that moment.
        const auto r = g.closeNextPopup([&] { stopShown = g.j->Command2->isVisible(); });
        if (picture < 10)
            g.scriptPicture(1);
        g.t.sound.played.clear();
        // The pop-up opens exactly 1700 ms after the answer, not a tick earlier.
        g.t.clock.advance(1699);
        QVERIFY(g.t.modal.opened.isEmpty());
        g.t.clock.advance(1);
        QCOMPARE(g.t.modal.opened.size(), qsizetype(1));
        QCOMPARE(g.t.soundsPlayed().value(0), effect);
        QCOMPARE(r->headline, headline);
        QCOMPARE(r->headlineTip, headlineTip);
        QCOMPARE(r->detail, detail);
        QCOMPARE(r->detailTip, detailTip);
        QCOMPARE(r->detailPoints, 12);
        QCOMPARE(g.end->Label2->font().pointSize(), 14);
        QVERIFY(!stopShown);
        QCOMPARE(g.j->totalPoints, pointsAfter);
        // Positions are in twips: the background's global pixel origin is converted, and the
        // pop-up is centred on x 7200 with its top at 6480.
        const QPoint origin = g.j->Background->mapToGlobal(QPoint(0, 0)) * twips::perPixel;
        QCOMPARE(r->place, origin + QPoint(7200 - twips::width(g.end) / 2, 6480));
        if (picture < 10) {
            // On to the next picture.
            if (!lost)  // a lost picture leaves the score as it stood
                QCOMPARE(g.j->MyScore->text(), QString::number(pointsAfter));
            QCOMPARE(g.j->pictureCount, picture + 1);
            QVERIFY(g.j->Command2->isVisible());
            QCOMPARE(g.fieldWithCaret(), QStringLiteral("l'|?????"));
            QVERIFY(g.j->TimerShowPicture.enabled());
        } else {
            QVERIFY(g.j->Command1->isVisible());
            QVERIFY(!g.j->MyScore->isVisible());
            QVERIFY(g.j->MyScore->text().isEmpty());
        }
    }

    void everyWrongAnswerOpensOneMorePieceAndKeepsTheRightLetters()
    {
        JigsawGame g;
        g.start();
        g.slide();
        QTest::keyClicks(g.j->TextBox, QStringLiteral("gatta"));
        // Pieces 3 and 0 are already open and are refused, so 7 is the piece that opens after the
        // pause.
        g.t.random.script = {drawing(3, 12), drawing(0, 12), drawing(7, 12)};  // 3 and 0 are open
        QTest::keyClick(g.j->TextBox, Qt::Key_Return);
        QVERIFY(!g.j->TextBox->isEnabled());
        QVERIFY(!g.j->Command3->isVisible());
        QVERIFY(!g.state().inputAllowed);
        // Letters in the right place stay, and the wrong final a is masked again.
        QCOMPARE(g.j->TextBox->text(), QStringLiteral("il gatt?"));
        QCOMPARE(g.t.soundsPlayed().last(), QStringLiteral("error.wav"));
        g.t.clock.advance(799);
        QCOMPARE(g.openPieces(), (QList<int>{0, 3}));
        g.t.clock.advance(1);
        QCOMPARE(g.openPieces(), (QList<int>{0, 3, 7}));
        QCOMPARE(g.fieldWithCaret(), QStringLiteral("il gatt|?"));
        QVERIFY(g.j->TextBox->isEnabled());
        QCOMPARE(g.j->focusWidget(), g.j->TextBox);
        QVERIFY(g.j->Command3->isVisible());
        // Eight more wrong answers: eleven pieces open, and one still covered.
        for (int wrong = 2; wrong <= 9; ++wrong)
            g.answerWrong(0);
        QCOMPARE(g.openPieces().size(), 11);
        QCOMPARE(g.covered(), 1);
        QCOMPARE(g.j->attempt, 10);
        // The tenth shows the word.
        g.answer(QStringLiteral("x"));
        QCOMPARE(g.j->TextBox->text(), QStringLiteral("il gatto"));
        QVERIFY(!g.j->Jigsaw->isHidden());
        QVERIFY(!g.j->solved);
    }

    void enterOrOkSubmitsOnlyWhileAnAnswerMayBeGiven()
    {
        JigsawGame g;
        // Idle, Enter is the focused button's: "Incomincia" starts the game.
        g.scriptPicture();
        QTest::keyClick(g.j->Command1, Qt::Key_Return);
        QVERIFY(g.j->TimerShowPicture.enabled());
        // Enter during the slide starts neither the end timer nor the wrong-answer timer.
        QTest::keyClick(g.j, Qt::Key_Return);  // still sliding
        QVERIFY(!g.j->TimerEndGame.enabled() && !g.j->Timer2.enabled());
        g.slide();
        QTest::keyClicks(g.j->TextBox, QStringLiteral("gatto"));
        g.j->Command3->click();
        QVERIFY(g.j->solved);
        QVERIFY(g.j->TimerEndGame.enabled());
        // Command3 is hidden once the answer is right, so a second click is not judged and attempt
        // stays 1.
        g.j->Command3->click();  // hidden and judged once
        QCOMPARE(g.j->attempt, 1);
    }

    // Enter twice in quick succession after a wrong answer, as the window system hands it to
    // whatever has the focus: the second Enter, while the answer is judged, does nothing (it
    // neither stops the game nor submits again), and the field takes the next answer.
    void aSecondEnterWhileTheAnswerIsJudgedDoesNothing()
    {
        JigsawGame g;
        g.start();
        g.slide();
        QTest::keyClicks(g.j->TextBox, QStringLiteral("x"));
        // Sent to the window, Enter goes to whatever has the focus, as a real key press would.
        QTest::keyClick(g.j->windowHandle(), Qt::Key_Return);
        QVERIFY(g.j->Timer2.enabled());
        QVERIFY(!g.j->Command2->hasFocus());
        // 300 ms into the 800 ms pause the field is disabled and Stop is not focused, so this
        // Enter changes nothing. The attempt was already raised to 2 by the wrong answer.
        g.t.clock.advance(300);
        QTest::keyClick(g.j->windowHandle(), Qt::Key_Return);
        QVERIFY(g.j->Command2->isVisible());
        QVERIFY(!g.j->Command1->isVisible());
        QCOMPARE(g.j->attempt, 2);
        // At 800 ms the next piece opens and the field regains focus, so Enter submits the third
        // attempt.
        g.t.clock.advance(500);
        QVERIFY(g.j->TextBox->isEnabled());
        QVERIFY(g.j->TextBox->hasFocus());
        QTest::keyClick(g.j->windowHandle(), Qt::Key_Return);
        QCOMPARE(g.j->attempt, 3);  // a fresh Enter on the field submits again
    }

    // Every accented vowel Italian writes has its on-screen button: a word ending in it is
    // spelt with the keyboard and that button, and solves the picture.
    void theAccentButtonsWriteTheItalianVowels_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("button");
        // The column gives the Char button index: 0 to 5 for à, è, é, ì, ò and ù.
        QTest::newRow("à") << QString::fromUtf8("la città") << "citt" << 0;
        QTest::newRow("è") << QString::fromUtf8("il caffè") << "caff" << 1;
        QTest::newRow("é") << QString::fromUtf8("il perché") << "perch" << 2;
        QTest::newRow("ì") << QString::fromUtf8("il lunedì") << "luned" << 3;
        QTest::newRow("ò") << QString::fromUtf8("il falò") << "fal" << 4;
        QTest::newRow("ù") << QString::fromUtf8("la virtù") << "virt" << 5;
    }
    void theAccentButtonsWriteTheItalianVowels()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(int, button);
        QStringList words = jigsawWords;
        words[0] = word;
        // A separate driver is built because the first word differs. Without JigsawGame, sound
        // effects stay off and the window is activated by hand.
        GameDriver<JigsawScreen> g(Game::Jigsaw, [&](GameTestApp& t) {
            t.start();
            writeTwoFruitTopics(t, words);
        });
        QApplication::setActiveWindow(g.screen);
        // topic 1, word 0, pieces 0 and 3 open
        for (double r : {drawing(1, 78), drawing(0, 9), drawing(0, 12), drawing(3, 12)})
            g.t.random.script.push_back(r);
        g.screen->Command1->click();
        g.t.clock.advance(101 * 20);
        QTest::keyClicks(g.screen->TextBox, typed);
        QTest::mouseClick(g.screen->Char[button], Qt::LeftButton);
        QCOMPARE(g.screen->TextBox->text(), word);
        g.screen->Command3->click();
        QVERIFY(g.screen->solved);
    }

    void theOnScreenKeysAndAccentsWriteIntoTheField()
    {
        JigsawGame g;
        g.state().showKeyboard = true;
        g.start(3);  // il caffè
        g.slide();
        QVERIFY(g.j->Picture3->isVisible());
        // QByteArray's range covers its four letters without the terminator. Keys are indexed by
        // capital letter but write the word's small letters.
        for (char c : QByteArray("CAFF"))
            QTest::mouseClick(g.j->Letter[c], Qt::LeftButton);
        QCOMPARE(g.fieldWithCaret(), QStringLiteral("il caff|?"));
        QTest::mouseClick(g.j->Char[1], Qt::LeftButton);  // è
        QCOMPARE(g.fieldWithCaret(), QString::fromUtf8("il caffè|"));
        QCOMPARE(g.j->focusWidget(), g.j->TextBox);
        // Every position is filled, so Z has nowhere to go and the text is unchanged.
        QTest::mouseClick(g.j->Letter['Z'], Qt::LeftButton);  // the field is full
        QCOMPARE(g.j->TextBox->text(), QString::fromUtf8("il caffè"));
        g.j->Command3->click();
        QVERIFY(g.j->solved);
        // Revealed: both keyboards go.
        QVERIFY(!g.j->Picture3->isVisible());
        QVERIFY(!g.j->FrenchChars->isVisible());
    }

    void keysMoveTheCaretAndBeepAsTheFieldSays()
    {
        JigsawGame g;
        g.start();
        g.slide();
        QTest::keyClick(g.j->TextBox, Qt::Key_Home);
        // Backspace at the start and Delete at the end each beep once.
        QTest::keyClick(g.j->TextBox, Qt::Key_Backspace);  // at the start
        QCOMPARE(g.t.beeper.beeps, 1);
        QTest::keyClick(g.j->TextBox, Qt::Key_End);
        QTest::keyClick(g.j->TextBox, Qt::Key_Delete);  // at the end
        QCOMPARE(g.t.beeper.beeps, 2);
        QTest::keyClick(g.j->TextBox, Qt::Key_Left);
        QTest::keyClick(g.j->TextBox, Qt::Key_Left);
        // From the end, two Lefts put the caret at 6. T overwrites that ? as a small t and moves
        // the caret to 7, and "1" is refused with the third beep.
        QTest::keyClicks(g.j->TextBox, QStringLiteral("T1"));  // the capital takes the word's case
        QCOMPARE(g.fieldWithCaret(), QStringLiteral("il ???t|?"));
        QCOMPARE(g.t.beeper.beeps, 3);
    }

    void textArrivingOtherwiseIsTypedAndTheLengthNeverChanges_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Ctrl+V", "context menu", "drop"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void textArrivingOtherwiseIsTypedAndTheLengthNeverChanges()
    {
        QFETCH(QString, way);
        JigsawGame g;
        g.start();
        g.slide();
        // Seven letters arriving at the caret after "il " overwrite the five masked places; the
        // extra "ne" is dropped, leaving "il gatto".
        const QString text = QStringLiteral("gattone");
        QGuiApplication::clipboard()->setText(text);
        if (way == "Ctrl+V")
            QTest::keyClick(g.j->TextBox, Qt::Key_V, Qt::ControlModifier);
        else if (way == "context menu")
            pasteWithContextMenu(g.j->TextBox, text);
        else
            dropText(g.j->TextBox, text);
        // Typed from the caret (pasted) or from where it was let go (dropped), in place.
        QCOMPARE(g.j->TextBox->text().size(), QStringLiteral("il gatto").size());
        // A drop writes from where the text is let go, which is not fixed here, so only the length
        // is checked.
        if (way != "drop")
            QCOMPARE(g.j->TextBox->text(), QStringLiteral("il gatto"));
        // Cutting a selection changes nothing either, by key or by the context menu.
        const QPoint at(5, 5);
        // Opening the field's context menu with everything selected must offer no enabled Cut
        // action.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, g.j->TextBox->mapToGlobal(at));
        g.j->TextBox->selectAll();
        QApplication::sendEvent(g.j->TextBox, &menuEvent);
        auto* menu = g.j->TextBox->findChild<QMenu*>();
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            QVERIFY2(!action->isEnabled() || !action->text().startsWith(QStringLiteral("Cu&t")), "Cut offered");
        delete menu;
        const QString before = g.j->TextBox->text();
        g.j->TextBox->selectAll();
        QTest::keyClick(g.j->TextBox, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(g.j->TextBox->text(), before);
    }

    void capitalsMaskTheArticleToo()
    {
        JigsawGame g;
        // Runs when the options dialog opens: it picks Option6 and confirms with Command1.
        g.t.modal.then([&] {
            Options& o = g.t.app.form<Options>();
            o.Option6->click();  // capitals
            o.Command1->click();
        });
        g.j->Command5->click();
        QCOMPARE(g.j->Letter['Q']->text(), QStringLiteral("Q"));
        QCOMPARE(g.j->Char[0]->text(), QString::fromUtf8("À"));
        g.start();
        // In capitals the article is masked too and the caret starts at 0. A small "il gatto" is
        // written as "IL GATTO" and solves the picture.
        QCOMPARE(g.fieldWithCaret(), QStringLiteral("|?? ?????"));
        g.slide();
        g.answer(QStringLiteral("il gatto"));
        QCOMPARE(g.j->TextBox->text(), QStringLiteral("IL GATTO"));
        QVERIFY(g.j->solved);
    }

    void stopInEveryStateLeavesNothingPending_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state : {"sliding", "answering", "opening a piece", "revealing"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }
    void stopInEveryStateLeavesNothingPending()
    {
        QFETCH(QString, state);
        JigsawGame g;
        g.start();
        if (state == "sliding") {
            // 500 ms into the 2020 ms slide. The other states are 300 ms into the wrong-answer
            // pause or into the wait before the end pop-up.
            g.t.clock.advance(500);
        } else {
            g.slide();
            if (state == "opening a piece")
                g.answer(QStringLiteral("x"));
            else if (state == "revealing")
                g.answer(QStringLiteral("gatto"));
            g.t.clock.advance(300);
        }
        g.j->Command2->click();
        QVERIFY(g.j->Command1->isVisible());
        QVERIFY(!g.j->Command2->isVisible());
        QVERIFY(!g.j->Command3->isVisible());
        QVERIFY(!g.state().inputAllowed);
        QVERIFY(!g.j->TextBox->isEnabled());
        QVERIFY(g.j->TextBox->text().isEmpty());
        QVERIFY(!g.j->MyScore->isVisible());
        QVERIFY(g.j->PictureBox->pixmap().isNull());
        QCOMPARE(twips::top(g.j->Picture2), 0);
        QCOMPARE(g.openPieces(), QList<int>{});
        QCOMPARE(g.covered(), 12);
        QVERIFY(g.j->Jigsaw->isHidden());
        g.t.sound.played.clear();
        // Ten seconds later no timer fires: no pop-up, no sound and no piece opens.
        g.t.clock.advance(10000);
        QVERIFY(g.t.modal.opened.isEmpty());
        QVERIFY(g.t.sound.played.isEmpty());
        QCOMPARE(g.covered(), 12);
    }

    void aTopicThatCannotBeLoadedLeavesTheScreenIdle()
    {
        JigsawGame g;
        // Only the two fruit topics were written, so topic 5 cannot be loaded. One message is
        // shown and the slide never starts.
        g.t.random.script.push_back(drawing(5, 78));  // not in this program folder's list
        g.j->Command1->click();
        QCOMPARE(g.t.messages.shown.size(), size_t(1));
        QVERIFY(g.j->Command1->isVisible());
        QVERIFY(!g.j->TimerShowPicture.enabled());
    }

    void aWholeGameFromTheMenuAndBack()
    {
        JigsawGame g;
        g.start();
        for (int picture = 1; picture <= 10; ++picture) {
            g.slide();
            // g.start scripts word 0 (gatto), and each following picture scripts picture % 2, so
            // even pictures get word 1 (acqua). Every first-time answer adds 10.
            g.answer(picture % 2 ? QStringLiteral("gatto") : QStringLiteral("acqua"));
            g.closeNextPopup();
            if (picture < 10)
                g.scriptPicture(picture % 2);
            g.t.clock.advance(1700);
            QCOMPARE(g.j->totalPoints, 10 * picture);
        }
        QCOMPARE(g.end->Label2->text(), QStringLiteral("Hai preso 100 punti."));
        QVERIFY(g.j->Command1->isVisible());
        // Command8 returns to the menu form and resets currentGame to 0.
        g.j->Command8->click();
        QVERIFY(g.t.app.form<MenuForm>().isVisible());
        QVERIFY(!g.j->isVisible());
        QCOMPARE(g.state().currentGame, 0);
    }

    // On the screen: the first picture after start-up is drawn again off topic 0, and the
    // topic of the last picture, drawn for the first picture of the next game, is drawn again.
    void noPictureComesFromTheTopicBeforeItNorTheFirstFromTopicZero()
    {
        JigsawGame g;
        // Topic 0 is refused for the first picture after start-up, so the 1 pushed by g.start is
        // used.
        g.t.random.script.push_back(drawing(0, 78));
        g.start();  // topic 1
        QCOMPARE(g.state().topicTitle, topicTitle(1));
        g.slide();
        g.j->Command2->click();  // the game ends here

        // Topic 1 matches the previous picture and is refused, so the 2 pushed by g.start is
        // taken. The empty script and the absence of messages show nothing else was drawn.
        g.t.random.script.push_back(drawing(1, 78));  // the topic of the last picture again
        g.start();                                    // topic 2
        QCOMPARE(g.state().topicTitle, topicTitle(2));
        QVERIFY(g.t.random.script.empty());
        QVERIFY(g.t.messages.shown.empty());
    }

    // The clue's box takes one line for a clue under 24 characters and two from 24 on.
    void clueBoxOfOneOrTwoLines_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("length");
        QTest::addColumn<QRect>("boxTw");
        // 23 characters keep the one-line box and 24 switch to the two-line one, so the limit sits
        // between them.
        QTest::newRow("Tema: I verbi (giocare)") << 76 << 23 << QRect(4680, 840, 4575, 615);
        QTest::newRow("Tema: La camera da bagno") << 33 << 24 << QRect(4680, 480, 4575, 1155);
    }
    void clueBoxOfOneOrTwoLines()
    {
        QFETCH(int, topic);
        QFETCH(int, length);
        QFETCH(QRect, boxTw);
        JigsawGame g;
        // The topic's own title heads a record that reuses the fruit folder and words, so the clue
        // length comes only from the title.
        QByteArray record = topicTitle(topic).toLatin1() + ",frutta1";
        for (const QString& w : jigsawWords)
            record += ',' + w.toLatin1();
        writeFile(g.t.path("words_i.txt"), record + "\r\n");
        g.t.random.script = {drawing(topic, 78), drawing(0, 9), drawing(0, 12), drawing(3, 12)};
        g.j->Command1->click();
        QCOMPARE(g.state().topicTitle, topicTitle(topic));
        QCOMPARE(g.j->Label3->text().size(), length);
        QCOMPARE(twips::rect(g.j->Picture1), boxTw);
        QVERIFY(g.j->Picture1->isVisible());
        // the whole clue shows, in as many lines as it needs
        QVERIFY(g.j->Label3->heightForWidth(g.j->Label3->width()) <= g.j->Label3->height());
        QCOMPARE(g.j->Label3->height(), g.j->Picture1->height());
    }

    // A window twice the design size: the pop-up's line, which the game sets smaller for the
    // pop-up and back afterwards, is drawn twice as large as the design's both times.
    void popupLineAtTheWindowsScale()
    {
        JigsawGame g;
        const double resting = g.end->Label2->font().pointSizeF();
        // 1858 × 1374 is twice the 929 × 687 size restored below.
        g.j->resize(1858, 1374);
        g.start();
        g.slide();
        g.answer(QStringLiteral("gatto"));
        double points = 0;
        const auto seen = g.closeNextPopup([&] { points = g.end->Label2->font().pointSizeF(); });
        g.t.clock.advance(1700);
        QVERIFY(seen->shown);
        // While the pop-up is open the line is 24 points, twice 12. After it closes, the line
        // returns to twice its resting size, and it halves again when the window goes back to the
        // design size.
        QCOMPARE(points, 24.0);
        QCOMPARE(g.end->Label2->font().pointSizeF(), 2 * resting);
        g.j->resize(929, 687);
        QCOMPARE(g.end->Label2->font().pointSizeF(), resting);
    }
};

QTEST_MAIN(JigsawTest)
#include "tst_jigsaw.moc"
