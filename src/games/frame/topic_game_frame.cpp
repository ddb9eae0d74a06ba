#include "topic_game_frame.h"

#include "word_media.h"

#include "dialogs/get_names.h"
#include "shell/game_catalogue.h"
#include "shell/menu_return.h"
#include "shell/ui.h"
#include "toolkit/controls.h"
#include "vocabulary/get_words.h"

#include <QLabel>

namespace {

constexpr int commonButtonWidth = 2775;
constexpr int gameButtonWidth = 1875;
constexpr int buttonHeight = 615;

}  // namespace

TopicGameFrame::TopicGameFrame(App& app, const Setup& setup, const Places& places, const ReviewTips& tips)
    : GameScreenBase(app, setup), TimerStartup(app.clock, 500), tips_(tips)
{
    auto button = [&](const char* caption, const char* tip, QPoint at, int width) {
        QPushButton* b = addButton(caption, tip, {at, QSize(width, buttonHeight)});
        b->hide();
        return b;
    };
    Command3 = button("Cambia i giocatori", " Change Players ", places.changePlayers, commonButtonWidth);
    Command4 = button("Cambia le parole", " Change Words ", places.changeWords, commonButtonWidth);
    Command5 = button("Alternative", " Options ", places.options, commonButtonWidth);
    Command7 = button("Note", " Notes ", places.notes, commonButtonWidth);
    Command6 = button("Guarda le parole", " See the Words ", places.seeWords, commonButtonWidth);
    Command8 = button("Il Menu", " Menu ", places.menu, commonButtonWidth);
    Command1 = button("Incomincia", " Start ", places.start, gameButtonWidth);
    Command2 = button("Stop", " Stop ", places.stop, gameButtonWidth);
    Command9 = button("Il prossimo", " Next ", places.next, gameButtonWidth);
    againButton = button("Di nuovo", " Again ", places.again, gameButtonWidth);

    connect(Command2, &QPushButton::clicked, this, [this] { stopGame(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        openPlayerSetup();
        afterPlayerSetup();
    });
    connect(Command4, &QPushButton::clicked, this, &TopicGameFrame::changeWords);
    connect(Command5, &QPushButton::clicked, this, [this] {
        openOptions();
        afterOptions();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        openNotes();
        afterNotes();
    });
    connect(Command6, &QPushButton::clicked, this, &TopicGameFrame::seeWords);
    connect(Command8, &QPushButton::clicked, this, &TopicGameFrame::returnToMenu);
    connect(Command9, &QPushButton::clicked, this, &TopicGameFrame::nextClicked);
    connect(againButton, &QPushButton::clicked, this, [this] { playLastWordAgain(this->app()); });

    startRelay.setOnTick([this] {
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
}

void TopicGameFrame::showIdleButtons(bool shown)
{
    for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8})
        b->setVisible(shown);
}

bool TopicGameFrame::playersReady() const
{
    const AppState& s = app().state;
    const bool names = !s.playerNameA.isEmpty() && !s.playerNameB.isEmpty();
    return gameInfo(game_).needsKeys ? names && s.playerKeyA != 0 && s.playerKeyB != 0 : names;
}

void TopicGameFrame::openPlayerSetup()
{
    switch (app().form<GetNames>().ask()) {
        case GetNames::Result::Confirmed:
            playersChanged();
            break;
        case GetNames::Result::CancelledKeepingPlayers:
            break;
        case GetNames::Result::CancelledWithoutPlayers:
            // The screen takes no more clicks while it waits to go: a dialog opened now
            // would outlive the screen, and its Cancel would send a later screen to the menu.
            Background->setEnabled(false);
            Timer3.start();
            break;
    }
}

void TopicGameFrame::openTopicChooser()
{
    app().form<GetWords>().open();
}

QString TopicGameFrame::playerName(int player) const
{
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
    return label->text() == QStringLiteral("Giocatore: ") + computerPlayerName;
}

void TopicGameFrame::startUpSequence()
{
    AppState& state = app().state;
    TimerStartup.stop();
    setPointer(Pointer::Normal);
    Background->setEnabled(true);
    state.setupCancelled = false;

    if (!playersReady())
        openPlayerSetup();
    if (state.setupCancelled)
        return;  // the setup's Cancel has started the return to the menu
    state.topicCancelled = false;
    beforeTopicChoice();
    if (state.words[0].isEmpty())
        openTopicChooser();

    if (state.topicCancelled) {
        // The screen goes, but `currentGame` stays, so the menu's help opens on this game.
        showMenuInsteadOf(app(), *this, false);
        if (!gameInfo(game_).idlesAfterCancelledTopic)
            return;
    } else if (state.words[0].isEmpty()) {
        returnToMenu();  // a user file that could not be loaded
        return;
    }
    afterTopicSettled();
    stopGame();
}

void TopicGameFrame::changeWords()
{
    beforeTopicChange();
    openTopicChooser();
    afterTopicChange();
    if (app().state.words[0].isEmpty())
        returnToMenu();
}

void TopicGameFrame::seeWords()
{
    beforeReview();
    showIdleButtons(false);
    Command2->show();
    Command9->show();
    enterReview();
    wordIndex = -1;
    showNextWord();
}

void TopicGameFrame::showNextWord()
{
    AppState& state = app().state;
    const int w = ++wordIndex;

    state.lastFilePath = showWordAndPicture(state, w, reviewWord_, reviewPicture_, reviewOrigin_);
    playWord(app(), w);
    againButton->show();

    const bool last = w + 1 == state.wordCount;
    Command9->setText(last ? QStringLiteral("Finisci") : QStringLiteral("Il prossimo"));
    Command9->setToolTip(last ? tips_.finish : tips_.next);
    Command9->setFocus();
}

void TopicGameFrame::nextClicked()
{
    if (wordIndex + 1 != app().state.wordCount) {
        showNextWord();
        return;
    }
    Command9->hide();
    Command9->setText(QStringLiteral("Il prossimo"));
    Command9->setToolTip(QStringLiteral(" Next "));
    stopGame();
}
