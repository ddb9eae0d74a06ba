/*
 * Builds the topic maker's window by hand. Each build function creates one group of controls at
 * fixed rectangles, given in pixels and scaled to twips, and stores them in the TopicMaker members
 * that the view and voice code later enable, fill and read. Shared helpers give every text box,
 * button and caption the same font, tool tip and placement. disableUnavailable must run after the
 * voice controls exist, because it greys the record, synthesise and voice-all buttons when the
 * recorder or speech service reports it cannot work, and puts the reason in their tool tips.
 */
#include "topic_maker.h"

#include "maker_text.h"

#include "shell/ui.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

using namespace makerText;

namespace {

// The one font of the text boxes, the word list and the article box, so a typed word looks the
// same wherever it appears.
const FontSpec textFont{.family = QStringLiteral("Verdana"), .points = 10};
// The face of a disabled maker button, written into its style sheet by its colour name.
const QColor disabledFace(0xDC, 0xDC, 0xDC);

// A single-line box in the text font with its tool tip set, placed by a rectangle in twips as
// twips::setRect expects.
QLineEdit* makeTextBox(QWidget* parent, const QRect& tw, const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setFont(makeFont(textFont));
    box->setToolTip(tip);
    twips::setRect(box, tw);
    return box;
}

// A button in the shared button colour at 10 points. The disabled rule is appended to the style
// sheet that makeButton already set, so the rules that makeButton gave still apply to the enabled
// state.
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

// A caption at 11 points, one point larger than the boxes it names.
QLabel* makeCaption(QWidget* parent, const QString& caption, const QString& tip, const QRect& tw)
{
    QLabel* label = makeLabel(parent, caption, tw, {.points = 11});
    label->setToolTip(tip);
    return label;
}

// Every rectangle below is written in pixels times this factor: {20 * px, 60 * px, 95 * px, 25 *
// px} is a box at 20,60 pixels, 95 wide and 25 high.
constexpr int px = twips::perPixel;

}  // namespace

// The heading, then the folder row at y 58 and the name row at y 98. Open and New topic share the
// right-hand column at x 750, one above the other.
void TopicMaker::buildTopicControls()
{
    QLabel* heading = makeLabel(this, title, {20 * px, 8 * px, 400 * px, 40 * px}, {.points = 18, .bold = true});
    heading->setToolTip(QStringLiteral(" Make a topic "));

    makeCaption(this, QStringLiteral("Cartella:"), QStringLiteral(" Folder "), {20 * px, 60 * px, 95 * px, 25 * px});
    FolderBox = makeTextBox(this, {120 * px, 58 * px, 480 * px, 28 * px},
                            QStringLiteral(" The folder where the topic's files are saved "));
    // Read-only, so the folder cannot be typed in; showDraft fills it from the draft.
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
}

// The list runs from y 150 for 352 pixels. Its buttons sit below it in two columns of 135 pixels
// with a 10-pixel gap, spanning 20 to 155 and 165 to 300, which matches the list's 280-pixel
// width.
void TopicMaker::buildWordList()
{
    WordList = new QListWidget(this);
    WordList->setFont(makeFont(textFont));
    WordList->setToolTip(QStringLiteral(" The topic's words "));
    twips::setRect(WordList, {20 * px, 150 * px, 280 * px, 352 * px});
    MoveUp = makeMakerButton(this, QStringLiteral("Su"), QStringLiteral(" Move the word up "),
                             {20 * px, 508 * px, 135 * px, 34 * px});
    MoveDown = makeMakerButton(this, QStringLiteral("Giù"), QStringLiteral(" Move the word down "),
                               {165 * px, 508 * px, 135 * px, 34 * px});
    // Left empty here: enableWordControls writes the word count and the allowed range into it each
    // time a word is shown.
    CountLabel = makeCaption(this, QString(), QStringLiteral(" A topic has 9 to 101 words "),
                             {20 * px, 550 * px, 280 * px, 25 * px});
    AddWord = makeMakerButton(this, QStringLiteral("Aggiungi parola"), QStringLiteral(" Add a word "),
                              {20 * px, 585 * px, 135 * px, 36 * px});
    RemoveWord = makeMakerButton(this, QStringLiteral("Togli parola"), QStringLiteral(" Remove the word "),
                                 {165 * px, 585 * px, 135 * px, 36 * px});
}

