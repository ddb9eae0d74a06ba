#include "jigsaw_screen.h"

#include "jigsaw_pieces.h"

#include "dialogs/popups.h"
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

constexpr int pictureCountPerGame = 10;
constexpr int maxAttempts = 10;
// The white panel slides 30 twips a tick until it is out of sight, after 101 ticks.
constexpr int slideStepTw = 30;
constexpr int slideEndTw = 3000;
// The accent buttons, by the code of their small letters.
constexpr int accents[6] = {224, 232, 233, 237, 243, 251};

// The clue takes one line up to 23 characters, two beyond.
constexpr int oneLineClue = 24;

}  // namespace

JigsawScreen::JigsawScreen(App& app)
    : GameScreenBase(app, {.game = Game::Jigsaw,
                           .colour = screenColour,
                           .backgroundHeightTw = 10305,
                           .startRelayMs = 20,
                           .menuReturnMs = 20}),
      Picture3(new LetterKeyboard(Background, {3270, 6600, 7725, 1200}, screenColour, ui::letterKeys, 'A')),
      Letter(Picture3->keys),
      TimerShowPicture(app.clock, 20, [this] { slidePanel(); }),
      Timer2(app.clock, 800, [this] { openNextPiece(); }),
      TimerEndGame(app.clock, 1700, [this] { showResult(); })
{
    Command1 = addButton("Incomincia", " Start ", {6150, 7080, 1875, 615});
    Command3 = addButton("OK", "", {6150, 7800, 1875, 615});
    Command2 = addButton("Stop", " Stop ", {6150, 8640, 1875, 615});
    Command5 = addButton("Alternative", " Options ", {5700, 8040, 2775, 615});
    Command7 = addButton("Note", " Notes ", {2520, 8040, 2775, 615});
    Command8 = addButton("Il Menu", "", {8880, 8040, 2775, 615});
    connect(Command1, &QPushButton::clicked, this, &JigsawScreen::start);
    connect(Command3, &QPushButton::clicked, this, &JigsawScreen::submit);
    connect(Command2, &QPushButton::clicked, this, &JigsawScreen::reset);
    connect(Command5, &QPushButton::clicked, this, [this] {
        openOptions();
        setCaptions();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        openNotes();
        Command1->setFocus();
    });
    connect(Command8, &QPushButton::clicked, this, &JigsawScreen::returnToMenu);

    PictureBox = makeLabel(Background, {}, {5130, 1800, 3780, 2730});
    setBackColour(PictureBox, white);
    PictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

    MyScore = makeLabel(Background, {}, {11520, 2280, 735, 495}, {.family = QStringLiteral("MS Sans Serif"), .points = 18});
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

    Picture3->onKey = [this](int code) {
        if (!TextBox->isEnabled())
            return;
        answer::Field f = field();
        answer::onScreenLetter(f, solution, code);
        setField(f);
        TextBox->setFocus();
    };
    FrenchChars = makePanel(Background, {5340, 6060, 3855, 525}, screenColour);
    for (int k = 0; k < 6; ++k) {
        QPushButton* key = makeButton(FrenchChars, QString(QChar(accents[k])), {585 * k, 0, 585, 525},
                                      ui::letterKeys.keyColour, ui::letterKeys.font);
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, k] {
            if (!this->app().state.inputAllowed)
                return;
            answer::Field f = field();
            hear(answer::accentButton(f, solution, accents[k]));
            setField(f);
            TextBox->setFocus();
        });
        Char.slot(k) = key;
    }

    Background->setFocusPolicy(Qt::StrongFocus);
    Timer1.setOnTick([this] { reset(); });
}

answer::Field JigsawScreen::field() const
{
    return {TextBox->text(), TextBox->cursorPosition()};
}

void JigsawScreen::setField(const answer::Field& f)
{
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
    for (int k = 0; k < 6; ++k)
        Char[k]->setText(QString(QChar(capitals ? accents[k] - 32 : accents[k])));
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
    for (QPushButton* b : {Command1, Command5, Command7, Command8})
        b->show();
    Command2->hide();
    setCaptions();
    Command1->setFocus();
}

