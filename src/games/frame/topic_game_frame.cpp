/*
 * Holds the frame of the topic games. On each visit the start relay disables `Background` and
 * starts `TimerStartup` (500 ms). Its tick runs startUpSequence, which asks for players and a
 * topic only when they are missing and then leaves the screen idle through stopGame. Each dialog
 * button opens its dialog, calls the matching subclass hook and then focusAfterDialog. The review
 * of the words runs from seeWords through one showNextWord per click of Command9 until nextClicked
 * passes the last word. All of these share app().state: the words, wordCount and lastFilePath.
 */
#include "topic_game_frame.h"

#include "word_media.h"

#include "dialogs/get_names.h"
#include "shell/game_catalogue.h"
#include "shell/menu_return.h"
#include "shell/ui.h"
#include "toolkit/controls.h"
#include "vocabulary/get_words.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace {

constexpr int commonButtonWidth = 2775;
constexpr int gameButtonWidth = 1875;
constexpr int buttonHeight = 615;

}  // namespace

TopicGameFrame::TopicGameFrame(App& app, const Setup& setup, const Places& places, const ReviewTips& tips,
                               FocusAfterDialogs focus)
    : GameScreenBase(app, setup), TimerStartup(app.clock, 500), tips_(tips), focusAfterDialogs_(focus)
{
    // Every frame button starts hidden; only showIdleButtons, showIdleScreen, beginGame and the
    // review show them.
    auto button = [&](const char* caption, const char* tip, QPoint at, int width) {
        QPushButton* b = addButton(caption, tip, {at, QSize(width, buttonHeight)});
        b->hide();
        return b;
    };
    Command3 = button("Cambia i giocatori", QT_TRANSLATE_NOOP("GameScreenBase", " Change Players "),
                      places.changePlayers, commonButtonWidth);
    Command4 = button("Cambia le parole", QT_TRANSLATE_NOOP("GameScreenBase", " Change Words "), places.changeWords,
                      commonButtonWidth);
    Command5 =
        button("Alternative", QT_TRANSLATE_NOOP("GameScreenBase", " Options "), places.options, commonButtonWidth);
    Command7 = button("Note", QT_TRANSLATE_NOOP("GameScreenBase", " Notes "), places.notes, commonButtonWidth);
    Command6 = button("Guarda le parole", QT_TRANSLATE_NOOP("GameScreenBase", " See the Words "), places.seeWords,
                      commonButtonWidth);
    Command8 = button("Il Menu", QT_TRANSLATE_NOOP("GameScreenBase", " Menu "), places.menu, commonButtonWidth);
    Command1 = button("Incomincia", QT_TRANSLATE_NOOP("GameScreenBase", " Start "), places.start, gameButtonWidth);
    Command2 = button("Stop", QT_TRANSLATE_NOOP("GameScreenBase", " Stop "), places.stop, gameButtonWidth);
    Command9 = button("Il prossimo", QT_TRANSLATE_NOOP("GameScreenBase", " Next "), places.next, gameButtonWidth);
    againButton = button("Di nuovo", QT_TRANSLATE_NOOP("GameScreenBase", " Again "), places.again, gameButtonWidth);

    connect(Command2, &QPushButton::clicked, this, [this] { stopGame(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        openPlayerSetup();
        afterPlayerSetup();
        focusAfterDialog();
    });
    connect(Command4, &QPushButton::clicked, this, &TopicGameFrame::changeWords);
    connect(Command5, &QPushButton::clicked, this, [this] {
        openOptions();
        afterOptions();
        focusAfterDialog();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        openNotes();
        focusAfterDialog();
    });
    connect(Command6, &QPushButton::clicked, this, &TopicGameFrame::seeWords);
    connect(Command8, &QPushButton::clicked, this, &TopicGameFrame::returnToMenu);
    connect(Command9, &QPushButton::clicked, this, &TopicGameFrame::nextClicked);
    // "Di nuovo" replays `lastFilePath`, which holds the sound that playWord last set.
    connect(againButton, &QPushButton::clicked, this, [this] { playLastWordAgain(this->app()); });

    startRelay.setOnTick([this] {
        // The relay stops itself, so it fires only once per visit.
        startRelay.stop();
        // Until the start-up sequence has run, the buttons left from the last visit take no
        // clicks: "Incomincia" would start a game on another game's scores, "Il Menu" would
        // leave the sequence to run later on the hidden screen.
        Background->setEnabled(false);
        TimerStartup.start();
    });
    TimerStartup.setOnTick([this] { startUpSequence(); });
}

void TopicGameFrame::setReviewControls(QLabel* word, QLabel* picture, QPoint frameOrigin)
{
    reviewWord_ = word;
    reviewPicture_ = picture;
    reviewOrigin_ = frameOrigin;
    // The filter lets eventFilter catch clicks on the word label during the review.
    word->installEventFilter(this);
}

TopicGameFrame::ReviewPanel TopicGameFrame::makeReviewPanel(QPoint frameAt, const QColor& colour, QWidget* board)
{
    ReviewPanel& p = reviewPanel_;
    p.frame = makePanel(Background, {frameAt, QSize(wordPictureFrameWidth, wordPictureFrameHeight)}, colour);
    p.picture = makeLabel(p.frame, {}, {0, 0, 0, 0});
    p.frame->hide();
    // The word label sits at a fixed place under the frame, at the same place in every game that
    // uses the panel.
    p.word = makeLabel(Background, {}, {4320, 5715, 5415, 675}, {.points = 21.75});
    p.word->setFrameShape(QFrame::Box);
    p.word->setAlignment(Qt::AlignCenter);
    p.word->hide();
    setReviewControls(p.word, p.picture);
    board_ = board;
    return p;
}

void TopicGameFrame::showReviewPanel(bool shown)
{
    reviewPanel_.word->setVisible(shown);
    reviewPanel_.frame->setVisible(shown);
    // Needs makeReviewPanel to have run first, because `board_` and the panel's widgets are used
    // here without checks.
    board_->setVisible(!shown);
}

void TopicGameFrame::enterReview()
{
    showReviewPanel(true);
    Command9->setFocus();
}

// "Stop", "Il prossimo" and "Di nuovo" are left as they are; callers set them.
void TopicGameFrame::showIdleButtons(bool shown)
{
    for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8})
        b->setVisible(shown);
}

