/*
 * Runs a one-player quiz. Each question draws a topic, shows the picture of one word and fills
 * four answer boxes one by one on TimerDisplay. A click or a key picks a box; TimerCheck then
 * shows the right box and TimerCheck2 judges. A right answer lights the next rung and shows "Il
 * prossimo" for the next question. A wrong answer, or the fifteenth right one, goes through
 * finishGame and TimerEnd to showResult, which shows the ending and resets to idle. In this file
 * inputAllowed turns true only once the fourth box is filled, and answerClicked turns it off
 * again.
 */
#include "millionaire_screen.h"

#include "millionaire_rules.h"

#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "toolkit/twips.h"

#include <QEvent>

#include <algorithm>

using namespace millionaire;

namespace {

const QColor screenColour(0x00, 0x00, 0x80);
const QColor rungColour(0xFF, 0xC0, 0x80);
const QColor answerIdle(0xFF, 0xFF, 0xFF);
const QColor answerChosen(0xFF, 0xC0, 0x80);
const QColor answerRight(0x00, 0xFF, 0x00);
const OnePlayerFrame::Places places{
    .start = {{6150, 7080}, QT_TRANSLATE_NOOP("GameScreenBase", " Start ")},
    .stop = {{6150, 8040}, QT_TRANSLATE_NOOP("GameScreenBase", " Stop ")},
    .options = {{5700, 8040}, QT_TRANSLATE_NOOP("GameScreenBase", " Options ")},
    .notes = {{2520, 8040}, QT_TRANSLATE_NOOP("GameScreenBase", " Notes")},
    .menu = {{8880, 8040}, QT_TRANSLATE_NOOP("GameScreenBase", " Menu ")},
};
// Boxes 0 to 3: top left, top right, bottom left, bottom right, matching keys 1 to 4 and A to D.
const QPoint answerPlaces[4] = {{1500, 4920}, {7680, 4920}, {1500, 5880}, {7680, 5880}};

}  // namespace

MillionaireScreen::MillionaireScreen(App& app)
    : OnePlayerFrame(app,
                     {.game = Game::Millionaire,
                      .colour = screenColour,
                      .backgroundHeightTw = 10305,
                      .startRelayMs = 20,
                      .menuReturnMs = 20},
                     places, TopicDraw::AvoidRepeat),
      TimerDisplay(app.clock, 1500, [this] { fillNextBox(); }),
      TimerCheck(app.clock, 1200, [this] { showRightAnswer(); }),
      TimerCheck2(app.clock, 1500, [this] { judge(); }),
      TimerEnd(app.clock, 2000, [this] { showResult(); })
{
    // It shares the Start button's place and is shown only after a right answer.
    Command9 = addButton("Il prossimo", QT_TRANSLATE_NOOP("GameScreenBase", " Next "), {6150, 7080, 1875, 615});
    // Tab goes from "Incomincia" to "Il prossimo" and on to "Stop", as the buttons lie.
    setTabOrder(Command1, Command9);
    setTabOrder(Command9, Command2);
    // Hiding the button first means one press starts only one question.
    connect(Command9, &QPushButton::clicked, this, [this] {
        Command9->hide();
        Background->setFocus();
        newQuestion();
    });

    PictureBox = makePanel(Background, {5160, 1320, wordPictureFrameWidth, wordPictureFrameHeight}, screenColour);
    Image1 = makeLabel(PictureBox, {}, {0, 0, 0, 0});
    for (int k = 0; k < 4; ++k) {
        QLabel* box = makeLabel(Background, {}, {answerPlaces[k], QSize(4815, 630)});
        box->setAlignment(Qt::AlignCenter);
        setBackColour(box, answerIdle);
        box->installEventFilter(this);
        makeKeyboardClickable(box);
        AnswerBox.slot(k) = box;
    }
    Picture1 = makePanel(Background, {10680, 480, 1815, 3600}, screenColour);
    for (int k = 0; k < questionCount; ++k) {
        // Rung k + 1 sits 240 twips higher per step: rung 1 is at y 3360 at the bottom, and rung
        // 15 is at y 0 at the top.
        QLabel* rung = makeLabel(Picture1, rungCaption(k + 1), {0, 3360 - 240 * k, 1815, 240},
                                 {.family = QStringLiteral("MS Sans Serif"), .points = 9.75, .bold = true});
        Money.slot(k) = rung;
        setRungColours(k, false);
    }
    Background->setFocusPolicy(Qt::StrongFocus);
}

bool MillionaireScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (const int k = AnswerBox.clickedBy(watched, event); k >= 0) {
        answerClicked(k);
        return true;
    }
    return GameScreenBase::eventFilter(watched, event);
}

// Returns 0 for a key it used and the code unchanged otherwise. For example, '3' or 'c' picks box
// 2, but only while input is allowed.
int MillionaireScreen::previewKeyPress(int code)
{
    int box = -1;
    if (code >= '1' && code <= '4')
        box = code - '1';
    else if (code >= 'a' && code <= 'd')
        box = code - 'a';
    else if (code >= 'A' && code <= 'D')
        box = code - 'A';
    if (box < 0 || !app().state.inputAllowed)
        return code;
    answerClicked(box);
    return 0;
}

