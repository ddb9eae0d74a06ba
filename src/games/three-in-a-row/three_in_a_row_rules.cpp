/*
 * Decides Three in a Row without a screen: who made a line, who opens, how big a board word is,
 * and which square the computer takes. Boards are nine owners read through the shared all() test,
 * which lineWinner, the completion scan and the opening rules all use. chooseSquare tries its
 * sources in order: completing the computer's own line, then blocking the opponent's, then the
 * level-3 opening rules. It falls back on a random free square when none of them names a free one.
 */
#include "three_in_a_row_rules.h"

#include "toolkit/services.h"

#include <QCoreApplication>

#include <initializer_list>

namespace threeinarow {

namespace {

// The eight winning lines: three rows, three columns and two diagonals.
constexpr int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

// p, q -> r: p and q are the owner's and r is free.
struct Pattern {
    int p, q, r;
};
// Each entry lists two squares of one line and the third square to fill; the eight lines appear
// three times each, once per missing square.
constexpr Pattern patterns[24] = {
    {0, 1, 2}, {0, 2, 1}, {0, 3, 6}, {0, 6, 3}, {0, 4, 8}, {0, 8, 4}, {1, 2, 0}, {1, 4, 7},
    {1, 7, 4}, {2, 5, 8}, {2, 8, 5}, {2, 4, 6}, {2, 6, 4}, {3, 6, 0}, {3, 4, 5}, {3, 5, 4},
    {4, 5, 3}, {4, 7, 1}, {4, 6, 2}, {4, 8, 0}, {5, 8, 2}, {6, 7, 8}, {6, 8, 7}, {7, 8, 6},
};

// Owners as the board holds them: the computer plays 2 and the person 1.
constexpr int computer = 2;
constexpr int opponent = 1;

// True when each listed square holds owner; an empty list is always true, so a rule with no free
// squares asks for none.
bool all(const Board& board, std::initializer_list<int> squares, int owner)
{
    for (int s : squares)
        if (board[s] != owner)
            return false;
    return true;
}

bool own(const Board& board, std::initializer_list<int> squares)
{
    return all(board, squares, computer);
}

bool freeSquares(const Board& board, std::initializer_list<int> squares)
{
    return all(board, squares, 0);
}

struct Rule {
    std::initializer_list<int> own;
    std::initializer_list<int> free;
    int square;
};

// Returns the square of the first rule whose own squares are all the computer's and whose free
// squares are all empty, or -1. The rule's square itself is not checked; chooseSquare catches a
// taken one.
int firstRuleThatHolds(const Board& board, std::initializer_list<Rule> rules)
{
    for (const Rule& rule : rules)
        if (own(board, rule.own) && freeSquares(board, rule.free))
            return rule.square;
    return -1;
}

}  // namespace

// Scans each line for both owners, and when there are two lines the last one found decides. A
// board with no line counts as drawn only when moveNumber is 10.
int lineWinner(const Board& board, int moveNumber)
{
    int winner = 0;
    for (const auto& line : lines)
        for (int owner : {1, 2})
            if (all(board, {line[0], line[1], line[2]}, owner))
                winner = owner;
    if (winner == 0 && moveNumber == 10)
        winner = drawn;
    return winner;
}

GameEnding drawEnding()
{
    return {.detail = QStringLiteral("Nessuno ha vinto!"),
            .detailTip = QCoreApplication::translate("ThreeInARow", " No-one wins! "),
            .detailColour = QColor(),
            .effect = QStringLiteral("complete.wav")};
}

// Example: lastWinner 2 gives 3, which wraps to 1; a draw (3) or no game (0) gives 2 after
// lastStarter 1, and 1 after lastStarter 0.
int firstMover(int lastWinner, int lastStarter)
{
    const int next = (lastWinner == 1 || lastWinner == 2 ? lastWinner : lastStarter) + 1;
    return next == 3 ? 1 : next;
}

// Capitals take smaller sizes: a 17-letter word is 13 points in capitals and 16 otherwise.
int boardWordFontSize(int length, bool capitals)
{
    if (capitals)
        return length > 20 ? 11 : length >= 16 ? 13 : 14;
    return length > 22 ? 13 : length >= 19 ? 14 : 16;
}

// Every pattern is checked, so when several lines can be completed the one latest in the table
// wins.
int Opponent::completingSquare(const Board& board, int owner)
{
    int square = -1;
    for (const Pattern& pattern : patterns)
        if (board[pattern.p] == owner && board[pattern.q] == owner && board[pattern.r] == 0)
            square = pattern.r;
    return square;
}

// Redraws until the square is free, so the board needs at least one free square.
int Opponent::randomFreeSquare(const Board& board)
{
    int square;
    do {
        square = random_.below(9);
    } while (board[square] != 0);
    return square;
}

// Move numbers count both players' moves, so the computer meets cases 1, 3 and 5 when it opened
// and 2, 4 and 6 when it answered.
int Opponent::openingSquare(const Board& board, int moveNumber)
{
    const auto opponentHolds = [&](std::initializer_list<int> squares) {
        for (int s : squares)
            if (board[s] == opponent)
                return true;
        return false;
    };
    switch (moveNumber) {
        // The opening is a random corner, drawn until one of 0, 2, 6 or 8 comes up.
        case 1: {
            int square;
            do {
                square = random_.below(9);
            } while (square != 0 && square != 2 && square != 6 && square != 8);
            return square;
        }
        // Answers a corner with the centre, the centre with corner 2, edge 1 or 5 with corner 6,
        // and anything else with corner 2.
        case 2:
            if (opponentHolds({0, 2, 6, 8}))
                return 4;
            if (opponentHolds({4}))
                return 2;
            if (opponentHolds({1, 5}))
                return 6;
            return 2;
        case 3: {
            int freeCorners = 0;
            for (int corner : {0, 2, 6, 8})
                freeCorners += board[corner] == 0;
            // After a corner opening, three free corners and a free centre mean the answer was an
            // edge, so the centre is taken.
            if (freeCorners == 3 && board[4] == 0)
                return 4;
            // Otherwise the owned corner picks another corner: the opposite one if it is free,
            // else the adjacent corner listed next.
            return firstRuleThatHolds(board, {{{0}, {8}, 8},
                                              {{0}, {}, 6},
                                              {{2}, {6}, 6},
                                              {{2}, {}, 0},
                                              {{6}, {2}, 2},
                                              {{6}, {}, 8},
                                              {{8}, {0}, 0},
                                              {{8}, {}, 2}});
        }
        case 4:
            // The centre first, then edges 1 and 3.
            for (int square : {4, 1, 3})
                if (board[square] == 0)
                    return square;
            return -1;
        case 5:
            // Holding a corner and the centre, take the line's far corner when the squares between
            // are free; holding two corners, take a listed free third corner.
            return firstRuleThatHolds(
                board, {{{0, 4}, {1, 2}, 2}, {{0, 4}, {3, 6}, 6}, {{2, 4}, {1, 0}, 0}, {{2, 4}, {5, 8}, 8},
                        {{6, 4}, {3, 0}, 0}, {{6, 4}, {7, 8}, 8}, {{8, 4}, {7, 6}, 6}, {{8, 4}, {5, 2}, 2},
                        {{0, 8}, {2}, 2},    {{0, 8}, {6}, 6},    {{0, 6}, {2}, 2},    {{0, 6}, {8}, 8},
                        {{0, 2}, {6}, 6},    {{0, 2}, {8}, 8},    {{2, 6}, {0}, 0},    {{2, 6}, {8}, 8},
                        {{2, 8}, {0}, 0},    {{2, 8}, {6}, 6},    {{6, 8}, {0}, 0},    {{6, 8}, {2}, 2}});
        case 6:
            // A corner plus a free centre and a free opposite corner gives the opposite corner.
            return firstRuleThatHolds(board, {{{0}, {4, 8}, 8}, {{2}, {4, 6}, 6}, {{6}, {4, 2}, 2}, {{8}, {4, 0}, 0}});
        default:
            return -1;
    }
}

int Opponent::chooseSquare(const Board& board, int moveNumber, int difficulty)
{
    int square = completingSquare(board, computer);
    if (square < 0 && difficulty > 1)
        square = completingSquare(board, opponent);
    if (square < 0 && difficulty == 3)
        square = openingSquare(board, moveNumber);
    // A rule never names a taken square in a game played by these rules; a board set up
    // otherwise still gets a free one.
    if (square < 0 || board[square] != 0)
        square = randomFreeSquare(board);
    return square;
}

}  // namespace threeinarow
