/*
 * Checks the pure Guess What rules without any screen: which code an on-screen key writes, which
 * answer forms count as right, and how computerChoose picks the computer's answer. A fixed turn of
 * nine fruit words with an article prefix feeds the choice tests. ScriptedRandom supplies each
 * draw in order, so the position at which a test's draws stop shows which candidates the rules
 * rejected.
 */
#include "test_case.h"
#include "test_platform.h"

#include "games/guess-what/guess_what_rules.h"
#include "vocabulary/letter_forms.h"

#include <QtTest>

using namespace guesswhat;

namespace {

// Middle of the n-th ninth of [0,1), so floor(9 × draw) is n. For example, draw9(5) = 5.5 / 9, and
// 9 × 5.5 / 9 = 5.5, which truncates to 5.
double draw9(int n)
{
    return (n + 0.5) / 9;
}

// Builds a turn with nothing guessed, no picture shown before, no points, and the given word
// hidden.
Turn fruitTurn(int hidden)
{
    Turn turn{.words = {"la mela", "la pera", "il limone", "l'arancia", "l'uva", "la fragola", "il kiwi", "i fichi",
                        "la pesca"},
              .hidden = hidden,
              .guessed = {},
              .timesAsked = {},
              .previousWord = -1,
              .pointsScored = 0,
              .prefix = {}};
    // The prefix is worked out from the hidden word, e.g. "la " for "la mela", so it always
    // matches the word.
    turn.prefix = articlePrefix(turn.words[hidden]);
    return turn;
}

}  // namespace

class GuessWhatRulesTest : public TestCase {
    Q_OBJECT
private slots:
    void onScreenKeysWriteCapitalsOnlyWhereTheWordHasThem_data()
    {
        QTest::addColumn<bool>("accent");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("written");
        // The third column is the hidden word's character at the cursor; 0 stands for a cursor
        // past the end. A key takes the capital form only where that character is a capital of the
        // same letter.
        QTest::newRow("letter under a capital") << false << int('f') << int('F') << int('F');
        QTest::newRow("letter under a small one") << false << int('a') << int('a') << int('a');
        QTest::newRow("letter past the end") << false << int('a') << 0 << int('a');
        QTest::newRow("letter under an accented capital") << false << int('e') << 0xC8 << int('e');
        QTest::newRow("è under È") << true << 0xE8 << 0xC8 << 0xC8;
        QTest::newRow("è under e") << true << 0xE8 << int('e') << 0xE8;
        QTest::newRow("è under è") << true << 0xE8 << 0xE8 << 0xE8;
        QTest::newRow("à under a capital letter") << true << 0xE0 << int('A') << 0xC0;
        QTest::newRow("û past the end") << true << 0xFB << 0 << 0xFB;
    }
    void onScreenKeysWriteCapitalsOnlyWhereTheWordHasThem()
    {
        QFETCH(bool, accent);
        QFETCH(int, key);
        QFETCH(int, hidden);
        QFETCH(int, written);
        QCOMPARE(accent ? accentKeyCode(key, hidden) : letterKeyCode(key, hidden), written);
    }

    void onlyAnExactFormIsRight_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("as written") << "la mela" << true;
        QTest::newRow("all capitals") << "LA MELA" << true;
        QTest::newRow("another case") << "La mela" << false;
        QTest::newRow("no article") << "mela" << false;
        QTest::newRow("a trailing blank") << "la mela " << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyAnExactFormIsRight()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        // Two forms are accepted, the word as written and its all-capitals form. Anything else
        // fails, including a different case, a missing article, an extra blank or an empty answer.
        QCOMPARE(isRight(answer, QStringLiteral("la mela"), QStringLiteral("LA MELA")), right);
    }

    void computerAnswersWithTheHiddenWordsArticle()
    {
        ScriptedRandom random;
        // Hidden is word 0, "la mela". Draws 2 and 3 are rejected because their article differs
        // from "la ", so the third draw, 5 ("la fragola"), is the answer.
        random.script = {draw9(2), draw9(3), draw9(5)};  // il limone, l'arancia: wrong article
        QCOMPARE(computerChoose(fruitTurn(0), 2, random), 5);
    }

    void aboveBeginnerTheComputerSkipsGuessedWords_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("answer");
        QTest::newRow("beginner may repeat a guessed word") << 1 << 1;
        QTest::newRow("intermediate does not") << 2 << 8;
        QTest::newRow("expert neither") << 3 << 8;
    }
    void aboveBeginnerTheComputerSkipsGuessedWords()
    {
        QFETCH(int, level);
        QFETCH(int, answer);
        ScriptedRandom random;
        // Word 1, "la pera", is already guessed. Beginner takes the first draw anyway. Higher
        // levels reject it and take the second, 8 ("la pesca").
        random.script = {draw9(1), draw9(8)};
        Turn turn = fruitTurn(0);
        turn.guessed[1] = true;
        // pointsScored is 1, matching the one guessed word.
        turn.pointsScored = 1;
        QCOMPARE(computerChoose(turn, level, random), answer);
    }

    void thePreviousPicturesWordIsLeftOutWhileTwoWordsAreInPlay_data()
    {
        QTest::addColumn<int>("pointsScored");
        QTest::addColumn<int>("answer");
        QTest::newRow("two words in play") << 7 << 5;
        QTest::newRow("one word left") << 8 << 0;
    }
    void thePreviousPicturesWordIsLeftOutWhileTwoWordsAreInPlay()
    {
        QFETCH(int, pointsScored);
        QFETCH(int, answer);
        ScriptedRandom random;
        // The first draw, 0, is both the hidden word and the previous picture's word. With 7
        // points two words remain in play, so it is rejected and 5 is taken. With 8 points only
        // one word is left, so 0 stands.
        random.script = {draw9(0), draw9(5)};
        Turn turn = fruitTurn(0);
        turn.previousWord = 0;
        turn.pointsScored = pointsScored;
        QCOMPARE(computerChoose(turn, 1, random), answer);
    }

    void theExpertKnowsAPictureFromItsThirdShowing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("timesAsked");
        QTest::addColumn<int>("answer");
        QTest::newRow("expert, second showing") << 3 << 1 << 5;
        QTest::newRow("expert, third showing") << 3 << 2 << 0;
        QTest::newRow("intermediate, third showing") << 2 << 2 << 5;
    }
    void theExpertKnowsAPictureFromItsThirdShowing()
    {
        QFETCH(int, level);
        QFETCH(int, timesAsked);
        QFETCH(int, answer);
        ScriptedRandom random;
        // Only one draw is scripted. An expert on the third showing answers the hidden word 0
        // without using it; otherwise the draw, 5, is the answer.
        random.script = {draw9(5)};
        Turn turn = fruitTurn(0);
        turn.timesAsked[0] = timesAsked;
        QCOMPARE(computerChoose(turn, level, random), answer);
    }
};

QTEST_MAIN(GuessWhatRulesTest)
#include "tst_guess_what_rules.moc"
