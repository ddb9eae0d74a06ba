/*
 * Builds the on-screen letter and accent panels. Each constructor places flat buttons in twips and
 * files them in `keys` by index. A click goes through the public `onKey`, which is looked up only
 * when the key is clicked, so a screen may set it after building the panel. setCapitals changes
 * only the captions: the index or code passed to `onKey` stays the same.
 */
#include "letter_keyboard.h"

#include "twips.h"

LetterKeyboard::LetterKeyboard(QWidget* parent, const QRect& tw, const QColor& panelColour, const Style& style,
                               int firstLetter, std::span<const int> topRowLefts)
    : QWidget(parent), style_(style), firstLetter_(firstLetter)
{
    setBackColour(this, panelColour);
    twips::setRect(this, tw);
    // Letters 0..12 fill row 0 and 13..25 row 1. For example, i = 15 gives row 1, column 2, and a
    // left edge of 2 × 585 = 1170 twips at the default width. Only the top-row columns that
    // topRowLefts covers take its positions.
    for (int i = 0; i < 26; ++i) {
        const int row = i / 13;
        const int column = i % 13;
        const int left =
            row == 0 && column < static_cast<int>(topRowLefts.size()) ? topRowLefts[column] : column * style.keyWidthTw;
        addKey(firstLetter + i, QString(QChar('a' + i)), QString(),
               {left, row * style.keyHeightTw, style.keyWidthTw, style.keyHeightTw}, style.font);
    }
}

QPushButton* LetterKeyboard::addKey(int index, const QString& caption, const QString& tip, const QRect& tw,
                                    const FontSpec& font)
{
    QPushButton* key = makeButton(this, caption, tw, style_.keyColour, font);
    key->setToolTip(tip);
    key->setFocusPolicy(Qt::NoFocus);
    // The index is captured by value, so each button reports its own index.
    connect(key, &QPushButton::clicked, this, [this, index] {
        if (onKey)
            onKey(index);
    });
    keys.slot(index) = key;
    return key;
}

void LetterKeyboard::setCapitals(bool capitals)
{
    // Each caption comes from the letter's offset, so keys added with addKey keep their own.
    for (int i = 0; i < 26; ++i)
        keys[firstLetter_ + i]->setText(QString(QChar((capitals ? 'A' : 'a') + i)));
}

void LetterKeyboard::setKeysVisible(bool visible)
{
    // Visits every stored key, the ones addKey placed as well as the letters.
    for (auto& [index, key] : keys)
        key->setVisible(visible);
}

AccentKeyboard::AccentKeyboard(QWidget* parent, const QRect& tw, const QColor& panelColour,
                               const LetterKeyboard::Style& style)
    : QWidget(parent)
{
    setBackColour(this, panelColour);
    twips::setRect(this, tw);
    // One row, keys k = 0..5 each one key width apart from the panel's left edge.
    for (int k = 0; k < 6; ++k) {
        QPushButton* key =
            makeButton(this, QString(QChar(accents[k])), {style.keyWidthTw * k, 0, style.keyWidthTw, style.keyHeightTw},
                       style.keyColour, style.font);
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, k] {
            if (onKey)
                onKey(accents[k]);
        });
        keys.slot(k) = key;
    }
}

void AccentKeyboard::setCapitals(bool capitals)
{
    for (int k = 0; k < 6; ++k) {
        const QChar small(accents[k]);
        // QChar::toUpper maps each small accented letter to its capital, while `onKey` still gets
        // accents[k].
        keys[k]->setText(QString(capitals ? small.toUpper() : small));
    }
}
