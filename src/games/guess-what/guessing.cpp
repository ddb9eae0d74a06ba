/*
 * Runs Guess What!: a hidden picture shows as a question mark, and the player whose turn it is, or
 * the computer, types its word. A player's turn ends on Enter or "OK". The computer's turn picks a
 * word through computerChoose and types it one letter per `Timer4` tick. Both turns reach
 * revealAnswer, which shows the picture, says the word and starts `Timer5` for judgeAnswer.
 * judgeAnswer scores and offers "Il prossimo", which calls nextTurn, until nine points end the
 * game through `Timer2`. `orderPosition` into `wordOrder`, with `guessed` and `timesAsked`, tracks
 * the nine pictures across turns.
 */
#include "guessing.h"

#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "vocabulary/letter_forms.h"

#include <QEvent>
#include <QFrame>

using namespace guesswhat;

namespace {

const QColor screenColour(0xFF, 0xE0, 0xC0);

const TopicGameFrame::Places places{
    .changePlayers = {2520, 8160},
    .changeWords = {5700, 8160},
    .options = {8880, 8160},
    .notes = {2520, 9000},
    .seeWords = {5700, 9000},
    .menu = {8880, 9000},
    .start = {6150, 7200},
    .stop = {6150, 9000},
    .next = {6150, 5760},
    .again = {6150, 7200},
};

// The key code of Enter as passed to answerKeyPress; typing it reveals the answer instead of
// typing.
constexpr int enterCode = 13;

}  // namespace

Guessing::Guessing(App& app)
    : TopicGameFrame(app,
                     {.game = Game::GuessWhat,
                      .colour = screenColour,
                      .backgroundHeightTw = 10305,
                      .startRelayMs = 20,
                      .menuReturnMs = 20},
                     places, {GameScreenBase::tr(" Next "), GameScreenBase::tr(" Finish ")}),
      FrenchChars(new AccentKeyboard(Background, {5310, 6315, 3855, 525}, screenColour, ui::letterKeys)),
      Picture2(new LetterKeyboard(Background, {3240, 6840, 7725, 1200}, screenColour, ui::letterKeys, 'a')),
      Char(FrenchChars->keys),
      Letter(Picture2->keys),
      Timer2(app.clock, 1200, [this] { endGame(); }),
      Timer4(app.clock, 1200, [this] { computerTypes(); }),
      Timer5(app.clock, 1800, [this] { judgeAnswer(); })
{
    PictureBox = makePanel(Background, {5160, 1800, wordPictureFrameWidth, wordPictureFrameHeight}, screenColour);
    Image1 = makeLabel(PictureBox, {}, {0, 0, 0, 0});

    const FontSpec wordFont{.points = 21.75};
    WordBox = makeLabel(Background, {}, {4260, 4680, 5535, 675}, wordFont);
    WordBox->setFrameShape(QFrame::Box);
    WordBox->setAlignment(Qt::AlignCenter);
    AnswerBox = makeLabel(Background, {}, {4440, 4710, 5235, 630}, wordFont);
    TextBox = new EditBox(Background);
    TextBox->setFont(makeFont(wordFont));
    TextBox->setFrame(false);
    twips::setRect(TextBox, {4330, 4710, 5425, 630});
    // The handler returns the code to be typed, matched to the case of the hidden word's letter at
    // the cursor.
    TextBox->onKeyPress = [this](int code) { return answerKeyPress(code); };
    TextBox->setAccessibleName(QStringLiteral("Risposta"));
    TextBox->hide();
    TextBox->setEnabled(false);
    // Image1's parent is PictureBox, so the default origin (0, 0) centres review pictures in that
    // frame.
    setReviewControls(WordBox, Image1);

    PlayerName = makeLabel(Background, QStringLiteral("Joueur: "), {5280, 5640, 0, 0}, {.points = 14.25}, true);
    PlayerName->setToolTip(tr(" Player's name "));
    PlayerName->hide();
    PlayA = makeLabel(Background, QStringLiteral("Player A"), {10560, 1560, 0, 0}, {}, true);
    PlayB = makeLabel(Background, QStringLiteral("Player B"), {10560, 3240, 0, 0}, {}, true);
    const FontSpec scoreFont{.family = QStringLiteral("MS Sans Serif"), .points = 18};
    for (QLabel* name : {PlayA, PlayB}) {
        name->setAlignment(Qt::AlignCenter);
        name->hide();
    }
    ScoreA = makeLabel(Background, {}, {10800, 2160, 735, 495}, scoreFont);
    ScoreB = makeLabel(Background, {}, {10800, 3840, 735, 495}, scoreFont);
    for (QLabel* score : {ScoreA, ScoreB}) {
        score->setFrameShape(QFrame::Box);
        score->setAlignment(Qt::AlignCenter);
    }

    // The list panel has no width until startGame sizes it to the word list. It takes focus and is
    // watched, so focus landing on it goes back to the answer.
    Picture1 = makePanel(Background, {480, 375, 0, 4140}, screenColour);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(this);
    Picture1->hide();
    WordList = makeLabel(Picture1, {}, {0, 0, 0, 0}, {.points = 15.75}, true);
    WordList->installEventFilter(this);

    Command10 = makeButton(Background, QStringLiteral("Il prossimo"), {6150, 7200, 1875, 615}, ui::buttonColour,
                           {.points = 14.25});
    Command10->setToolTip(GameScreenBase::tr(" Next "));
    Command10->hide();
    Command12 =
        makeButton(Background, QStringLiteral("OK"), {6150, 8160, 1875, 615}, ui::buttonColour, {.points = 14.25});
    Command12->setToolTip(GameScreenBase::tr(" Again "));
    Command12->hide();
    connect(Command1, &QPushButton::clicked, this, &Guessing::start);
    connect(Command10, &QPushButton::clicked, this, &Guessing::nextTurn);
    // "OK" does what Enter does: it hides both keyboards and reveals the answer.
    connect(Command12, &QPushButton::clicked, this, [this] {
        FrenchChars->hide();
        Picture2->hide();
        revealAnswer();
    });

    // On-screen keys type only while the answer box is shown and enabled; the hidden word's
    // character at the cursor decides the case.
    FrenchChars->onKey = [this](int small) {
        if (answerOpen())
            typeOnScreen(accentKeyCode(small, hiddenCharacterAtCursor()));
    };
    FrenchChars->hide();
    Picture2->onKey = [this](int small) {
        if (answerOpen())
            typeOnScreen(letterKeyCode(small, hiddenCharacterAtCursor()));
    };
    Picture2->hide();

    // The watched background sends focus back to the answer box. During the computer's turn the
    // box is disabled, so the focus that computerChooses puts on the background stays there.
    Background->setFocusPolicy(Qt::StrongFocus);
    Background->installEventFilter(this);
    PlayerName->clear();
}

