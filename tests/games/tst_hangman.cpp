/*
 * Drives the Hangman screen through a scripted clock, random draws, sound log and modal queue, and
 * checks its rules and timing. writeHangTopic writes topic 1 with nine test words, plus one sound
 * file for each letter. HangmanGame scripts a topic and a word, starts a round, and clicks
 * letters, each judged 900 ms after the click; partsDrawn reads the hanging man to count the parts
 * drawn, in order. Across the tests, a letter is spoken after 200 ms and judged at 900 ms. The
 * eighth miss starts the swing, the word is revealed 1200 ms after it, and the end popup follows
 * 1800 ms after that.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/hangman/hangman_screen.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QRadioButton>
#include <QtTest>

namespace {

// Topic 1 of the chooser ("La frutta (1)", shown as "La frutta") with words that try the rules,
// and the fruit topic's pictures and pronunciations.
const QStringList hangWords = {"l'amico", QString::fromUtf8("il caffè"), "la mamma", "il bebè",
                               "la zia",  "l'elettrocardiogramma",       "il mare",  "la neve",
                               "il sole"};

// Writes the fruit topic first, for its pictures and sounds. words_i.txt then holds one CRLF-ended
// line: the topic title, the folder "frutta1", and the nine words, comma-separated in Latin-1.
void writeHangTopic(TestApp& t)
{
    writeFruitTopic(t);
    QByteArray record = topicTitle(1).toLatin1() + ",frutta1";
    for (const QString& w : hangWords)
        record += ',' + w.toLatin1();
    writeFile(t.path("words_i.txt"), record + "\r\n");
    // The file names use the character code, so 'M' is Alphabet77.wav and 'A' is Alphabet65.wav,
    // as the tests expect.
    for (int code = 'A'; code <= 'Z'; ++code)
        writeWav(t.path(QStringLiteral("Sounds/Alphabet/Alphabet%1.wav").arg(code)));
}

// Test driver for the Hangman screen. Sound effects are turned on at setup, so "dingdong", "error"
// and the other effect sounds reach the log.
struct HangmanGame : GameDriver<HangmanScreen> {
    HangmanScreen* const& h = screen;

    HangmanGame()
        : GameDriver(Game::Hangman, [](GameTestApp& t) {
              t.start();
              writeHangTopic(t);
              t.state().soundEffects = true;
          })
    {
    }
    // "Incomincia" on word w of topic 1.
    void startWord(int w)
    {
        // Two draws: the topic, out of 78 (always 1 here), then word w out of the topic's 9.
        t.random.script.push_back(drawing(1, 78));
        t.random.script.push_back(drawing(w, 9));
        h->Command1->click();
    }
    // Clicks the letters' keys one by one, each judged before the next.
    void choose(const char* letters)
    {
        for (const char* c = letters; *c; ++c) {
            QTest::mouseClick(h->Letter[*c], Qt::LeftButton);
            // 900 ms is the judging delay, so each letter is fully judged before the next click.
            t.clock.advance(900);
        }
    }
    QString word() const { return h->Label1->text(); }
    // The frames of the man that can be seen.
    QList<int> visibleFrames() const
    {
        QList<int> frames;
        // Man maps frame numbers to widgets. This collects the keys of the frames now shown.
        for (auto& [k, frame] : h->Man)
            if (frame->isVisible())
                frames << k;
        return frames;
    }
    // The parts of the hanging man drawn so far, whether his frame shows or not: 1 for the
    // head and face, k + 2 for line k.
    int partsDrawn() const
    {
        // The head and the face parts must all be shown together or all hidden; any mix returns
        // −1.
        const bool head = !h->hangingMan->Head->isHidden();
        int parts = head ? 1 : 0;
        for (auto& [k, face] : h->hangingMan->Face)
            if (face->isHidden() == head)
                return -1;  // a face without its head, or the other way round
        for (auto& [k, line] : h->hangingMan->HangHim)
            if (!line->isHidden())
                parts = parts == k + 1 ? k + 2 : -1;  // only in order, one after another
        return parts;
    }
};

}  // namespace

class HangmanTest : public TestCase {
    Q_OBJECT
private slots:
    void theMenuOpensTheScreenIdle()
    {
        HangmanGame g;
        QCOMPARE(g.h->windowTitle(), QStringLiteral("Hangman"));
        QVERIFY(g.h->isVisible());
        QVERIFY(!g.t.app.form<MenuForm>().isVisible());
        QVERIFY(g.h->Command1->isVisible());
        QCOMPARE(g.h->Command1->text(), QStringLiteral("Incomincia"));
        QCOMPARE(g.h->Command1->toolTip(), QStringLiteral(" Start "));
        QVERIFY(g.h->Command5->isVisible());
        QVERIFY(g.h->Command7->isVisible());
        QVERIFY(g.h->Command8->isVisible());
        QVERIFY(!g.h->Command2->isVisible());
        QCOMPARE(g.h->focusWidget(), g.h->Command1);
        QVERIFY(g.visibleFrames().isEmpty());
        QVERIFY(!g.h->Label2->isVisible());
        QCOMPARE(g.h->Letter['A']->text(), QStringLiteral("a"));
        QCOMPARE(g.h->Letter['Z']->text(), QStringLiteral("z"));
        // "A".."M" on the top row, "N".."Z" below, in the white panel under the word.
        QCOMPARE(twips::rect(g.h->Letter['M']), QRect(585 * 12, 0, 585, 525));
        QCOMPARE(twips::rect(g.h->Letter['N']), QRect(0, 525, 585, 525));
        for (int line = 1; line <= 5; ++line)
            QVERIFY(g.h->Line[line]->isVisible());
        QCOMPARE(g.h->Line[5]->from(), QPoint(2040, 240));  // the rope
        QCOMPARE(g.h->Line[5]->lineWidth(), 5);
    }

    void aNewWordShowsItsMaskAndTheTopicAsTheClue_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("shown");
        // Each letter of the word shows as "- " and a blank shows as "  ". Apostrophes and
        // accented letters are written out at once, in the case the letter-case option chooses.
        QTest::newRow("apostrophe") << 0 << false << "- ' - - - - - ";
        QTest::newRow("accent") << 1 << false << QString::fromUtf8("- -   - - - - è ");
        QTest::newRow("accent in capitals") << 1 << true << QString::fromUtf8("- -   - - - - È ");
    }
    void aNewWordShowsItsMaskAndTheTopicAsTheClue()
    {
        QFETCH(int, word);
        QFETCH(bool, capitals);
        QFETCH(QString, shown);
        HangmanGame g;
        g.t.modal.then([&] {
            Options& o = g.t.app.form<Options>();
            (capitals ? o.Option6 : o.Option7)->click();
            o.Command1->click();
        });
        g.h->Command5->click();
        QCOMPARE(g.h->Letter['E']->text(), capitals ? QStringLiteral("E") : QStringLiteral("e"));
        g.startWord(word);
        QCOMPARE(g.word(), shown);
        QCOMPARE(g.h->Label2->text(), QStringLiteral("Tema: "));
        QVERIFY(g.h->Label2->isVisible());
        QCOMPARE(g.h->Label3->text(), QStringLiteral("La frutta"));
        QVERIFY(g.h->Label3->isVisible());
        QCOMPARE(g.visibleFrames(), QList<int>{0});
        QCOMPARE(g.partsDrawn(), 0);
        QVERIFY(g.state().inputAllowed);
        QVERIFY(g.h->Command2->isVisible());
        QVERIFY(!g.h->Command1->isVisible());
        QVERIFY(!g.h->Command8->isVisible());
    }

    void aLetterIsSpokenAtOnceAndJudgedLater()
    {
        HangmanGame g;
        g.startWord(2);  // la mamma
        g.t.sound.played.clear();
        QTest::mouseClick(g.h->Letter['M'], Qt::LeftButton);
        QCOMPARE(g.h->focusWidget(), g.h->HangmanFrame);
        // The letter is spoken 200 ms after the click and judged at 900 ms.
        g.t.clock.advance(199);
        QVERIFY(g.t.soundsPlayed().isEmpty());
        g.t.clock.advance(1);
        QCOMPARE(g.t.soundsPlayed(), QStringList{"Alphabet/Alphabet77.wav"});
        g.t.clock.advance(699);
        QCOMPARE(g.word(), QStringLiteral("- -   - - - - - "));
        g.t.clock.advance(1);
        // Every M at once, and no part of the man.
        QCOMPARE(g.word(), QStringLiteral("- -   m - m m - "));
        QCOMPARE(g.t.soundsPlayed().last(), QStringLiteral("dingdong.wav"));
        QCOMPARE(g.partsDrawn(), 0);
        QVERIFY(!g.h->Letter['M']->isEnabled());
        QVERIFY(g.state().inputAllowed);
        // The used letter does nothing any more, neither typed nor clicked.
        g.t.sound.played.clear();
        typeKey(g.h, 'm');
        QTest::mouseClick(g.h->Letter['M'], Qt::LeftButton);
        g.t.clock.advance(2000);
        QVERIFY(g.t.soundsPlayed().isEmpty());
    }

    void eLeavesTheAccentedLetterAlone_data()
    {
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("small") << false << QString::fromUtf8("- -   - e - è ");
        QTest::newRow("capitals") << true << QString::fromUtf8("- -   - E - È ");
    }
    void eLeavesTheAccentedLetterAlone()
    {
        QFETCH(bool, capitals);
        QFETCH(QString, shown);
        HangmanGame g;
        g.state().capitalLetters = capitals;
        g.startWord(3);  // il bebè
        g.choose("E");
        QCOMPARE(g.word(), shown);
    }

    void keysChooseLettersAndOtherKeysGoOn_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("small") << 'a' << "Alphabet/Alphabet65.wav";
        QTest::newRow("capital") << 'Z' << "Alphabet/Alphabet90.wav";
        QTest::newRow("digit") << '1' << "";
        QTest::newRow("apostrophe") << '\'' << "";
    }
    void keysChooseLettersAndOtherKeysGoOn()
    {
        QFETCH(char, key);
        QFETCH(QString, spoken);
        HangmanGame g;
        g.startWord(0);
        g.t.sound.played.clear();
        const int code = static_cast<unsigned char>(key);
        // previewKeyPress returns 0 for a letter the screen takes and hands any other key back
        // unchanged. A digit or an apostrophe is therefore neither spoken nor judged.
        QCOMPARE(g.h->previewKeyPress(code), spoken.isEmpty() ? code : 0);
        typeKey(g.h, key);
        g.t.clock.advance(900);
        QCOMPARE(g.t.soundsPlayed().value(0), spoken);
        QCOMPARE(g.h->TimerCheck.enabled() || !g.state().inputAllowed, false);
    }

    void twoLettersWithinTheCheckOnlyTheSecondIsJudged()
    {
        HangmanGame g;
        g.startWord(0);  // l'amico
        g.t.sound.played.clear();
        // B is clicked at 0 ms and A at 300 ms. Both are spoken, but only A is judged, 600 ms
        // later, so B stays enabled and counts no miss.
        QTest::mouseClick(g.h->Letter['B'], Qt::LeftButton);
        g.t.clock.advance(300);
        QTest::mouseClick(g.h->Letter['A'], Qt::LeftButton);
        g.t.clock.advance(600);
        QCOMPARE(g.word(), QStringLiteral("- ' a - - - - "));
        QVERIFY(!g.h->Letter['A']->isEnabled());
        QVERIFY(g.h->Letter['B']->isEnabled());
        QCOMPARE(g.partsDrawn(), 0);
        QCOMPARE(g.t.soundsPlayed(),
                 (QStringList{"Alphabet/Alphabet66.wav", "Alphabet/Alphabet65.wav", "dingdong.wav"}));
    }

    void lettersInIdleAreOnlySpoken()
    {
        HangmanGame g;
        g.t.sound.played.clear();
        // With no round started, a typed letter is spoken, but it is not judged and its key is not
        // disabled.
        typeKey(g.h, 'q');
        g.t.clock.advance(5000);
        QCOMPARE(g.t.soundsPlayed(), QStringList{"Alphabet/Alphabet81.wav"});
        QVERIFY(g.h->Letter['Q']->isEnabled());
        QVERIFY(g.h->Command1->isVisible());
    }

    void eachMissDrawsOnePartAndTheEighthHangsTheMan()
    {
        HangmanGame g;
        g.startWord(4);  // la zia
        const char misses[] = "BCDEFGHJ";
        // "BCDEFGHJ" are eight letters none of which is in "la zia". Miss m draws part m, and
        // input stops after the eighth.
        for (int m = 1; m <= 8; ++m) {
            g.t.sound.played.clear();
            const char letter[] = {misses[m - 1], 0};
            g.choose(letter);
            QCOMPARE(g.h->misses, m);
            QCOMPARE(g.partsDrawn(), m);
            QCOMPARE(g.t.soundsPlayed().last(), QStringLiteral("error.wav"));
            QCOMPARE(g.state().inputAllowed, m < 8);
        }
        // The swing starts at once: one frame at a time, 1, 2, 1, 0, 3, 4, 3, 0, every 200 ms.
        QVERIFY(g.h->TimerSwing.enabled());
        QCOMPARE(g.visibleFrames(), QList<int>{0});
        QList<int> swing;
        // Eight 200 ms steps make 1600 ms. At step 5 (1000 ms) the word is still masked. The
        // reveal comes at 1200 ms, so the word shows after the loop.
        for (int step = 0; step < 8; ++step) {
            if (step == 5) {
                QCOMPARE(g.word(), QStringLiteral("- -   - - - "));  // not yet written out
                QVERIFY(g.h->PictureBox->pixmap().isNull());
            }
            g.t.clock.advance(200);
            QCOMPARE(g.visibleFrames().size(), 1);
            swing << g.visibleFrames().first();
        }
        QCOMPARE(swing, (QList<int>{1, 2, 1, 0, 3, 4, 3, 0}));
        // 1.2 s after the miss: the word, its picture, its pronunciation; no more letters.
        QCOMPARE(g.word(), QStringLiteral("l a   z i a "));
        QCOMPARE(g.h->PictureBox->pixmap().size(), QSize(140, 90));
        QCOMPARE(g.h->PictureBox->accessibleName(), QStringLiteral("la zia"));
        QVERIFY(g.t.soundsPlayed().contains(QStringLiteral("frutta1/frutta14.wav")));
        QVERIFY(!g.h->Label2->isVisible());
        QVERIFY(!g.h->Label3->isVisible());
        QVERIFY(!g.state().inputAllowed);

        QList<int> framesDuringThePopup;
        g.t.modal.then([&] { framesDuringThePopup << g.visibleFrames(); });
        // Two checks during the popup, the second 200 ms after the first, show that the swing goes
        // on while the popup is open.
        const auto seen = g.closeNextPopup([&] { framesDuringThePopup << g.visibleFrames(); }, 200);
        g.t.sound.played.clear();
        // The loop used 1600 ms and the reveal came at 1200 ms, so 400 ms have already passed.
        // 1400 ms more reach the 1800 ms mark for the popup.
        g.t.clock.advance(1800 - 400);  // 1.8 s after the word was written out
        QCOMPARE(g.t.soundsPlayed(), QStringList{"laugh.wav"});
        QCOMPARE(seen->detail, QStringLiteral("Hai perso !"));
        QCOMPARE(seen->detailTip, QStringLiteral(" You lose ! "));
        QCOMPARE(seen->headline, QString());
        QCOMPARE(seen->detailColour, QColor(Qt::black));
        const QPoint origin = g.h->Background->mapToGlobal(QPoint(0, 0)) * twips::perPixel;
        // The popup's centre sits 6960 twips right of the background's left edge and its top 5640
        // twips down, all measured in screen twips.
        QCOMPARE(seen->place, origin + QPoint(6960 - twips::width(g.end) / 2, 5640));
        QCOMPARE(framesDuringThePopup.size(), 2);
        QVERIFY(framesDuringThePopup[0] != framesDuringThePopup[1]);  // he swings on
        // Closed: an empty gallows, and the screen idle.
        QVERIFY(g.visibleFrames().isEmpty());
        QCOMPARE(g.partsDrawn(), 0);
        QVERIFY(!g.h->TimerSwing.enabled());
        QVERIFY(g.h->Command1->isVisible());
        QVERIFY(g.word().isEmpty());
        QVERIFY(g.h->PictureBox->pixmap().isNull());
        for (auto& [k, key] : g.h->Letter)
            QVERIFY(key->isEnabled());
    }

    void sevenMissesAndThenTheWordWins()
    {
        HangmanGame g;
        g.startWord(4);  // la zia
        // Seven misses, then L, A and Z fill all but the "i". The final "I" completes the word
        // with 7 parts drawn, which is one short of hanging.
        g.choose("BCDEFGH");
        g.choose("LAZ");
        QCOMPARE(g.word(), QStringLiteral("l a   z - a "));
        g.choose("I");
        QCOMPARE(g.partsDrawn(), 7);
        QVERIFY(!g.state().inputAllowed);
        QList<int> frames;
        const auto seen = g.closeNextPopup([&] { frames = g.visibleFrames(); });
        g.t.sound.played.clear();
        // The win reveals the word's picture 1200 ms after the last letter is judged, and the win
        // popup comes 1800 ms after that.
        g.t.clock.advance(1199);
        QVERIFY(g.h->PictureBox->pixmap().isNull());
        g.t.clock.advance(1);
        QVERIFY(!g.h->PictureBox->pixmap().isNull());
        QCOMPARE(g.t.soundsPlayed().last(), QStringLiteral("frutta1/frutta14.wav"));
        g.t.clock.advance(1800);
        QCOMPARE(seen->detail, QStringLiteral("Hai vinto !"));
        QCOMPARE(seen->detailTip, QStringLiteral(" You win ! "));
        QCOMPARE(g.t.soundsPlayed().last(), QStringLiteral("success.wav"));
        QCOMPARE(frames, QList<int>{0});  // drawn, but not swinging
        QVERIFY(g.h->Command1->isVisible());
    }

    void stopDuringTheSwingOrTheRevealLeavesAnEmptyGallows_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::newRow("swinging") << 100;
        QTest::newRow("word written out") << 1300;
    }
    void stopDuringTheSwingOrTheRevealLeavesAnEmptyGallows()
    {
        QFETCH(int, afterMs);
        HangmanGame g;
        g.startWord(4);
        g.choose("BCDEFGH");
        QTest::mouseClick(g.h->Letter['J'], Qt::LeftButton);
        // 900 ms judges the eighth miss; afterMs then lands during the swing (100) or after the
        // 1200 ms reveal (1300).
        g.t.clock.advance(900 + afterMs);
        g.h->Command2->click();
        QVERIFY(g.visibleFrames().isEmpty());
        QCOMPARE(g.partsDrawn(), 0);
        QVERIFY(g.word().isEmpty());
        QVERIFY(!g.h->Label3->isVisible());
        QVERIFY(g.h->Command1->isVisible());
        QVERIFY(!g.h->Command2->isVisible());
        g.t.sound.played.clear();
        g.t.clock.advance(10000);
        QVERIFY(g.t.modal.opened.isEmpty());
        QVERIFY(g.t.sound.played.isEmpty());
        QVERIFY(g.visibleFrames().isEmpty());
    }

    void aLongWordShrinksToTheLargestSizeThatFits()
    {
        HangmanGame g;
        // The word's pixel width at a given size of bold Courier New, converted to twips.
        const auto widthTw = [](const QString& text, int points) {
            QFont font(QStringLiteral("Courier New"), points, QFont::Bold);
            return QFontMetrics(font).horizontalAdvance(text) * twips::perPixel;
        };
        g.startWord(5);  // l'elettrocardiogramma
        const int size = g.h->Label1->font().pointSize();
        // The size is the largest one below 20 at which the word fits within 8415 twips: one point
        // more no longer fits.
        QVERIFY(size < 20);
        QVERIFY(widthTw(g.word(), size) < 8415);
        QVERIFY(widthTw(g.word(), size + 1) >= 8415);
        g.choose("E");
        QCOMPARE(g.h->Label1->font().pointSize(), size);
        // The next word is measured from 20 points again.
        g.h->Command2->click();
        g.startWord(0);
        QCOMPARE(g.h->Label1->font().pointSize(), 20);
    }

    void theSameTopicMayComeTwiceInARow()
    {
        HangmanGame g;
        g.startWord(0);
        g.h->Command2->click();
        g.startWord(2);
        // Both start-ups took both their draws, with topic 1 drawn each time, so the same topic
        // was accepted twice in a row.
        QVERIFY(g.t.random.script.empty());  // no draw was repeated
        QCOMPARE(g.word(), QStringLiteral("- -   - - - - - "));
    }

    void aTopicThatCannotBeLoadedLeavesTheScreenIdle()
    {
        HangmanGame g;
        // Topic 5 is not in words_i.txt, so loading fails, one message is shown and the round
        // never starts.
        g.t.random.script.push_back(drawing(5, 78));  // not in this program folder's list
        g.h->Command1->click();
        QCOMPARE(g.t.messages.shown.size(), size_t(1));
        QVERIFY(g.h->Command1->isVisible());
        QVERIFY(!g.state().inputAllowed);
        QVERIFY(g.visibleFrames().isEmpty());
    }

    void aGameByKeyboardAndBackToTheMenu()
    {
        HangmanGame g;
        g.startWord(6);  // il mare
        // Iterating the QByteArray yields its six letters, without the terminating null.
        for (char c : QByteArray("ilmare")) {
            typeKey(g.h, c);
            g.t.clock.advance(900);
        }
        QCOMPARE(g.word(), QStringLiteral("i l   m a r e "));
        g.closeNextPopup();
        // 1200 ms to the reveal plus 1800 ms to the popup, after which exactly one popup has
        // opened.
        g.t.clock.advance(1200 + 1800);
        QCOMPARE(g.t.modal.opened.size(), qsizetype(1));
        g.h->Command8->click();
        QVERIFY(g.t.app.form<MenuForm>().isVisible());
        QVERIFY(!g.h->isVisible());
        QCOMPARE(g.state().currentGame, 0);
    }

    // A window twice the design size: the word, whose size the game fits to the word, is drawn
    // twice as large as at the design size.
    void wordAtTheWindowsScale_data()
    {
        QTest::addColumn<int>("w");
        QTest::newRow("short word") << 6;
        QTest::newRow("word fitted smaller") << 5;
    }
    void wordAtTheWindowsScale()
    {
        QFETCH(int, w);
        double designPoints = 0;
        {
            HangmanGame g;
            g.startWord(w);
            designPoints = g.h->Label1->font().pointSizeF();
        }
        HangmanGame g;
        // Twice the design size, so the word's point size must double too.
        g.h->resize(1858, 1374);
        g.startWord(w);
        QCOMPARE(g.h->Label1->font().pointSizeF(), 2 * designPoints);
    }
};

QTEST_MAIN(HangmanTest)
#include "tst_hangman.moc"
