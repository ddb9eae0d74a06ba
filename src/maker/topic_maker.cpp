#include "topic_maker.h"

#include "topic_files.h"

#include "shell/ui.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "vocabulary/topic_loader.h"
#include "formats/word_file.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString title = QStringLiteral("Crea un tema");
const QString pictureFilter = QStringLiteral(
    "Immagini (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.svg *.JPG *.JPEG *.PNG *.WEBP *.BMP *.GIF *.SVG)");
const QString wavFilter = QStringLiteral("Suoni WAV (*.wav *.WAV)");
const QString topicFilter = QStringLiteral("File di testo (*.txt)");
const FontSpec textFont{.family = QStringLiteral("Verdana"), .points = 10};
const QColor disabledFace(0xDC, 0xDC, 0xDC);
// Changes undone at most: the voices in them are shared, not copied.
constexpr int undoDepth = 200;
// Words given to festival in one run: enough that loading its voice does not dominate, few
// enough that the progress moves and cancelling stops soon.
constexpr int wordsPerRun = 5;

QLineEdit* makeTextBox(QWidget* parent, const QRect& tw, const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setFont(makeFont(textFont));
    box->setToolTip(tip);
    twips::setRect(box, tw);
    return box;
}

QPushButton* makeMakerButton(QWidget* parent, const QString& caption, const QString& tip, const QRect& tw)
{
    QPushButton* button = makeButton(parent, caption, tw, ui::buttonColour, {.points = 10});
    button->setToolTip(tip);
    // Greyed text alone on the cyan face is hard to tell from a live button: a disabled one
    // goes grey all over.
    button->setStyleSheet(button->styleSheet() +
                          QStringLiteral("QPushButton:disabled { background-color: %1; color: #8c8c8c;"
                                         " border: 1px solid #b4b4b4; }")
                              .arg(disabledFace.name()));
    return button;
}

QLabel* makeCaption(QWidget* parent, const QString& caption, const QString& tip, const QRect& tw)
{
    QLabel* label = makeLabel(parent, caption, tw, {.points = 11});
    label->setToolTip(tip);
    return label;
}

constexpr int px = twips::perPixel;

// File names in a person's order: the numbers in them by value ("foto2" before "foto10"), the
// rest without regard to case. Whatever the locale's collation can do.
bool namesInOrder(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i, startB = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            // Leading zeros do not count: "foto07" is 7.
            const QString numberA = a.mid(startA, i - startA), numberB = b.mid(startB, j - startB);
            const QString plainA = QString(numberA).remove(QRegularExpression(QStringLiteral("^0+")));
            const QString plainB = QString(numberB).remove(QRegularExpression(QStringLiteral("^0+")));
            if (plainA.size() != plainB.size())
                return plainA.size() < plainB.size();
            if (plainA != plainB)
                return plainA < plainB;
            continue;
        }
        const int order = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b;
}

}  // namespace

CropView::CropView(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::OpenHandCursor);
    setAlignment(Qt::AlignCenter);
    // In a maximised window the picture grows with the design.
    setScaledContents(true);
}

void CropView::showPicture(const QImage& source, CropPosition crop)
{
    setPixmap(QPixmap::fromImage(fitPicture(source, crop)));
}

void CropView::clearPicture()
{
    clear();
    setText(QStringLiteral("Nessuna immagine"));
}

void CropView::mousePressEvent(QMouseEvent* event)
{
    last_ = event->position();
}

void CropView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF moved = event->position() - last_;
    last_ = event->position();
    // The frame moves against the drag: the picture follows the pointer. The window may show
    // the design larger than its pixels.
    emit dragged(-moved / twips::scaleOf(this).factor);
}

