/*
 * Runs the three-in-a-row board: nine picture squares on a panel and nine word labels below them,
 * where picking a word claims the square whose picture it names. A word click, or the computer's
 * simulated click in computerMove, highlights the label and the square's frame. TimerFlash or
 * TimerFlash2 then blinks both before claimCell takes the square, asks lineWinner for a result,
 * and either passes the turn or starts Timer2 to end the game. wordOrder maps each square to its
 * word, labelWord maps each label to its word, and cellOwner holds 0 or the owning player. A
 * square shows either PictureBox at its natural size or the plain Image2, and each has its own
 * frame set.
 */
#include "connections.h"

#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QFrame>

using namespace threeinarow;

namespace {

const QColor screenColour(0xFF, 0xFF, 0xC0);

const TopicGameFrame::Places places{
    .changePlayers = {2340, 7920},
    .changeWords = {5580, 7920},
    .options = {8820, 7920},
    .notes = {2340, 8880},
    .seeWords = {5580, 8880},
    .menu = {8820, 8880},
    .start = {6060, 6960},
    .stop = {6060, 9360},
    .next = {6060, 6960},
    .again = {6060, 7920},
};

// Places by column and row, square or label i at column i % 3 and row i / 3.
QPoint at(const int (&columns)[3], const int (&rows)[3], int i)
{
    // For example, i = 5 gives column entry 2 and row entry 1.
    return {columns[i % 3], rows[i / 3]};
}

constexpr int pictureColumns[3] = {0, 2775, 5550};
constexpr int pictureRows[3] = {0, 2085, 4140};
constexpr int plainColumns[3] = {0, 2790, 5580};
constexpr int plainRows[3] = {0, 2085, 4170};
constexpr int plainFrameColumns[3] = {30, 2820, 5580};
constexpr int plainFrameRows[3] = {30, 2105, 4170};
constexpr int wordColumns[3] = {720, 5160, 9600};
constexpr int wordRows[3] = {7170, 7875, 8610};
constexpr int highlightColumns[3] = {645, 5085, 9525};
// Each highlight starts 75 twips left of its word and 90 above, and is 150 wider and taller. That
// leaves a border of 75 at each side, 90 on top and 60 below.
constexpr int highlightRows[3] = {7080, 7800, 8520};
constexpr int frameLinePx = 5;

}  // namespace

Connections::Connections(App& app)
    : TopicGameFrame(app,
                     {.game = Game::ThreeInARow,
                      .colour = screenColour,
                      .backgroundHeightTw = 10305,
                      .startRelayMs = 20,
                      .menuReturnMs = 300},
                     places, {GameScreenBase::tr("Next"), GameScreenBase::tr("Finish")}),
      TimerFlash(app.clock, 200),
      TimerFlash2(app.clock, 200),
      Timer2(app.clock, 1000, [this] { endGame(); }),
      Timer4(app.clock, 1600, [this] { computerMove(); }),
      opponent_(app.random)
{
    // chosenCell is read at every tick, so wordClicked sets it before starting a flash.
    TimerFlash.setOnTick([this] { flashTick(TimerFlash, Shape1[chosenCell]); });
    TimerFlash2.setOnTick([this] { flashTick(TimerFlash2, Shape2[chosenCell]); });

    Picture1 = makePanel(Background, {2790, 120, 8430, 6450}, screenColour);
    for (int i = 0; i < 9; ++i) {
        QLabel* square = makeLabel(Picture1, {}, {at(pictureColumns, pictureRows, i), QSize(2790, 2100)});
        PictureBox.slot(i) = square;
        // This frame is a child of the square, so it sits inside the picture shown at natural
        // size.
        auto* frame = new RectangleShape(square, frameLinePx);
        twips::setRect(frame, {30, 30, 2700, 2010});
        frame->hide();
        Shape1.slot(i) = frame;
    }
    for (int i = 0; i < 9; ++i) {
        QLabel* plain = makeLabel(Picture1, {}, {at(plainColumns, plainRows, i), QSize(2790, 2085)});
        plain->setFrameShape(QFrame::Box);
        plain->hide();
        Image2.slot(i) = plain;
        // Plain squares get their frame on the panel, placed to match Image2's rectangle.
        auto* frame = new RectangleShape(Picture1, frameLinePx);
        twips::setRect(frame, {at(plainFrameColumns, plainFrameRows, i), QSize(2760, 2040)});
        frame->hide();
        Shape2.slot(i) = frame;
    }
    for (int i = 0; i < 9; ++i) {
        // The highlight lies behind its word label and shows as a coloured border around it.
        QLabel* highlight = makeLabel(Background, {}, {at(highlightColumns, highlightRows, i), QSize(3840, 645)});
        highlight->setAutoFillBackground(true);
        highlight->hide();
        HighLight.slot(i) = highlight;
        QLabel* word = makeLabel(Background, {}, {at(wordColumns, wordRows, i), QSize(3690, 495)});
        word->setAlignment(Qt::AlignCenter);
        word->setFrameShape(QFrame::Box);
        setBackColour(word, screenColour);
        word->installEventFilter(this);
        makeKeyboardClickable(word);
        word->hide();
        WordBox.slot(i) = word;
    }

    PlayerName = makeLabel(Background, QStringLiteral("Joueur: "), {840, 6480, 0, 0}, {.points = 14.25}, true);
    PlayerName->setToolTip(tr("Player's name"));
    PlayerName->hide();

    const ReviewPanel review = makeReviewPanel({5100, 2760}, screenColour, Picture1);
    PictureBox1 = review.frame;
    Image1 = review.picture;
    WordBox1 = review.word;

    // Kept between games so firstMover can weigh who began the last one.
    lastStarter = app.state.lastWinner;
    connect(Command1, &QPushButton::clicked, this, &Connections::start);
}

