#pragma once

#include "jigsaw_pieces.h"

#include "games/frame/game_ending.h"

#include <array>

class RandomSource;

// The rules of Jigsaw, apart from the screen: the pieces opened, the points, and what the
// pop-up after each picture says.
namespace jigsaw {

constexpr int pictureCountPerGame = 10;
constexpr int maxAttempts = 10;

// The points for a picture named at attempt 1..10: 10 for the first, down to 1 for the tenth.
int points(int attempt);

// The two pieces open when a picture comes: two different pieces, neither of the two in the
// middle, each drawn again until it fits.
std::array<int, 2> firstPieces(RandomSource& random);
// The piece opened after a wrong answer: drawn again until it is one still covered (at least
// one is: ten attempts open at most two plus nine of the twelve).
int nextPiece(RandomSource& random, const std::array<bool, pieceCount>& covered);

// The pop-up after a picture: named (`solved`) at attempt `attempt`, with `totalPoints` after
// it, and whether it was the last picture of the game.
GameEnding pictureEnding(bool solved, int attempt, int totalPoints, bool lastPicture);

}  // namespace jigsaw