TopicMaker::TopicMaker(App& app, MakerServices& services)
    : AppForm(app, Kind::Screen, title, 900 * px + screenFrameWidthTw, 640 * px + screenFrameHeightTw,
              ui::dialogColour),
      services_(services)
{
    QLabel* heading = makeLabel(this, title, {20 * px, 8 * px, 400 * px, 40 * px}, {.points = 18, .bold = true});
    heading->setToolTip(QStringLiteral(" Make a topic "));

    makeCaption(this, QStringLiteral("Cartella:"), QStringLiteral(" Folder "), {20 * px, 60 * px, 95 * px, 25 * px});
    FolderBox = makeTextBox(this, {120 * px, 58 * px, 480 * px, 28 * px},
                            QStringLiteral(" The folder where the topic's files are saved "));
    FolderBox->setReadOnly(true);
    ChooseFolder = makeMakerButton(this, QStringLiteral("Scegli…"), QStringLiteral(" Choose the folder "),
                                   {610 * px, 56 * px, 130 * px, 32 * px});
    OpenTopic = makeMakerButton(this, QStringLiteral("Apri un tema…"), QStringLiteral(" Open a topic to edit it "),
                                {750 * px, 56 * px, 130 * px, 32 * px});
    makeCaption(this, QStringLiteral("Nome:"), QStringLiteral(" Name "), {20 * px, 100 * px, 95 * px, 25 * px});
    NameBox = makeTextBox(this, {120 * px, 98 * px, 250 * px, 28 * px},
                          QStringLiteral(" The topic's name: its word file is this name with .txt "));
    NewTopic = makeMakerButton(this, QStringLiteral("Nuovo tema"), QStringLiteral(" Start a new topic "),
                               {750 * px, 96 * px, 130 * px, 32 * px});

    WordList = new QListWidget(this);
    WordList->setFont(makeFont(textFont));
    WordList->setToolTip(QStringLiteral(" The topic's words "));
    twips::setRect(WordList, {20 * px, 150 * px, 280 * px, 352 * px});
    // Pictures and WAV files from the file manager are dropped on their word.
    WordList->setAcceptDrops(true);
    WordList->viewport()->setAcceptDrops(true);
    WordList->viewport()->installEventFilter(this);
    MoveUp = makeMakerButton(this, QStringLiteral("Su"), QStringLiteral(" Move the word up "),
                             {20 * px, 508 * px, 135 * px, 34 * px});
    MoveDown = makeMakerButton(this, QStringLiteral("Giù"), QStringLiteral(" Move the word down "),
                               {165 * px, 508 * px, 135 * px, 34 * px});
    CountLabel = makeCaption(this, QString(), QStringLiteral(" A topic has 9 to 101 words "),
                             {20 * px, 550 * px, 280 * px, 25 * px});
    AddWord = makeMakerButton(this, QStringLiteral("Aggiungi parola"), QStringLiteral(" Add a word "),
                              {20 * px, 585 * px, 135 * px, 36 * px});
    RemoveWord = makeMakerButton(this, QStringLiteral("Togli parola"), QStringLiteral(" Remove the word "),
                                 {165 * px, 585 * px, 135 * px, 36 * px});

    makeCaption(this, QStringLiteral("Parola:"), QStringLiteral(" Word "), {330 * px, 152 * px, 65 * px, 25 * px});
    ArticleBox = new QComboBox(this);
    ArticleBox->setFont(makeFont(textFont));
    ArticleBox->setToolTip(
        QStringLiteral(" The article: it tells whether the word is masculine or feminine, "
                       "singular or plural "));
    ArticleBox->addItem(QStringLiteral("—"));
    ArticleBox->addItems(articles());
    twips::setRect(ArticleBox, {400 * px, 148 * px, 70 * px, 28 * px});
    NounBox =
        makeTextBox(this, {480 * px, 148 * px, 300 * px, 28 * px}, QStringLiteral(" The word, without its article "));
    ArticleHint = makeLabel(this, QString(), {400 * px, 180 * px, 480 * px, 25 * px}, {.points = 10});
    setTextColour(ArticleHint, QColor(0xC0, 0x00, 0x00));

    Picture = new CropView(this);
    setBackColour(Picture, Qt::white);
    Picture->setAutoFillBackground(true);
    Picture->setToolTip(QStringLiteral(" Drag the picture to choose the part that shows "));
    twips::setRect(Picture, {330 * px, 215 * px, 250 * px, 180 * px});
    ChoosePicture = makeMakerButton(this, QStringLiteral("Scegli l'immagine…"),
                                    QStringLiteral(" Choose a picture: JPEG, PNG, WebP, BMP, GIF or SVG; several "
                                                   "go to this word and the ones after it "),
                                    {600 * px, 215 * px, 200 * px, 36 * px});
    PictureHint = makeLabel(this, QStringLiteral("Trascina l'immagine per scegliere la parte che si vede."),
                            {600 * px, 260 * px, 280 * px, 120 * px}, {.points = 10});
    PictureHint->setToolTip(QStringLiteral(" Drag the picture to choose the part that shows "));
    PictureHint->setWordWrap(true);
    PictureHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    makeCaption(this, QStringLiteral("Voce:"), QStringLiteral(" Voice "), {330 * px, 410 * px, 65 * px, 25 * px});
    RecordVoice = makeMakerButton(this, QStringLiteral("Registra"), QStringLiteral(" Record the word "),
                                  {330 * px, 440 * px, 130 * px, 36 * px});
    ImportVoice = makeMakerButton(this, QStringLiteral("Importa WAV…"), QStringLiteral(" Import a WAV file "),
                                  {470 * px, 440 * px, 130 * px, 36 * px});
    SynthesiseVoice =
        makeMakerButton(this, QStringLiteral("Sintesi"), QStringLiteral(" Let the computer say the word "),
                        {610 * px, 440 * px, 130 * px, 36 * px});
    PlayVoice = makeMakerButton(this, QStringLiteral("Ascolta"), QStringLiteral(" Listen "),
                                {330 * px, 485 * px, 130 * px, 36 * px});
    RemoveVoice = makeMakerButton(this, QStringLiteral("Togli la voce"), QStringLiteral(" Remove the voice "),
                                  {470 * px, 485 * px, 130 * px, 36 * px});
    VoiceLabel = makeLabel(this, QString(), {610 * px, 485 * px, 270 * px, 36 * px}, {.points = 10});
    VoiceAll = makeMakerButton(this, QStringLiteral("Dai la voce a tutte"),
                               QStringLiteral(" Let the computer say every word that has no voice yet "),
                               {330 * px, 530 * px, 200 * px, 36 * px});
    VoiceProgress = new QProgressBar(this);
    VoiceProgress->setToolTip(QStringLiteral(" Words voiced so far "));
    VoiceProgress->setFormat(QStringLiteral("%v di %m"));
    twips::setRect(VoiceProgress, {540 * px, 536 * px, 340 * px, 24 * px});
    VoiceProgress->hide();

    SaveTopic = makeMakerButton(this, QStringLiteral("Salva"), QStringLiteral(" Save the topic "),
                                {610 * px, 585 * px, 130 * px, 40 * px});
    Quit = makeMakerButton(this, QStringLiteral("Esci"), QStringLiteral(" Quit "),
                           {750 * px, 585 * px, 130 * px, 40 * px});

    QString whyNot;
    if (!services_.recorder.available(whyNot)) {
        RecordVoice->setEnabled(false);
        RecordVoice->setToolTip(QStringLiteral(" Record the word: not possible here. ") + whyNot + u' ');
    }
    if (!services_.speech.available(whyNot)) {
        SynthesiseVoice->setEnabled(false);
        SynthesiseVoice->setToolTip(QStringLiteral(" Let the computer say the word: not possible here. ") + whyNot +
                                    u' ');
        VoiceAll->setEnabled(false);
        VoiceAll->setToolTip(QStringLiteral(" Let the computer say every word: not possible here. ") + whyNot + u' ');
    }

    connect(ChooseFolder, &QPushButton::clicked, this, &TopicMaker::chooseFolder);
    connect(OpenTopic, &QPushButton::clicked, this, &TopicMaker::openTopic);
    connect(NewTopic, &QPushButton::clicked, this, &TopicMaker::newTopic);
    UndoAction = new QAction(this);
    UndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    addAction(UndoAction);
    connect(UndoAction, &QAction::triggered, this, &TopicMaker::undo);
    RedoAction = new QAction(this);
    RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(RedoAction);
    connect(RedoAction, &QAction::triggered, this, &TopicMaker::redo);
    connect(NameBox, &QLineEdit::textEdited, this, [this](const QString& name) {
        remember(Change::Naming);
        draft_.name = name.trimmed();
        dirty_ = true;
    });
    connect(WordList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_)
            selectWord(row);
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

    draft_.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(draft_.folder).isDir())
        draft_.folder = QDir::homePath();
    showDraft();
}

