/*
 * Runs the window where a teacher makes or edits a topic. The constructor builds and wires the
 * controls, and each action goes to a DraftEditor through DraftHistory::edit, most of them
 * redrawing only when that edit returns true. showing_ is raised while controls are refilled from
 * the draft, so the handlers it guards ignore those changes. Starting a new topic, opening one and
 * quitting ask first when the draft is dirty, and undo and redo are ignored while the recorder
 * runs. Saving checks the draft, asks about stale voices and about replacing another topic, writes
 * through saveTopic and then loads the saved file as the current topic.
 */
#include "topic_maker.h"

#include "file_drop.h"
#include "maker_text.h"
#include "topic_files.h"
#include "voicing_queue.h"

#include "formats/word_file.h"
#include "shell/ui.h"
#include "toolkit/twips.h"
#include "vocabulary/topic_loader.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

using namespace makerText;

TopicMaker::TopicMaker(App& app, MakerServices& services)
    : AppForm(app, Kind::Screen, title, 900 * twips::perPixel + screenFrameWidthTw,
              640 * twips::perPixel + screenFrameHeightTw, ui::dialogColour),
      services_(services),
      voicing_(new VoicingQueue(services.speech, editor_, this))
{
    buildTopicControls();
    buildWordList();
    buildWordControls();
    buildVoiceControls();
    // The build steps come first, as the steps after them work on the controls they create.
    disableUnavailable();
    connectControls();
    connectVoicing();

    // A new draft starts in the Documents folder, or in the home folder when that location is not
    // a directory.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    editor_.start(folder);
    showDraft();
}

// The text box loses the focus as the window goes, after the draft has gone.
TopicMaker::~TopicMaker()
{
    NounBox->blockSignals(true);
}

bool TopicMaker::speaking() const
{
    return voicing_->speaking();
}

void TopicMaker::connectControls()
{
    connect(ChooseFolder, &QPushButton::clicked, this, &TopicMaker::chooseFolder);
    connect(OpenTopic, &QPushButton::clicked, this, &TopicMaker::openTopic);
    connect(NewTopic, &QPushButton::clicked, this, &TopicMaker::newTopic);
    UndoAction = new QAction(this);
    UndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Added to the window itself, so the shortcuts work without any menu.
    addAction(UndoAction);
    connect(UndoAction, &QAction::triggered, this, &TopicMaker::undo);
    RedoAction = new QAction(this);
    RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(RedoAction);
    connect(RedoAction, &QAction::triggered, this, &TopicMaker::redo);
    connect(NameBox, &QLineEdit::textEdited, this, &TopicMaker::nameEdited);
    connect(WordList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row changes made while showDraft fills the list are ignored, so refilling does not
        // select a word.
        if (!showing_)
            selectWord(row);
    });
    // Pictures and WAV files from the file manager are dropped on their word.
    auto* drop = new FileDrop(WordList, [this] { return !services_.recorder.recording(); });
    connect(drop, &FileDrop::dropped, this, [this](const QStringList& paths, int row) {
        // A negative row becomes words.size(), one past the last word.
        dropFiles(paths, row >= 0 ? row : int(draft().words.size()));
    });
    connect(AddWord, &QPushButton::clicked, this, &TopicMaker::addWord);
    connect(RemoveWord, &QPushButton::clicked, this, &TopicMaker::removeWord);
    connect(MoveUp, &QPushButton::clicked, this, [this] { moveWord(-1); });
    connect(MoveDown, &QPushButton::clicked, this, [this] { moveWord(1); });
    connect(NounBox, &QLineEdit::textEdited, this, &TopicMaker::nounEdited);
    connect(NounBox, &QLineEdit::editingFinished, this, &TopicMaker::nounFinished);
    connect(ArticleBox, &QComboBox::activated, this, &TopicMaker::articleChosen);
    connect(ChoosePicture, &QPushButton::clicked, this, &TopicMaker::choosePicture);
    connect(Picture, &CropView::dragged, this, &TopicMaker::moveCrop);
    connect(RecordVoice, &QPushButton::clicked, this, &TopicMaker::recordClicked);
    connect(ImportVoice, &QPushButton::clicked, this, &TopicMaker::importVoice);
    connect(SynthesiseVoice, &QPushButton::clicked, this, &TopicMaker::synthesiseVoice);
    connect(VoiceAll, &QPushButton::clicked, this, &TopicMaker::voiceAllClicked);
    connect(PlayVoice, &QPushButton::clicked, this, &TopicMaker::playVoice);
    connect(RemoveVoice, &QPushButton::clicked, this, &TopicMaker::removeVoice);
    connect(SaveTopic, &QPushButton::clicked, this, &TopicMaker::save);
    connect(Quit, &QPushButton::clicked, this, &TopicMaker::quit);
}

