#pragma once

// The voice's pronunciation: the project lexicon handed to festival, the phones festival
// chooses for a text, and the stress of a word written with its stressed vowel in capitals.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace rz::assets {

struct Tools;

// One word as the voice says it: its phones, the stressed vowel marked with a trailing "1".
struct SpokenWord {
    QStringList phones;
};

// One phone of a text with its times in seconds, as festival synthesises it.
struct SpokenSegment {
    QString phone;
    int word = -1;              // the word's number in the text, -1 for a pause
    int syllable = -1;          // the syllable's number in the text
    bool functionWord = false;  // an article, preposition or conjunction said without stress
    double start = 0;
    double end = 0;

    bool isVowel() const;
    bool isStressed() const { return phone.endsWith(u'1'); }
    double length() const { return end - start; }
};

// A point of the voice's pitch curve.
struct PitchTarget {
    double time = 0;
    double hz = 0;
};

// A whole text as festival says it: words, phones in time and the pitch targets.
struct SpokenText {
    QList<SpokenWord> words;
    QList<SpokenSegment> segments;
    QList<PitchTarget> targets;

    // The segment that carries the text's main accent: the stressed vowel of its last word
    // that is not a function word; -1 when there is none.
    qsizetype mainVowel() const;
};

// Reads the lexicon (one word a line: the word, then its syllables' phones, syllables apart by
// "|", the stressed vowel as "a1", "E1", ...) and writes it as festival Scheme that adds every
// entry to the Italian lexicons. A line "text = spelling" gives the voice a spelling of its own
// for a whole text (a word that reads otherwise in that text: la pésca sportiva). False with a
// line-numbered message on a bad line.
bool lexiconScheme(const QString& fileName, const QString& text, QString& scheme, QString& error,
                   QHash<QString, QString>* spellings = nullptr);

// The Scheme that selects the voice, loads tools.lexicon when it names a file, and defines
// rz_synth, which says a text with the project's stress, durations and pitch.
bool voiceSetup(const Tools& tools, QString& scheme, QString& error, QHash<QString, QString>* spellings = nullptr);

// The Scheme of rz_synth and of rz_dump, which writes a said text's segments and pitch
// targets to a port in the form readSpoken reads.
QString prosodyScheme();
bool readSpoken(const QString& dump, QList<SpokenText>& texts, QString& error);

// Asks festival for the words, phones, times and pitch targets of every text.
bool listPhones(const Tools& tools, const QStringList& texts, QList<SpokenText>& spoken, QString& error);

// Whether the main stressed vowel is longer than every other vowel of the text.
bool mainVowelLongest(const SpokenText& text);

// What is wrong with the accent of a said text, empty when nothing is: the main stressed vowel
// must be the longest vowel and carry the highest pitch target, every other stressed vowel be
// the longest of its word, and no function word be stressed.
QString accentProblem(const SpokenText& text);

// The stress table's form of an item: "il cAmice", or "i jeans = i jIns" when the voice is
// given a spelling of its own. Each word's last capital vowel is its stressed vowel.
struct StressEntry {
    QString item;
    QString spoken;
};
bool parseStressTable(const QString& fileName, const QString& text, QList<StressEntry>& entries, QString& error);

// What differs between the marked spoken form and what the voice says; empty when they agree.
QString stressMismatch(const QString& spoken, const QList<SpokenWord>& words);

// The vowel table's form of an item: "la pèsca", "il tablet = il tèblet", each stressed e or o
// written è or é, ò or ó (grave open, acute closed). False with a line-numbered message on a
// row that marks no vowel.
bool parseVowelTable(const QString& fileName, const QString& text, QList<StressEntry>& entries, QString& error);

// What differs between the open and closed e and o a spoken form gives its stressed vowels and
// what the voice says; empty when they agree. A word the voice stresses on an e or an o must
// have it marked: a spoken form without marks ("il cane") says the voice stresses no e or o.
QString vowelMismatch(const QString& spoken, const QList<SpokenWord>& words);

// The spoken form marked where the voice puts the stress (for drafting table rows).
QString markedAsSpoken(const QString& text, const QList<SpokenWord>& words);

}  // namespace rz::assets