// The text box loses the focus as the window goes, after the draft has gone.
TopicMaker::~TopicMaker()
{
    NounBox->blockSignals(true);
}

DraftWord* TopicMaker::word()
{
    return current_ >= 0 && current_ < draft_.words.size() ? &draft_.words[current_] : nullptr;
}

void TopicMaker::report(const QString& message)
{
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

DraftWord* TopicMaker::wordById(int id)
{
    for (DraftWord& w : draft_.words)
        if (w.id == id)
            return &w;
    return nullptr;
}

void TopicMaker::adopt(DraftWord& word)
{
    word.id = ++lastId_;
}

void TopicMaker::showDraft()
{
    showing_ = true;
    FolderBox->setText(QDir::toNativeSeparators(draft_.folder));
    NameBox->setText(draft_.name);
    WordList->clear();
    for (const DraftWord& word : draft_.words)
        WordList->addItem(word.word());
    for (int i = 0; i < WordList->count(); ++i)
        refreshListItem(i);
    if (current_ >= draft_.words.size())
        current_ = int(draft_.words.size()) - 1;
    if (current_ < 0 && !draft_.words.isEmpty())
        current_ = 0;
    WordList->setCurrentRow(current_);
    showing_ = false;
    const QImage none;
    source_ = none;
    if (DraftWord* w = word(); w && !w->picturePath.isEmpty()) {
        QString error;
        source_ = readSourcePicture(w->picturePath, error);
    }
    showWord();
}

void TopicMaker::refreshListItem(int index)
{
    QListWidgetItem* item = WordList->item(index);
    const DraftWord& word = draft_.words[index];
    const QString text = word.noun.trimmed().isEmpty() ? QStringLiteral("(nuova parola)") : word.word();
    QStringList missing;
    if (word.picturePath.isEmpty())
        missing << QStringLiteral("immagine");
    if (!word.voice)
        missing << QStringLiteral("voce");
    item->setText(
        QStringLiteral("%1. %2").arg(index + 1).arg(text) +
        (missing.isEmpty() ? QString() : QStringLiteral("   (manca: %1)").arg(missing.join(QStringLiteral(", ")))) +
        (word.staleVoice() ? QStringLiteral("   (voce di \"%1\")").arg(word.voiceSays) : QString()));
    item->setForeground(word.picturePath.isEmpty() ? QColor(0xC0, 0x00, 0x00) : QColor(Qt::black));
}

void TopicMaker::showWord()
{
    const qsizetype count = draft_.words.size();
    CountLabel->setText(QStringLiteral("%1 %2 (da %3 a %4)")
                            .arg(count)
                            .arg(count == 1 ? QStringLiteral("parola") : QStringLiteral("parole"))
                            .arg(minUserWords)
                            .arg(maxUserWords));
    AddWord->setEnabled(count < maxUserWords);
    DraftWord* w = word();
    for (QWidget* control :
         std::initializer_list<QWidget*>{RemoveWord, ArticleBox, NounBox, ChoosePicture, ImportVoice})
        control->setEnabled(w != nullptr);
    MoveUp->setEnabled(w && current_ > 0);
    MoveDown->setEnabled(w && current_ + 1 < count);
    QString whyNot;
    RecordVoice->setEnabled(w && services_.recorder.available(whyNot));
    const bool speech = services_.speech.available(whyNot);
    SynthesiseVoice->setEnabled(w && speech && !speaking_);
    VoiceAll->setEnabled(speech && (voicingAll_ || !speaking_));
    showing_ = true;
    if (w) {
        ArticleBox->setCurrentIndex(int(articles().indexOf(w->article)) + 1);
        NounBox->setText(w->noun);
    } else {
        ArticleBox->setCurrentIndex(0);
        NounBox->clear();
    }
    showing_ = false;
    if (w && !source_.isNull())
        Picture->showPicture(source_, w->crop);
    else
        Picture->clearPicture();
    showArticleHint();
    showVoice();
}

void TopicMaker::showArticleHint()
{
    const DraftWord* w = word();
    const QString likely = w ? likelyArticle(w->article, w->noun.trimmed()) : QString();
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
    if (services_.recorder.recording()) {
        VoiceLabel->setText(QStringLiteral("Registrazione…"));
        VoiceLabel->setToolTip(QStringLiteral(" Recording "));
    } else if (w && w->staleVoice()) {
        VoiceLabel->setText(QStringLiteral("La voce dice \"%1\"").arg(w->voiceSays));
        VoiceLabel->setToolTip(QStringLiteral(" The voice was made before the word was changed: make a new one, or "
                                              "keep it when saving "));
    } else if (voiced) {
        VoiceLabel->setText(QStringLiteral("Voce di %1 s").arg(w->voice->seconds(), 0, 'f', 1));
        VoiceLabel->setToolTip(QStringLiteral(" The word has a voice "));
    } else if (w && speaking_ && (toSpeak_.contains(w->id) || !voicingAll_)) {
        VoiceLabel->setText(QStringLiteral("Sintesi…"));
        VoiceLabel->setToolTip(QStringLiteral(" The computer is making the word's voice "));
    } else {
        VoiceLabel->setText(w ? QStringLiteral("Nessuna voce") : QString());
        VoiceLabel->setToolTip(QStringLiteral(" The word has no voice yet "));
    }
}

void TopicMaker::selectWord(int index)
{
    if (services_.recorder.recording())
        return;
    current_ = index;
    source_ = QImage();
    if (DraftWord* w = word(); w && !w->picturePath.isEmpty()) {
        QString error;
        source_ = readSourcePicture(w->picturePath, error);
        if (source_.isNull())
            PictureHint->setText(error);
    }
    if (source_.isNull() && word() && word()->picturePath.isEmpty())
        PictureHint->setText(QStringLiteral("Trascina l'immagine per scegliere la parte che si vede."));
    showWord();
}

void TopicMaker::chooseFolder()
{
    const std::optional<QString> folder =
        services_.folders.choose(this, QStringLiteral("Cartella del tema"), draft_.folder);
    if (!folder)
        return;
    remember();
    draft_.folder = *folder;
    openedWordFile_.clear();
    dirty_ = true;
    FolderBox->setText(QDir::toNativeSeparators(draft_.folder));
}

bool TopicMaker::mayDiscardChanges()
{
    return !dirty_ ||
           services_.questions.ask(this, QStringLiteral("Le modifiche non salvate andranno perse. Continuare?"), title);
}

void TopicMaker::newTopic()
{
    if (!mayDiscardChanges())
        return;
    const QString folder = draft_.folder;
    if (speaking_) {
        ++round_;
        toSpeak_.clear();
        voicingEnded();
    }
    draft_ = TopicDraft();
    draft_.folder = folder;
    forgetChanges();
    articlePicked_.clear();
    openedWordFile_.clear();
    current_ = -1;
    dirty_ = false;
    showDraft();
}

void TopicMaker::openTopic()
{
    if (!mayDiscardChanges())
        return;
    const std::optional<QString> path =
        app().files.open(this, QStringLiteral("Apri un tema"), topicFilter, draft_.folder);
    if (!path)
        return;
    QString error;
    std::optional<TopicDraft> opened = ::openTopic(*path, error);
    if (!opened) {
        report(error);
        return;
    }
    if (speaking_) {
        ++round_;
        toSpeak_.clear();
        voicingEnded();
    }
    draft_ = std::move(*opened);
    forgetChanges();
    for (DraftWord& w : draft_.words) {
        adopt(w);
        if (w.voice)
            w.voiceSays = w.word();
    }
    articlePicked_ = QList<bool>(draft_.words.size(), true);
    openedWordFile_ = QFileInfo(*path).absoluteFilePath();
    current_ = 0;
    dirty_ = false;
    showDraft();
    int pictures = 0;
    for (const DraftWord& w : draft_.words)
        pictures += !w.picturePath.isEmpty();
    if (pictures < draft_.words.size())
        tell(QStringLiteral("%1 parole su %2 non hanno un'immagine: scegline una per ciascuna prima di salvare.")
                 .arg(draft_.words.size() - pictures)
                 .arg(draft_.words.size()));
}

void TopicMaker::addWord()
{
    if (draft_.words.size() >= maxUserWords)
        return;
    remember();
    draft_.words.append(DraftWord{});
    adopt(draft_.words.back());
    articlePicked_.append(false);
    current_ = int(draft_.words.size()) - 1;
    dirty_ = true;
    showDraft();
    NounBox->setFocus();
}

void TopicMaker::removeWord()
{
    if (!word())
        return;
    remember();
    draft_.words.removeAt(current_);
    articlePicked_.removeAt(current_);
    dirty_ = true;
    showDraft();
}

void TopicMaker::nounEdited(const QString& text)
{
    DraftWord* w = word();
    if (!w || showing_)
        return;
    remember(Change::Typing);
    w = word();  // the remembered draft shares the words until this one changes
    w->noun = text;
    if (!articlePicked_.value(current_))
        w->article = text.trimmed().isEmpty() ? QString() : proposeArticle(text.trimmed());
    dirty_ = true;
    showing_ = true;
    ArticleBox->setCurrentIndex(int(articles().indexOf(w->article)) + 1);
    showing_ = false;
    refreshListItem(current_);
    showArticleHint();
    showVoice();
}

// A word typed with its article ("lo zio", "l'albero") gives the article to the list beside it.
void TopicMaker::nounFinished()
{
    DraftWord* w = word();
    if (!w || showing_)
        return;
    const ArticleAndNoun parts = splitArticle(w->noun);
    if (parts.article.isEmpty() || parts.noun.isEmpty())
        return;
    remember();
    w = word();
    w->article = parts.article;
    w->noun = parts.noun;
    articlePicked_[current_] = true;
    dirty_ = true;
    showing_ = true;
    ArticleBox->setCurrentIndex(int(articles().indexOf(w->article)) + 1);
    NounBox->setText(w->noun);
    showing_ = false;
    refreshListItem(current_);
    showArticleHint();
    showVoice();
}

void TopicMaker::articleChosen(int index)
{
    DraftWord* w = word();
    if (!w || showing_)
        return;
    remember();
    w = word();
    w->article = index > 0 ? articles().value(index - 1) : QString();
    articlePicked_[current_] = true;
    dirty_ = true;
    refreshListItem(current_);
    showArticleHint();
    showVoice();
}

// Several pictures go in their names' order to the word shown and the ones after it; words are
// added for pictures beyond the last, up to the most a topic holds.
void TopicMaker::choosePicture()
{
    if (!word())
        return;
    const QString first = lastPictureFolder_.isEmpty() ? draft_.folder : lastPictureFolder_;
    assignPictures(services_.pictures.openMany(this, QStringLiteral("Scegli le immagini"), pictureFilter, first),
                   current_);
}

void TopicMaker::assignPictures(QStringList paths, int first)
{
    if (paths.isEmpty() || first < 0)
        return;
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return namesInOrder(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
    lastPictureFolder_ = QFileInfo(paths[0]).absolutePath();
    QStringList errors;
    int placed = 0;
    remember();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const int index = first + int(i);
        if (index >= maxUserWords) {
            errors << QStringLiteral("Un tema ha al massimo %1 parole: %2 immagini sono rimaste fuori.")
                          .arg(maxUserWords)
                          .arg(paths.size() - i);
            break;
        }
        QString error;
        const QImage image = readSourcePicture(paths[i], error);
        if (image.isNull()) {
            errors << error;
            continue;
        }
        while (index >= draft_.words.size()) {
            draft_.words.append(DraftWord{});
            adopt(draft_.words.back());
            articlePicked_.append(false);
        }
        draft_.words[index].picturePath = paths[i];
        draft_.words[index].crop = centredCrop;
        ++placed;
    }
    if (placed == 0) {
        undo_.removeLast();  // nothing changed
    } else {
        current_ = first;
        dirty_ = true;
        PictureHint->setText(QStringLiteral("Trascina l'immagine per scegliere la parte che si vede."));
        showDraft();
    }
    if (!errors.isEmpty())
        report(errors.join(u'\n'));
}

bool TopicMaker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != WordList->viewport() || services_.recorder.recording())
        return AppForm::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList paths;
        for (const QUrl& url : drop->mimeData()->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
        const int row = WordList->indexAt(drop->position().toPoint()).row();
        drop->acceptProposedAction();
        dropFiles(paths, row >= 0 ? row : int(draft_.words.size()));
        return true;
    }
    return AppForm::eventFilter(watched, event);
}