bool Guessing::eventFilter(QObject* watched, QEvent* event)
{
    // Focus landing on the background or list panel, or a click on the list, moves focus back to
    // the answer while it can be typed in.
    const bool panelFocused = (watched == Background || watched == Picture1) && event->type() == QEvent::FocusIn;
    const bool listClicked = watched == WordList && event->type() == QEvent::MouseButtonRelease;
    if (panelFocused || listClicked)
        keepFocusOnAnswer();
    return TopicGameFrame::eventFilter(watched, event);
}

void Guessing::keepFocusOnAnswer()
{
    if (TextBox->isEnabled())
        TextBox->setFocus();
}

bool Guessing::answerOpen() const
{
    return TextBox->isVisible() && TextBox->isEnabled();
}

void Guessing::refreshKeyCaptions()
{
    const bool capitals = app().state.capitalLetters;
    Picture2->setCapitals(capitals);
    FrenchChars->setCapitals(capitals);
}

void Guessing::showPlayerNames()
{
    const AppState& state = app().state;
    PlayA->setText(state.playerNameA);
    PlayB->setText(state.playerNameB);
    for (QLabel* name : {PlayA, PlayB}) {
        autoSizeLabel(name);
        name->show();
    }
}

void Guessing::showScores()
{
    ScoreA->setText(QString::number(app().state.scoreA));
    ScoreB->setText(QString::number(app().state.scoreB));
}

int Guessing::hiddenWord() const
{
    return app().state.wordOrder[orderPosition];
}

