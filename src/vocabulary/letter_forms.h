#pragma once

#include <QString>

// The two forms in which the games show a word. Both rules are defined on Windows-1252 codes,
// character by character.

// The display form: the right single quotation mark (code 146), which old editors put where
// an apostrophe belongs, becomes the apostrophe (code 39); everything else stays.
QString displayForm(const QString& word);

// The capital form of a display form: codes 97..122 and the whole range 224..255 move down
// by 32 (so "à" becomes "À", and also "÷" becomes "×" and "ÿ" becomes "ß"); every other code
// stays. A character that Windows-1252 does not have (possible in a UTF-8 word file) becomes
// its upper-case letter when it is a lower-case letter, and otherwise stays.
QString capitalForm(const QString& word);

// Letter codes as the games read keys and words, in Windows-1252: the plain letters a..z and
// A..Z, the accented small letters 224..255 and the accented capitals 192..222 (223 is the
// small sharp s).
bool isPlainSmall(int code);
bool isPlainCapital(int code);
bool isAccentedSmall(int code);
bool isAccentedCapital(int code);

// The code of a small letter's capital by the rule of the capital form (a..z and 224..255
// move down by 32); every other code stays.
int capitalCode(int code);
// The code of a plain capital's small letter (A..Z move up by 32); every other code stays.
int smallCode(int code);

// A plain letter typed where a word has a plain letter takes that letter's case; every other
// code stays as typed.
int matchCase(int typed, int model);

// The article a word begins with, of those the games write in advance of an answer: "lo ",
// "il ", "i ", "l'", "gli ", "des ", "de l'", "de la ", "le ", "la ", "les "; "" for none.
// No two of them begin the same word, so their order does not matter.
QString articlePrefix(const QString& word);
