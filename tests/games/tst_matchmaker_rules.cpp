/*
 * Tests the Matchmaker rules without a screen: dealing, which boxes pair, who begins, when the
 * computer remembers a box and which two boxes it picks. A ScriptedRandom source feeds each rule
 * fixed draws. draw18 picks the number each draw gives. inOrder builds the deal in which box b
 * holds value b, so boxes b and b + 9 are a pair. The computer tests set up box states and
 * sighting counts by hand and then check the boxes chosen and which draws were used.
 */
#include "test_case.h"
#include "test_platform.h"

#include "games/matchmaker/matchmaker_rules.h"

#include <QtTest>

#include <algorithm>

using namespace matchmaker;

namespace {

// The fraction that draws the whole number n of 0..17.
double draw18(int n)
{
    // The middle of the n-th eighteenth, so scaling by 18 lands on n, away from the edges between
    // numbers.
    return (n + 0.5) / 18;
}

// Box b holds value b: boxes b and b + 9 are the pair of word b.
Deal inOrder()
{
    // Box b gets value b; with values v and v + 9 pairing, box b's partner is box b + 9.
    Deal d{};
    for (int b = 0; b < boxCount; ++b)
        d[b] = b;
    return d;
}

}  // namespace

class MatchmakerRulesTest : public TestCase {
    Q_OBJECT
private slots:
    void dealDrawsAgainWhileAValueIsTaken()
    {
        ScriptedRandom random;
        // Three 5s: only the first fills a box, the other two are taken already and drawn again.
        random.script = {draw18(5), draw18(5), draw18(5), draw18(7)};
        const Deal d = deal(random);
        QCOMPARE(d[0], 5);
        QCOMPARE(d[1], 7);  // the two 5s after the first were drawn again
        Deal sorted = d;
        std::sort(sorted.begin(), sorted.end());
        // Whatever the later draws give, the deal holds each value 0 to 17 once.
        QCOMPARE(sorted, inOrder());
    }

    void pairsAreValuesNineApart_data()
    {
        QTest::addColumn<int>("valueA");
        QTest::addColumn<int>("valueB");
        QTest::addColumn<bool>("pair");
        QTest::newRow("v and v + 9") << 2 << 11 << true;
        QTest::newRow("v + 9 and v") << 17 << 8 << true;
        QTest::newRow("neighbours") << 2 << 3 << false;
        QTest::newRow("nine and nought") << 9 << 0 << true;
        QTest::newRow("ten apart") << 0 << 10 << false;
    }
    void pairsAreValuesNineApart()
    {
        QFETCH(int, valueA);
        QFETCH(int, valueB);
        QFETCH(bool, pair);
        Deal d = inOrder();
        // Box 0 now holds valueA. For "nine and nought", box 0 holds 9 and box 9 holds 0, so the
        // search below finds value 0 at box 9.
        std::swap(d[0], d[valueA]);
        const int boxB = int(std::find(d.begin(), d.end(), valueB) - d.begin());
        QCOMPARE(isPair(d, 0, boxB), pair);
        // The pair rule and the word of each box must agree on every row.
        QCOMPARE(boxWord(d, 0) == boxWord(d, boxB), pair);
    }