// Dropped below the last word, the files make new words.
void TopicMaker::dropFiles(const QStringList& paths, int index)
{
    QStringList pictures;
    QStringList voices;
    for (const QString& path : paths)
        (path.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) ? voices : pictures) << path;
    if (!pictures.isEmpty())
        assignPictures(pictures, index);
    if (voices.isEmpty())
        return;
    if (voices.size() > 1) {
        report(QStringLiteral("Una parola ha una voce sola: trascina un file WAV alla volta."));
        return;
    }
    if (index >= draft_.words.size()) {
        report(QStringLiteral("Trascina il file WAV sulla sua parola."));
        return;
    }
    current_ = index;
    showDraft();
    takeVoiceFile(voices[0]);
}

void TopicMaker::takeVoiceFile(const QString& path)
{
    QString error;
    std::optional<Voice> voice = importWav(path, error);
    if (!voice) {
        report(error);
        return;
    }
    setVoice(std::move(voice));
}

void TopicMaker::moveWord(int by)
{
    const int to = current_ + by;
    if (!word() || to < 0 || to >= draft_.words.size())
        return;
    remember();
    draft_.words.swapItemsAt(current_, to);
    articlePicked_.swapItemsAt(current_, to);
    current_ = to;
    dirty_ = true;
    showDraft();
}