bool Connections::eventFilter(QObject* watched, QEvent* event)
{
    if (const int i = WordBox.clickedBy(watched, event); i >= 0) {
        wordClicked(i);
        return true;
    }
    return TopicGameFrame::eventFilter(watched, event);
}

QString Connections::boardPicture(const QString& name) const
{
    return app().state.picturesFolder + name;
}

void Connections::stopFlashing()
{
    TimerFlash.stop();
    TimerFlash2.stop();
}

// Every square goes back to the covered picture with its plain picture hidden and no owner, and
// every label and frame is hidden.
void Connections::stopGame()
{
    for (Timer* t : {&Timer1, &Timer2, &TimerFlash, &TimerFlash2, &Timer3, &Timer4})
        t->stop();
    for (int i = 0; i < 9; ++i) {
        Image2[i]->hide();
        loadPicture(PictureBox[i], boardPicture(QStringLiteral("santa fe stucco.bmp")), PictureFit::Natural);
        WordBox[i]->hide();
        cellOwner[i] = 0;
        for (QWidget* w :
             {static_cast<QWidget*>(Shape2[i]), static_cast<QWidget*>(Shape1[i]), static_cast<QWidget*>(HighLight[i])})
            w->hide();
        PictureBox[i]->show();
    }
    showIdleScreen();
    showReviewPanel(false);
    app().state.inputAllowed = false;
    computerClicking = false;
    PlayerName->clear();
    PlayerName->hide();
}

void Connections::start()
{
    if (!beginGame())
        return;
    startGame();
}

void Connections::startGame()
{
    AppState& state = app().state;
    // board[i] is the word on square i. labelWord is shuffled separately, so the labels are not in
    // square order.
    std::array<int, 9> board{};
    app().random.drawDistinct(9, board);
    for (int i = 0; i < 9; ++i) {
        state.wordOrder[i] = board[i];
        // A built-in topic may have a picture made for the square; otherwise the plain one.
        const QString alternate = wordAlternatePicturePath(state, board[i]);
        // A square falls back to the plain picture when the topic has no alternate picture, or
        // when loading it fails.
        const bool shownAtItsSize = !alternate.isEmpty() && loadPicture(PictureBox[i], alternate, PictureFit::Natural);
        if (!shownAtItsSize) {
            loadPicture(Image2[i], wordPicturePath(state, board[i]));
            PictureBox[i]->hide();
            Image2[i]->show();
        }
        cellOwner[i] = 0;
    }
    app().random.drawDistinct(9, labelWord);
    for (int i = 0; i < 9; ++i) {
        const QString& word = state.capitalLetters ? state.wordsUpper[labelWord[i]] : state.words[labelWord[i]];
        QFont font = WordBox[i]->font();
        font.setPointSize(boardWordFontSize(word.size(), state.capitalLetters));
        WordBox[i]->setFont(font);
        WordBox[i]->setText(word);
        WordBox[i]->show();
    }
    state.currentPlayer = firstMover(state.lastWinner, lastStarter);
    // Recorded so that firstMover can consider it at the next start.
    lastStarter = state.currentPlayer;
    showTurn(PlayerName);
    PlayerName->show();
    moveNumber = 1;
    // Cleared so that only lineWinner in claimCell sets a result for this game.
    state.lastWinner = 0;
    beginTurn();
}