int Guessing::hiddenCharacterAtCursor() const
{
    // With a selection, typed text replaces it, so its start is the position matched in the hidden
    // word.
    const int position = TextBox->hasSelectedText() ? TextBox->selectionStart() : TextBox->cursorPosition();
    return characterAt(app().state.words[hiddenWord()], position);
}

int Guessing::answerKeyPress(int code)
{
    if (code == enterCode) {
        FrenchChars->hide();
        Picture2->hide();
        revealAnswer();
        return 0;
    }
    const int hidden = hiddenCharacterAtCursor();
    // Past the end of the hidden word, characterAt gives 0 and the key is typed as pressed.
    return hidden == 0 ? code : matchCase(code, hidden);
}

void Guessing::typeOnScreen(int code)
{
    TextBox->insert(QString(QChar(code)));
    TextBox->setFocus();
}

void Guessing::stopGame()
{
    // Timer3 is stopped too, which also cancels a pending return to the menu.
    for (Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5})
        t->stop();
    Picture2->hide();
    FrenchChars->hide();
    // The game's own "Il prossimo" and "OK" are hidden along with the frame's.
    showIdleScreen({Command10, Command12});
    Picture1->hide();
    WordBox->clear();
    TextBox->clear();
    Image1->clear();
    // Shown but disabled, so answerOpen is false and on-screen keys do nothing.
    TextBox->show();
    TextBox->setEnabled(false);
    AnswerBox->hide();
    PlayerName->clear();
    PlayerName->hide();
    // Focus moves only while the screen is shown.
    if (isVisible())
        Command1->setFocus();
}

void Guessing::start()
{
    // beginGame opens the topic chooser instead when there are no words.
    if (!beginGame())
        return;
    Command12->show();
    startGame();
}

void Guessing::startGame()
{
    AppState& state = app().state;
    // The first nine entries of `wordOrder` give the order in which pictures are hidden.
    app().random.drawDistinct(9, std::span(state.wordOrder).first(9));
    guessed.fill(false);
    timesAsked.fill(0);
    state.scoreA = state.scoreB = 0;
    showScores();
    // -1 makes the first nextTurn advance to position 0; a previousWord of -1 matches no word in
    // computerChoose.
    orderPosition = -1;
    previousWord = -1;
    if (state.hideUsedWords) {
        QString list;
        for (int w = 0; w < 9; ++w)
            list += state.words[w] + QLatin1Char('\n');
        WordList->setText(list);
        autoSizeLabel(WordList);
        // The panel is the list's width plus a 300-twip margin, at a fixed height.
        twips::resize(Picture1, twips::width(WordList) + 300, 4140);
        Picture1->show();
    }
    nextTurn();
}

void Guessing::nextTurn()
{
    AppState& state = app().state;
    Command10->hide();
    for (QWidget* answer : {static_cast<QWidget*>(AnswerBox), static_cast<QWidget*>(TextBox)})
        answer->hide();
    AnswerBox->clear();
    TextBox->clear();

    // Players alternate 1, 2, 1, …; a value of 2 or more goes to 1 and 0 goes to 1.
    state.currentPlayer = state.currentPlayer >= 2 ? 1 : state.currentPlayer + 1;
    currentName = playerName(state.currentPlayer);
    showTurn(PlayerName);
    PlayerName->show();

    // The picture just played is recorded before moving on, except on the first turn.
    if (orderPosition >= 0)
        previousWord = hiddenWord();
    // At least one picture is still in play whenever a turn begins.
    for (int step = 0; step < 9; ++step) {
        // Steps round the nine positions, skipping guessed pictures; from position 8 the next is
        // 0.
        orderPosition = (orderPosition + 1) % 9;
        if (!guessed[hiddenWord()])
            break;
    }
    showPictureCentred(Image1, state.picturesFolder + QStringLiteral("question_mark.jpg"));
    WordBox->clear();

    // The article prefix is typed in for the player and starts the computer's answer;
    // computerChooses reads it back from `AnswerBox` to filter the words.
    const QString prefix = articlePrefix(state.words[hiddenWord()]);
    TextBox->setText(prefix);
    if (!isComputersTurn(PlayerName)) {
        TextBox->show();
        TextBox->setEnabled(true);
        TextBox->setCursorPosition(prefix.size());
        FrenchChars->show();
        Picture2->setVisible(state.showKeyboard);
        TextBox->setFocus();
        Command12->setEnabled(true);
    } else {
        AnswerBox->setText(prefix);
        AnswerBox->show();
        // The count of characters already shown, so computerTypes continues right after the
        // prefix.
        typedLength = prefix.size();
        // "OK" stays off while the computer types: a click must not judge its half answer.
        Command12->setEnabled(false);
        computerChooses();
    }
}

