#include "hangman_screen.h"

#include "hangman_rules.h"

#include "dialogs/popups.h"
#include "games/frame/random_topic.h"
#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

using namespace hangman;

namespace {

const QColor screenColour(0x00, 0x00, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const FontSpec wordFont{.family = QStringLiteral("Courier New"), .points = largestWordPoints, .bold = true};
const FontSpec clueFont{.points = 18, .bold = true};

struct GallowsLine {
    QPoint from;
    QPoint to;
    int widthPx;
};
const GallowsLine gallows[] = {
    {{240, 2520}, {3360, 2520}, 8},  // ground
    {{600, 240}, {600, 2520}, 8},    // post
    {{600, 240}, {2160, 240}, 8},    // beam
    {{1200, 240}, {600, 840}, 8},    // brace
    {{2040, 240}, {2040, 600}, 5},   // rope
};

}  // namespace

HangmanScreen::HangmanScreen(App& app)
    : GameScreenBase(app, {.game = Game::Hangman,
                           .colour = screenColour,
                           .backgroundHeightTw = 10305,
                           .startRelayMs = 20,
                           .menuReturnMs = 20}),
      Picture1(new LetterKeyboard(Background, {3195, 5400, 7605, 1080}, white, ui::letterKeys, 'A')),
      Letter(Picture1->keys),
      TimerVoice(app.clock, 200,
                 [this] {
                     TimerVoice.stop();
                     // A voice: it speaks whatever the sound-effects switch says.
                     this->app().sound.playEffect(QStringLiteral("Alphabet/Alphabet%1.wav").arg(letterCode));
                 }),
      TimerCheck(app.clock, 900, [this] { checkLetter(); }),
      TimerEndGame(app.clock, 1200, [this] { revealWord(); }),
      TimerFinal(app.clock, 1800, [this] { showResult(); }),
      TimerSwing(app.clock, 200, [this] { swing(); })
{
    Command1 = addButton("Incomincia", " Start ", {6000, 7200, 1875, 615});
    Command2 = addButton("Stop", " Stop ", {6000, 8040, 1875, 615});
    Command5 = addButton("Alternative", "", {5580, 8040, 2775, 615});
    Command7 = addButton("Note", "", {2280, 8040, 2775, 615});
    Command8 = addButton("Il Menu", "", {8880, 8040, 2775, 615});
    connect(Command1, &QPushButton::clicked, this, &HangmanScreen::start);
    connect(Command2, &QPushButton::clicked, this, &HangmanScreen::reset);
    connect(Command5, &QPushButton::clicked, this, [this] {
        openOptions();
        setLetterCaptions();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        openNotes();
        Command1->setFocus();
    });
    connect(Command8, &QPushButton::clicked, this, &HangmanScreen::returnToMenu);

    HangmanFrame = makePanel(Background, {2880, 1320, 3735, 2730}, white);
    HangmanFrame->setFocusPolicy(Qt::StrongFocus);
    for (int k = 0; k < 5; ++k)
        Line.slot(k + 1) = new LineShape(HangmanFrame, gallows[k].from, gallows[k].to, gallows[k].widthPx, Qt::black);
    hangingMan = new HangingMan(HangmanFrame);
    Man.slot(0) = hangingMan;
    for (int k = 1; k < 5; ++k)
        Man.slot(k) = new LeaningMan(HangmanFrame, k);

    Picture1->onKey = [this](int code) { chooseLetter(code); };

    Label1 = makeLabel(Background, {}, {2880, 4440, wordLabelWidthTw, 495}, wordFont);
    Label1->setAlignment(Qt::AlignCenter);
    setBackColour(Label1, white);
    Label4 = makeLabel(Background, {}, {2880, 4440, 0, 0}, wordFont, true);
    Label4->hide();

    PictureBox = makeLabel(Background, {}, {7260, 1320, 4020, 2730});
    setBackColour(PictureBox, white);
    PictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = makeLabel(PictureBox, QStringLiteral("Tema: "), {120, 600, 0, 0}, clueFont, true);
    Label3 = makeLabel(PictureBox, {}, {120, 1320, 3735, 1200}, clueFont);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);

    Background->setFocusPolicy(Qt::StrongFocus);
    Timer1.setOnTick([this] { reset(); });
}

void HangmanScreen::setLetterCaptions()
{
    Picture1->setCapitals(app().state.capitalLetters);
}

void HangmanScreen::reset()
{
    for (Timer* t : {&Timer1, &TimerVoice, &TimerCheck, &TimerEndGame, &TimerFinal, &TimerSwing})
        t->stop();
    setLetterCaptions();
    hangingMan->showParts(0);
    for (auto& [k, frame] : Man)
        frame->hide();
    app().state.inputAllowed = false;
    for (auto& [k, key] : Letter)
        key->setEnabled(true);
    PictureBox->clear();
    Label1->clear();
    Label3->clear();
    Label2->hide();
    Label3->hide();
    for (QPushButton* b : {Command1, Command5, Command7, Command8})
        b->show();
    Command2->hide();
    Command1->setFocus();
}