void TopicMaker::report(const QString& message)
{
    // report differs from tell only by the beep before the message.
    app().beeper.beep();
    tell(message);
}

void TopicMaker::tell(const QString& message)
{
    app().messages.show(this, message, title);
}

void TopicMaker::reportDetailed(const QString& message, const QString& detail)
{
    app().beeper.beep();
    services_.detailed.show(this, message, detail, title);
}

bool TopicMaker::mayDiscardChanges()
{
    // Asks only when the draft has unsaved changes; a "no" leaves everything as it is.
    return !editor_.dirty() || services_.questions.ask(this, discardChanges, title);
}

void TopicMaker::chooseFolder()
{
    const std::optional<QString> folder =
        services_.folders.choose(this, QStringLiteral("Cartella del tema"), draft().folder);
    if (!folder)
        return;
    // Goes through history_, so the folder change can be undone like any other edit.
    history_.edit(DraftHistory::Kind::Other, [&] {
        editor_.setFolder(*folder);
        return true;
    });
    // Cleared because the opened file lay in the old folder, so saving in the new one asks before
    // replacing a topic of the same name there.
    openedWordFile_.clear();
    FolderBox->setText(QDir::toNativeSeparators(draft().folder));
}

void TopicMaker::newTopic()
{
    if (!mayDiscardChanges())
        return;
    // Synthesis is cancelled and the history cleared before the new draft is shown, so undo cannot
    // lead back into the old one.
    voicing_->cancel();
    editor_.start(draft().folder);
    history_.clear();
    openedWordFile_.clear();
    showDraft();
}

void TopicMaker::openTopic()
{
    if (!mayDiscardChanges())
        return;
    const std::optional<QString> path =
        app().files.open(this, QStringLiteral("Apri un tema"), topicFilter, draft().folder);
    if (!path)
        return;
    QString error;
    // The free function from topic_files, not this member; the current draft is replaced only if
    // the file reads.
    std::optional<TopicDraft> opened = ::openTopic(*path, error);
    if (!opened) {
        report(error);
        return;
    }
    voicing_->cancel();
    editor_.open(std::move(*opened));
    history_.clear();
    // Kept absolute so that save can compare it with the path it builds; a match lets saving
    // replace that topic without asking.
    openedWordFile_ = QFileInfo(*path).absoluteFilePath();
    showDraft();
    // For 12 words of which 9 have a picture, the message reads "3 parole su 12".
    int pictures = 0;
    for (const DraftWord& w : draft().words)
        pictures += !w.picturePath.isEmpty();
    if (pictures < draft().words.size())
        tell(QStringLiteral("%1 parole su %2 non hanno un'immagine: scegline una per ciascuna prima di salvare.")
                 .arg(draft().words.size() - pictures)
                 .arg(draft().words.size()));
}

void TopicMaker::nameEdited(const QString& name)
{
    history_.edit(DraftHistory::Kind::Naming, [&] {
        editor_.setName(name);
        return true;
    });
}

void TopicMaker::addWord()
{
    // Nothing is redrawn or focused when the editor refuses the new word.
    if (!history_.edit(DraftHistory::Kind::Other, [this] { return editor_.addWord(); }))
        return;
    showDraft();
    NounBox->setFocus();
}

