/*
 * Shows the current draft and word in the maker's widgets. showDraft refills everything when the
 * draft changes as a whole. selectWord and the word-level functions refresh only the shown word
 * through showWord, which enables controls, fills the article and noun, draws the picture crop,
 * and updates the article hint and the voice label. refreshListItem keeps one list row in step
 * with its word. The decoded source picture is held in source_, so dragging the crop frame does
 * not decode the file again.
 */
#include "topic_maker.h"

#include "maker_text.h"
#include "voicing_queue.h"

#include "formats/word_file.h"
#include "toolkit/controls.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace makerText;

void TopicMaker::showDraft()
{
    // showing_ stays true while the folder, name and list are filled from the draft, and is
    // cleared before the word itself is shown.
    showing_ = true;
    FolderBox->setText(QDir::toNativeSeparators(draft().folder));
    NameBox->setText(draft().name);
    WordList->clear();
    for (const DraftWord& word : draft().words)
        WordList->addItem(word.word());
    // Each item is first added with its plain word, then rewritten with its number and what it
    // lacks, because refreshListItem needs an item at every index.
    for (int i = 0; i < WordList->count(); ++i)
        refreshListItem(i);
    // The list selects currentWord only after the editor has settled it for the new draft.
    editor_.settleCurrent();
    WordList->setCurrentRow(currentWord());
    showing_ = false;
    source_ = QImage();
    // A picture that cannot be read leaves source_ null and its error unused, so the frame is
    // cleared.
    if (const DraftWord* w = word(); w && !w->picturePath.isEmpty()) {
        QString error;
        source_ = readSourcePicture(w->picturePath, error);
    }
    showWord();
}

void TopicMaker::refreshListItem(int index)
{
    QListWidgetItem* item = WordList->item(index);
    const DraftWord& word = draft().words[index];
    // A blank noun shows the new-word text in place of the word.
    const QString text = word.noun.trimmed().isEmpty() ? newWord : word.word();
    QStringList missing;
    if (word.picturePath.isEmpty())
        missing << QStringLiteral("immagine");
    if (!word.voice)
        missing << QStringLiteral("voce");
    // For example, word 3 with neither picture nor voice reads "3. <word>   (manca: immagine,
    // voce)". A stale voice adds what that voice says.
    item->setText(
        QStringLiteral("%1. %2").arg(index + 1).arg(text) +
        (missing.isEmpty() ? QString() : QStringLiteral("   (manca: %1)").arg(missing.join(QStringLiteral(", ")))) +
        (word.staleVoice() ? QStringLiteral("   (voce di \"%1\")").arg(word.voiceSays) : QString()));
    // Red marks a word that has no picture yet.
    item->setForeground(word.picturePath.isEmpty() ? QColor(0xC0, 0x00, 0x00) : QColor(Qt::black));
}

void TopicMaker::showWord()
{
    enableWordControls();
    showWordText();
    if (word() && !source_.isNull())
        Picture->showPicture(source_, word()->crop);
    else
        Picture->clearPicture();
    showArticleHint();
    showVoice();
}

// What the draft and the word shown allow.
void TopicMaker::enableWordControls()
{
    const qsizetype count = draft().words.size();
    // One word gives "1 parola (da …)" with the minimum and maximum; AddWord greys once the count
    // reaches the maximum.
    CountLabel->setText(QStringLiteral("%1 %2 (da %3 a %4)")
                            .arg(count)
                            .arg(count == 1 ? QStringLiteral("parola") : QStringLiteral("parole"))
                            .arg(minUserWords)
                            .arg(maxUserWords));
    AddWord->setEnabled(count < maxUserWords);
    const bool w = word() != nullptr;
    for (QWidget* control :
         std::initializer_list<QWidget*>{RemoveWord, ArticleBox, NounBox, ChoosePicture, ImportVoice})
        control->setEnabled(w);
    // MoveUp needs a word above and MoveDown a word below. With 5 words and the last one shown,
    // currentWord() + 1 is 5, which is not below 5, so MoveDown greys.
    MoveUp->setEnabled(w && currentWord() > 0);
    MoveDown->setEnabled(w && currentWord() + 1 < count);
    QString whyNot;
    RecordVoice->setEnabled(w && services_.recorder.available(whyNot));
    const bool speech = services_.speech.available(whyNot);
    // A single synthesis waits while anything speaks. Voice-all stays enabled during its own run
    // so that clicking it can cancel the run.
    SynthesiseVoice->setEnabled(w && speech && !voicing_->speaking());
    VoiceAll->setEnabled(speech && (voicing_->voicingAll() || !voicing_->speaking()));
}