void TopicMaker::moveCrop(QPointF pixels)
{
    DraftWord* w = word();
    if (!w || source_.isNull())
        return;
    remember(Change::Dragging);
    w = word();
    w->crop = dragCrop(source_.size(), w->crop, pixels);
    dirty_ = true;
    Picture->showPicture(source_, w->crop);
}

void TopicMaker::setVoice(std::optional<Voice> voice)
{
    if (word()) {
        remember();
        DraftWord* w = word();
        w->voice = std::move(voice);
        w->voiceSays = w->voice ? w->word() : QString();
        dirty_ = true;
        refreshListItem(current_);
    }
    showVoice();
}

void TopicMaker::recordClicked()
{
    if (!word())
        return;
    if (!services_.recorder.recording()) {
        QString error;
        if (!services_.recorder.start(error)) {
            report(error);
            return;
        }
        RecordVoice->setText(QStringLiteral("Ferma"));
        RecordVoice->setToolTip(QStringLiteral(" Stop recording "));
        setRecording(true);
        showVoice();
        return;
    }
    const int recordedWord = current_;
    RecordVoice->setEnabled(false);
    services_.recorder.stop([this, recordedWord](std::optional<Voice> voice, const QString& error) {
        RecordVoice->setText(QStringLiteral("Registra"));
        RecordVoice->setToolTip(QStringLiteral(" Record the word "));
        RecordVoice->setEnabled(true);
        setRecording(false);
        if (!voice) {
            showVoice();
            report(error);
            return;
        }
        if (recordedWord == current_)
            setVoice(std::move(voice));
    });
}

