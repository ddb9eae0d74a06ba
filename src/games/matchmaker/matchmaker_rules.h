#pragma once

#include <array>

class RandomSource;

// The rules of Matchmaker that need no screen: eighteen boxes hide nine pairs. The deal is a
// permutation of 0..17; box b holds word deal[b] % 9, and the values v and v + 9 are a pair.
namespace matchmaker {

constexpr int boxCount = 18;
constexpr int pairCount = 9;

// As `wordOrder` keeps it.
using Deal = std::array<int, boxCount>;

enum BoxState : int { Covered = 0, TurnedOver = 1, Won = 2 };
using BoxStates = std::array<int, boxCount>;
using TimesSeen = std::array<int, boxCount>;

// Draws each box's value in turn, drawing again while it is taken by an earlier box.
Deal deal(RandomSource& random);

int boxWord(const Deal& deal, int box);
bool isPair(const Deal& deal, int a, int b);

// Who begins: the loser of the last finished game (`lastWinner` 1 or 2), the first player
// after none or a draw (0 or 3).
int firstPlayer(int lastWinner);

// The computer remembers a covered box once it has been turned over 3, 2 or 1 times at
// levels 1, 2 and 3.
bool remembered(const BoxStates& states, const TimesSeen& seen, int difficulty, int box);

struct ComputerChoice {
    int first;
    int second;
};

// The computer's two boxes: the remembered pair with the lowest first, then second box;
// else a random covered box, with its remembered partner if there is one, else a second
// random covered box. Needs at least two covered boxes.
ComputerChoice computerChoose(const Deal& deal, const BoxStates& states, const TimesSeen& seen, int difficulty,
                              RandomSource& random);

}  // namespace matchmaker
