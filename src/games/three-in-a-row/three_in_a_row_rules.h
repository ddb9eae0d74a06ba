#pragma once

#include "games/frame/game_ending.h"

#include <array>

class RandomSource;

// The rules of Three in a Row that need no screen. Squares are numbered 0 to 8 row by row;
// each holds its owner: 0 free, 1 the first player, 2 the second player (the computer).
namespace threeinarow {

using Board = std::array<int, 9>;

// Who made a line after a claim: 1 or 2; 3 for a full board without one (`moveNumber` 10, the
// number of the next move); 0 while the game goes on.
int lineWinner(const Board& board, int moveNumber);
constexpr int drawn = 3;

// The end of a game without a line: "Nessuno ha vinto!" in the pop-up's own colour.
GameEnding drawEnding();

// Who opens a game: the loser of the last game (`lastWinner` 1 or 2), otherwise the player
// after the one who opened the last game here (`lastStarter` 0, 1 or 2).
int firstMover(int lastWinner, int lastStarter);

// The point size of a word label on the board, by the word's length.
int boardWordFontSize(int length, bool capitals);

// The computer's play, by level: 1 completes its own lines, 2 also blocks the opponent's,
// 3 also follows opening rules for the first six moves; otherwise a random free square.
class Opponent {
public:
    explicit Opponent(RandomSource& random) : random_(random) {}

    // The free square the computer (owner 2) takes at move `moveNumber` (1..9).
    int chooseSquare(const Board& board, int moveNumber, int difficulty);

    // The square that completes a line of `owner`'s: of the 24 ways to complete one, examined
    // in a fixed order, the last that holds; -1 if none.
    static int completingSquare(const Board& board, int owner);
    // The expert's opening rule for the move, or -1 when it names no square.
    int openingSquare(const Board& board, int moveNumber);

private:
    int randomFreeSquare(const Board& board);

    RandomSource& random_;
};

}  // namespace threeinarow