void JigsawScreen::start()
{
    for (QPushButton* b : {Command1, Command5, Command7, Command8})
        b->hide();
    Command2->show();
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
    lastTopic = randomtopic::drawAndLoad(app(), lastTopic, this);
    if (state.words[0].isEmpty()) {
        // The loader has said what is wrong with the program's topics; no game without them.
        reset();
        return;
    }
    wordNumber = app().random.below(state.wordCount);
    solution = state.capitalLetters ? state.wordsUpper[wordNumber] : state.words[wordNumber];
    // An unreadable picture leaves the box white; the word can still be guessed from the clue.
    loadPicture(PictureBox, wordPicturePath(state, wordNumber), PictureFit::Natural);

    Label3->setText(QStringLiteral("Tema: ") + randomtopic::displayTitle(state.topicTitle));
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

    // Two pieces open, never the two in the middle.
    const auto middle = [](int k) { return k == middlePieces[0] || k == middlePieces[1]; };
    int first;
    do {
        first = app().random.below(pieceCount);
    } while (middle(first));
    int second;
    do {
        second = app().random.below(pieceCount);
    } while (middle(second) || second == first);
    openPiece(first);
    openPiece(second);

    attempt = 1;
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
    app().state.inputAllowed = true;
    Command3->show();
}

int JigsawScreen::previewKeyPress(int code)
{
    if (code != 13 || !app().state.inputAllowed)
        return code;
    submit();
    return 0;
}

void JigsawScreen::submit()
{
    AppState& state = app().state;
    if (!state.inputAllowed)
        return;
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
    const int made = attempt++;
    if (made < maxAttempts) {
        answer::Field f = field();
        answer::remask(f, solution);
        setField(f);
        if (app().state.soundEffects)
            app().sound.playEffect(QStringLiteral("error.wav"));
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
    int piece;
    do {
        piece = app().random.below(pieceCount);
    } while (Cover[piece]->isHidden());
    openPiece(piece);
    TextBox->setEnabled(true);
    answer::Field f = field();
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
    namePicture(PictureBox, app().state.words[wordNumber]);  // the answer is out
    playWord(app(), wordNumber);
    TimerEndGame.start();
}

void JigsawScreen::showResult()
{
    TimerEndGame.stop();
    AppState& state = app().state;
    WinGame& popup = app().form<WinGame>();
    setTextColour(popup.Label2, Qt::black);
    const bool lastPicture = pictureCount >= pictureCountPerGame;
    if (solved) {
        totalPoints += 11 - attempt;
        MyScore->setText(QString::number(totalPoints));
    }
    QString headline, headlineTip, detail, detailTip, effect;
    if (solved) {
        const bool bravo = totalPoints > 80 || (!lastPicture && attempt < 4);
        headline = bravo ? QStringLiteral("Bravo !") : QStringLiteral("Bene !");
        headlineTip = bravo ? QStringLiteral(" Well done! ") : QStringLiteral(" Good! ");
        effect = lastPicture ? QStringLiteral("success.wav") : QStringLiteral("dingdong.wav");
        if (!lastPicture && attempt == 1) {
            detail = QStringLiteral("Ce l'hai fatta la prima volta.");
            detailTip = QStringLiteral(" You got it first time! ");
        } else if (!lastPicture) {
            detail = QStringLiteral("Ce l'hai fatta in %1 volte.").arg(attempt);
            detailTip = QStringLiteral(" You got it in %1 guesses. ").arg(attempt);
        }
    } else {
        effect = QStringLiteral("uhu.wav");
        headline = QStringLiteral("Che peccato !");
        headlineTip = QStringLiteral(" Too bad ! ");
        if (!lastPicture) {
            detail = QStringLiteral("Prova di nuovo !");
            detailTip = QStringLiteral(" Try another one. ");
        }
    }
    if (lastPicture) {
        detail = QStringLiteral("Hai preso %1 punti.").arg(totalPoints);
        detailTip = QStringLiteral(" You scored %1 points. ").arg(totalPoints);
    }
    if (state.soundEffects)
        app().sound.playEffect(effect);
    popup.Label1->setText(headline);
    popup.Label1->setToolTip(headlineTip);
    popup.Label2->setText(detail);
    popup.Label2->setToolTip(detailTip);

    Command2->hide();
    placeOnBackground(popup, 7200 - twips::width(&popup) / 2, 6480);
    QFont font = popup.Label2->font();
    font.setPointSize(12);
    popup.Label2->setFont(font);
    popup.showModal();
    font.setPointSize(14);
    popup.Label2->setFont(font);
    Command2->show();

    if (lastPicture) {
        reset();
        return;
    }
    Background->setFocus();
    newPicture();
}
