/*
 * Tests the three-in-a-row rules: how lineWinner scores a board, who opens the next game, the font
 * size of a board word, the square that completes a line, and how Opponent picks squares at each
 * skill level. Boards are written as nine-character strings and turned into Board values by
 * board(). Random draws are given as draw9 values, so a row can name the square a draw stands for.
 * OneDraw and expertChoices feed the expert one draw at a time to collect every square it may
 * take. firstLostGame uses them to walk every game from a position, with the expert on one side
 * and every reply on the other, and reports the first game the first player wins.
 */
#include "test_case.h"
#include "test_platform.h"

#include "games/three-in-a-row/three_in_a_row_rules.h"

#include <QtTest>

#include <set>
#include <stdexcept>

using namespace threeinarow;

namespace {

// "x" is the first player's, "o" the computer's, "." free; squares row by row.
Board board(const char* squares)
{
    // Any character other than 'x' or 'o' counts as free (0), and the string must hold at least
    // nine characters.
    Board b{};
    for (int i = 0; i < 9; ++i)
        b[i] = squares[i] == 'x' ? 1 : squares[i] == 'o' ? 2 : 0;
    return b;
}

double draw9(int n)
{
    // Gives the midpoint of the n-th of nine equal slices of [0, 1). For example, n = 4 gives 4.5
    // / 9 = 0.5, n = 0 gives about 0.056 and n = 8 about 0.944.
    return (n + 0.5) / 9;
}

// Answers one chosen square, and refuses to be asked again: the caller wanted another.
class OneDraw : public RandomSource {
public:
    explicit OneDraw(int square) : square_(square) {}
    double next() override
    {
        // A second call throws, and expertChoices takes that as the expert rejecting the drawn
        // square and wanting another.
        if (used_)
            throw std::runtime_error("drew again");
        used_ = true;
        return draw9(square_);
    }
    void reseed() override {}
    // False after chooseSquare means the expert decided without drawing at all.
    bool used() const { return used_; }

private:
    int square_;
    bool used_ = false;
};

// Every square the expert may take on this board: one when it decides, each acceptable
// random square when it draws.
std::set<int> expertChoices(const Board& b, int moveNumber)
{
    std::set<int> choices;
    for (int drawn = 0; drawn < 9; ++drawn) {
        // Each candidate square gets a new OneDraw and Opponent, so each try has exactly one draw
        // to give.
        OneDraw random(drawn);
        Opponent opponent(random);
        try {
            // Difficulty 3 is the expert, as the choosingBySkill rows show.
            choices.insert(opponent.chooseSquare(b, moveNumber, 3));
        } catch (const std::runtime_error&) {
            continue;  // a square it would draw again
        }
        // With no draw taken, the square came by rule, so every other draw would give the same
        // answer and one choice is enough.
        if (!random.used())
            break;
    }
    return choices;
}

// Plays every game the expert can open against every answer; returns the first game it
// loses as the squares in order of play, or "" if there is none.
QString firstLostGame(Board b, int moveNumber, bool computerToMove, const QString& played)
{
    // On the computer's turn, only the squares the expert may really take are explored, each
    // placed as 2.
    if (computerToMove) {
        for (int square : expertChoices(b, moveNumber)) {
            Board next = b;
            next[square] = 2;
            // lineWinner is given the number of the next move. Any nonzero result here is a
            // computer win or a draw (3), and neither is a loss, so the branch ends.
            if (lineWinner(next, moveNumber + 1) != 0)
                continue;  // the computer won or drew
            const QString lost = firstLostGame(next, moveNumber + 1, false, played + QString::number(square));
            if (!lost.isEmpty())
                return lost;
        }
        return {};
    }
    // On the first player's turn, every free square is tried, so the search covers every possible
    // reply.
    for (int square = 0; square < 9; ++square) {
        if (b[square] != 0)
            continue;
        Board next = b;
        next[square] = 1;
        const int result = lineWinner(next, moveNumber + 1);
        // A line for the first player is a lost game. It is returned as the digits of every square
        // in order of play, with this move last.
        if (result == 1)
            return played + QString::number(square);
        // Only an unfinished game (0) is searched further; a draw (3) ends the branch.
        if (result == 0) {
            const QString lost = firstLostGame(next, moveNumber + 1, true, played + QString::number(square));
            if (!lost.isEmpty())
                return lost;
        }
    }
    return {};
}

}  // namespace

