/*
 * Runs the Jigsaw screen's game of ten pictures. start resets the score and calls newPicture,
 * which draws a topic and word, writes the mask, opens two pieces and starts the timer that slides
 * the white panel off the picture; when it is gone the answer field and OK open. submit closes
 * input and checkAnswer either reveals the picture or remasks the field and, after Timer2, opens
 * one more piece. Once revealed, TimerEndGame leads to showResult, which scores, shows the pop-up
 * and starts the next picture or resets after the tenth. app().state.inputAllowed gates Enter,
 * typed keys and accent buttons, and each key edit takes the field out with field(), applies the
 * answer rules and writes it back with setField.
 */
#include "jigsaw_screen.h"

#include "jigsaw_rules.h"

#include "games/frame/random_topic.h"
#include "games/frame/word_media.h"
#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QFrame>

using namespace jigsaw;

namespace {

const QColor screenColour(0x00, 0x40, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);

const OnePlayerFrame::Places places{
    .start = {{6150, 7080}, QT_TRANSLATE_NOOP("GameScreenBase", " Start ")},
    .stop = {{6150, 8640}, QT_TRANSLATE_NOOP("GameScreenBase", " Stop ")},
    .options = {{5700, 8040}, QT_TRANSLATE_NOOP("GameScreenBase", " Options ")},
    .notes = {{2520, 8040}, QT_TRANSLATE_NOOP("GameScreenBase", " Notes ")},
    .menu = {{8880, 8040}, ""},
};

// The white panel slides 30 twips a tick until it is out of sight, after 101 ticks.
constexpr int slideStepTw = 30;
constexpr int slideEndTw = 3000;

// The clue takes one line up to 23 characters, two beyond.
constexpr int oneLineClue = 24;

}  // namespace

JigsawScreen::JigsawScreen(App& app)
    : OnePlayerFrame(app,
                     {.game = Game::Jigsaw,
                      .colour = screenColour,
                      .backgroundHeightTw = 10305,
                      .startRelayMs = 20,
                      .menuReturnMs = 20},
                     places, TopicDraw::AvoidRepeat),
      Picture3(new LetterKeyboard(Background, {3270, 6600, 7725, 1200}, screenColour, ui::letterKeys, 'A')),
      Letter(Picture3->keys),
      FrenchChars(new AccentKeyboard(Background, {5340, 6060, 3855, 525}, screenColour, ui::letterKeys)),
      Char(FrenchChars->keys),
      TimerShowPicture(app.clock, 20, [this] { slidePanel(); }),
      Timer2(app.clock, 800, [this] { openNextPiece(); }),
      TimerEndGame(app.clock, 1700, [this] { showResult(); })
{
    // The same x as Start and Stop, between them.
    Command3 = addButton("OK", "", {6150, 7800, 1875, 615});
    // Tab goes from "Incomincia" to "OK" and on to "Stop", as the buttons lie.
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, Command2);
    connect(Command3, &QPushButton::clicked, this, &JigsawScreen::submit);

    PictureBox = makeLabel(Background, {}, {5130, 1800, 3780, 2730});
    setBackColour(PictureBox, white);
    PictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Sibling widgets created later are drawn on top, so the covers lie under the outlines and
    // Picture2, made last, hides the whole box until it slides away.
    for (int k = 0; k < pieceCount; ++k)
        Cover.slot(k) = new PieceImage(PictureBox, PieceImage::Kind::Cover, k);
    for (int k = 0; k < pieceCount; ++k)
        Piece.slot(k) = new PieceImage(PictureBox, PieceImage::Kind::Outline, k);
    Jigsaw = new PieceImage(PictureBox, PieceImage::Kind::AllOutlines);
    Picture2 = makePanel(PictureBox, {0, 0, 3780, 2730}, white);

    Picture1 = makePanel(Background, {4680, 840, 4575, 615}, white);
    Label3 = makeLabel(Picture1, {}, {0, 0, 4575, 615}, {.points = 18, .bold = true});
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);

    MyScore =
        makeLabel(Background, {}, {11520, 2280, 735, 495}, {.family = QStringLiteral("MS Sans Serif"), .points = 18});
    MyScore->setAlignment(Qt::AlignCenter);
    MyScore->setFrameShape(QFrame::Box);
    setBackColour(MyScore, white);
    Label1 = makeLabel(Background, QStringLiteral("Score:"), {10320, 2340, 0, 0}, {.points = 14.25}, true);
    setTextColour(Label1, white);

    TextBox = new EditBox(Background);
    twips::setRect(TextBox, {3180, 4920, 7755, 660});
    TextBox->setFont(makeFont({.family = QStringLiteral("Courier New"), .points = 26.25, .bold = true}));
    TextBox->setAlignment(Qt::AlignCenter);
    TextBox->setFrame(false);
    // Closed between answers, the field stays as readable as when it is open: the word shown
    // at the end of a picture is written in it.
    QPalette palette = TextBox->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, white);
    TextBox->setPalette(palette);
    TextBox->setTypingOnly(true);
    TextBox->setAccessibleName(QStringLiteral("Risposta"));
    // Enter (13) is left alone here because previewKeyPress turns it into a submit.
    TextBox->onKeyPress = [this](int code) {
        if (this->app().state.inputAllowed && code != 13) {
            answer::Field f = field();
            hear(answer::keyPress(f, solution, code));
            setField(f);
        }
        return 0;  // the rules have written whatever is written
    };
    TextBox->onKeyDown = [this](int keyCode) {
        if (this->app().state.inputAllowed) {
            answer::Field f = field();
            hear(answer::keyDown(f, solution, keyCode));
            setField(f);
        }
        return true;
    };

    // The on-screen keyboard is gated by the field being enabled rather than by inputAllowed, and
    // makes no beep.
    Picture3->onKey = [this](int code) {
        if (!TextBox->isEnabled())
            return;
        answer::Field f = field();
        answer::onScreenLetter(f, solution, code);
        setField(f);
        TextBox->setFocus();
    };
    FrenchChars->onKey = [this](int small) {
        if (!this->app().state.inputAllowed)
            return;
        answer::Field f = field();
        hear(answer::accentButton(f, solution, small));
        setField(f);
        TextBox->setFocus();
    };

    Background->setFocusPolicy(Qt::StrongFocus);
}