    void theLoserOfTheLastGameBegins_data()
    {
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("player");
        // With no game yet (0) or after a draw in another game (3), the first player begins.
        QTest::newRow("no game yet") << 0 << 1;
        QTest::newRow("first player won") << 1 << 2;
        QTest::newRow("second player won") << 2 << 1;
        QTest::newRow("a draw in Three in a Row") << 3 << 1;
    }
    void theLoserOfTheLastGameBegins()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, player);
        QCOMPARE(firstPlayer(lastWinner), player);
    }

    void memoryGrowsWithTheLevel_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("remembers");
        QTest::newRow("beginner, twice") << 1 << 2 << int(Covered) << false;
        QTest::newRow("beginner, three times") << 1 << 3 << int(Covered) << true;
        QTest::newRow("intermediate, once") << 2 << 1 << int(Covered) << false;
        QTest::newRow("intermediate, twice") << 2 << 2 << int(Covered) << true;
        QTest::newRow("expert, never") << 3 << 0 << int(Covered) << false;
        QTest::newRow("expert, once") << 3 << 1 << int(Covered) << true;
        QTest::newRow("expert, but open") << 3 << 5 << int(TurnedOver) << false;
        QTest::newRow("expert, but won") << 3 << 5 << int(Won) << false;
    }
    void memoryGrowsWithTheLevel()
    {
        QFETCH(int, difficulty);
        QFETCH(int, seen);
        QFETCH(int, state);
        QFETCH(bool, remembers);
        // Only box 4 is set, so the rule is tested on one box's state and count alone.
        BoxStates states{};
        TimesSeen times{};
        states[4] = state;
        times[4] = seen;
        QCOMPARE(remembered(states, times, difficulty, 4), remembers);
    }

    void computerTakesTheKnownPairWithTheLowestFirstBox()
    {
        ScriptedRandom random;
        random.script = {draw18(0)};
        BoxStates states{};
        TimesSeen seen{};
        // Words 3 and 1 both have both boxes seen; box 7's partner was never seen.
        for (int b : {3, 12, 1, 10, 7})
            seen[b] = 1;
        const ComputerChoice c = computerChoose(inOrder(), states, seen, 3, random);
        QCOMPARE(c.first, 1);
        QCOMPARE(c.second, 10);
        // The draw is still queued, so a known pair is taken without touching the random source.
        QCOMPARE(random.script.size(), size_t(1));  // no box drawn at random
    }

    void aPairSeenTooSeldomForTheLevelIsNotKnown()
    {
        ScriptedRandom random;
        random.script = {draw18(5), draw18(6)};
        BoxStates states{};
        TimesSeen seen{};
        seen[1] = seen[10] = 2;
        // Both boxes of word 1 are seen twice, one short of a beginner's three, so the computer
        // draws two boxes.
        const ComputerChoice c = computerChoose(inOrder(), states, seen, 1, random);  // beginner needs 3
        QCOMPARE(c.first, 5);
        QCOMPARE(c.second, 6);
    }

    void aRandomFirstBoxTakesItsRememberedPartner()
    {
        ScriptedRandom random;
        // Box 4 is won, so drawing it again is refused; box 2 is drawn and its partner 11, seen
        // twice, is remembered at intermediate.
        random.script = {draw18(4), draw18(4), draw18(2)};  // box 4 is won: drawn again
        BoxStates states{};
        states[4] = states[13] = Won;
        TimesSeen seen{};
        seen[11] = 2;
        const ComputerChoice c = computerChoose(inOrder(), states, seen, 2, random);
        QCOMPARE(c.first, 2);
        QCOMPARE(c.second, 11);
    }

    void aRememberedFirstBoxIsNeverItsOwnPartner()
    {
        // Box 2 is remembered but its partner 11 is not: the second box is another one.
        ScriptedRandom random;
        // The second draw of 2 repeats the first box and is drawn again; 8 is taken.
        random.script = {draw18(2), draw18(2), draw18(8)};
        BoxStates states{};
        TimesSeen seen{};
        seen[2] = 1;
        const ComputerChoice c = computerChoose(inOrder(), states, seen, 3, random);
        QCOMPARE(c.first, 2);
        QCOMPARE(c.second, 8);
    }

    void twoCoveredBoxesLeftAlwaysMatch()
    {
        for (int seed = 0; seed < 50; ++seed) {
            ScriptedRandom random;
            // Drawing seed times first shifts which values the computer will receive.
            for (int n = 0; n < seed; ++n)
                random.next();
            BoxStates states{};
            states.fill(Won);
            // One pair, word seed % 9, stays covered; all other boxes are won.
            const int left = seed % 9;
            states[left] = states[left + 9] = Covered;
            // Nothing has been seen, so the choice rests on draws alone, yet with two boxes left
            // they must pair.
            const ComputerChoice c = computerChoose(inOrder(), states, TimesSeen{}, 1 + seed % 3, random);
            QVERIFY(isPair(inOrder(), c.first, c.second));
        }
    }
};

QTEST_MAIN(MatchmakerRulesTest)
#include "tst_matchmaker_rules.moc"
