/*
 * Hands words from the draft to the speech synthesiser in runs and reports progress. sayOne() or
 * sayAll() fills toSpeak_. speakNext() takes up to wordsPerRun ids (one while singly_ is above
 * zero), re-checks each word against the editor, and passes the texts to speech_.say() with a
 * callback tagged with round_. spoken() checks the answer and calls speakNext() again, so runs
 * follow one after another until end(). cancel() bumps round_ so that the pending answer is
 * ignored.
 */
#include "voicing_queue.h"

#include "draft_editor.h"
#include "maker_services.h"

#include <algorithm>

namespace {

// Words given to festival in one run: enough that loading its voice does not dominate, few
// enough that the progress moves and cancelling stops soon.
constexpr int wordsPerRun = 5;

}  // namespace

VoicingQueue::VoicingQueue(SpeechSynthesis& speech, DraftEditor& editor, QObject* parent)
    : QObject(parent), speech_(speech), editor_(editor)
{
}

void VoicingQueue::sayOne(int id)
{
    // A run in flight refuses the request; the id is not queued for later.
    if (speaking_)
        return;
    toSpeak_ = {id};
    // With voicingAll_ false, speakNext() does not check w->voice, so a word that already has a
    // voice is said again.
    voicingAll_ = false;
    speakNext();
}

int VoicingQueue::sayAll()
{
    if (speaking_)
        return 0;
    toSpeak_.clear();
    // Only words with no voice and a noun that is not blank, in draft order.
    for (const DraftWord& w : editor_.draft().words)
        if (!w.voice && !w.noun.trimmed().isEmpty())
            toSpeak_ << w.id;
    // The count is taken before any run, so it is the total that progressed() counts up to; with
    // 12 such words it returns 12.
    const int count = int(toSpeak_.size());
    if (count == 0)
        return 0;
    voicingAll_ = true;
    voicedCount_ = 0;
    speakNext();
    return count;
}

void VoicingQueue::cancel()
{
    if (!speaking_)
        return;
    // The callback compares its captured round with round_, so after this increment the late
    // answer is dropped instead of reaching spoken().
    ++round_;
    toSpeak_.clear();
    end();
}

void VoicingQueue::speakNext()
{
    QList<QPair<int, QString>> words;
    // After a five-word run fails, singly_ is 5, so the next five ids taken each make a run of
    // one.
    const int runSize = singly_ > 0 ? 1 : wordsPerRun;
    while (!toSpeak_.isEmpty() && words.size() < runSize) {
        const int id = toSpeak_.takeFirst();
        // Decremented for every id taken, skipped ones included, and never below 0.
        singly_ = std::max(0, singly_ - 1);
        const DraftWord* w = editor_.wordById(id);
        // Checked again here because the word may have been removed, emptied or voiced since it
        // was queued; in sayAll mode a skipped word still counts as answered.
        if (w && !w->noun.trimmed().isEmpty() && (!voicingAll_ || !w->voice))
            words << qMakePair(id, w->word());
        else if (voicingAll_)
            emit progressed(++voicedCount_);
    }
    // Every id taken was skipped, or the queue was empty: the round is over.
    if (words.isEmpty()) {
        end();
        return;
    }
    QStringList texts;
    for (const auto& [id, text] : words)
        texts << text;
    speaking_ = true;
    emit runStarted();
    // The words are captured by value with the current round, so spoken() gets exactly the list
    // this run sent.
    speech_.say(texts, this, [this, words, round = round_](const SpokenWords& result) {
        if (round == round_)
            spoken(words, result);
    });
}

void VoicingQueue::spoken(const QList<QPair<int, QString>>& words, const SpokenWords& result)
{
    speaking_ = false;
    // Any difference in count is treated as a failed run.
    if (result.voices.size() != words.size()) {
        if (words.size() > 1) {
            // Prepending from the back keeps the order: ids 4, 7 and 9 return to the front as 4,
            // 7, 9.
            for (qsizetype i = words.size() - 1; i >= 0; --i)
                toSpeak_.prepend(words[i].first);
            singly_ = int(words.size());
        } else if (voicingAll_) {
            // In sayAll mode one failed word is recorded and the round goes on.
            failures_ << QStringLiteral("%1: %2\n%3").arg(words[0].second, result.error, result.detail);
            failedWords_ << words[0].second;
            emit progressed(++voicedCount_);
        } else {
            // end() runs first, so ended() fires with empty lists before failed() reports the
            // error.
            end();
            emit failed(result.error, result.detail);
            return;
        }
        speakNext();
        return;
    }
    // Progress moves by the whole run at once, e.g. from 5 to 10.
    if (voicingAll_)
        voicedCount_ += int(words.size());
    emit voiced(words, result.voices);
    if (voicingAll_)
        emit progressed(voicedCount_);
    speakNext();
}

// The one way a round ends: done, cancelled, or its one word failed.
void VoicingQueue::end()
{
    speaking_ = false;
    voicingAll_ = false;
    singly_ = 0;
    const QStringList failedWords = std::exchange(failedWords_, {});
    const QString detail = std::exchange(failures_, {}).join(QStringLiteral("\n\n"));
    emit ended(failedWords, detail);
}
