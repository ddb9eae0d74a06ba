/*
 * Checks Fastfinger's rule functions against tables of inputs and expected results, with no screen
 * involved. They work on a plain AppState or on numbers alone. Each data function adds its columns
 * in the order its test fetches them, and QtTest runs the test once per row.
 */
#include "test_case.h"
#include "test_platform.h"

#include "games/fastfinger/fastfinger_rules.h"

#include <QtTest>

using namespace fastfinger;

class FastfingerRulesTest : public TestCase {
    Q_OBJECT
private slots:
    // Each row holds the scores before, the side the picture change hit and the scores after. A
    // player already at 0 loses nothing, and the other player loses the point instead: in row
    // three, 0 and 10 become 0 and 9.
    void aPictureChangeTakesFromTheOtherPlayerWhenOneHasNone_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("rightSide");
        QTest::addColumn<int>("afterA");
        QTest::addColumn<int>("afterB");
        QTest::newRow("left side") << 25 << 25 << false << 24 << 25;
        QTest::newRow("right side") << 25 << 25 << true << 25 << 24;
        QTest::newRow("left, first player at 0") << 0 << 10 << false << 0 << 9;
        QTest::newRow("right, second player at 0") << 10 << 0 << true << 9 << 0;
    }
    void aPictureChangeTakesFromTheOtherPlayerWhenOneHasNone()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, rightSide);
        QFETCH(int, afterA);
        QFETCH(int, afterB);
        AppState s;
        s.scoreA = a;
        s.scoreB = b;
        // The pot holds whatever the two scores lack of 50. The last check therefore shows the
        // point moved into the pot rather than vanishing.
        s.pot = 50 - a - b;
        takePoint(s, rightSide);
        QCOMPARE(s.scoreA, afterA);
        QCOMPARE(s.scoreB, afterB);
        QCOMPARE(s.scoreA + s.scoreB + s.pot, 50);
    }

    // A match pays the presser. Here the key equal to judge's last argument, 'A', is the first
    // player, and 'L' or computerKey is the second. A miss pays the other player. Equal indices
    // without both pictures shown also count as a miss.
    void judgeGivesThePotToThePresserOnlyOnAMatch_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("bothShown");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("isRight");
        QTest::addColumn<int>("receiver");
        QTest::newRow("first player, match") << 3 << 3 << true << int('A') << true << 1;
        QTest::newRow("second player, match") << 3 << 3 << true << int('L') << true << 2;
        QTest::newRow("computer, match") << 3 << 3 << true << computerKey << true << 2;
        QTest::newRow("first player, no match") << 3 << 4 << true << int('A') << false << 2;
        QTest::newRow("second player, no match") << 3 << 4 << true << int('L') << false << 1;
        QTest::newRow("same index but one side empty") << 3 << 3 << false << int('A') << false << 2;
    }
    void judgeGivesThePotToThePresserOnlyOnAMatch()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, bothShown);
        QFETCH(int, key);
        QFETCH(bool, isRight);
        QFETCH(int, receiver);
        const Verdict v = judge(left, right, bothShown, key, 'A');
        QCOMPARE(v.right, isRight);
        QCOMPARE(v.receiver, receiver);
    }

    void pickWordNeverRepeatsTheSide()
    {
        ScriptedRandom random;
        random.script = {0.34, 0.35, 0.0, 0.999};  // 3, 3 (again), 0, 8
        // The first call draws 3, the side it was given, twice, then keeps the 0 that follows.
        // With -1 nothing is excluded, so the second call keeps its first draw, 8.
        QCOMPARE(pickWord(random, 3), 0);
        QCOMPARE(pickWord(random, -1), 8);
    }

    void smallLettersCountAsCapitals()
    {
        QCOMPARE(normaliseKey('a'), int('A'));
        QCOMPARE(normaliseKey('z'), int('Z'));
        QCOMPARE(normaliseKey('Q'), int('Q'));
        QCOMPARE(normaliseKey('?'), int('?'));
        QCOMPARE(normaliseKey(computerKey), computerKey);
    }

    void computerReactionFollowsSpeedAndLevel_data()
    {
        QTest::addColumn<int>("pictureMs");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("reaction");
        // Beginner is nine tenths of the picture time, with the remainder dropped: 1017 x 9 = 9153
        // gives 915. Intermediate is six tenths: 1017 x 6 = 6102 gives 610. Expert is 3.5 times,
        // rounded, then tenths dropped, so 1500 gives 5250 and then 525.
        QTest::newRow("beginner 1500") << 1500 << 1 << 1350;
        QTest::newRow("beginner drops the remainder") << 1017 << 1 << 915;
        QTest::newRow("beginner, slowest") << 2500 << 1 << 2250;
        QTest::newRow("intermediate 1500") << 1500 << 2 << 900;
        QTest::newRow("intermediate drops the remainder") << 1017 << 2 << 610;
        QTest::newRow("expert 1500") << 1500 << 3 << 525;
        QTest::newRow("expert, no tie") << 2500 << 3 << 875;
        QTest::newRow("expert, fastest") << 1000 << 3 << 350;
        // 3.5 x 1017 = 3559.5: the even neighbour 3560 crosses into the next ten
        QTest::newRow("expert, tie rounds up to even") << 1017 << 3 << 356;
        // 3.5 x 1001 = 3503.5 goes to 3504
        QTest::newRow("expert, tie near the fast end") << 1001 << 3 << 350;
    }
    void computerReactionFollowsSpeedAndLevel()
    {
        QFETCH(int, pictureMs);
        QFETCH(int, level);
        QFETCH(int, reaction);
        QCOMPARE(reactionInterval(pictureMs, level), reaction);
    }
};

QTEST_MAIN(FastfingerRulesTest)
#include "tst_fastfinger_rules.moc"