void Guessing::computerChooses()
{
    const AppState& state = app().state;
    Turn turn{.words = {},
              .hidden = hiddenWord(),
              .guessed = guessed,
              .timesAsked = timesAsked,
              .previousWord = previousWord,
              .pointsScored = state.scoreA + state.scoreB,
              .prefix = AnswerBox->text()};
    std::copy_n(state.words.begin(), 9, turn.words.begin());
    computerGuess = computerChoose(turn, state.difficulty, app().random);
    // Focus leaves the answer box while the computer types.
    Background->setFocus();
    Timer4.start();
}

void Guessing::computerTypes()
{
    const AppState& state = app().state;
    // Each keystroke after the first comes 300 ms later, and 1000 ms after the last letter. For
    // example, "la mela" with prefix "la " starts at 3 and shows lengths 4 to 7; at the next tick
    // 8 > 7, so the answer is revealed and the 1200 ms start is restored for the next turn.
    Timer4.setInterval(300);
    const QString& answer = state.words[computerGuess];
    if (++typedLength > answer.size()) {
        Timer4.stop();
        Timer4.setInterval(1200);
        revealAnswer();
        return;
    }
    AnswerBox->setText(answer.left(typedLength));
    // Spaces are typed silently.
    if (!AnswerBox->text().endsWith(QLatin1Char(' ')))
        app().sound.playGameEffect(QStringLiteral("click.wav"));
    if (typedLength == answer.size())
        Timer4.setInterval(1000);
}

void Guessing::revealAnswer()
{
    // Typing and "OK" are both switched off so the answer cannot change before Timer5 judges it.
    TextBox->setEnabled(false);
    Command12->setEnabled(false);
    const int w = hiddenWord();
    if (showPictureCentred(Image1, wordPicturePath(app().state, w)))
        namePicture(Image1, app().state.words[w]);  // the answer is out
    playWord(app(), w);
    Timer5.start();
}

void Guessing::judgeAnswer()
{
    AppState& state = app().state;
    Timer5.stop();
    const int w = hiddenWord();
    // Either the player's typed answer or the computer's shown answer counts, in small letters or
    // capitals.
    const bool right = isRight(TextBox->text(), state.words[w], state.wordsUpper[w]) ||
                       isRight(AnswerBox->text(), state.words[w], state.wordsUpper[w]);
    if (right) {
        // The point goes to the current player; player 2 scores on scoreB.
        ++(state.currentPlayer == 1 ? state.scoreA : state.scoreB);
        showScores();
        guessed[w] = true;
    }
    app().sound.playGameEffect(right ? QStringLiteral("dingdong.wav") : QStringLiteral("uhu.wav"));
    // With nine words, nine points in all means every picture has been guessed.
    if (state.scoreA + state.scoreB == 9) {
        Timer2.start();
        return;
    }
    // Counted for every judged turn that does not end the game, right or wrong; the Expert rule
    // reads this count.
    ++timesAsked[w];
    Command10->show();
    Command10->setFocus();
}

void Guessing::endGame()
{
    AppState& state = app().state;
    Timer2.stop();
    // A tie counts as a win for player 2.
    const int winner = state.scoreA > state.scoreB ? 1 : 2;
    currentName = playerName(winner);
    showEnding(winnerEnding(currentName, winner, currentName == computerPlayerName),
               {PopupPlace::Horizontal::Kept, 0, 4900});
    // showEnding returns only after the pop-up has been closed, so the screen goes idle
    // afterwards.
    stopGame();
}

// Replaces the default panel swap: the review uses WordBox and Image1 where the game shows them,
// with the answer box hidden so the word is seen. The button's caption and tip are reset to "Il
// prossimo".
void Guessing::enterReview()
{
    TextBox->hide();
    Command9->setText(QStringLiteral("Il prossimo"));
    Command9->setToolTip(GameScreenBase::tr(" Next "));
    Command9->setFocus();
}
