#pragma once

#include "controls.h"

#include <functional>
#include <span>

// An on-screen keyboard: a panel of flat buttons, "a".."m" on the top row and "n".."z" below,
// plus any other keys a screen adds. The keys never take the focus, so they type into the box
// that has it; what a key does is up to the screen (`onKey`).
class LetterKeyboard : public QWidget {
public:
    struct Style {
        QColor keyColour;
        FontSpec font;
        int keyWidthTw = 585;
        int keyHeightTw = 525;
    };

    // The letters are indexed `firstLetter` + 0..25 (97 to index by small letters, 65 by
    // capitals). `topRowLefts` places the top row's keys where they are not one key width
    // apart; empty, both rows go in steps of one key.
    LetterKeyboard(QWidget* parent, const QRect& tw, const QColor& panelColour, const Style& style, int firstLetter,
                   std::span<const int> topRowLefts = {});

    // Every key, by index.
    ControlArray<QPushButton> keys;
    std::function<void(int index)> onKey;

    // Adds a key that is not a letter, indexed by what it types, in the keys' colour.
    QPushButton* addKey(int index, const QString& caption, const QString& tip, const QRect& tw, const FontSpec& font);
    // Letter captions in capitals or in small letters.
    void setCapitals(bool capitals);
    void setKeysVisible(bool visible);

private:
    Style style_;
    int firstLetter_;
};

// The row of accented letters under the letter keys: à è é ì ò ù, indexed 0..5, the accented
// vowels that Italian writes. Like the letter keys they never take the focus; `onKey` gets the
// small letter's code.
class AccentKeyboard : public QWidget {
public:
    static constexpr int accents[6] = {224, 232, 233, 236, 242, 249};

    AccentKeyboard(QWidget* parent, const QRect& tw, const QColor& panelColour, const LetterKeyboard::Style& style);

    ControlArray<QPushButton> keys;
    std::function<void(int smallLetter)> onKey;

    // Captions in capitals (À È É Ì Ò Ù) or in small letters.
    void setCapitals(bool capitals);
};