void HangmanScreen::start()
{
    TimerSwing.stop();
    for (QPushButton* b : {Command1, Command5, Command7, Command8})
        b->hide();
    Command2->show();
    for (auto& [k, key] : Letter)
        key->setEnabled(true);
    Background->setFocus();
    newWord();
}

void HangmanScreen::newWord()
{
    AppState& state = app().state;
    randomtopic::drawAndLoad(app(), -1, this);
    if (state.words[0].isEmpty()) {
        // The loader has said what is wrong with the program's topics; no game without them.
        reset();
        return;
    }
    wordNumber = app().random.below(state.wordCount);
    hangWord = state.capitalLetters ? state.wordsUpper[wordNumber] : state.words[wordNumber];
    shownWord = maskedWord(hangWord);
    misses = 0;
    Man[0]->show();
    Label3->setText(randomtopic::displayTitle(state.topicTitle));
    Label2->show();
    Label3->show();
    showWord();
    state.inputAllowed = true;
}

void HangmanScreen::chooseLetter(int code)
{
    HangmanFrame->setFocus();
    letterCode = code;
    TimerVoice.start();
    AppState& state = app().state;
    if (state.inputAllowed) {
        // The letter judged is the last one chosen before the check.
        state.inputAllowed = false;
        TimerCheck.start();
    }
}

int HangmanScreen::previewKeyPress(int code)
{
    const int capital = code >= 'a' && code <= 'z' ? code - 32 : code;
    if (capital < 'A' || capital > 'Z' || !Letter[capital]->isEnabled())
        return code;
    chooseLetter(capital);
    return 0;
}

void HangmanScreen::checkLetter()
{
    TimerCheck.stop();
    AppState& state = app().state;
    const auto effect = [&](const char* name) {
        if (state.soundEffects)
            app().sound.playEffect(QString::fromLatin1(name));
    };
    if (revealLetter(hangWord, shownWord, letterCode)) {
        showWord();
        effect("dingdong.wav");
        if (shownWord == hangWord)
            TimerEndGame.start();
        else
            state.inputAllowed = true;
    } else {
        effect("error.wav");
        ++misses;
        drawNextPart();
        if (misses < maxMisses)
            state.inputAllowed = true;
    }
    Letter[letterCode]->setEnabled(false);
}

void HangmanScreen::drawNextPart()
{
    hangingMan->showParts(misses);
    if (misses == maxMisses) {
        swingFrame = 0;
        TimerSwing.start();
        TimerEndGame.start();
    }
}

void HangmanScreen::swing()
{
    const SwingStep step = swingSteps[swingFrame];
    Man[step.hide]->hide();
    Man[step.show]->show();
    swingFrame = (swingFrame + 1) % int(swingSteps.size());
}

void HangmanScreen::revealWord()
{
    TimerEndGame.stop();
    app().state.inputAllowed = false;
    shownWord = hangWord;
    showWord();
    Label2->hide();
    Label3->hide();
    // An unreadable picture leaves the box empty; the word is written out all the same.
    if (loadPicture(PictureBox, wordPicturePath(app().state, wordNumber), PictureFit::Natural))
        namePicture(PictureBox, app().state.words[wordNumber]);  // the word is written out
    playWord(app(), wordNumber);
    TimerFinal.start();
}

void HangmanScreen::showResult()
{
    TimerFinal.stop();
    const bool hanged = misses >= maxMisses;
    if (app().state.soundEffects)
        app().sound.playEffect(hanged ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav"));
    WinGame& popup = app().form<WinGame>();
    setTextColour(popup.Label2, Qt::black);
    popup.Label2->setText(hanged ? QStringLiteral("Hai perso !") : QStringLiteral("Hai vinto !"));
    popup.Label2->setToolTip(hanged ? QStringLiteral(" You lose ! ") : QStringLiteral(" You win ! "));
    popup.Label1->clear();
    popup.Label1->setToolTip({});
    placeOnBackground(popup, 6960 - twips::width(&popup) / 2, 5640);
    popup.showModal();
    reset();
}

void HangmanScreen::showWord()
{
    spacedWord = hangman::spacedWord(shownWord);
    Label4->setText(spacedWord);
    const int points = fittingPoints([this](int pt) {
        QFont font = Label4->font();
        font.setPointSize(pt);
        Label4->setFont(font);
        autoSizeLabel(Label4);
        return twips::width(Label4);
    });
    QFont font = Label1->font();
    font.setPointSize(points);
    Label1->setFont(font);
    Label1->setText(spacedWord);
}