void TopicMaker::showWordText()
{
    showing_ = true;
    if (const DraftWord* w = word()) {
        // indexOf gives -1 for an article not in the list, and adding one lands on the dash at
        // index 0.
        ArticleBox->setCurrentIndex(int(articles().indexOf(w->article)) + 1);
        NounBox->setText(w->noun);
    } else {
        ArticleBox->setCurrentIndex(0);
        NounBox->clear();
    }
    showing_ = false;
}

void TopicMaker::showEditedWord()
{
    showing_ = true;
    // After an edit to the shown word, only the article box is reset from the word; the noun box
    // is left as it is.
    ArticleBox->setCurrentIndex(int(articles().indexOf(word()->article)) + 1);
    showing_ = false;
    refreshListItem(currentWord());
    showArticleHint();
    showVoice();
}

void TopicMaker::showArticleHint()
{
    const DraftWord* w = word();
    const QString likely = w ? likelyArticle(w->article, w->noun.trimmed()) : QString();
    // With no word, or no usual article for it, the hint and its tool tip are cleared.
    if (likely.isEmpty()) {
        ArticleHint->clear();
        ArticleHint->setToolTip(QString());
        return;
    }
    ArticleHint->setText(QStringLiteral("Di solito: %1").arg(joinArticle(likely, w->noun.trimmed())));
    ArticleHint->setToolTip(QStringLiteral(" Usually \"%1\" before these letters; keep yours if the word is an "
                                           "exception ")
                                .arg(likely));
}

void TopicMaker::showVoice()
{
    const DraftWord* w = word();
    const bool voiced = w && w->voice;
    PlayVoice->setEnabled(voiced);
    RemoveVoice->setEnabled(voiced);
    // The label cases are checked in order: recording, stale voice, voice length, synthesis in
    // progress, none. The first case that holds wins.
    if (services_.recorder.recording()) {
        VoiceLabel->setText(QStringLiteral("Registrazione…"));
        VoiceLabel->setToolTip(QStringLiteral(" Recording "));
    } else if (w && w->staleVoice()) {
        VoiceLabel->setText(QStringLiteral("La voce dice \"%1\"").arg(w->voiceSays));
        VoiceLabel->setToolTip(
            QStringLiteral(" The voice was made before the word was changed: make a new one, or "
                           "keep it when saving "));
    } else if (voiced) {
        // The length is shown to one decimal, e.g. "Voce di 1.5 s".
        VoiceLabel->setText(QStringLiteral("Voce di %1 s").arg(w->voice->seconds(), 0, 'f', 1));
        VoiceLabel->setToolTip(QStringLiteral(" The word has a voice "));
    } else if (w && voicing_->speaking() && (voicing_->waitsFor(w->id) || !voicing_->voicingAll())) {
        VoiceLabel->setText(QStringLiteral("Sintesi…"));
        VoiceLabel->setToolTip(QStringLiteral(" The computer is making the word's voice "));
    } else {
        VoiceLabel->setText(w ? QStringLiteral("Nessuna voce") : QString());
        VoiceLabel->setToolTip(QStringLiteral(" The word has no voice yet "));
    }
}

void TopicMaker::selectWord(int index)
{
    // Selection is ignored while recording, so the recording stays with the word it started on.
    if (services_.recorder.recording())
        return;
    editor_.select(index);
    readSource();
    showWord();
}

// The source of the word shown, decoded once for dragging its frame; what went wrong with it in
// the hint.
void TopicMaker::readSource()
{
    source_ = QImage();
    const DraftWord* w = word();
    if (w && !w->picturePath.isEmpty()) {
        QString error;
        source_ = readSourcePicture(w->picturePath, error);
        if (source_.isNull())
            PictureHint->setText(error);
    }
    // No picture at all restores the drag hint, while a read error keeps its message in the hint.
    if (source_.isNull() && w && w->picturePath.isEmpty())
        PictureHint->setText(dragHint);
}
