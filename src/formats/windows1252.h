#pragma once

#include <QByteArrayView>
#include <QString>

// The Windows-1252 code page, which the word files were written in for years and in which
// the letter-form rules of the words are defined.

// Decodes Windows-1252 bytes. The five codes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, as Windows itself does, so
// every byte has a character and the text converts back unchanged.
QString decodeWindows1252(QByteArrayView bytes);

// The Windows-1252 code of a character, or -1 for a character the code page does not have.
int windows1252Code(char32_t character);

// The character of a Windows-1252 code 0..255.
char32_t windows1252Character(int code);