bool TopicGameFrame::playersReady() const
{
    const AppState& s = app().state;
    const bool names = !s.playerNameA.isEmpty() && !s.playerNameB.isEmpty();
    // In games whose catalogue entry needs keys, both key codes must be non-zero as well as both
    // names non-empty.
    return gameInfo(game_).needsKeys ? names && s.playerKeyA != 0 && s.playerKeyB != 0 : names;
}

bool TopicGameFrame::openPlayerSetup()
{
    // Confirmed tells the subclass that the players changed. A Cancel that keeps the earlier
    // players still counts as ready.
    switch (app().form<GetNames>().ask()) {
        case GetNames::Result::Confirmed:
            playersChanged();
            return true;
        case GetNames::Result::CancelledKeepingPlayers:
            return true;
        case GetNames::Result::CancelledWithoutPlayers:
            // The screen takes no more clicks while it waits to go: a dialog opened now
            // would outlive the screen, and its Cancel would send a later screen to the menu.
            Background->setEnabled(false);
            Timer3.start();
            return false;
    }
    // Reached only for a result outside the three handled above.
    return false;
}

GetWords::Result TopicGameFrame::openTopicChooser()
{
    return app().form<GetWords>().open();
}

bool TopicGameFrame::beginGame()
{
    // Without words, a load from the chooser does not start the game here: false is returned
    // whatever the chooser did, so the player clicks "Incomincia" again.
    if (app().state.words[0].isEmpty()) {
        openTopicChooser();
        return false;
    }
    showIdleButtons(false);
    Command9->hide();
    againButton->hide();
    Command2->show();
    return true;
}

void TopicGameFrame::showIdleScreen(std::initializer_list<QPushButton*> alsoHidden)
{
    showIdleButtons(true);
    for (QPushButton* b : {Command2, Command9, againButton})
        b->hide();
    for (QPushButton* b : alsoHidden)
        b->hide();
    // Ends the review, so clicks on the word label no longer replay the sound.
    seeWordsMode = false;
}

bool TopicGameFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the word under review says it again.
    if (watched == reviewWord_ && event->type() == QEvent::MouseButtonRelease && seeWordsMode) {
        playLastWordAgain(app());
        return true;
    }
    return GameScreenBase::eventFilter(watched, event);
}