// While the microphone records, only its button works: the recording belongs to the word that
// was shown when it started.
void TopicMaker::setRecording(bool recording)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ChooseFolder, OpenTopic, NewTopic, NameBox, WordList, AddWord, RemoveWord, MoveUp, MoveDown, ArticleBox,
             NounBox,
             ChoosePicture, ImportVoice, SynthesiseVoice, VoiceAll, PlayVoice, RemoveVoice, SaveTopic, Quit})
        control->setEnabled(!recording);
    if (!recording)
        showWord();  // what the current word allows
}

void TopicMaker::importVoice()
{
    if (!word())
        return;
    const std::optional<QString> path =
        app().files.open(this, QStringLiteral("Importa la voce"), wavFilter, draft_.folder);
    if (path)
        takeVoiceFile(*path);
}

void TopicMaker::synthesiseVoice()
{
    DraftWord* w = word();
    if (!w || speaking_)
        return;
    if (w->noun.trimmed().isEmpty()) {
        report(QStringLiteral("Scrivi prima la parola."));
        return;
    }
    toSpeak_ = {w->id};
    voicingAll_ = false;
    speakNext();
}

void TopicMaker::voiceAllClicked()
{
    if (speaking_) {
        // Cancelled: the words being said now are not waited for.
        ++round_;
        toSpeak_.clear();
        voicingEnded();
        return;
    }
    toSpeak_.clear();
    for (const DraftWord& w : std::as_const(draft_.words))
        if (!w.voice && !w.noun.trimmed().isEmpty())
            toSpeak_ << w.id;
    if (toSpeak_.isEmpty()) {
        tell(QStringLiteral("Ogni parola scritta ha già una voce."));
        return;
    }
    voicingAll_ = true;
    voicedCount_ = 0;
    VoiceProgress->setRange(0, int(toSpeak_.size()));
    VoiceProgress->setValue(0);
    VoiceProgress->show();
    VoiceAll->setText(QStringLiteral("Interrompi"));
    VoiceAll->setToolTip(QStringLiteral(" Stop giving the words their voices "));
    speakNext();
}