answer::Field JigsawScreen::field() const
{
    return {TextBox->text(), TextBox->cursorPosition()};
}

void JigsawScreen::setField(const answer::Field& f)
{
    // Text first, then the caret, so the caret set last is the one that stays.
    TextBox->setText(f.text);
    TextBox->setCursorPosition(f.caret);
}

void JigsawScreen::hear(answer::Feedback feedback)
{
    if (feedback == answer::Feedback::Beep)
        app().beeper.beep();
}

void JigsawScreen::setCaptions()
{
    const bool capitals = app().state.capitalLetters;
    Picture3->setCapitals(capitals);
    FrenchChars->setCapitals(capitals);
}

void JigsawScreen::openField()
{
    TextBox->setEnabled(true);
    FrenchChars->show();
    Picture3->setVisible(app().state.showKeyboard);
    TextBox->setFocus();
}

void JigsawScreen::hideKeyboards()
{
    Picture3->hide();
    FrenchChars->hide();
}

void JigsawScreen::openPiece(int piece)
{
    Cover[piece]->hide();
    Piece[piece]->show();
}

void JigsawScreen::reset()
{
    // All four timers stop so that none fires into the idle screen.
    for (Timer* t : {&Timer1, &TimerShowPicture, &TimerEndGame, &Timer2})
        t->stop();
    Command3->hide();
    app().state.inputAllowed = false;
    MyScore->clear();
    MyScore->hide();
    Label1->hide();
    Picture1->hide();
    Label3->clear();
    PictureBox->clear();
    twips::move(Picture2, 0, 0);
    Jigsaw->hide();
    for (int k = 0; k < pieceCount; ++k) {
        Cover[k]->show();
        Piece[k]->hide();
    }
    TextBox->clear();
    TextBox->setEnabled(false);
    hideKeyboards();
    showIdleButtons(true);
    setCaptions();
    Command1->setFocus();
}

void JigsawScreen::start()
{
    showIdleButtons(false);
    totalPoints = 0;
    MyScore->setText(QStringLiteral("0"));
    MyScore->show();
    Label1->show();
    pictureCount = 0;
    Background->setFocus();
    newPicture();
}

