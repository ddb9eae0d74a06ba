#include "topic_game_frame.h"

#include "word_media.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "shell/controls.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "shell/pictures.h"
#include "shell/twips.h"
#include "vocabulary/get_words.h"

namespace {

const QColor buttonColour(0x00, 0xC0, 0xC0);
constexpr int commonButtonWidth = 2775;
constexpr int gameButtonWidth = 1875;
constexpr int buttonHeight = 615;
constexpr int reviewFrameWidth = 3780;
constexpr int reviewFrameHeight = 2730;

}  // namespace

TopicGameFrame::TopicGameFrame(App& app, const Setup& setup, const Places& places, const ReviewTips& tips)
    : GameScreenBase(app, setup), TimerStartup(app.clock, 500), tips_(tips)
{
    const FontSpec font{.points = 14.25};
    auto button = [&](const char* caption, const char* tip, QPoint at, int width) {
        QPushButton* b =
            makeButton(Background, QString::fromUtf8(caption), {at, QSize(width, buttonHeight)}, buttonColour, font);
        b->setToolTip(QString::fromUtf8(tip));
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
    return needsKeys() ? names && s.playerKeyA != 0 && s.playerKeyB != 0 : names;
}

void TopicGameFrame::openPlayerSetup()
{
    GetNames& setup = app().form<GetNames>();
    setup.Timer2.start();
    setup.showModal();
}

void TopicGameFrame::openTopicChooser()
{
    GetWords& chooser = app().form<GetWords>();
    chooser.Timer1.start();
    chooser.showModal();
}

void TopicGameFrame::openOptions()
{
    Options& options = app().form<Options>();
    options.Timer1.start();
    options.showModal();
}

void TopicGameFrame::openNotes()
{
    HelpForm& help = app().form<HelpForm>();
    help.Timer1.start();
    help.showModal();
}

void TopicGameFrame::startUpSequence()
{
    AppState& state = app().state;
    TimerStartup.stop();
    setPointer(Pointer::Normal);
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
        MenuForm& menu = app().form<MenuForm>();
        menu.restartMusicIfOn();
        menu.show();
        hide();
        if (!idlesAfterCancelledTopic())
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

    const QString& word = state.capitalLetters ? state.wordsUpper[w] : state.words[w];
    QFont font = reviewWord_->font();
    font.setPointSize(wordFontSize(word.size(), state.capitalLetters));
    reviewWord_->setFont(font);
    reviewWord_->setText(word);

    state.lastFilePath = wordPicturePath(state, w);
    loadPicture(reviewPicture_, state.lastFilePath, true);
    // Centre a smaller picture in its frame; a larger one keeps its last place.
    const QRect r = twips::rect(reviewPicture_);
    int left = r.x();
    int top = r.y();
    if (r.width() < reviewFrameWidth)
        left = reviewOrigin_.x() + (reviewFrameWidth - r.width()) / 2;
    if (r.height() < reviewFrameHeight)
        top = reviewOrigin_.y() + (reviewFrameHeight - r.height()) / 2;
    twips::move(reviewPicture_, left, top);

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