void TopicMaker::speakNext()
{
    QList<QPair<int, QString>> words;
    // After a run that failed, its words go one by one, so that only the word at fault fails.
    const int runSize = singly_ > 0 ? 1 : wordsPerRun;
    while (!toSpeak_.isEmpty() && words.size() < runSize) {
        const int id = toSpeak_.takeFirst();
        singly_ = std::max(0, singly_ - 1);
        const DraftWord* w = wordById(id);
        // A word removed, emptied or voiced meanwhile needs nothing.
        if (w && !w->noun.trimmed().isEmpty() && (!voicingAll_ || !w->voice))
            words << qMakePair(id, w->word());
        else if (voicingAll_)
            VoiceProgress->setValue(++voicedCount_);
    }
    if (words.isEmpty()) {
        voicingEnded();
        return;
    }
    QStringList texts;
    for (const auto& [id, text] : words)
        texts << text;
    speaking_ = true;
    showWord();
    services_.speech.say(texts, this, [this, words, round = round_](const SpokenWords& result) {
        if (round == round_)
            spoken(words, result);
    });
}

void TopicMaker::spoken(const QList<QPair<int, QString>>& words, const SpokenWords& result)
{
    speaking_ = false;
    if (result.voices.size() != words.size()) {
        if (words.size() > 1) {
            for (qsizetype i = words.size() - 1; i >= 0; --i)
                toSpeak_.prepend(words[i].first);
            singly_ = int(words.size());
        } else if (voicingAll_) {
            failures_ << QStringLiteral("%1: %2\n%3").arg(words[0].second, result.error, result.detail);
            failedWords_ << words[0].second;
            VoiceProgress->setValue(++voicedCount_);
        } else {
            voicingEnded();
            reportDetailed(result.error, result.detail);
            return;
        }
        speakNext();
        return;
    }
    bool heard = false;
    remember();
    for (qsizetype i = 0; i < words.size(); ++i) {
        DraftWord* w = wordById(words[i].first);
        if (!w || (voicingAll_ && w->voice))
            continue;
        w->voice = result.voices[i];
        // The word as it was said: if it has been changed meanwhile, the voice is stale at once.
        w->voiceSays = words[i].second;
        dirty_ = true;
        const int index = int(w - draft_.words.data());
        refreshListItem(index);
        heard = !voicingAll_ && index == current_;
    }
    if (voicingAll_) {
        voicedCount_ += int(words.size());
        VoiceProgress->setValue(voicedCount_);
    }
    showVoice();
    if (heard)
        playVoice();
    speakNext();
}

