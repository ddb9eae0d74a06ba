#pragma once

#include <QString>

// The rules of Jigsaw's answer field: a line exactly as long as the word, in which every letter
// is a gap "?" until the player writes it. Typing overwrites in place, a plain letter takes the
// case of the word's letter at that place, and separators are stepped over, so no key or button
// ever makes the line longer or shorter.
namespace answer {

constexpr QChar gap = u'?';

// Letters are the plain capitals and small letters and the accented letters (codes 192..255);
// everything else is a separator.
bool isLetter(int code);

struct Field {
    QString text;
    int caret = 0;  // 0 = before the first character, up to the text's length
};

// What the player hears of a key or button: nothing, or the beep of refused input.
enum class Feedback { None, Beep };

// The field for a new word: gaps for its letters, its separators, and a leading article
// written out with the caret after it ("il gatto" gives "il ?????" with the caret at 3).
Field buildMask(const QString& solution);

// Virtual key codes of the keys the field handles itself.
enum Key { End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46 };

// A key that moves the caret or deletes; other keys do nothing here.
Feedback keyDown(Field& field, const QString& solution, int keyCode);
// A typed character (Backspace 8 included).
Feedback keyPress(Field& field, const QString& solution, int code);
// A letter of the on-screen keyboard, 65..90.
void onScreenLetter(Field& field, const QString& solution, int letterCode);
// An accent button, by the code of its small letter (224 for "à").
Feedback accentButton(Field& field, const QString& solution, int smallCode);

// After a wrong answer: the right characters stay, the wrong letters become gaps again.
void remask(Field& field, const QString& solution);
// The caret goes just before the first gap; without one it stays.
void caretToFirstGap(Field& field);

}  // namespace answer