class ThreeInARowRulesTest : public TestCase {
    Q_OBJECT
private slots:
    // Winners are 0 for none, 1 for the first player, 2 for the computer and 3 for a draw. The
    // move number is that of the next move, and at 10 the board counts as full. So the draw row is
    // a draw although its last square is empty, and a line made on the ninth move still counts as
    // a win rather than a draw.
    void linesAndTheFullBoard_data()
    {
        QTest::addColumn<QString>("squares");
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<int>("winner");
        QTest::newRow("top row, first player") << "xxxoo...." << 6 << 1;
        QTest::newRow("middle row, computer") << "xx.ooox.." << 7 << 2;
        QTest::newRow("bottom row") << "oo....xxx" << 6 << 1;
        QTest::newRow("left column") << "ox.ox.o.x" << 7 << 2;
        QTest::newRow("middle column") << "oxo.x..x." << 6 << 1;
        QTest::newRow("right column") << "x.ooxo..o" << 7 << 2;
        QTest::newRow("falling diagonal") << "xo.ox...x" << 6 << 1;
        QTest::newRow("rising diagonal") << "x.oxo.o.x" << 7 << 2;
        QTest::newRow("no line yet") << "xo......." << 3 << 0;
        QTest::newRow("full board without a line is a draw") << "xoxxooox." << 10 << 3;
        QTest::newRow("the ninth move makes a line: a win") << "xoxoxooxx" << 10 << 1;
    }
    void linesAndTheFullBoard()
    {
        QFETCH(QString, squares);
        QFETCH(int, moveNumber);
        QFETCH(int, winner);
        QCOMPARE(lineWinner(board(qPrintable(squares)), moveNumber), winner);
    }

