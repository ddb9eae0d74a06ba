/*
 * Builds the options dialog of the game that is open and its small note window, both laid out in
 * twips. Each opening runs in order: ask clears the confirmation flag and hands Timer1 to
 * showModalAfter, and the timer's callback prepareTick stops it and fills every control from
 * AppState and the current game's OptionsOffered, showing only the sections that game offers. OK
 * runs okClicked, which writes the controls back into AppState, only for sections left visible,
 * and sets the flag that ask returns; Cancel only hides. Captions are used as written, while
 * tooltips go through tr.
 */
#include "options.h"

#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Shared by the note window's text and button and by the Note button of the options dialog.
const FontSpec noteFont{.family = QStringLiteral("Verdana"), .points = 9.75};

// `tip` is an English text marked in the context of the options dialog.
QRadioButton* makeOption(QWidget* parent, const char* caption, const char* tip, QPoint place)
{
    auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
    option->setFont(makeFont({}));
    option->setToolTip(Options::tr(tip));
    // adjustSize must come before setRect: the rectangle keeps `place` in twips and takes the
    // natural size just computed, converted through twips::sizeOf.
    option->adjustSize();
    twips::setRect(option, {place, twips::sizeOf(option, option->size())});
    return option;
}

// Unlike makeOption, the frame takes its whole rectangle in twips from the caller, so its size
// does not follow its caption.
QGroupBox* makeFrame(QWidget* parent, const char* caption, const char* tip, const QRect& tw)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setFont(makeFont({}));
    frame->setToolTip(Options::tr(tip));
    twips::setRect(frame, tw);
    return frame;
}

