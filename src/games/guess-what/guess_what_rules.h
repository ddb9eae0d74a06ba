#pragma once

#include <QString>

#include <array>

class RandomSource;

// The rules of Guess What! that need no screen: the letter case of what is typed and the
// computer's choice of answer.
namespace guesswhat {

// An on-screen letter key (its small letter) or accent key (its small accented letter):
// written as a capital where the hidden word has one.
int letterKeyCode(int small, int hidden);
int accentKeyCode(int small, int hidden);
// The character of `word` at `position`, or 0 past its end.
int characterAt(const QString& word, int position);

// Right when the answer is exactly either form of the hidden word.
bool isRight(const QString& answer, const QString& word, const QString& wordUpper);

struct Turn {
    std::array<QString, 9> words;
    int hidden;  // word index of the hidden picture
    std::array<bool, 9> guessed;
    std::array<int, 9> timesAsked;
    int previousWord;  // -1 at the start of a game
    int pointsScored;  // both players together
    QString prefix;    // the hidden word's article prefix
};

// The word the computer answers: at Expert the right one once its picture has been hidden in
// two earlier turns; otherwise a random word with the hidden word's article, never the last
// picture's while two or more words are in play, and above Beginner never a guessed one.
int computerChoose(const Turn& turn, int difficulty, RandomSource& random);

}  // namespace guesswhat