    // After a win, the loser opens. After a draw or a stopped game (winner 0), the player who did
    // not open last time opens. With no previous game (0, 0), the first player opens.
    void whoOpens_data()
    {
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("lastStarter");
        QTest::addColumn<int>("opener");
        QTest::newRow("first game") << 0 << 0 << 1;
        QTest::newRow("first player won: second opens") << 1 << 1 << 2;
        QTest::newRow("second player won: first opens") << 2 << 1 << 1;
        QTest::newRow("draw after the first opened") << 3 << 1 << 2;
        QTest::newRow("draw after the second opened") << 3 << 2 << 1;
        QTest::newRow("stopped game after the first opened") << 0 << 1 << 2;
    }
    void whoOpens()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, lastStarter);
        QFETCH(int, opener);
        QCOMPARE(firstMover(lastWinner, lastStarter), opener);
    }

    // Each pair of rows sits on either side of a step. Small letters give 16 points at length 18
    // and 14 at 19, then 14 at 22 and 13 at 23. Capitals give 14 at length 15 and 13 at 16, then
    // 13 at 20 and 11 at 21.
    void boardWordSizes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<int>("points");
        QTest::newRow("small 18") << 18 << false << 16;
        QTest::newRow("small 19") << 19 << false << 14;
        QTest::newRow("small 22") << 22 << false << 14;
        QTest::newRow("small 23") << 23 << false << 13;
        QTest::newRow("capitals 15") << 15 << true << 14;
        QTest::newRow("capitals 16") << 16 << true << 13;
        QTest::newRow("capitals 20") << 20 << true << 13;
        QTest::newRow("capitals 21") << 21 << true << 11;
    }
    void boardWordSizes()
    {
        QFETCH(int, length);
        QFETCH(bool, capitals);
        QFETCH(int, points);
        QCOMPARE(boardWordFontSize(length, capitals), points);
    }

    void eachCompletionPattern_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("r");
        // Each of the eight lines, with each of its three ways of holding two squares, gives 24
        // patterns: own p and q, complete at r. Their order matters to
        // theLastPatternThatHoldsWins.
        const int patterns[24][3] = {{0, 1, 2}, {0, 2, 1}, {0, 3, 6}, {0, 6, 3}, {0, 4, 8}, {0, 8, 4},
                                     {1, 2, 0}, {1, 4, 7}, {1, 7, 4}, {2, 5, 8}, {2, 8, 5}, {2, 4, 6},
                                     {2, 6, 4}, {3, 6, 0}, {3, 4, 5}, {3, 5, 4}, {4, 5, 3}, {4, 7, 1},
                                     {4, 6, 2}, {4, 8, 0}, {5, 8, 2}, {6, 7, 8}, {6, 8, 7}, {7, 8, 6}};
        for (const auto& [p, q, r] : patterns)
            QTest::addRow("%d, %d -> %d", p, q, r) << p << q << r;
    }
    void eachCompletionPattern()
    {
        QFETCH(int, p);
        QFETCH(int, q);
        QFETCH(int, r);
        Board b{};
        // Only the computer holds p and q, so the first player has nothing to complete and gets
        // -1. Once the first player takes r, the line is blocked and the computer gets -1 too.
        b[p] = b[q] = 2;
        QCOMPARE(Opponent::completingSquare(b, 2), r);
        QCOMPARE(Opponent::completingSquare(b, 1), -1);
        b[r] = 1;
        QCOMPARE(Opponent::completingSquare(b, 2), -1);
    }

    void theLastPatternThatHoldsWins()
    {
        // own 0, 1 -> 2 (pattern 1) and own 7, 8 -> 6 (pattern 24)
        QCOMPARE(Opponent::completingSquare(board("oo.x...oo"), 2), 6);
    }

    // Difficulty 1 is beginner, 2 intermediate and 3 expert. Against the first player's 0 and 1,
    // the beginner takes the drawn square 5 where the intermediate blocks at 2. Each of the three
    // levels completes its own line before anything else; with 3 and 4 held, that means 5 rather
    // than a block at 2.
    void choosingBySkill_data()
    {
        QTest::addColumn<QString>("squares");
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("randomSquare");  // what a random draw gives, if asked
        QTest::addColumn<int>("square");
        QTest::newRow("beginner does not block") << "xx..o...." << 4 << 1 << 5 << 5;
        QTest::newRow("intermediate blocks") << "xx..o...." << 4 << 2 << 5 << 2;
        QTest::newRow("beginner completes its own line") << "oo.xx...." << 5 << 1 << 8 << 2;
        QTest::newRow("own line before a block") << "xx.oo...x" << 6 << 2 << 7 << 5;
        QTest::newRow("expert too: own line first") << "xx.oo...x" << 6 << 3 << 7 << 5;
        QTest::newRow("expert blocks before its opening rule") << "xx..o...." << 4 << 3 << 7 << 2;
        QTest::newRow("intermediate opens at random") << "........." << 1 << 2 << 4 << 4;
    }
    void choosingBySkill()
    {
        QFETCH(QString, squares);
        QFETCH(int, moveNumber);
        QFETCH(int, difficulty);
        QFETCH(int, randomSquare);
        QFETCH(int, square);
        ScriptedRandom random;
        // randomSquare is turned into its draw value; for example, 5 becomes 5.5 / 9.
        random.script = {draw9(randomSquare)};
        Opponent opponent(random);
        QCOMPARE(opponent.chooseSquare(board(qPrintable(squares)), moveNumber, difficulty), square);
    }

    // openingSquare gives the expert's square by rule for the move, or -1 when no rule applies. At
    // move 3 the computer holds a corner: if the centre is taken it answers with the opposite
    // corner, and if that corner is taken it answers with another corner.
    void expertOpeningRules_data()
    {
        QTest::addColumn<QString>("squares");
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<int>("square");
        // move 2: the first player opened
        QTest::newRow("2: corner -> centre") << "......x.." << 2 << 4;
        QTest::newRow("2: centre -> 2") << "....x...." << 2 << 2;
        QTest::newRow("2: edge 1 -> 6") << ".x......." << 2 << 6;
        QTest::newRow("2: edge 5 -> 6") << ".....x..." << 2 << 6;
        QTest::newRow("2: edge 3 -> 2") << "...x....." << 2 << 2;
        QTest::newRow("2: edge 7 -> 2") << ".......x." << 2 << 2;
        // move 3: the computer opened
        QTest::newRow("3: answer on an edge -> centre") << "ox......." << 3 << 4;
        QTest::newRow("3: own 0, centre taken -> 8") << "o...x...." << 3 << 8;
        QTest::newRow("3: own 0, 8 taken -> 6") << "o.......x" << 3 << 6;
        QTest::newRow("3: own 2, centre taken -> 6") << "..o.x...." << 3 << 6;
        QTest::newRow("3: own 2, 6 taken -> 0") << "..o...x.." << 3 << 0;
        QTest::newRow("3: own 6, centre taken -> 2") << "....x.o.." << 3 << 2;
        QTest::newRow("3: own 6, 2 taken -> 8") << "..x...o.." << 3 << 8;
        QTest::newRow("3: own 8, centre taken -> 0") << "....x...o" << 3 << 0;
        QTest::newRow("3: own 8, 0 taken -> 2") << "x.......o" << 3 << 2;
        // move 4
        QTest::newRow("4: the centre") << "x.......x" << 4 << 4;
        QTest::newRow("4: centre taken -> 1") << "x...o...x" << 4 << 1;
        // move 5: the computer opened and holds two squares
        QTest::newRow("5: rule 1") << "o..xo...x" << 5 << 2;
        QTest::newRow("5: rule 2") << "ox..o...x" << 5 << 6;
        QTest::newRow("5: no rule holds") << "..ox.o..." << 5 << -1;
        QTest::newRow("5: rule 3") << "..o.o.x.x" << 5 << 0;
        QTest::newRow("5: rule 4") << "xxo.o...." << 5 << 8;
        QTest::newRow("5: rule 5") << "..x.o.ox." << 5 << 0;
        QTest::newRow("5: rule 6") << "x.x.o.o.." << 5 << 8;
        QTest::newRow("5: rule 7") << "x.x.o...o" << 5 << 6;
        QTest::newRow("5: rule 8") << "x..xo.x.o" << 5 << 2;
        QTest::newRow("5: rule 9") << "o...x.x.o" << 5 << 2;
        QTest::newRow("5: rule 10") << "o.x.x...o" << 5 << 6;
        QTest::newRow("5: rule 11") << "o..xx.o.." << 5 << 2;
        QTest::newRow("5: rule 12") << "o.xx..o.." << 5 << 8;
        QTest::newRow("5: rule 13") << "oxo.x...." << 5 << 6;
        QTest::newRow("5: rule 14") << "oxo...x.." << 5 << 8;
        QTest::newRow("5: rule 15") << "..o.x.o.x" << 5 << 0;
        QTest::newRow("5: rule 16") << "x.o.x.o.." << 5 << 8;
        QTest::newRow("5: rule 17") << "..ox.x..o" << 5 << 0;
        QTest::newRow("5: rule 18") << "x.o..x..o" << 5 << 6;
        QTest::newRow("5: rule 19") << "..x.x.oxo" << 5 << 0;
        QTest::newRow("5: rule 20") << "x...x.o.o" << 5 << 2;
        // move 6: the first player opened
        QTest::newRow("6: own 0, centre taken") << "oxx.o.x.x" << 6 << -1;
        QTest::newRow("6: own 0, 4 and 8 free") << "ox.x..x.." << 6 << 8;
        QTest::newRow("6: own 2, 4 and 6 free") << "x.ox.x..." << 6 << 6;
        QTest::newRow("6: own 6, 4 and 2 free") << "xx....o.x" << 6 << 2;
        QTest::newRow("6: own 8, centre taken") << ".xx.x...o" << 6 << -1;
        QTest::newRow("6: own 8 with 4 and 0 free") << ".xx...x.o" << 6 << 0;
        QTest::newRow("7: no rule") << "o.x.ox..x" << 7 << -1;
    }
    void expertOpeningRules()
    {
        QFETCH(QString, squares);
        QFETCH(int, moveNumber);
        QFETCH(int, square);
        // No draws are scripted, so openingSquare is checked on its rules alone.
        ScriptedRandom random;
        Opponent opponent(random);
        QCOMPARE(opponent.openingSquare(board(qPrintable(squares)), moveNumber), square);
    }

    void expertOpensInACorner()
    {
        ScriptedRandom random;
        // Squares 1, 4 and 7 are not corners and 6 is. The expected 6, together with the empty
        // script afterwards, shows that all four draws were taken before a corner was kept.
        random.script = {draw9(1), draw9(4), draw9(7), draw9(6)};
        Opponent opponent(random);
        QCOMPARE(opponent.chooseSquare(Board{}, 1, 3), 6);
        QVERIFY(random.script.empty());
    }

    // The search starts from an empty board at move 1 with the computer to move, so it covers
    // every game the expert opens. An empty string means no line of play lets the first player
    // win.
    void expertNeverLosesAGameItOpens() { QCOMPARE(firstLostGame(Board{}, 1, true, QString()), QString()); }
};

QTEST_MAIN(ThreeInARowRulesTest)
#include "tst_three_in_a_row_rules.moc"