void TopicMaker::removeWord()
{
    if (history_.edit(DraftHistory::Kind::Other, [this] { return editor_.removeWord(); }))
        showDraft();
}

void TopicMaker::moveWord(int by)
{
    if (history_.edit(DraftHistory::Kind::Other, [this, by] { return editor_.moveWord(by); }))
        showDraft();
}

void TopicMaker::nounEdited(const QString& text)
{
    if (showing_)
        return;
    // Only the edited word's own controls are redrawn, not the whole draft.
    if (history_.edit(DraftHistory::Kind::Typing, [&] { return editor_.typeNoun(text); }))
        showEditedWord();
}

// A word typed with its article ("lo zio", "l'albero") gives the article to the list beside it.
void TopicMaker::nounFinished()
{
    if (showing_)
        return;
    // When the editor takes no article from the noun, the box is left as typed.
    if (!history_.edit(DraftHistory::Kind::Other, [this] { return editor_.takeArticleFromNoun(); }))
        return;
    // The box is refilled with the noun left after its article was taken, and showing_ keeps that
    // from being handled as the teacher's typing.
    showing_ = true;
    NounBox->setText(word()->noun);
    showing_ = false;
    showEditedWord();
}

void TopicMaker::articleChosen(int index)
{
    if (showing_)
        return;
    // The box's entry n goes to the editor as n - 1, so the first entry is -1.
    if (history_.edit(DraftHistory::Kind::Other, [this, index] { return editor_.chooseArticle(index - 1); }))
        showEditedWord();
}

// Several pictures go in their names' order to the word shown and the ones after it; words are
// added for pictures beyond the last, up to the most a topic holds.
void TopicMaker::choosePicture()
{
    if (!word())
        return;
    // The dialog opens where the last pictures came from, or in the topic's folder before any was
    // chosen.
    const QString first = lastPictureFolder_.isEmpty() ? draft().folder : lastPictureFolder_;
    assignPictures(services_.pictures.openMany(this, QStringLiteral("Scegli le immagini"), pictureFilter, first),
                   currentWord());
}

void TopicMaker::assignPictures(const QStringList& paths, int first)
{
    if (paths.isEmpty() || first < 0)
        return;
    DraftEditor::Placed placed;
    const bool changed = history_.edit(DraftHistory::Kind::Other, [&] {
        placed = editor_.placePictures(
            paths, first, [](const QString& path, QString& error) { return !readSourcePicture(path, error).isNull(); });
        // The edit counts as a change only when at least one picture was placed.
        return placed.count > 0;
    });
    // Updated even when nothing was placed, from placed.firstPath.
    lastPictureFolder_ = QFileInfo(placed.firstPath).absolutePath();
    if (changed) {
        PictureHint->setText(dragHint);
        showDraft();
    }
    // All errors come in one message, after the placed pictures are shown.
    if (!placed.errors.isEmpty())
        report(placed.errors.join(u'\n'));
}

// Dropped below the last word, the files make new words.
void TopicMaker::dropFiles(const QStringList& paths, int index)
{
    const DroppedFiles files = sortDroppedFiles(paths);
    // Pictures are placed before the voices are looked at, so a drop of both keeps the pictures
    // even when the voice is refused.
    if (!files.pictures.isEmpty())
        assignPictures(files.pictures, index);
    if (files.voices.isEmpty())
        return;
    if (files.voices.size() > 1) {
        report(QStringLiteral("Una parola ha una voce sola: trascina un file WAV alla volta."));
        return;
    }
    if (index >= draft().words.size()) {
        report(QStringLiteral("Trascina il file WAV sulla sua parola."));
        return;
    }
    // The drop's word is selected and shown before takeVoiceFile runs.
    editor_.select(index);
    showDraft();
    takeVoiceFile(files.voices[0]);
}

