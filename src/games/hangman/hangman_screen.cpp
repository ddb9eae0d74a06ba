/*
 * Builds the Hangman screen and runs its rounds. start enables every key and draws a word; each
 * chosen letter is voiced at once and judged when TimerCheck fires. A hit uncovers letters and a
 * miss draws the next part of the man, with the eighth miss starting the swing. Either end goes
 * through TimerEndGame to revealWord, then through TimerFinal to showResult, which shows the
 * ending and resets. `state.inputAllowed` gates the judging: it is false while a letter waits for
 * its check, and after the word is settled.
 */
#include "hangman_screen.h"

#include "hangman_rules.h"

#include "games/frame/random_topic.h"
#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "vocabulary/letter_forms.h"

using namespace hangman;

namespace {

const QColor screenColour(0x00, 0x00, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
// The word starts at 20 points; showWord shrinks it until it fits the label.
const FontSpec wordFont{.family = QStringLiteral("Courier New"), .points = largestWordPoints, .bold = true};
const FontSpec clueFont{.points = 18, .bold = true};

struct GallowsLine {
    QPoint from;
    QPoint to;
    int widthPx;
};
const OnePlayerFrame::Places places{
    .start = {{6000, 7200}, QT_TRANSLATE_NOOP("GameScreenBase", " Start ")},
    .stop = {{6000, 8040}, QT_TRANSLATE_NOOP("GameScreenBase", " Stop ")},
    .options = {{5580, 8040}, ""},
    .notes = {{2280, 8040}, ""},
    .menu = {{8880, 8040}, ""},
};

// Gallows lines in twips inside HangmanFrame, with widths in pixels. The constructor puts them
// into Line(1)..Line(5).
const GallowsLine gallows[] = {
    {{240, 2520}, {3360, 2520}, 8},  // ground
    {{600, 240}, {600, 2520}, 8},    // post
    {{600, 240}, {2160, 240}, 8},    // beam
    {{1200, 240}, {600, 840}, 8},    // brace
    {{2040, 240}, {2040, 600}, 5},   // rope
};

}  // namespace

HangmanScreen::HangmanScreen(App& app)
    : OnePlayerFrame(app,
                     {.game = Game::Hangman,
                      .colour = screenColour,
                      .backgroundHeightTw = 10305,
                      .startRelayMs = 20,
                      .menuReturnMs = 20},
                     places, TopicDraw::AllowRepeat),
      Picture1(new LetterKeyboard(Background, {3195, 5400, 7605, 1080}, white, ui::letterKeys, 'A')),
      Letter(Picture1->keys),
      TimerVoice(app.clock, 200,
                 [this] {
                     // Stopping first makes each start of the timer speak a single letter.
                     TimerVoice.stop();
                     // A voice: it speaks whatever the sound-effects switch says.
                     this->app().sound.playEffect(QStringLiteral("Alphabet/Alphabet%1.wav").arg(letterCode));
                 }),
      TimerCheck(app.clock, 900, [this] { checkLetter(); }),
      TimerEndGame(app.clock, 1200, [this] { revealWord(); }),
      TimerFinal(app.clock, 1800, [this] { showResult(); }),
      TimerSwing(app.clock, 200, [this] { swing(); })
{
    HangmanFrame = makePanel(Background, {2880, 1320, 3735, 2730}, white);
    HangmanFrame->setFocusPolicy(Qt::StrongFocus);
    // Line slots run 1..5, one past the gallows array's 0..4.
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
    // This hidden copy only measures the spaced word at each trial size for showWord.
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
}

void HangmanScreen::setLetterCaptions()
{
    Picture1->setCapitals(app().state.capitalLetters);
}

void HangmanScreen::reset()
{
    // Stopping every timer keeps a pending check, reveal, result or swing step from running after
    // the reset.
    for (Timer* t : {&Timer1, &TimerVoice, &TimerCheck, &TimerEndGame, &TimerFinal, &TimerSwing})
        t->stop();
    setLetterCaptions();
    hangingMan->showParts(0);
    for (auto& [k, frame] : Man)
        frame->hide();
    // Letters are not judged until newWord opens input again.
    app().state.inputAllowed = false;
    for (auto& [k, key] : Letter)
        key->setEnabled(true);
    PictureBox->clear();
    Label1->clear();
    Label3->clear();
    Label2->hide();
    Label3->hide();
    showIdleButtons(true);
    Command1->setFocus();
}

void HangmanScreen::start()
{
    TimerSwing.stop();
    showIdleButtons(false);
    for (auto& [k, key] : Letter)
        key->setEnabled(true);
    Background->setFocus();
    newWord();
}

void HangmanScreen::newWord()
{
    AppState& state = app().state;
    // When no topic can be drawn, the screen goes back to its idle state.
    if (!drawTopic()) {
        reset();
        return;
    }
    // The word comes from the capital or the small-letter list, according to the capitalLetters
    // setting.
    wordNumber = app().random.below(state.wordCount);
    hangWord = state.capitalLetters ? state.wordsUpper[wordNumber] : state.words[wordNumber];
    shownWord = maskedWord(hangWord);
    misses = 0;
    // Only the hanging frame is shown; reset hid all five.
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
    // The letter is voiced even when it will not be judged.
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
    // Small letters map to capitals. Non-letters and letters whose key is already disabled come
    // back unchanged; a letter taken here returns 0 in place of its code.
    const int capital = capitalCode(code);
    if (capital < 'A' || capital > 'Z' || !Letter[capital]->isEnabled())
        return code;
    chooseLetter(capital);
    return 0;
}

void HangmanScreen::checkLetter()
{
    TimerCheck.stop();
    AppState& state = app().state;
    if (revealLetter(hangWord, shownWord, letterCode)) {
        showWord();
        app().sound.playGameEffect(QStringLiteral("dingdong.wav"));
        // Characters other than A-Z and a-z were shown from the start, so equality means every
        // letter has been found.
        if (shownWord == hangWord)
            TimerEndGame.start();
        else
            state.inputAllowed = true;
    } else {
        app().sound.playGameEffect(QStringLiteral("error.wav"));
        ++misses;
        drawNextPart();
        // On the eighth miss input stays closed, because drawNextPart has already started the end.
        if (misses < maxMisses)
            state.inputAllowed = true;
    }
    // Disabling the key after either outcome means a letter is judged only once, and
    // previewKeyPress refuses it from then on.
    Letter[letterCode]->setEnabled(false);
}

void HangmanScreen::drawNextPart()
{
    hangingMan->showParts(misses);
    // The eighth miss shows the second foot, then starts the swing and the reveal together.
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
    // Runs through steps 0..7 and round again; step 0 hides Man(0) and shows Man(1). The swing
    // goes on until reset or start stops it.
    swingFrame = (swingFrame + 1) % int(swingSteps.size());
}

void HangmanScreen::revealWord()
{
    // Stopping the timer makes the reveal run once per word.
    TimerEndGame.stop();
    app().state.inputAllowed = false;
    // After a loss this writes out the letters that were never found.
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
    // Eight misses select the losing text. The popup is centred horizontally on 6960 twips.
    showEnding(ending(misses >= maxMisses), {PopupPlace::Horizontal::CentredOn, 6960, 5640});
    reset();
}

void HangmanScreen::showWord()
{
    // A blank follows every character, so "ab" becomes "a b " with a trailing blank.
    spacedWord = hangman::spacedWord(shownWord);
    Label4->setText(spacedWord);
    // Each trial sets the size on the hidden Label4, fits the label to its text and returns its
    // width in twips. The size found is then applied to Label1, whose width is fixed at 8415
    // twips.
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
