/*
 * Provides the Matchmaker rules: the deal of numbers over the boxes, which boxes form a pair, who
 * plays first, and how the computer picks two boxes. A box's word is its number modulo pairCount,
 * and two boxes pair when their numbers differ by exactly pairCount. The computer picks from boxes
 * it remembers, those still covered and seen often enough for the difficulty, and otherwise draws
 * covered boxes at random.
 */
#include "matchmaker_rules.h"

#include "toolkit/services.h"

namespace matchmaker {

Deal deal(RandomSource& random)
{
    Deal dealt{};
    random.drawDistinct(boxCount, dealt);
    return dealt;
}

int boxWord(const Deal& deal, int box)
{
    // Numbers v and v + pairCount give the same word.
    return deal[box] % pairCount;
}

bool isPair(const Deal& deal, int a, int b)
{
    // Example with pairCount 8: numbers 3 and 11 pair whichever box was opened first.
    return deal[a] == deal[b] + pairCount || deal[b] == deal[a] + pairCount;
}

int firstPlayer(int lastWinner)
{
    const int player = lastWinner + 1;
    // Player 1 is followed by 2, player 2 by 1, and 0 by 1.
    return player > 2 ? 1 : player;
}

bool remembered(const BoxStates& states, const TimesSeen& seen, int difficulty, int box)
{
    // Difficulty 3 needs one sighting, difficulty 1 needs three.
    return states[box] == Covered && seen[box] >= 4 - difficulty;
}

namespace {

int randomCoveredBox(const BoxStates& states, RandomSource& random, int except)
{
    int box;
    do {
        box = random.below(boxCount);
    } while (states[box] != Covered || box == except);
    return box;
}

}  // namespace

ComputerChoice computerChoose(const Deal& deal, const BoxStates& states, const TimesSeen& seen, int difficulty,
                              RandomSource& random)
{
    const auto known = [&](int box) { return remembered(states, seen, difficulty, box); };
    // First a pair of two remembered boxes; failing that, a random covered box with a remembered
    // partner; failing that, two random covered boxes.
    for (int i = 0; i < boxCount - 1; ++i) {
        if (!known(i))
            continue;
        for (int j = i + 1; j < boxCount; ++j)
            if (known(j) && boxWord(deal, j) == boxWord(deal, i))
                return {i, j};
    }
    const int first = randomCoveredBox(states, random, -1);
    for (int j = 0; j < boxCount; ++j)
        if (j != first && known(j) && boxWord(deal, j) == boxWord(deal, first))
            return {first, j};
    return {first, randomCoveredBox(states, random, first)};
}

}  // namespace matchmaker
