/*
 * Checks the hangman rules as plain functions: how a word is masked and uncovered letter by
 * letter, how it is spaced and sized for its label, and how the swinging figure is laid out on the
 * gallows. The mask and reveal tests chain maskedWord into revealLetter, which is the same path
 * afterEveryLetter takes to show that every built-in word can be won with the 26 keys.
 * fittingPoints is driven with a fake measurer that records each size it is asked about. The
 * figure tests map the stroke tables through each frame's transform and replay swingSteps against
 * a set of visible frames.
 */
#include "games/hangman/hangman_rules.h"
#include "test_case.h"

#include "built_in_words.h"

#include <QPainterPath>
#include <QtTest>

using namespace hangman;

namespace {

// Chooses every letter of the keyboard in turn; what is still hidden afterwards no key reaches.
QString afterEveryLetter(const QString& word)
{
    // Starts from the mask and offers only the capitals 'A' to 'Z'. The reveal tests show that a
    // capital also uncovers small letters, so one pass covers both cases.
    QString shown = maskedWord(word);
    for (int code = 'A'; code <= 'Z'; ++code)
        revealLetter(word, shown, code);
    return shown;
}

}  // namespace

class HangmanRulesTest : public TestCase {
    Q_OBJECT
private slots:
    void theMaskHidesOnlyPlainLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("mask");
        // The mask puts '-' on each unaccented Latin letter and keeps everything else as written.
        // Apostrophes, spaces, digits, hyphens and accented letters such as è are visible from the
        // start.
        QTest::newRow("apostrophe") << "l'amico"
                                    << "-'-----";
        QTest::newRow("accent") << QString::fromUtf8("il caffè") << QString::fromUtf8("-- ----è");
        QTest::newRow("capitals") << QString::fromUtf8("IL CAFFÈ") << QString::fromUtf8("-- ----È");
        QTest::newRow("hyphen and digits") << "il 2-ruote"
                                           << "-- 2------";
    }
    void theMaskHidesOnlyPlainLetters()
    {
        QFETCH(QString, word);
        QFETCH(QString, mask);
        QCOMPARE(maskedWord(word), mask);
    }

    void aLetterUncoversBothFormsEverywhereButNeverAnAccentedOne_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("shown");
        // 'E' uncovers e and E but leaves è and È masked. In the "only an accented form" row,
        // revealLetter returns false because no plain e exists.
        QTest::newRow("small e, not è") << QString::fromUtf8("il bebè") << 'E' << true << QString::fromUtf8("-- -e-è");
        QTest::newRow("capital E, not È")
            << QString::fromUtf8("IL BEBÈ") << 'E' << true << QString::fromUtf8("-- -E-È");
        QTest::newRow("only an accented form")
            << QString::fromUtf8("il caffè") << 'E' << false << QString::fromUtf8("-- ----è");
        QTest::newRow("three times") << "la mamma" << 'M' << true << "-- m-mm-";
        QTest::newRow("capital and small in one word") << "Ada" << 'A' << true << "A-a";
        QTest::newRow("absent") << "l'uva" << 'Z' << false << "-'---";
    }
    void aLetterUncoversBothFormsEverywhereButNeverAnAccentedOne()
    {
        QFETCH(QString, word);
        QFETCH(char, letter);
        QFETCH(bool, found);
        QFETCH(QString, shown);
        // revealLetter edits the shown string in place and returns whether the letter occurs, so
        // each row starts from a fresh mask.
        QString now = maskedWord(word);
        QCOMPARE(revealLetter(word, now, letter), found);
        QCOMPARE(now, shown);
    }

    void theSpacedWordHasABlankAfterEveryCharacter()
    {
        QCOMPARE(spacedWord("-'a"), "- ' a ");
        QCOMPARE(spacedWord(""), "");
    }

    void theLargestSizeUnderTheLabelWidthIsTaken_data()
    {
        QTest::addColumn<int>("twipsPerPoint");
        QTest::addColumn<int>("points");
        // The fake measurer returns twipsPerPoint × points, so the rows pin the width limit. 420 ×
        // 20 = 8400 is accepted, while 421 × 20 = 8420 and 495 × 17 = 8415 are rejected and the
        // next size down is taken. 9000 × 1 is still too wide, yet 1 is returned because the
        // search stops there.
        QTest::newRow("fits at 20") << 420 << 20;               // 8400 wide
        QTest::newRow("too wide at every size") << 9000 << 1;   // stops at 1 point all the same
        QTest::newRow("one twip too wide") << 421 << 19;        // 8420 at 20, 7999 at 19
        QTest::newRow("exactly the width at 17") << 495 << 16;  // 8415 at 17 is not narrower
    }
    void theLargestSizeUnderTheLabelWidthIsTaken()
    {
        QFETCH(int, twipsPerPoint);
        QFETCH(int, points);
        QList<int> asked;
        const int chosen = fittingPoints([&](int pt) {
            asked << pt;
            return twipsPerPoint * pt;
        });
        QCOMPARE(chosen, points);
        QCOMPARE(asked.first(), 20);  // every word is measured from 20 points down
    }

    void theLeaningCopiesHangOnTheirBodyLines()
    {
        for (int frame = 0; frame < 5; ++frame) {
            // Each frame's transform maps the figure's own coordinates into the frame. Adding the
            // frame's top-left must land body stroke 0 exactly on that frame's gallows line.
            const QTransform t = leaningFigure(frame);
            const QPoint origin = manFrames[frame].topLeft();
            const auto onGallows = [&](QPoint p) { return t.map(QPointF(p)) + QPointF(origin); };
            QCOMPARE(onGallows(bodyStrokes[0].from), QPointF(bodiesOnGallows[frame].from));
            QCOMPARE(onGallows(bodyStrokes[0].to), QPointF(bodiesOnGallows[frame].to));
            // The whole copy is drawn inside its frame: nothing of it is cut off.
            QPainterPath head;
            head.addEllipse(headOutline);
            // The head ellipse and every face and body stroke, mapped through the same transform,
            // give the figure's extent in frame coordinates. That extent must fit in a rectangle
            // of the frame's size placed at the origin.
            QRectF figure = t.map(head).boundingRect();
            for (const auto& strokes : {std::span<const Stroke>(faceStrokes), std::span<const Stroke>(bodyStrokes)})
                for (const Stroke& s : strokes)
                    figure |= QRectF(t.map(QPointF(s.from)), t.map(QPointF(s.to))).normalized();
            const QRectF inside(QPointF(0, 0), QSizeF(manFrames[frame].size()));
            QVERIFY2(inside.contains(figure), qPrintable(QString::number(frame)));
        }
        // The first two lean with the feet to the left, the others to the right.
        QVERIFY(bodiesOnGallows[2].to.x() < bodiesOnGallows[1].to.x());
        QVERIFY(bodiesOnGallows[1].to.x() < bodiesOnGallows[0].to.x());
        QVERIFY(bodiesOnGallows[3].to.x() > bodiesOnGallows[0].to.x());
        QVERIFY(bodiesOnGallows[4].to.x() > bodiesOnGallows[3].to.x());
    }

    void theSwingShowsOneFrameAtATimeInItsOrder()
    {
        // Frame 0 starts as the only one showing, and each step must hide a frame that is showing.
        // Running two rounds checks that the steps end back on frame 0 and can loop.
        std::array<bool, 5> visible{true, false, false, false, false};
        QList<int> seen;
        for (int round = 0; round < 2; ++round)
            for (const SwingStep& step : swingSteps) {
                QVERIFY(visible[step.hide]);
                visible[step.hide] = false;
                visible[step.show] = true;
                QCOMPARE(std::count(visible.begin(), visible.end(), true), 1);
                seen << step.show;
            }
        QCOMPARE(seen, (QList<int>{1, 2, 1, 0, 3, 4, 3, 0, 1, 2, 1, 0, 3, 4, 3, 0}));
    }

    // Every built-in word, as the program reads it, in small letters and in capitals.
    void everyBuiltInWordCanBeWonFromTheKeyboard()
    {
        const QStringList words = builtInWords();
        QCOMPARE(words.size(), 79 * 9);  // every topic was found
        for (const QString& word : words)
            for (const QString& form : {word, capitalForm(word)}) {
                // Each form must hide at least one letter, and after all 26 capitals nothing may
                // stay hidden, in small letters or in capitals.
                QVERIFY2(maskedWord(form) != form, qPrintable(form + " has nothing to guess"));
                QVERIFY2(afterEveryLetter(form) == form, qPrintable(form + " cannot be uncovered"));
            }
    }
};

QTEST_MAIN(HangmanRulesTest)
#include "tst_hangman_rules.moc"
