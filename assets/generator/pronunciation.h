#pragma once

// The voice's pronunciation: the project lexicon handed to festival, the phones festival
// chooses for a text, and the stress of a word written with its stressed vowel in capitals.

#include <QList>
#include <QString>
#include <QStringList>

namespace rz::assets {

struct Tools;

// One word as the voice says it: its phones, the stressed vowel marked with a trailing "1".
struct SpokenWord {
    QStringList phones;
};

// Reads the lexicon (one word a line: the word, then its syllables' phones, syllables apart by
// "|", the stressed vowel as "a1", "E1", ...) and writes it as festival Scheme that adds every
// entry to the Italian lexicons. False with a line-numbered message on a bad line.
bool lexiconScheme(const QString& fileName, const QString& text, QString& scheme, QString& error);

// The Scheme that selects the voice and, when tools.lexicon names a file, loads it.
bool voiceSetup(const Tools& tools, QString& scheme, QString& error);

// Asks festival for the words and phones of every text.
bool listPhones(const Tools& tools, const QStringList& texts, QList<QList<SpokenWord>>& spoken, QString& error);

// The stress table's form of an item: "il cAmice", or "i jeans = i jIns" when the voice is
// given a spelling of its own. Each word's last capital vowel is its stressed vowel.
struct StressEntry {
    QString item;
    QString spoken;
};
bool parseStressTable(const QString& fileName, const QString& text, QList<StressEntry>& entries, QString& error);

// What differs between the marked spoken form and what the voice says; empty when they agree.
QString stressMismatch(const QString& spoken, const QList<SpokenWord>& words);

// The spoken form marked where the voice puts the stress (for drafting table rows).
QString markedAsSpoken(const QString& text, const QList<SpokenWord>& words);

}  // namespace rz::assets
