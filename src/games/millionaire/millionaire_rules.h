#pragma once

#include "games/frame/game_ending.h"

#include <QString>

// The money ladder of Millionaire and what the end of a game says.
namespace millionaire {

constexpr int questionCount = 15;

// The amount won with that many right answers, thousands separated by "." ("0" for none,
// "1 million" for all fifteen).
QString winnings(int rightAnswers);
// The caption of ladder rung n (1..15), as the ladder shows it.
QString rungCaption(int rung);

// The end of a game with that many right answers: a headline from eight answers on, the
// winnings in black, and applause for all fifteen, a sigh otherwise.
GameEnding ending(int rightAnswers);

// The point size of an answer box for a word of that many characters.
int answerFontSize(int length);

}  // namespace millionaire
