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
