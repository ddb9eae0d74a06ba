#pragma once

#include "game_screen_base.h"

#include "vocabulary/get_words.h"

#include <QPoint>

class QLabel;
class QPushButton;

// What the four topic games share: the start-up sequence that asks for players and a topic,
// the six common buttons, "Incomincia", "Stop", and the review of the nine words.
class TopicGameFrame : public GameScreenBase {
    Q_OBJECT
public:
    // Places of the frame's buttons on `Background` for one game.
    struct Places {
        QPoint changePlayers;  // Command3
        QPoint changeWords;    // Command4
        QPoint options;        // Command5
        QPoint notes;          // Command7
        QPoint seeWords;       // Command6
        QPoint menu;           // Command8
        QPoint start;          // Command1
        QPoint stop;           // Command2
        QPoint next;           // Command9
        QPoint again;          // "Di nuovo"
    };
    struct ReviewTips {
        QString next;
        QString finish;
    };

    // Where the focus goes once the player setup, the topic chooser, the options or the help
    // has closed: back where it was, or to "Incomincia".
    enum class FocusAfterDialogs { StaysPut, OnStart };

    TopicGameFrame(App& app, const Setup& setup, const Places& places, const ReviewTips& tips,
                   FocusAfterDialogs focus = FocusAfterDialogs::StaysPut);

    QPushButton* Command1;     // "Incomincia"
    QPushButton* Command2;     // "Stop"
    QPushButton* Command3;     // "Cambia i giocatori"
    QPushButton* Command4;     // "Cambia le parole"
    QPushButton* Command5;     // "Alternative"
    QPushButton* Command6;     // "Guarda le parole"
    QPushButton* Command7;     // "Note"
    QPushButton* Command8;     // "Il Menu"
    QPushButton* Command9;     // "Il prossimo" / "Finisci"
    QPushButton* againButton;  // "Di nuovo"
    Timer TimerStartup;

    int wordIndex = -1;
    // The words are under review ("Guarda le parole"): a click on the word says it again.
    bool seeWordsMode = false;

    // The idle state: timers off, "Incomincia" and the common buttons shown.
    virtual void stopGame() = 0;
    void showNextWord();

    // The review's word label and picture.
    QLabel* reviewWord() const { return reviewWord_; }
    QLabel* reviewPicture() const { return reviewPicture_; }

protected:
    // The review's word label and its picture, which sits in a 3780 x 2730 frame whose top
    // left corner is `frameOrigin` in the picture's parent.
    void setReviewControls(QLabel* word, QLabel* picture, QPoint frameOrigin = {});

    // For the games whose board gives way to the review: the review's own picture frame with
    // its top left corner at `frameAt`, and the word label under it, both hidden until the
    // words are seen, when they take the place of `board`.
    struct ReviewPanel {
        QWidget* frame;
        QLabel* picture;
        QLabel* word;
    };
    ReviewPanel makeReviewPanel(QPoint frameAt, const QColor& colour, QWidget* board);
    // The review panel in the place of the board, or the board back.
    void showReviewPanel(bool shown);

    // Buttons shown in the idle state.
    void showIdleButtons(bool shown);
    // The idle screen's buttons: the idle ones shown, "Stop", "Il prossimo", "Di nuovo" and
    // `alsoHidden` hidden, and the review over.
    void showIdleScreen(std::initializer_list<QPushButton*> alsoHidden = {});
    // "Incomincia": without words it opens the topic chooser instead and says no; otherwise
    // it swaps the idle buttons for "Stop" and says yes.
    bool beginGame();

    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void beforeTopicChoice() {}
    virtual void afterTopicSettled() {}
    // The player setup's "OK" stored new players.
    virtual void playersChanged() {}
    virtual void afterPlayerSetup() {}
    virtual void beforeTopicChange() {}
    virtual void afterOptions() {}
    virtual void beforeReview() {}
    // The review begins; by default the review panel takes the board's place.
    virtual void enterReview();

    // The player setup; a Cancel that leaves no usable players takes the screen back to the
    // menu through `Timer3`, and says no.
    bool openPlayerSetup();
    GetWords::Result openTopicChooser();

    // The name of player 1 or 2.
    QString playerName(int player) const;
    // The turn label: "Giocatore: " and the current player's name, in that player's colour.
    void showTurn(QLabel* label) const;
    // The computer plays every turn of the player named as it is.
    static bool isComputersTurn(const QLabel* label);
    // A turn begins: on the computer's turn (by the turn label) its move comes when
    // `computerMove` ticks; otherwise the player's clicks count.
    void beginPlayersTurn(const QLabel* turnLabel, Timer& computerMove);

private:
    void startUpSequence();
    void focusAfterDialog();
    void changeWords();
    void seeWords();
    void nextClicked();
    bool playersReady() const;

    QLabel* reviewWord_ = nullptr;
    QLabel* reviewPicture_ = nullptr;
    QPoint reviewOrigin_;
    ReviewPanel reviewPanel_{};
    QWidget* board_ = nullptr;
    ReviewTips tips_;
    const FocusAfterDialogs focusAfterDialogs_;
};