void JigsawScreen::newPicture()
{
    AppState& state = app().state;
    ++pictureCount;
    Jigsaw->hide();
    twips::move(Picture2, 0, 0);
    for (int k = 0; k < pieceCount; ++k) {
        Cover[k]->show();
        Piece[k]->hide();
    }
    // When no topic can be drawn the screen goes back to idle.
    if (!drawTopic()) {
        reset();
        return;
    }
    wordNumber = app().random.below(state.wordCount);
    // The solution follows the capital letters option, so the field is compared with the word in
    // the case the player sees.
    solution = state.capitalLetters ? state.wordsUpper[wordNumber] : state.words[wordNumber];
    // An unreadable picture leaves the box white; the word can still be guessed from the clue.
    loadPicture(PictureBox, wordPicturePath(state, wordNumber), PictureFit::Natural);

    Label3->setText(QStringLiteral("Tema: ") + randomtopic::displayTitle(state.topicTitle));
    // "Tema: " takes 6 characters, so topic titles up to 17 characters keep the clue on one line.
    const bool oneLine = Label3->text().size() < oneLineClue;
    twips::setRect(Picture1, {4680, oneLine ? 840 : 480, 4575, oneLine ? 615 : 1155});
    twips::setRect(Label3, {0, 0, 4575, oneLine ? 615 : 1155});
    Picture1->show();

    // The limit is lifted for the new mask, then set to its length (which puts the caret at
    // the end, so the caret comes last).
    const answer::Field mask = answer::buildMask(solution);
    TextBox->setMaxLength(32767);
    TextBox->setText(mask.text);
    TextBox->setMaxLength(int(mask.text.size()));
    TextBox->setCursorPosition(mask.caret);

    for (const int piece : firstPieces(app().random))
        openPiece(piece);

    attempt = 1;
    // Input stays closed until slidePanel has moved the panel out; attempt counts from 1 for each
    // picture.
    TimerShowPicture.start();
}

void JigsawScreen::slidePanel()
{
    const int top = twips::top(Picture2) + slideStepTw;
    twips::move(Picture2, 0, top);
    if (top <= slideEndTw)
        return;
    TimerShowPicture.stop();
    openField();
    // From here on the answer can be typed and submitted.
    app().state.inputAllowed = true;
    Command3->show();
}

int JigsawScreen::previewKeyPress(int code)
{
    // Other keys and Enter while input is closed pass on unchanged; 0 swallows the Enter that
    // submitted.
    if (code != 13 || !app().state.inputAllowed)
        return code;
    submit();
    return 0;
}

void JigsawScreen::submit()
{
    AppState& state = app().state;
    // Stops the OK button and Enter from submitting the same answer twice.
    if (!state.inputAllowed)
        return;
    // The focus waits on the background while the answer is judged: a disabled field would
    // hand it on to "Stop", and the next Enter would stop the game.
    Background->setFocus();
    TextBox->setEnabled(false);
    Command3->hide();
    state.inputAllowed = false;
    checkAnswer();
}

void JigsawScreen::checkAnswer()
{
    if (TextBox->text() == solution) {
        solved = true;
        revealPicture();
        return;
    }
    // `made` is the attempt just judged; after a solved picture attempt keeps that number, which
    // showResult turns into points. Example: a wrong tenth attempt leaves attempt at 11 and ends
    // the picture.
    const int made = attempt++;
    if (made < maxAttempts) {
        answer::Field f = field();
        answer::remask(f, solution);
        setField(f);
        app().sound.playGameEffect(QStringLiteral("error.wav"));
        // The field stays closed until Timer2 fires and openNextPiece opens it again with one more
        // piece shown.
        Timer2.start();
        return;
    }
    solved = false;
    TextBox->setText(solution);
    revealPicture();
}

void JigsawScreen::openNextPiece()
{
    Timer2.stop();
    // Which pieces are still covered is read back from the covers' visibility, not kept apart.
    std::array<bool, pieceCount> covered{};
    for (int k = 0; k < pieceCount; ++k)
        covered[k] = !Cover[k]->isHidden();
    openPiece(nextPiece(app().random, covered));
    TextBox->setEnabled(true);
    answer::Field f = field();
    // The caret waits at the first gap left by remask, ready for the next letter.
    answer::caretToFirstGap(f);
    setField(f);
    app().state.inputAllowed = true;
    TextBox->setFocus();
    Command3->show();
}

void JigsawScreen::revealPicture()
{
    Jigsaw->show();
    for (int k = 0; k < pieceCount; ++k) {
        Cover[k]->hide();
        Piece[k]->hide();
    }
    hideKeyboards();
    // The picture is named with the word from `words`, whatever the capital letters option.
    namePicture(PictureBox, app().state.words[wordNumber]);  // the answer is out
    playWord(app(), wordNumber);
    TimerEndGame.start();
}

void JigsawScreen::showResult()
{
    TimerEndGame.stop();
    // newPicture has already counted this picture, so after the tenth the count is 10.
    const bool lastPicture = pictureCount >= pictureCountPerGame;
    if (solved) {
        totalPoints += points(attempt);
        MyScore->setText(QString::number(totalPoints));
    }
    Command2->hide();
    showEnding(pictureEnding(solved, attempt, totalPoints, lastPicture),
               {PopupPlace::Horizontal::CentredOn, 7200, 6480});
    Command2->show();

    if (lastPicture) {
        reset();
        return;
    }
    // As in submit, the focus waits on the background so that a closed field does not hand it to
    // "Stop".
    Background->setFocus();
    newPicture();
}