// A reached rung swaps the colours: a light background with white text instead of light text on
// the screen colour.
void MillionaireScreen::setRungColours(int rung, bool reached)
{
    setBackColour(Money[rung], reached ? rungColour : screenColour);
    setTextColour(Money[rung], reached ? QColor(0xFF, 0xFF, 0xFF) : rungColour);
}

void MillionaireScreen::clearAnswers()
{
    for (auto& [k, box] : AnswerBox) {
        box->clear();
        setBackColour(box, answerIdle);
    }
    Image1->clear();
}

void MillionaireScreen::resetToIdle()
{
    Timer1.stop();
    clearAnswers();
    app().state.inputAllowed = false;
    showIdleButtons(true);
    Command9->hide();
    for (int k = 0; k < questionCount; ++k)
        setRungColours(k, false);
    Command1->setFocus();
}

void MillionaireScreen::start()
{
    rightAnswers = 0;
    // Shown first: a topic that cannot be loaded takes the screen straight back to idle.
    showIdleButtons(false);
    newQuestion();
}

void MillionaireScreen::stop()
{
    for (Timer* t : {&TimerDisplay, &TimerCheck, &TimerCheck2, &TimerEnd})
        t->stop();
    resetToIdle();
}

void MillionaireScreen::newQuestion()
{
    AppState& state = app().state;
    clearAnswers();
    // With no topic to load, the screen goes back to idle.
    if (!drawTopic()) {
        stop();
        return;
    }
    // Entry 0 is the pictured word; the other three differ from it and from each other.
    app().random.drawDistinct(state.wordCount, questionWords);
    showPictureCentred(Image1, wordPicturePath(state, questionWords[0]));
    // boxWord is a shuffle of 0 to 3: box k shows questionWords[boxWord[k]]. correctBox is the box
    // holding entry 0, so {2, 0, 3, 1} gives box 1.
    app().random.drawDistinct(4, boxWord);
    correctBox = int(std::find(boxWord.begin(), boxWord.end(), 0) - boxWord.begin());
    // -1 so that the immediate fillNextBox fills box 0.
    boxesShown = -1;
    fillNextBox();
    // The pause follows the length of box 0's word: 10 characters gives 85 × 10 + 800 = 1650 ms,
    // used for all the remaining boxes.
    TimerDisplay.setInterval(85 * state.words[questionWords[boxWord[0]]].size() + 800);
    TimerDisplay.start();
}

void MillionaireScreen::fillNextBox()
{
    AppState& state = app().state;
    // Each call fills the next box and speaks its word; the fourth call stops the timer and opens
    // input.
    const int k = ++boxesShown;
    const int w = questionWords[boxWord[k]];
    const QString& word = state.words[w];
    QFont font = AnswerBox[k]->font();
    font.setPointSize(answerFontSize(word.size()));
    AnswerBox[k]->setFont(font);
    AnswerBox[k]->setText(word);
    playWord(app(), w);
    if (k == 3) {
        TimerDisplay.stop();
        state.inputAllowed = true;
    }
}

void MillionaireScreen::answerClicked(int box)
{
    AppState& state = app().state;
    if (!state.inputAllowed)
        return;
    // Blocking input at once means a second click or key during the checking delay is ignored.
    state.inputAllowed = false;
    setBackColour(AnswerBox[box], answerChosen);
    chosenBox = box;
    TimerCheck.start();
}

void MillionaireScreen::showRightAnswer()
{
    TimerCheck.stop();
    // The pictured word is spoken again as the right box turns green.
    playWord(app(), questionWords[0]);
    setBackColour(AnswerBox[correctBox], answerRight);
    TimerCheck2.start();
    PictureBox->setFocus();
}

void MillionaireScreen::judge()
{
    TimerCheck2.stop();
    // A right answer below fifteen waits for "Il prossimo". A wrong answer, or the fifteenth right
    // one, ends the game.
    if (chosenBox == correctBox) {
        ++rightAnswers;
        markRung();
        if (rightAnswers < questionCount) {
            app().sound.playGameEffect(QStringLiteral("dingdong.wav"));
            Command9->show();
            Command9->setFocus();
            return;
        }
    }
    finishGame();
}

void MillionaireScreen::markRung()
{
    // Only the highest rung reached stays lit: at 3 right answers rung index 1 goes dark and index
    // 2 lights.
    if (rightAnswers > 1)
        setRungColours(rightAnswers - 2, false);
    setRungColours(rightAnswers - 1, true);
}

void MillionaireScreen::finishGame()
{
    // The sound plays at once, and the ending text follows 2000 ms later in showResult.
    app().sound.playGameEffect(ending(rightAnswers).effect);
    TimerEnd.start();
}

void MillionaireScreen::showResult()
{
    TimerEnd.stop();
    GameEnding e = ending(rightAnswers);
    e.effect.clear();  // heard as the last answer was judged
    showEnding(e, {PopupPlace::Horizontal::CentredOn, 6960, 4980});
    setBackColour(AnswerBox[correctBox], answerIdle);
    resetToIdle();
}
