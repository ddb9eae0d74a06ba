#pragma once

#include "answer_field.h"
#include "jigsaw_images.h"

#include "games/frame/one_player_frame.h"
#include "toolkit/controls.h"
#include "toolkit/letter_keyboard.h"
#include "toolkit/text_box.h"

// The Jigsaw screen: ten pictures, each of a word from a topic drawn at random, hidden under
// twelve pieces; every wrong answer opens one more piece, and a word guessed early scores more.
class JigsawScreen : public OnePlayerFrame {
    Q_OBJECT
public:
    explicit JigsawScreen(App& app);

    QPushButton* Command3;  // "OK"
    QLabel* PictureBox;
    ControlArray<PieceImage> Cover;
    ControlArray<PieceImage> Piece;
    PieceImage* Jigsaw;  // every piece's outline
    QWidget* Picture2;   // the white panel that slides away
    QWidget* Picture1;   // holds the clue
    QLabel* Label3;      // "Tema: " and the topic
    QLabel* MyScore;
    QLabel* Label1;  // "Score:"
    EditBox* TextBox;
    LetterKeyboard* Picture3;
    const ControlArray<QPushButton>& Letter;  // 65..90
    AccentKeyboard* FrenchChars;
    const ControlArray<QPushButton>& Char;  // 0..5: à è é ì ò ù
    Timer TimerShowPicture;
    Timer Timer2;
    Timer TimerEndGame;

    int pictureCount = 0;
    int totalPoints = 0;
    int wordNumber = 0;
    QString solution;
    int attempt = 1;
    bool solved = false;

    // Enter submits the answer while one may be given.
    int previewKeyPress(int code) override;

protected:
    void beforeReturnToMenu() override { Command3->hide(); }
    void start() override;
    void stop() override { reset(); }
    void showIdle() override { reset(); }
    void afterOptions() override { setCaptions(); }

private:
    void reset();
    void newPicture();
    void slidePanel();
    void submit();
    void checkAnswer();
    void openNextPiece();
    void revealPicture();
    void showResult();
    void openPiece(int piece);
    void setCaptions();

    // The answer field as its rules see it, and back.
    answer::Field field() const;
    void setField(const answer::Field& field);
    void hear(answer::Feedback feedback);
    void openField();
    void hideKeyboards();
};