// Option buttons of one group normally keep one of them selected; this leaves none.
void unselectAll(std::initializer_list<QRadioButton*> options)
{
    // An auto-exclusive radio button will not be unchecked while it is the checked one, so
    // exclusivity is turned off around setChecked(false) and restored afterwards; the group then
    // has no checked button until the user picks one.
    for (QRadioButton* option : options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

}  // namespace

// The note window is a plain white dialog whose OK button only hides it.
NoteForm::NoteForm(App& app) : AppForm(app, Kind::Dialog, QStringLiteral("Note"), 3990, 2310, Qt::white)
{
    Label1 = makeLabel(this,
                       tr("Only the on-screen keyboard will be affected by your choice here.  The words "
                          "will always appear in lower case, except where an initial capital letter is "
                          "required, in which case it will appear automatically."),
                       {120, 120, 3735, 1575}, noteFont);
    // The long text wraps inside the fixed label rectangle and starts at its top left.
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1 = makeButton(this, QStringLiteral("OK"), {1560, 1680, 1215, 495}, QColor(0xC0, 0xC0, 0xC0), noteFont);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

// The controls are built once here; their values and visibility are all set later by prepareTick,
// the callback of Timer1.
Options::Options(App& app)
    : AppForm(app, Kind::ToolDialog, QStringLiteral("Alternative"), 6840, 3315, ui::dialogColour),
      Timer1(app.clock, 20, [this] { prepareTick(); })
{
    Frame1 = makeFrame(this, "Livello di difficoltà", QT_TR_NOOP(" Level of difficulty "), {120, 120, 2535, 1695});
    Option1 = makeOption(Frame1, " Principiante", QT_TR_NOOP(" Beginner "), {120, 420});
    Option2 = makeOption(Frame1, " Intermedio", QT_TR_NOOP(" Intermediate "), {120, 780});
    Option3 = makeOption(Frame1, " Esperto", QT_TR_NOOP(" Expert "), {120, 1140});

    Frame2 = makeFrame(this, "Velocità", QT_TR_NOOP(" Speed "), {2880, 120, 3975, 1455});
    Label1 = makeLabel(Frame2, QStringLiteral("Meno veloce"), {120, 360, 0, 0}, {}, true);
    Label1->setToolTip(tr(" Slow "));
    Label2 = makeLabel(Frame2, QString::fromUtf8("Più veloce"), {2520, 360, 1335, 375});
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setToolTip(tr(" Fast "));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setAccessibleName(Frame2->title());
    // Through speedScaleSum, scroll values 1000..2500 stand for intervals of 2500..1000 ms, so the
    // left end, 1000, is the slowest at 2500 ms.
    HScroll1->setRange(1000, 2500);
    HScroll1->setSingleStep(30);
    HScroll1->setPageStep(200);
    twips::setRect(HScroll1, {120, 840, 3735, 375});

    // Picture2 starts hidden and only prepareTick shows it, for games that offer the used-words
    // choice; Check3 and the Note button are handled the same way below.
    Picture2 = makePanel(this, {2760, 480, 3975, 855}, ui::dialogColour);
    Option4 = makeOption(Picture2, " Nascondere le parole usate", QT_TR_NOOP(" Hide used words"), {240, 0});
    Option5 = makeOption(Picture2, " Tenere le parole usate", QT_TR_NOOP(" Keep used words"), {240, 480});
    Picture2->hide();

    Picture1 = makePanel(this, {3000, 1560, 3735, 735}, ui::dialogColour);
    Option6 = makeOption(Picture1, " Lettere maiuscole", QT_TR_NOOP(" Capital letters "), {0, 0});
    Option7 = makeOption(Picture1, " Lettere minuscole", QT_TR_NOOP(" Small letters "), {0, 360});
    // Capital letters are checked until prepareTick sets the button that matches AppState.
    Option6->setChecked(true);
    Command3 = makeButton(Picture1, QStringLiteral("Note"), {2640, 120, 1095, 495}, ui::buttonColour, noteFont);
    Command3->hide();

    Check3 = new QCheckBox(QStringLiteral("Mostrare la tastiera"), this);
    Check3->setFont(makeFont({}));
    Check3->setToolTip(tr(" Show keyboard "));
    twips::setRect(Check3, {240, 2160, 2655, 375});
    Check3->hide();

    Command1 = makeButton(this, QStringLiteral("OK"), {3000, 2520, 1455, 615}, ui::buttonColour);
    Command2 = makeButton(this, QStringLiteral("Cancel"), {5160, 2520, 1455, 615}, ui::buttonColour);
    // Cancel only hides, so confirmed_ stays false and ask reports that nothing was stored.
    connect(Command1, &QPushButton::clicked, this, &Options::okClicked);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command3, &QPushButton::clicked, this, &Options::noteClicked);
}

bool Options::ask()
{
    // Reset on each opening, so an earlier OK is never reported after a later Cancel.
    confirmed_ = false;
    showModalAfter(Timer1);
    return confirmed_;
}

void Options::prepareTick()
{
    const AppState& state = app().state;
    const OptionsOffered& offered = gameInfo(state.currentGame).options;
    // Stopping the timer makes this fill run once per opening.
    Timer1.stop();
    // Both are hidden first, so a section shown for the previous game does not stay for a game
    // that does not offer it; okClicked then skips whatever is still hidden.
    Check3->hide();
    Picture2->hide();

    // The stored interval becomes a scroll value, e.g. 1500 ms gives 3500 - 1500 = 2000; an
    // interval outside 1000..2500 ms is clamped by the scroll bar's range.
    HScroll1->setValue(speedScaleSum - state.speedInterval);
    Frame2->setVisible(offered.speed);
    if (offered.speed)
        HScroll1->setFocus();

    if (offered.usedWords != OptionsOffered::UsedWords::None) {
        // Games of the HideUsed kind offer hiding or keeping used words; the other kind offers
        // showing or hiding the words, with the same two buttons relabelled.
        const bool hideUsed = offered.usedWords == OptionsOffered::UsedWords::HideUsed;
        Option4->setText(hideUsed ? QStringLiteral(" Nascondere le parole usate")
                                  : QStringLiteral(" Mostrare le parole"));
        Option4->setToolTip(hideUsed ? tr(" Hide used words ") : tr(" Show the words "));
        Option5->setText(hideUsed ? QStringLiteral(" Tenere le parole usate")
                                  : QStringLiteral(" Nascondere le parole"));
        Option5->setToolTip(hideUsed ? tr(" Keep used words ") : tr(" Hide the words "));
        // The captions change length, so each button is resized to its new text.
        for (QRadioButton* option : {Option4, Option5})
            option->adjustSize();
        // The section's buttons then take the stored choice: Option4 when hideUsedWords is set,
        // Option5 otherwise.
        Picture2->show();
        (state.hideUsedWords ? Option4 : Option5)->setChecked(true);
    }
    if (offered.keyboard) {
        Check3->show();
        Check3->setChecked(state.showKeyboard);
    }

    // In a two-player game no level is selected; otherwise difficulty 1 and 2 pick the first two
    // buttons and any other value picks Expert.
    if (state.twoPlayers) {
        unselectAll({Option1, Option2, Option3});
    } else {
        QRadioButton* level = state.difficulty == 1 ? Option1 : state.difficulty == 2 ? Option2 : Option3;
        level->setChecked(true);
    }
    // The level is the computer's, so it is offered only when the computer plays.
    for (QRadioButton* option : {Option1, Option2, Option3})
        option->setEnabled(offered.level && !state.twoPlayers);

    // The letter-case choice is set from AppState even when its section is hidden; okClicked
    // ignores it then.
    Picture1->setVisible(offered.letterCase);
    (state.capitalLetters ? Option6 : Option7)->setChecked(true);
    // The Note button, which explains that the letter case affects only the on-screen keyboard,
    // appears only for games that offer the keyboard.
    Command3->setVisible(offered.keyboard);
    Command1->setFocus();
}

void Options::okClicked()
{
    AppState& state = app().state;
    // Inverse of the mapping in prepareTick: a scroll value of 2500 stores 1000 ms. The speed is
    // written even when Frame2 is hidden; the scroll bar then still holds the value set at
    // opening, so an interval within 1000..2500 ms comes back unchanged.
    state.speedInterval = speedScaleSum - HScroll1->value();
    if (Option1->isChecked())
        state.difficulty = 1;
    else if (Option2->isChecked())
        state.difficulty = 2;
    else if (Option3->isChecked())
        state.difficulty = 3;
    // With no level selected (two players) the stored level stays for the next one-player game.
    if (!Picture2->isHidden())
        state.hideUsedWords = Option4->isChecked();
    // isHidden reflects the show and hide calls prepareTick made for this opening, so a section
    // the game does not offer leaves its stored value untouched.
    if (!Picture1->isHidden())
        state.capitalLetters = Option6->isChecked();
    if (!Check3->isHidden())
        state.showKeyboard = Check3->isChecked();
    // Set only here, so ask returns true only after OK.
    confirmed_ = true;
    hide();
}

void Options::noteClicked()
{
    NoteForm& note = app().form<NoteForm>();
    // The note opens 1620 twips to the right of and 900 twips below this dialog's top left corner.
    twips::move(&note, twips::left(this) + 1620, twips::top(this) + 900);
    note.showModal();
}
