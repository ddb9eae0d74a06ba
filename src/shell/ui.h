#pragma once

#include "toolkit/letter_keyboard.h"

#include <QColor>

// The program's look, shared by every window.
namespace ui {

inline const QColor buttonColour(0x00, 0xC0, 0xC0);
inline const QColor dialogColour(0xE0, 0xE0, 0xE0);

// The on-screen keyboards' letter keys.
inline const LetterKeyboard::Style letterKeys{.keyColour = QColor(0x80, 0x80, 0xFF),
                                              .font = {.points = 15.75, .bold = true}};

// Player 1 plays in blue, player 2 (or the computer) in red.
inline QColor playerColour(int player)
{
    return player == 1 ? QColor(0x00, 0x00, 0xFF) : QColor(0xFF, 0x00, 0x00);
}

}  // namespace ui
