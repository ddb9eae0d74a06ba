/*
 * Handles a word's voice: importing a WAV, recording from the microphone, synthesising one word or
 * every word through the voicing queue, playing it and removing it. Each change to a voice goes
 * through DraftHistory as an edit, and then the word's list row and the voice label are refreshed.
 * Recording is a two-click cycle that locks every other control until the recorder's stop callback
 * arrives. A voice-all run turns VoiceAll into a stop button and shows a progress bar until the
 * queue reports its end.
 */
#include "topic_maker.h"

#include "maker_text.h"
#include "voicing_queue.h"

#include "shell/app.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

using namespace makerText;

void TopicMaker::connectVoicing()
{
    // When a run starts, showWord is called so the synthesis buttons and labels follow the
    // speaking state.
    connect(voicing_, &VoicingQueue::runStarted, this, &TopicMaker::showWord);
    connect(voicing_, &VoicingQueue::progressed, VoiceProgress, &QProgressBar::setValue);
    connect(voicing_, &VoicingQueue::voiced, this, &TopicMaker::voiced);
    connect(voicing_, &VoicingQueue::failed, this, &TopicMaker::reportDetailed);
    connect(voicing_, &VoicingQueue::ended, this, &TopicMaker::voicingEnded);
}

void TopicMaker::takeVoiceFile(const QString& path)
{
    QString error;
    std::optional<Voice> voice = importWav(path, error);
    // A file that cannot be imported leaves the word's voice as it was.
    if (!voice) {
        report(error);
        return;
    }
    setVoice(std::move(voice));
}

void TopicMaker::setVoice(std::optional<Voice> voice)
{
    // The editor reports whether anything changed, and only then is the list row rewritten; the
    // label is refreshed either way. A null voice removes the word's voice.
    if (history_.edit(DraftHistory::Kind::Other, [&] { return editor_.setVoice(std::move(voice)); }))
        refreshListItem(currentWord());
    showVoice();
}

void TopicMaker::recordClicked()
{
    if (!word())
        return;
    // The first click starts recording. A failed start leaves the button's text and tip as they
    // were.
    if (!services_.recorder.recording()) {
        QString error;
        if (!services_.recorder.start(error)) {
            report(error);
            return;
        }
        RecordVoice->setText(stopRecording);
        RecordVoice->setToolTip(stopRecordingTip);
        setRecording(true);
        showVoice();
        return;
    }
    // On the second click the button is disabled until stop answers, so a stop cannot be asked for
    // twice.
    RecordVoice->setEnabled(false);
    // The word index is captured now because the callback may come later.
    services_.recorder.stop([this, recordedWord = currentWord()](std::optional<Voice> voice, const QString& error) {
        recorded(recordedWord, std::move(voice), error);
    });
}

void TopicMaker::recorded(int recordedWord, std::optional<Voice> voice, const QString& error)
{
    RecordVoice->setText(record);
    RecordVoice->setToolTip(recordTip);
    RecordVoice->setEnabled(true);
    setRecording(false);
    if (!voice) {
        showVoice();
        report(error);
        return;
    }
    // The voice is kept only if the same word is still the current one.
    if (recordedWord == currentWord())
        setVoice(std::move(voice));
}

// While the microphone records, only its button works: the recording belongs to the word that
// was shown when it started.
void TopicMaker::setRecording(bool recording)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ChooseFolder, OpenTopic, NewTopic, NameBox, WordList, AddWord, RemoveWord, MoveUp, MoveDown, ArticleBox,
             NounBox, ChoosePicture, ImportVoice, SynthesiseVoice, VoiceAll, PlayVoice, RemoveVoice, SaveTopic, Quit})
        control->setEnabled(!recording);
    if (!recording)
        showWord();  // what the current word allows
}

void TopicMaker::importVoice()
{
    if (!word())
        return;
    // The dialog opens in the topic's folder; cancelling gives no path.
    const std::optional<QString> path =
        app().files.open(this, QStringLiteral("Importa la voce"), wavFilter, draft().folder);
    if (path)
        takeVoiceFile(*path);
}

void TopicMaker::synthesiseVoice()
{
    const DraftWord* w = word();
    if (!w || voicing_->speaking())
        return;
    // A blank noun gives the synthesiser nothing to say.
    if (w->noun.trimmed().isEmpty()) {
        report(QStringLiteral("Scrivi prima la parola."));
        return;
    }
    voicing_->sayOne(w->id);
}

void TopicMaker::voiceAllClicked()
{
    // While any run is speaking, this button stops it.
    if (voicing_->speaking()) {
        voicing_->cancel();
        return;
    }
    // Shown before the first run goes, which may answer at once.
    VoiceProgress->setValue(0);
    VoiceAll->setText(stopVoicing);
    VoiceAll->setToolTip(stopVoicingTip);
    const int count = voicing_->sayAll();
    // Zero means every written word already has a voice, so the button goes back at once.
    if (count == 0) {
        VoiceAll->setText(voiceAll);
        VoiceAll->setToolTip(voiceAllTip);
        tell(QStringLiteral("Ogni parola scritta ha già una voce."));
        return;
    }
    VoiceProgress->setRange(0, count);
    VoiceProgress->show();
}

void TopicMaker::voiced(const QList<QPair<int, QString>>& words, const QList<Voice>& voices)
{
    // Read before the edit: whether this batch belongs to a voice-all run.
    const bool all = voicing_->voicingAll();
    int last = -1;
    history_.edit(DraftHistory::Kind::Other, [&] {
        // giveVoices returns the index of the last word given a voice, or a negative number when
        // none was, and an edit is recorded only in the first case.
        last = editor_.giveVoices(words, voices, all);
        return last >= 0;
    });
    for (const auto& [id, text] : words)
        if (const DraftWord* w = editor_.wordById(id))
            refreshListItem(int(w - draft().words.data()));
    showVoice();
    // A single synthesis plays its new voice at once if its word is still shown; a voice-all run
    // stays silent.
    if (!all && last >= 0 && last == currentWord())
        playVoice();
}

void TopicMaker::voicingEnded(const QStringList& failedWords, const QString& detail)
{
    VoiceProgress->hide();
    VoiceAll->setText(voiceAll);
    VoiceAll->setToolTip(voiceAllTip);
    showWord();
    emit voicingFinished();
    if (failedWords.isEmpty())
        return;
    // One failed word is named in the sentence. Several are counted and listed, e.g. "3 parole …
    // (gatto, cane, casa)".
    const QString message =
        failedWords.size() == 1
            ? QStringLiteral(
                  "La parola \"%1\" è rimasta senza voce: il computer non ha saputo "
                  "dirla.")
                  .arg(failedWords[0])
            : QStringLiteral("%1 parole sono rimaste senza voce: il computer non ha saputo dirle (%2).")
                  .arg(failedWords.size())
                  .arg(failedWords.join(QStringLiteral(", ")));
    reportDetailed(message, detail);
}

void TopicMaker::playVoice()
{
    const DraftWord* w = word();
    if (!w || !w->voice || !listening_.isValid())
        return;
    // A fresh name each time: the sound output keeps what it played by name.
    const QString path = listening_.filePath(QStringLiteral("voice%1.wav").arg(++listened_));
    QString error;
    if (saveVoice(*w->voice, path, error))
        app().sound.playSoundFile(path);
}

void TopicMaker::removeVoice()
{
    setVoice(std::nullopt);
}
