/*
 * Runs the Matchmaker board: eighteen clickable box labels on a panel, with each step of a turn
 * chained through timers. A player's click or the computer's simulated click goes through openBox,
 * which turns a box over and, on the second box, blocks input and starts Timer2. judgePair then
 * either starts Timer6 so that awardPair adds a point and keeps the turn, or covers both boxes and
 * passes the turn. boxState, timesSeen, firstBox and secondBox are shared by these steps and are
 * cleared by stopGame. When the two scores add up to all nine pairs, endGame records the winner
 * and stops the game.
 */
#include "memory.h"

#include "dialogs/popups.h"
#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QFrame>

using namespace matchmaker;

namespace {

const QColor screenColour(0xC0, 0xFF, 0xC0);

const TopicGameFrame::Places places{
    .changePlayers = {2340, 8400},
    .changeWords = {5610, 8400},
    .options = {8880, 8400},
    .notes = {2340, 9240},
    .seeWords = {5610, 9240},
    .menu = {8880, 9240},
    .start = {6090, 7200},
    .stop = {6090, 8880},
    .next = {6090, 6600},
    .again = {6090, 7920},
};

// Four rows of boxes; the middle two leave the centre free for the review and the buttons.
constexpr int boxWidth = 2775;
constexpr int boxHeight = 2085;
// Index b is box b. The top and bottom rows hold five boxes each, and the two middle rows hold
// four each, skipping x 5520, so 5 + 4 + 4 + 5 = 18.
const QPoint boxPlaces[boxCount] = {
    {0, 0},        {2760, 0},    {5520, 0},     {8280, 0},    {11040, 0},   {0, 2070},
    {2760, 2070},  {8280, 2070}, {11040, 2070}, {0, 4140},    {2760, 4140}, {8280, 4140},
    {11040, 4140}, {0, 6180},    {2760, 6180},  {5520, 6180}, {8280, 6180}, {11040, 6180},
};
// The vertical place of the ending popup in endGame, the top of the third row in boxPlaces.
constexpr int thirdRowTop = 4140;

}  // namespace

// Intervals in ms: Timer2 waits 1700 with both boxes shown before judging, Timer4 waits 500 before
// the computer's first box, Timer5 waits 1800 before its second, and Timer6 awards a pair after
// 20.
Memory::Memory(App& app)
    : TopicGameFrame(app,
                     {.game = Game::Matchmaker,
                      .colour = screenColour,
                      .backgroundHeightTw = 10305,
                      .startRelayMs = 20,
                      .menuReturnMs = 20},
                     places, {GameScreenBase::tr("Next"), GameScreenBase::tr("Finish")}),
      Timer2(app.clock, 1700, [this] { judgePair(); }),
      Timer4(app.clock, 500, [this] { computerMove(); }),
      Timer5(app.clock, 1800,
             [this] {
                 // Like every handler here, it stops its own timer first, so one start gives one
                 // step.
                 Timer5.stop();
                 // computerSecond was chosen together with computerFirst in computerMove.
                 openForTheComputer(computerSecond);
             }),
      Timer6(app.clock, 20, [this] { awardPair(); })
{
    Picture1 = makePanel(Background, {90, 0, 13815, 8445}, screenColour);
    // The buttons in the middle of the board lie above it.
    Picture1->lower();
    for (int b = 0; b < boxCount; ++b) {
        QLabel* box = makeLabel(Picture1, {}, {boxPlaces[b], QSize(boxWidth, boxHeight)});
        box->setFrameShape(QFrame::Box);
        // The filter sends clicks on the box to openBox through eventFilter.
        box->installEventFilter(this);
        makeKeyboardClickable(box);
        PictureBox.slot(b) = box;
        // boxState is zero-initialised, which is Covered, matching the picture loaded here.
        cover(b);
    }

    const ReviewPanel review = makeReviewPanel({5040, 2760}, screenColour, Picture1);
    PictureBox1 = review.frame;
    Image1 = review.picture;
    WordBox1 = review.word;

    PlayerName = makeLabel(Background, QStringLiteral("Player: "), {120, 8400, 0, 0}, {.points = 14.25}, true);
    PlayerName->clear();

    Background->setFocusPolicy(Qt::StrongFocus);
    connect(Command1, &QPushButton::clicked, this, &Memory::start);
}

bool Memory::eventFilter(QObject* watched, QEvent* event)
{
    // clickedBy gives the box index for a click on a box label and a negative value otherwise, and
    // the click is consumed.
    if (const int b = PictureBox.clickedBy(watched, event); b >= 0) {
        openBox(b);
        return true;
    }
    return TopicGameFrame::eventFilter(watched, event);
}

// Only the picture changes; callers set boxState themselves.
void Memory::cover(int box)
{
    loadPicture(PictureBox[box], app().state.picturesFolder + QStringLiteral("santa fe stucco.bmp"));
}

// Stopping every timer keeps a pending judge, award or computer step from firing on the idle
// screen. Clearing timesSeen empties the computer's memory for the next game.
void Memory::stopGame()
{
    for (Timer* t : {&Timer2, &Timer3, &Timer4, &Timer5, &Timer6})
        t->stop();
    for (int b = 0; b < boxCount; ++b) {
        // Only boxes that show a word or a won colour need their covered picture reloaded.
        if (boxState[b] > Covered)
            cover(b);
        boxState[b] = Covered;
        timesSeen[b] = 0;
    }
    firstBox = secondBox = -1;
    computerClicking = false;
    showIdleScreen();
    PlayerName->clear();
    showReviewPanel(false);
    app().state.inputAllowed = false;
}

// When beginGame returns false, no game starts.
void Memory::start()
{
    if (!beginGame())
        return;
    Background->setFocus();
    startGame();
}