void TopicMaker::moveCrop(QPointF pixels)
{
    const DraftWord* w = word();
    if (!w || source_.isNull())
        return;
    // dragCrop turns the drag into a crop from the source's size and the current crop; the picture
    // is redrawn with the crop read back from the draft, whether or not the edit changed it.
    const CropPosition crop = dragCrop(source_.size(), w->crop, pixels);
    history_.edit(DraftHistory::Kind::Dragging, [&] { return editor_.setCrop(crop); });
    Picture->showPicture(source_, word()->crop);
}

void TopicMaker::undo()
{
    // Undo and redo are both ignored while the recorder runs.
    if (!services_.recorder.recording() && history_.undo())
        showDraft();
}

void TopicMaker::redo()
{
    if (!services_.recorder.recording() && history_.redo())
        showDraft();
}

bool TopicMaker::keepStaleVoices()
{
    const QStringList stale = editor_.staleVoices();
    // With nothing stale the teacher is not asked; after a yes, or with nothing stale,
    // keepStaleVoices returns the indices whose list rows are redrawn.
    if (!stale.isEmpty() &&
        !services_.questions.ask(this,
                                 QStringLiteral("Queste parole sono cambiate dopo la loro voce: %1. Salvarle con la "
                                                "voce di prima?")
                                     .arg(stale.join(QStringLiteral("; "))),
                                 title))
        return false;
    for (int index : editor_.keepStaleVoices())
        refreshListItem(index);
    showVoice();
    return true;
}

void TopicMaker::save()
{
    // The box's text is copied into the draft when its trimmed form differs, so the name checked
    // and saved is the one shown.
    if (NameBox->text().trimmed() != draft().name)
        editor_.setName(NameBox->text());
    if (const QString problem = draftProblem(draft()); !problem.isEmpty()) {
        report(problem);
        return;
    }
    if (!keepStaleVoices())
        return;
    const QString wordFile = QDir(draft().folder).absoluteFilePath(draft().name + QStringLiteral(".txt"));
    // Asks only for a topic other than the one opened or last saved here, comparing absolute
    // paths.
    if (topicExists(draft().folder, draft().name) && wordFile != openedWordFile_ &&
        !services_.questions.ask(
            this, QStringLiteral("Nella cartella c'è già un tema \"%1\". Sostituirlo con questo?").arg(draft().name),
            title))
        return;
    setPointer(Pointer::Hourglass);
    // Called without mayMove, so every move is allowed.
    const SaveResult result = saveTopic(draft());
    setPointer(Pointer::Normal);
    if (!result.saved) {
        // A failure that carries the system's text opens the detailed message; otherwise a plain
        // one.
        if (result.detail.isEmpty())
            report(result.message);
        else
            reportDetailed(result.message, result.detail);
        return;
    }
    // Updated so a second save of the same topic does not ask again.
    openedWordFile_ = wordFile;
    editor_.markSaved();

    // The saved topic as the games will load it.
    app().state.wordFilePath = wordFile;
    loadUserFile(app(), this);
    // An empty first word means loading failed, and the success message is not shown.
    if (app().state.words[0].isEmpty())
        return;  // the loader has said what is wrong
    tellSaved();
}

void TopicMaker::tellSaved()
{
    int voices = 0;
    for (const DraftWord& w : draft().words)
        voices += w.voice.has_value();
    // %3 is used twice, as every saved word has one picture: 12 words with 5 voices read "12
    // parole, 12 immagini, 5 voci".
    tell(QStringLiteral("Il tema \"%1\" è salvato in %2: %3 parole, %3 immagini, %4 voci. I giochi lo caricano: "
                        "sceglilo con \"Altri\" nell'elenco dei temi.")
             .arg(draft().name, QDir::toNativeSeparators(draft().folder))
             .arg(draft().words.size())
             .arg(voices));
}

void TopicMaker::quit()
{
    if (!mayDiscardChanges())
        return;
    // Ends the program only after the discard question has passed.
    app().endProgram();
}

void TopicMaker::unload()
{
    // Closing the window goes through quit, so unsaved changes are asked about there too.
    quit();
}