void Connections::beginTurn()
{
    beginPlayersTurn(PlayerName, Timer4);
}

void Connections::wordClicked(int label)
{
    AppState& state = app().state;
    // Only a human click while input is allowed, or the computer's click, gets through.
    if (!state.inputAllowed && !computerClicking)
        return;
    state.inputAllowed = false;
    chosenLabel = label;
    // This finds the square showing the label's word; the last match is kept.
    for (int s = 0; s < 9; ++s)
        if (state.wordOrder[s] == labelWord[label])
            chosenCell = s;
    const QColor colour = ui::playerColour(state.currentPlayer);
    setBackColour(HighLight[label], colour);
    HighLight[label]->show();
    // Flashing uses the frame of whichever picture the square shows.
    const bool onPicture = !PictureBox[chosenCell]->isHidden();
    RectangleShape* frame = onPicture ? Shape1[chosenCell] : Shape2[chosenCell];
    frame->setLineColour(colour);
    frame->show();
    (onPicture ? TimerFlash : TimerFlash2).start();
    flashCount = 0;
    flashPhase = false;
    playWord(app(), labelWord[label]);
}

// On odd ticks the frame and highlight are hidden, and on even ticks they are shown. The ninth
// tick hides them and claims the cell, about 1800 ms at 200 ms a tick.
void Connections::flashTick(Timer& timer, RectangleShape* frame)
{
    ++flashCount;
    flashPhase = !flashPhase;
    frame->setVisible(!flashPhase);
    HighLight[chosenLabel]->setVisible(!flashPhase);
    if (flashCount > 8) {
        timer.stop();
        claimCell();
    }
}

void Connections::claimCell()
{
    AppState& state = app().state;
    const int s = chosenCell;
    // A square already owned costs a beep, and input returns so the player can choose again.
    if (cellOwner[s] != 0) {
        app().beeper.beep();
        state.inputAllowed = true;
        return;
    }
    Image2[s]->hide();
    loadPicture(PictureBox[s],
                boardPicture(state.currentPlayer == 1 ? QStringLiteral("blue.jpg") : QStringLiteral("red.jpg")),
                PictureFit::Natural);
    cellOwner[s] = state.currentPlayer;
    if (state.hideUsedWords)
        WordBox[chosenLabel]->hide();
    PictureBox[s]->show();

    ++moveNumber;
    // moveNumber is counted before the check, so lineWinner sees how many claims have been made.
    state.lastWinner = lineWinner(cellOwner, moveNumber);
    if (state.lastWinner > 0) {
        // endGame follows 1000 ms later; it compares lastWinner with drawn to tell a draw from a
        // win.
        Timer2.start();
        return;
    }
    state.currentPlayer = state.currentPlayer == 1 ? 2 : 1;
    showTurn(PlayerName);
    beginTurn();
}

void Connections::computerMove()
{
    Timer4.stop();
    const AppState& state = app().state;
    const int square = opponent_.chooseSquare(cellOwner, moveNumber, state.difficulty);
    computerClicking = true;
    // The loop clicks the label whose word is on the chosen square.
    for (int j = 0; j < 9; ++j)
        if (labelWord[j] == state.wordOrder[square])
            wordClicked(j);
    computerClicking = false;
}

void Connections::endGame()
{
    const AppState& state = app().state;
    Timer2.stop();
    const QString name = playerName(state.lastWinner);
    showEnding(
        state.lastWinner == drawn ? drawEnding() : winnerEnding(name, state.lastWinner, name == computerPlayerName),
        {PopupPlace::Horizontal::LeftAt, 5040, 7140});
    stopGame();
}
