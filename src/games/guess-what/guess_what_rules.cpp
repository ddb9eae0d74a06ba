#include "guess_what_rules.h"

#include "toolkit/services.h"

namespace guesswhat {

namespace {

bool isCapital(int code)
{
    return code >= 'A' && code <= 'Z';
}

bool isSmall(int code)
{
    return code >= 'a' && code <= 'z';
}

// À to Þ: the capitals of the accented letters.
bool isAccentedCapital(int code)
{
    return code >= 192 && code <= 222;
}

}  // namespace

QString articlePrefix(const QString& word)
{
    static const char* const articles[] = {"lo ",   "il ",    "i ",  "l'",  "gli ", "des ",
                                           "de l'", "de la ", "le ", "la ", "les "};
    for (const char* article : articles) {
        const QString prefix = QString::fromLatin1(article);
        if (word.startsWith(prefix))
            return prefix;
    }
    return {};
}

int characterAt(const QString& word, int position)
{
    return position >= 0 && position < word.size() ? word.at(position).unicode() : 0;
}

int typedCode(int typed, int hidden)
{
    if (isSmall(typed) && isCapital(hidden))
        return typed - 32;
    if (isCapital(typed) && isSmall(hidden))
        return typed + 32;
    return typed;
}

int letterKeyCode(int small, int hidden)
{
    return isCapital(hidden) ? small - 32 : small;
}

int accentKeyCode(int small, int hidden)
{
    return isCapital(hidden) || isAccentedCapital(hidden) ? small - 32 : small;
}

bool isRight(const QString& answer, const QString& word, const QString& wordUpper)
{
    return answer == word || answer == wordUpper;
}

int computerChoose(const Turn& turn, int difficulty, RandomSource& random)
{
    if (difficulty == 3 && turn.timesAsked[turn.hidden] > 1)
        return turn.hidden;
    const auto refused = [&](int w) {
        return (difficulty > 1 && turn.guessed[w]) || (w == turn.previousWord && turn.pointsScored < 8) ||
               !turn.words[w].startsWith(turn.prefix);
    };
    int w;
    do {
        w = random.below(9);
    } while (refused(w));
    return w;
}

}  // namespace guesswhat