QString TopicGameFrame::playerName(int player) const
{
    // Any value other than 1 gives player B's name.
    return player == 1 ? app().state.playerNameA : app().state.playerNameB;
}

void TopicGameFrame::showTurn(QLabel* label) const
{
    const int player = app().state.currentPlayer;
    setTextColour(label, ui::playerColour(player));
    label->setText(QStringLiteral("Giocatore: ") + playerName(player));
    autoSizeLabel(label);
}

bool TopicGameFrame::isComputersTurn(const QLabel* label)
{
    // The turn is known only from the label text, so showTurn must have written the current player
    // into that label first.
    return label->text() == QStringLiteral("Giocatore: ") + computerPlayerName;
}

void TopicGameFrame::focusAfterDialog()
{
    if (focusAfterDialogs_ == FocusAfterDialogs::OnStart)
        Command1->setFocus();
}

void TopicGameFrame::beginPlayersTurn(const QLabel* turnLabel, Timer& computerMove)
{
    if (isComputersTurn(turnLabel))
        computerMove.start();
    else
        app().state.inputAllowed = true;
}

void TopicGameFrame::startUpSequence()
{
    AppState& state = app().state;
    // Stopping the timer first makes the sequence run once per visit even though it opens modal
    // dialogs.
    TimerStartup.stop();
    setPointer(Pointer::Normal);
    Background->setEnabled(true);
    state.setupCancelled = false;

    // When players are missing, the setup dialog opens; false means its Cancel has already started
    // the return through `Timer3`.
    if (!playersReady() && !openPlayerSetup())
        return;  // the setup's Cancel has started the return to the menu
    beforeTopicChoice();
    // A topic that is already loaded counts as Loaded, and then no chooser opens.
    const GetWords::Result topic = state.words[0].isEmpty() ? openTopicChooser() : GetWords::Result::Loaded;
    if (topic == GetWords::Result::Cancelled) {
        // The screen goes, but `currentGame` stays, so the menu's help opens on this game.
        showMenuInsteadOf(app(), *this, false);
        // Games flagged idlesAfterCancelledTopic still settle and go idle after the menu is shown;
        // the others stop here.
        if (!gameInfo(game_).idlesAfterCancelledTopic)
            return;
    } else if (topic == GetWords::Result::Failed) {
        returnToMenu();  // a user file that could not be loaded
        return;
    }
    afterTopicSettled();
    // stopGame is the subclass's reset to the idle screen, so each visit ends its start-up with
    // timers off and "Incomincia" shown.
    stopGame();
}

void TopicGameFrame::changeWords()
{
    beforeTopicChange();
    const GetWords::Result topic = openTopicChooser();
    // Focus is restored before a possible return to the menu.
    focusAfterDialog();
    if (topic == GetWords::Result::Failed)
        returnToMenu();
}

void TopicGameFrame::seeWords()
{
    beforeReview();
    showIdleButtons(false);
    Command2->show();
    Command9->show();
    seeWordsMode = true;
    enterReview();
    // Starting at -1 makes the pre-increment in showNextWord show word 0 first.
    wordIndex = -1;
    showNextWord();
}

void TopicGameFrame::showNextWord()
{
    AppState& state = app().state;
    // The index is advanced before use; for example, after word 0 a click shows word 1.
    const int w = ++wordIndex;

    // The picture path is stored first, and playWord then overwrites `lastFilePath` with the sound
    // path that "Di nuovo" replays.
    state.lastFilePath = showWordAndPicture(state, w, reviewWord_, reviewPicture_, reviewOrigin_);
    playWord(app(), w);
    againButton->show();

    // With nine words, w = 8 is the last word: the button reads "Finisci" and carries the finish
    // tip.
    const bool last = w + 1 == state.wordCount;
    Command9->setText(last ? QStringLiteral("Finisci") : QStringLiteral("Il prossimo"));
    Command9->setToolTip(last ? tips_.finish : tips_.next);
    Command9->setFocus();
}

void TopicGameFrame::nextClicked()
{
    // Past the last word the button gets its "Il prossimo" caption and tip back for the next
    // review, and the screen returns to idle.
    if (wordIndex + 1 != app().state.wordCount) {
        showNextWord();
        return;
    }
    Command9->hide();
    Command9->setText(QStringLiteral("Il prossimo"));
    Command9->setToolTip(GameScreenBase::tr(" Next "));
    stopGame();
}