void TopicMaker::voicingEnded()
{
    speaking_ = false;
    voicingAll_ = false;
    singly_ = 0;
    VoiceProgress->hide();
    VoiceAll->setText(QStringLiteral("Dai la voce a tutte"));
    VoiceAll->setToolTip(QStringLiteral(" Let the computer say every word that has no voice yet "));
    showWord();
    emit voicingFinished();
    if (failedWords_.isEmpty())
        return;
    const QString message = failedWords_.size() == 1
                                ? QStringLiteral("La parola \"%1\" è rimasta senza voce: il computer non ha saputo "
                                                 "dirla.")
                                      .arg(failedWords_[0])
                                : QStringLiteral("%1 parole sono rimaste senza voce: il computer non ha saputo dirle (%2).")
                                      .arg(failedWords_.size())
                                      .arg(failedWords_.join(QStringLiteral(", ")));
    const QString detail = failures_.join(QStringLiteral("\n\n"));
    failedWords_.clear();
    failures_.clear();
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

void TopicMaker::remember(Change change)
{
    if (change != Change::Other && change == lastChange_ && current_ == lastChangeWord_)
        return;
    undo_.append(state());
    if (undo_.size() > undoDepth)
        undo_.removeFirst();
    redo_.clear();
    lastChange_ = change;
    lastChangeWord_ = current_;
}

void TopicMaker::restore(DraftState earlier)
{
    draft_ = std::move(earlier.draft);
    articlePicked_ = std::move(earlier.articlePicked);
    current_ = earlier.current;
    lastChange_ = Change::Other;
    dirty_ = true;
    showDraft();
}

void TopicMaker::undo()
{
    if (undo_.isEmpty() || services_.recorder.recording())
        return;
    redo_.append(state());
    restore(undo_.takeLast());
}

void TopicMaker::redo()
{
    if (redo_.isEmpty() || services_.recorder.recording())
        return;
    undo_.append(state());
    restore(redo_.takeLast());
}

void TopicMaker::forgetChanges()
{
    undo_.clear();
    redo_.clear();
    lastChange_ = Change::Other;
}

void TopicMaker::save()
{
    draft_.name = NameBox->text().trimmed();
    if (const QString problem = draftProblem(draft_); !problem.isEmpty()) {
        report(problem);
        return;
    }
    QStringList stale;
    for (const DraftWord& w : std::as_const(draft_.words))
        if (w.staleVoice())
            stale << QStringLiteral("%1 dice \"%2\"").arg(w.word(), w.voiceSays);
    if (!stale.isEmpty() &&
        !services_.questions.ask(this,
                                 QStringLiteral("Queste parole sono cambiate dopo la loro voce: %1. Salvarle con la "
                                                "voce di prima?")
                                     .arg(stale.join(QStringLiteral("; "))),
                                 title))
        return;
    for (int i = 0; i < draft_.words.size(); ++i)
        if (draft_.words[i].staleVoice()) {
            draft_.words[i].voiceSays = draft_.words[i].word();
            refreshListItem(i);
        }
    showVoice();
    const QString wordFile = QDir(draft_.folder).absoluteFilePath(draft_.name + QStringLiteral(".txt"));
    if (topicExists(draft_.folder, draft_.name) && wordFile != openedWordFile_ &&
        !services_.questions.ask(
            this, QStringLiteral("Nella cartella c'è già un tema \"%1\". Sostituirlo con questo?").arg(draft_.name),
            title))
        return;
    setPointer(Pointer::Hourglass);
    const SaveResult result = saveTopic(draft_);
    setPointer(Pointer::Normal);
    if (!result.saved) {
        if (result.detail.isEmpty())
            report(result.message);
        else
            reportDetailed(result.message, result.detail);
        return;
    }
    openedWordFile_ = wordFile;
    dirty_ = false;

    // The saved topic as the games will load it.
    app().state.wordFilePath = wordFile;
    loadUserFile(app(), this);
    if (app().state.words[0].isEmpty())
        return;  // the loader has said what is wrong
    int voices = 0;
    for (const DraftWord& w : draft_.words)
        voices += w.voice.has_value();
    tell(QStringLiteral("Il tema \"%1\" è salvato in %2: %3 parole, %3 immagini, %4 voci. I giochi lo caricano: "
                        "sceglilo con \"Altri\" nell'elenco dei temi.")
             .arg(draft_.name, QDir::toNativeSeparators(draft_.folder))
             .arg(draft_.words.size())
             .arg(voices));
}

void TopicMaker::quit()
{
    if (!mayDiscardChanges())
        return;
    app().endProgram();
}

void TopicMaker::unload()
{
    quit();
}