// The article and noun sit side by side right of the list from x 330, then the picture frame and
// its hint below them.
void TopicMaker::buildWordControls()
{
    makeCaption(this, QStringLiteral("Parola:"), QStringLiteral(" Word "), {330 * px, 152 * px, 65 * px, 25 * px});
    ArticleBox = new QComboBox(this);
    ArticleBox->setFont(makeFont(textFont));
    ArticleBox->setToolTip(
        QStringLiteral(" The article: it tells whether the word is masculine or feminine, "
                       "singular or plural "));
    // Item 0 is a dash for no article, so the articles start at index 1; showWordText adds one to
    // an article's position for this reason.
    ArticleBox->addItem(QStringLiteral("—"));
    ArticleBox->addItems(articles());
    twips::setRect(ArticleBox, {400 * px, 148 * px, 70 * px, 28 * px});
    NounBox =
        makeTextBox(this, {480 * px, 148 * px, 300 * px, 28 * px}, QStringLiteral(" The word, without its article "));
    // Empty until showArticleHint has a usual article to suggest. It is red so the suggestion
    // stands apart from the word itself.
    ArticleHint = makeLabel(this, QString(), {400 * px, 180 * px, 480 * px, 25 * px}, {.points = 10});
    setTextColour(ArticleHint, QColor(0xC0, 0x00, 0x00));

    // The picture frame is white and auto-filled, so an empty frame still shows as a white area.
    // It carries the same drag tool tip as the hint beside it.
    Picture = new CropView(this);
    setBackColour(Picture, Qt::white);
    Picture->setAutoFillBackground(true);
    Picture->setToolTip(dragTip);
    twips::setRect(Picture, {330 * px, 215 * px, 250 * px, 180 * px});
    ChoosePicture = makeMakerButton(this, QStringLiteral("Scegli l'immagine…"),
                                    QStringLiteral(" Choose a picture: JPEG, PNG, WebP, BMP, GIF or SVG; several "
                                                   "go to this word and the ones after it "),
                                    {600 * px, 215 * px, 200 * px, 36 * px});
    // Word-wrapped and top-aligned, so that readSource can put a long error message here in place
    // of the drag hint.
    PictureHint = makeLabel(this, dragHint, {600 * px, 260 * px, 280 * px, 120 * px}, {.points = 10});
    PictureHint->setToolTip(dragTip);
    PictureHint->setWordWrap(true);
    PictureHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The voice buttons in two rows, then voice-all with its progress bar, then save and quit at the
// bottom right.
void TopicMaker::buildVoiceControls()
{
    makeCaption(this, QStringLiteral("Voce:"), QStringLiteral(" Voice "), {330 * px, 410 * px, 65 * px, 25 * px});
    RecordVoice = makeMakerButton(this, record, recordTip, {330 * px, 440 * px, 130 * px, 36 * px});
    ImportVoice = makeMakerButton(this, QStringLiteral("Importa WAV…"), QStringLiteral(" Import a WAV file "),
                                  {470 * px, 440 * px, 130 * px, 36 * px});
    SynthesiseVoice =
        makeMakerButton(this, QStringLiteral("Sintesi"), QStringLiteral(" Let the computer say the word "),
                        {610 * px, 440 * px, 130 * px, 36 * px});
    PlayVoice = makeMakerButton(this, QStringLiteral("Ascolta"), QStringLiteral(" Listen "),
                                {330 * px, 485 * px, 130 * px, 36 * px});
    RemoveVoice = makeMakerButton(this, QStringLiteral("Togli la voce"), QStringLiteral(" Remove the voice "),
                                  {470 * px, 485 * px, 130 * px, 36 * px});
    // Empty until showVoice writes the voice's state into it.
    VoiceLabel = makeLabel(this, QString(), {610 * px, 485 * px, 270 * px, 36 * px}, {.points = 10});
    VoiceAll = makeMakerButton(this, voiceAll, voiceAllTip, {330 * px, 530 * px, 200 * px, 36 * px});
    VoiceProgress = new QProgressBar(this);
    VoiceProgress->setToolTip(QStringLiteral(" Words voiced so far "));
    // Shows value and maximum, so 3 of 12 words reads "3 di 12". voiceAllClicked sets the range
    // before it shows the bar.
    VoiceProgress->setFormat(QStringLiteral("%v di %m"));
    twips::setRect(VoiceProgress, {540 * px, 536 * px, 340 * px, 24 * px});
    // Hidden until a voice-all run starts; voicingEnded hides it again.
    VoiceProgress->hide();

    SaveTopic = makeMakerButton(this, QStringLiteral("Salva"), QStringLiteral(" Save the topic "),
                                {610 * px, 585 * px, 130 * px, 40 * px});
    Quit = makeMakerButton(this, QStringLiteral("Esci"), QStringLiteral(" Quit "),
                           {750 * px, 585 * px, 130 * px, 40 * px});
}

// Greys the recorder and speech buttons when their service says it is unavailable. Each tool tip
// keeps the leading and trailing spaces that the other tips have, and carries the reason that
// available wrote into whyNot.
void TopicMaker::disableUnavailable()
{
    QString whyNot;
    if (!services_.recorder.available(whyNot)) {
        RecordVoice->setEnabled(false);
        RecordVoice->setToolTip(QStringLiteral(" Record the word: not possible here. ") + whyNot + u' ');
    }
    if (!services_.speech.available(whyNot)) {
        SynthesiseVoice->setEnabled(false);
        SynthesiseVoice->setToolTip(QStringLiteral(" Let the computer say the word: not possible here. ") + whyNot +
                                    u' ');
        // Voice-all needs speech too, so it goes grey together with synthesis.
        VoiceAll->setEnabled(false);
        VoiceAll->setToolTip(QStringLiteral(" Let the computer say every word: not possible here. ") + whyNot + u' ');
    }
}