// boxState and timesSeen are not set here; they are zero from construction or from the stopGame
// that ends each game.
void Memory::startGame()
{
    AppState& state = app().state;
    state.wordOrder = deal(app().random);
    state.currentPlayer = firstPlayer(state.lastWinner);
    showTurn(PlayerName);
    state.scoreA = state.scoreB = 0;
    firstBox = secondBox = -1;
    computerClicking = false;
    beginTurn();
}

void Memory::beginTurn()
{
    beginPlayersTurn(PlayerName, Timer4);
}

// A box already turned over or won is refused with a beep, and so is any click while input is
// blocked, unless computerClicking is set by openForTheComputer. The first box is only recorded.
// The second blocks input and starts Timer2, so both words stay visible before judging.
void Memory::openBox(int box)
{
    AppState& state = app().state;
    if (boxState[box] > Covered || (!state.inputAllowed && !computerClicking)) {
        app().beeper.beep();
        return;
    }
    const int w = boxWord(state.wordOrder, box);
    loadBoardPicture(PictureBox[box], state, w);
    playWord(app(), w);
    boxState[box] = TurnedOver;
    // The count feeds remembered(): the computer knows a box once it has been seen often enough
    // for its level.
    ++timesSeen[box];
    if (firstBox == -1) {
        firstBox = box;
        return;
    }
    secondBox = box;
    state.inputAllowed = false;
    Timer2.start();
}

void Memory::judgePair()
{
    AppState& state = app().state;
    Timer2.stop();
    if (isPair(state.wordOrder, firstBox, secondBox)) {
        Timer6.start();
        return;
    }
    // The player who gets the turn after the miss.
    const QString other = playerName(state.currentPlayer == 1 ? 2 : 1);
    MemMatch& popup = app().form<MemMatch>();
    popup.Label1->setText(QStringLiteral("Che peccato!"));
    popup.Label1->setToolTip(tr(" Bad luck! "));
    popup.Label2->setText(other + QStringLiteral(" gioca!"));
    popup.Label2->setToolTip(other == computerPlayerName ? tr(" Computer's turn. ") : tr(" %1's turn. ").arg(other));
    app().sound.playGameEffect(QStringLiteral("error.wav"));
    popup.showModal();

    Background->setFocus();
    // Reached after showModal returns. Both boxes are covered again and the turn passes, so player
    // 2 gives way to 1 and 1 to 2.
    for (int b : {firstBox, secondBox}) {
        cover(b);
        boxState[b] = Covered;
    }
    firstBox = secondBox = -1;
    state.currentPlayer = state.currentPlayer == 2 ? 1 : 2;
    showTurn(PlayerName);
    beginTurn();
}

// The same player keeps the turn, because currentPlayer is left unchanged. Both boxes become Won
// and show the player's colour picture.
void Memory::awardPair()
{
    AppState& state = app().state;
    Timer6.stop();
    const int player = state.currentPlayer;
    // Player 1 scores in scoreA and any other player in scoreB.
    ++(player == 1 ? state.scoreA : state.scoreB);
    currentName = playerName(player);
    const QString wonPicture =
        state.picturesFolder + (player == 1 ? QStringLiteral("blue.jpg") : QStringLiteral("red.jpg"));
    for (int b : {firstBox, secondBox}) {
        boxState[b] = Won;
        loadPicture(PictureBox[b], wonPicture);
    }
    MemMatch& popup = app().form<MemMatch>();
    for (QLabel* label : {popup.Label1, popup.Label2})
        setTextColour(label, ui::playerColour(player));

    // With all nine pairs found, for example 5 + 4, the game ends without the pair popup.
    if (state.scoreA + state.scoreB == pairCount) {
        PlayerName->clear();
        endGame();
        return;
    }
    popup.Label1->setText(QStringLiteral("Bravo, ") + currentName + QLatin1Char('!'));
    popup.Label1->setToolTip(currentName == computerPlayerName ? tr(" Well done, computer! ")
                                                               : tr(" Well done, %1! ").arg(currentName));
    popup.Label2->setText(QStringLiteral("Prova di nuovo!"));
    popup.Label2->setToolTip(tr(" Have another go. "));
    app().sound.playGameEffect(QStringLiteral("dingdong.wav"));
    popup.showModal();

    Background->setFocus();
    firstBox = secondBox = -1;
    beginTurn();
}

// The first box opens at once; Timer5 opens the second 1800 ms later so each can be seen.
void Memory::computerMove()
{
    Timer4.stop();
    const AppState& state = app().state;
    const ComputerChoice choice = computerChoose(state.wordOrder, boxState, timesSeen, state.difficulty, app().random);
    computerFirst = choice.first;
    computerSecond = choice.second;
    openForTheComputer(computerFirst);
    Timer5.start();
}

void Memory::openForTheComputer(int box)
{
    // Set only for this call, so openBox accepts the box while inputAllowed is false.
    computerClicking = true;
    openBox(box);
    computerClicking = false;
}

void Memory::endGame()
{
    AppState& state = app().state;
    // Nine pairs cannot split evenly, so the strict comparison decides: 5 to 4 gives player 1, and
    // 4 to 5 gives player 2.
    const int winner = state.scoreA > state.scoreB ? 1 : 2;
    // firstPlayer() reads this at the next start, so the loser begins.
    state.lastWinner = winner;
    currentName = playerName(winner);
    const bool computerWon = currentName == state.playerNameB && !state.twoPlayers;
    showEnding(winnerEnding(currentName, winner, computerWon), {PopupPlace::Horizontal::Kept, 0, thirdRowTop});
    // Runs after the ending is shown and resets the board to idle.
    stopGame();
}
