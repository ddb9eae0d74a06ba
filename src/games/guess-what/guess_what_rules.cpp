/*
 * Holds the screen-free rules of Guess What!: reading a character of the hidden word, the letter
 * case of an on-screen key, checking an answer and the computer's random choice among the nine
 * words.
 */
#include "guess_what_rules.h"

#include "toolkit/services.h"
#include "vocabulary/letter_forms.h"

namespace guesswhat {

int characterAt(const QString& word, int position)
{
    return position >= 0 && position < word.size() ? word.at(position).unicode() : 0;
}

int letterKeyCode(int small, int hidden)
{
    return isPlainCapital(hidden) ? capitalCode(small) : small;
}

int accentKeyCode(int small, int hidden)
{
    return isPlainCapital(hidden) || isAccentedCapital(hidden) ? capitalCode(small) : small;
}

bool isRight(const QString& answer, const QString& word, const QString& wordUpper)
{
    return answer == word || answer == wordUpper;
}

int computerChoose(const Turn& turn, int difficulty, RandomSource& random)
{
    // At Expert (3), once the hidden word has been asked more than once, it is answered directly
    // without a draw.
    if (difficulty == 3 && turn.timesAsked[turn.hidden] > 1)
        return turn.hidden;
    const auto refused = [&](int w) {
        return (difficulty > 1 && turn.guessed[w]) || (w == turn.previousWord && turn.pointsScored < 8) ||
               !turn.words[w].startsWith(turn.prefix);
    };
    int w;
    // The draw repeats until a word is not refused, so at least one of the nine must pass all
    // three tests. For example, an empty `prefix` lets every word pass the article test.
    do {
        w = random.below(9);
    } while (refused(w));
    return w;
}

}  // namespace guesswhat
