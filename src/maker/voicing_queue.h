#pragma once

#include "voice.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

class DraftEditor;
class SpeechSynthesis;

// The words waiting for the synthesiser, given to it a few at a time in the background. A word
// removed, emptied or voiced meanwhile is skipped; a cancelled round's late answers are dropped.
class VoicingQueue : public QObject {
    Q_OBJECT
public:
    VoicingQueue(SpeechSynthesis& speech, DraftEditor& editor, QObject* parent);

    bool speaking() const { return speaking_; }
    // Whether every word without a voice is being voiced, rather than one word.
    bool voicingAll() const { return voicingAll_; }
    bool waitsFor(int id) const { return toSpeak_.contains(id); }

    // Says the word with this id.
    void sayOne(int id);
    // Says every written word that has no voice yet; returns how many, none when there is none.
    int sayAll();
    // Stops: the words being said now are not waited for.
    void cancel();

signals:
    // A run has gone to the synthesiser.
    void runStarted();
    // Of the words given by sayAll(), this many are answered.
    void progressed(int done);
    // The synthesiser said these words (id and text said).
    void voiced(const QList<QPair<int, QString>>& words, const QList<Voice>& voices);
    // The one word given by sayOne() could not be said.
    void failed(const QString& error, const QString& detail);
    // The queue is empty or cancelled; the words that could not be said, with what went wrong.
    void ended(const QStringList& failedWords, const QString& detail);

private:
    void speakNext();
    void spoken(const QList<QPair<int, QString>>& words, const SpokenWords& result);
    void end();

    SpeechSynthesis& speech_;
    DraftEditor& editor_;
    QList<int> toSpeak_;
    bool speaking_ = false;
    bool voicingAll_ = false;
    int voicedCount_ = 0;
    // After a run that failed, its words go one by one, so that only the word at fault fails.
    int singly_ = 0;
    int round_ = 0;
    QStringList failedWords_;
    QStringList failures_;
};
