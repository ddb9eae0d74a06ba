/*
 * Runs the Fastfinger game screen. It has two live picture and word sides, a third pair shown only
 * in review, the pot and score boxes, and a pause button. Timer1 drives pictureTick, which
 * alternates sides, moves a point into the pot, shows a new word and starts that side's one-shot
 * sound timer. In a one-player game it also starts Timer4, which presses for the computer when the
 * words match. keyPressed accepts a press from a player's key or from Timer4, judges it, and then
 * either ends the game or shows the points pop-up and starts the next round. stopGame puts
 * everything back to the idle state.
 */
#include "snap.h"

#include "fastfinger_rules.h"

#include "dialogs/popups.h"
#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QFrame>

namespace {

// Button positions in twips, passed to TopicGameFrame. The start and next buttons share one spot.
const TopicGameFrame::Places places{
    .changePlayers = {2520, 7920},
    .changeWords = {5700, 7920},
    .options = {8880, 7920},
    .notes = {2520, 8880},
    .seeWords = {5700, 8880},
    .menu = {8880, 8880},
    .start = {6150, 6960},
    .stop = {6150, 7920},
    .next = {6150, 6960},
    .again = {6150, 8880},
};

const QColor screenColour(0xFF, 0xC0, 0xC0);

// The end pop-up's left edge goes at 5160 twips on Background, with its top at 6060.
const GameScreenBase::PopupPlace endingPlace{GameScreenBase::PopupPlace::Horizontal::LeftAt, 5160, 6060};

// Makes an empty, boxed, centred label, used for the word boxes and the pot and score boxes.
QLabel* makeBorderedLabel(QWidget* parent, const QRect& tw, const FontSpec& font)
{
    QLabel* label = makeLabel(parent, {}, tw, font);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// Timer1 starts at 1500 ms but takes the speed option on each tick. Timer4's 750 ms is replaced by
// setReactionInterval at the end of the constructor. The sound timers are one-shots that stop
// themselves.
Snap::Snap(App& app)
    : TopicGameFrame(app,
                     {.game = Game::Fastfinger,
                      .colour = screenColour,
                      .backgroundHeightTw = 9999,
                      .startRelayMs = 50,
                      .menuReturnMs = 20},
                     places, {GameScreenBase::tr("Next"), GameScreenBase::tr("Finish")}, FocusAfterDialogs::OnStart),
      Timer1(app.clock, 1500, [this] { pictureTick(); }),
      Timer4(app.clock, 750),
      SoundTimer1(app.clock, 20),
      SoundTimer2(app.clock, 20)
{
    // Slot 0 is the left side and slot 1 the right. Slot 2 is the single review pair, which stays
    // hidden during play.
    const int boxLefts[] = {2010, 8130, 5160};
    const int wordLefts[] = {1200, 7320, 4320};
    for (int i = 0; i < 3; ++i) {
        QWidget* box =
            makePanel(Background, {boxLefts[i], 1680, wordPictureFrameWidth, wordPictureFrameHeight}, screenColour);
        // Strong focus lets a picture box take the keyboard, since start and pauseOrContinue give
        // focus to PictureBox[0].
        box->setFocusPolicy(Qt::StrongFocus);
        PictureBox.slot(i) = box;
        Image1.slot(i) = makeLabel(box, {}, {0, 0, 0, 0});
        WordBox.slot(i) = makeBorderedLabel(Background, {wordLefts[i], 4800, 5415, 675}, {.points = 22});
    }
    WordBox[2]->setText(QStringLiteral("WASHING MACHINE"));
    WordBox[2]->hide();
    PictureBox[2]->hide();
    setReviewControls(WordBox[2], Image1[2]);

    Label1 = makeLabel(Background, QStringLiteral("Per vincere:"), {4920, 840, 0, 0}, {.points = 14.25}, true);
    Label1->setToolTip(tr(" To be won: "));
    Played =
        makeBorderedLabel(Background, {6570, 840, 735, 495}, {.family = QStringLiteral("MS Sans Serif"), .points = 18});
    PlayA = makeLabel(Background, QStringLiteral("Label2"), {2085, 5880, 0, 0}, {.points = 14.25}, true);
    PlayB = makeLabel(Background, QStringLiteral("Label2"), {8205, 5880, 0, 0}, {.points = 14.25}, true);
    const FontSpec scoreFont{.family = QStringLiteral("MS Sans Serif"), .points = 18};
    ScoreBox.slot(0) = makeBorderedLabel(Background, {4680, 5880, 735, 495}, scoreFont);
    ScoreBox.slot(1) = makeBorderedLabel(Background, {11880, 5880, 735, 495}, scoreFont);

    Command10 =
        makeButton(Background, QStringLiteral("Ferma"), {6150, 8880, 1875, 615}, ui::buttonColour, {.points = 14.25});
    Command10->setToolTip(tr(" Pause "));
    Command10->hide();
    connect(Command10, &QPushButton::clicked, this, &Snap::pauseOrContinue);
    connect(Command1, &QPushButton::clicked, this, &Snap::start);

    // The computer presses through the same keyPressed path as a player, using its own key code.
    Timer4.setOnTick([this] { keyPressed(fastfinger::computerKey); });
    // A 20 ms delay lets the new picture appear before its word is spoken, and the tick stops the
    // timer so the word plays once.
    SoundTimer1.setOnTick([this] {
        SoundTimer1.stop();
        playWord(this->app(), leftWord);
    });
    SoundTimer2.setOnTick([this] {
        SoundTimer2.stop();
        playWord(this->app(), rightWord);
    });

    // Sets the computer's delay from the options current at construction; optionsChanged repeats
    // this when they change.
    setReactionInterval(fastfinger::reactionInterval(app.state.speedInterval, app.state.difficulty));
    PlayA->clear();
    PlayB->clear();
}

// Puts the screen back to idle. It disarms keys, stops all six timers, shows the two game sides
// again, and resets the scores to 25/25 with an empty pot. It also sets both words to -1 so the
// next game's first draws are free, and makes the left side change first.
void Snap::stopGame()
{
    AppState& state = app().state;
    showIdleScreen({Command10});
    keyArmed = false;
    for (Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &SoundTimer1, &SoundTimer2})
        t->stop();
    clearSides();
    for (int i : {0, 1}) {
        PictureBox[i]->show();
        WordBox[i]->show();
    }
    WordBox[2]->hide();
    Image1[2]->clear();
    PictureBox[2]->hide();
    fastfinger::resetScores(state);
    showScores();
    Timer1.setInterval(state.speedInterval);
    showPlayers();
    rightSideNext = false;
    leftWord = -1;
    rightWord = -1;
    setEnabled(true);
    // Focus is set only while the screen is visible.
    if (isVisible())
        Command1->setFocus();
}

void Snap::showPlayers()
{
    const AppState& state = app().state;
    // Each key code is shown as its character beside the player's name.
    PlayA->setText(state.playerNameA + QStringLiteral(" (") + QChar(state.playerKeyA) + QLatin1Char(')'));
    PlayB->setText(state.playerNameB + QStringLiteral(" (") + QChar(state.playerKeyB) + QLatin1Char(')'));
    autoSizeLabel(PlayA);
    autoSizeLabel(PlayB);
    twips::move(ScoreBox[0], twips::left(PlayA) + twips::width(PlayA) + 120, twips::top(ScoreBox[0]));
    twips::move(ScoreBox[1], twips::left(PlayB) + twips::width(PlayB) + 120, twips::top(ScoreBox[1]));
}

void Snap::showScores()
{
    const AppState& state = app().state;
    Played->setText(QString::number(state.pot));
    ScoreBox[0]->setText(QString::number(state.scoreA));
    ScoreBox[1]->setText(QString::number(state.scoreB));
}

void Snap::clearSides()
{
    for (int i : {0, 1}) {
        WordBox[i]->clear();
        Image1[i]->clear();
    }
}

void Snap::start()
{
    // When beginGame refuses, nothing else changes.
    if (!beginGame())
        return;
    Command10->setText(QStringLiteral("Ferma"));
    Command10->setToolTip(tr(" Pause "));
    Command10->show();
    Command11->hide();
    PictureBox[0]->setFocus();
    // The first change happens at once rather than after a full interval. Timer1 starts only if
    // that change did not end the game.
    if (pictureTick())
        Timer1.start();
}

void Snap::showWord(int side, int word)
{
    showWordAndPicture(app().state, word, WordBox[side], Image1[side]);
}

bool Snap::pictureTick()
{
    AppState& state = app().state;
    Timer1.setInterval(state.speedInterval);
    // A full pot means both scores are 0, so there is no point left for takePoint to take.
    if (state.pot == fastfinger::allPoints) {
        // Both players are out of points: nobody wins.
        Timer1.stop();
        Command2->hide();
        setEnabled(false);
        clearSides();
        showEnding(fastfinger::ending(state, false), endingPlace);
        stopGame();
        return false;
    }

    const int side = rightSideNext ? 1 : 0;
    fastfinger::takePoint(state, rightSideNext);
    // A press is accepted after any change, matching or not; judge decides whether it was right.
    keyArmed = true;
    // A reference to this side's word, so pickWord avoids repeating the word that side already
    // shows.
    int& word = rightSideNext ? rightWord : leftWord;
    word = fastfinger::pickWord(app().random, word);
    showWord(side, word);
    (rightSideNext ? SoundTimer2 : SoundTimer1).start();

    // The computer only presses in a one-player game, and only when both sides show the same,
    // non-empty word. Timer4 then fires after computerReaction ms unless a player's press stops it
    // first.
    if (leftWord == rightWord && !WordBox[0]->text().isEmpty() && !WordBox[1]->text().isEmpty() && !state.twoPlayers)
        Timer4.start();
    showScores();
    // The sides alternate on every change, left first.
    rightSideNext = !rightSideNext;
    return true;
}

int Snap::previewKeyPress(int code)
{
    // Every key goes to keyPressed, and its code is handed back unchanged.
    keyPressed(code);
    return code;
}

void Snap::keyPressed(int code)
{
    AppState& state = app().state;
    const int key = fastfinger::normaliseKey(code);
    // A small letter counts as its capital. Any other key, or a press before the first change or
    // after the last press, is ignored.
    if (!keyArmed || (key != state.playerKeyA && key != state.playerKeyB && key != fastfinger::computerKey))
        return;
    // Disarming first means a second press, a held key or a late Timer4 tick does nothing until
    // the next change.
    keyArmed = false;
    Timer1.stop();
    Timer4.stop();
    SoundTimer1.stop();
    pressedKey = key;
    judgePress();
    state.pot = 0;
    showScores();
    // The screen stays disabled during the pop-ups; startNextRound enables it again.
    setEnabled(false);

    // The game ends as soon as either player holds all 50 points.
    if (state.scoreA == fastfinger::allPoints || state.scoreB == fastfinger::allPoints) {
        Command2->hide();
        showEnding(fastfinger::ending(state, lastPressRight), endingPlace);
        stopGame();
        return;
    }
    WinPoints& winPoints = app().form<WinPoints>();
    placeOnBackground(winPoints, 5160, 6840);
    // The points pop-up is modal, so the next round starts only after it closes.
    winPoints.showModal();
    startNextRound();
    Background->setFocus();
}

void Snap::judgePress()
{
    AppState& state = app().state;
    // Emptiness of the word boxes is checked as in pictureTick, so a match before both sides show
    // a word is not right.
    const bool bothShown = !WordBox[0]->text().isEmpty() && !WordBox[1]->text().isEmpty();
    const fastfinger::Verdict verdict = fastfinger::judge(leftWord, rightWord, bothShown, pressedKey, state.playerKeyA);
    lastPressRight = verdict.right;
    fastfinger::awardPot(state, verdict.receiver);
    roundWinner = verdict.receiver == 1 ? state.playerNameA : state.playerNameB;
    const bool gameGoesOn = state.scoreA < fastfinger::allPoints && state.scoreB < fastfinger::allPoints;
    // When this press wins the game, this sound is skipped because the ending plays its own
    // effect.
    if (gameGoesOn)
        app().sound.playGameEffect(verdict.right ? QStringLiteral("dingdong.wav") : QStringLiteral("error.wav"));

    WinPoints& winPoints = app().form<WinPoints>();
    winPoints.Label1->setText(fastfinger::verdictHeadline(verdict.right));
    winPoints.Label1->setToolTip(fastfinger::verdictTip(verdict.right));
    winPoints.Label2->setText(winnerText(roundWinner));
    winPoints.Label2->setToolTip(winnerTip(roundWinner));
    autoSizeLabel(winPoints.Label2);
}

void Snap::startNextRound()
{
    rightSideNext = false;
    // The 100 ms applies only to the first change, since pictureTick resets the interval to the
    // speed option on every tick.
    Timer1.setInterval(100);
    Timer1.start();
    setEnabled(true);
    clearSides();
}

void Snap::pauseOrContinue()
{
    // The button's caption holds the paused state: "Ferma" means running and "Continua" means
    // paused.
    if (Command10->text() == QStringLiteral("Ferma")) {
        Command10->setText(QStringLiteral("Continua"));
        Command10->setToolTip(tr(" Continue "));
        Timer1.stop();
        Timer4.stop();
        keyArmed = false;
        return;
    }
    Command10->setText(QStringLiteral("Ferma"));
    Command10->setToolTip(tr(" Pause "));
    // Continuing makes a picture change at once. Timer1 starts again only if that change did not
    // end the game.
    if (!pictureTick())
        return;  // the pot was full: that change ended the game
    Timer1.start();
    keyArmed = true;
    PictureBox[0]->setFocus();
}

void Snap::setReactionInterval(int ms)
{
    // Keeps the delay and sets it on Timer4, whether or not Timer4 is running.
    computerReaction = ms;
    Timer4.setInterval(ms);
}

void Snap::optionsChanged()
{
    const AppState& state = app().state;
    Timer1.setInterval(state.speedInterval);
    setReactionInterval(fastfinger::reactionInterval(state.speedInterval, state.difficulty));
}

void Snap::afterOptions()
{
    // Only the picture interval is refreshed here; the computer's delay is set in optionsChanged.
    Timer1.setInterval(app().state.speedInterval);
}

void Snap::enterReview()
{
    // Review swaps the two game sides for the single pair registered through setReviewControls.
    for (int i : {0, 1}) {
        PictureBox[i]->hide();
        WordBox[i]->hide();
    }
    PictureBox[2]->show();
    WordBox[2]->show();
}
