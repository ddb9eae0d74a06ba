#pragma once

#include "guess_what_rules.h"

#include "games/frame/topic_game_frame.h"
#include "toolkit/controls.h"
#include "toolkit/letter_keyboard.h"
#include "toolkit/text_box.h"

// The Guess What! screen: the nine pictures of a topic come in a hidden order; players take
// turns to type the word of the next one.
class Guessing : public TopicGameFrame {
    Q_OBJECT
public:
    explicit Guessing(App& app);

    QWidget* PictureBox;  // the picture frame
    QLabel* Image1;
    QLabel* WordBox;
    QLabel* AnswerBox;  // the computer's answer as it types it
    EditBox* TextBox;   // the human's answer
    QLabel* PlayerName;
    QLabel* PlayA;
    QLabel* PlayB;
    QLabel* ScoreA;
    QLabel* ScoreB;
    QWidget* Picture1;  // holds the word list
    QLabel* WordList;
    QPushButton* Command10;  // "Il prossimo": the next turn
    QPushButton*& Command11 = againButton;
    QPushButton* Command12;  // "OK": submits the answer
    AccentKeyboard* FrenchChars;
    LetterKeyboard* Picture2;
    const ControlArray<QPushButton>& Char;  // 0..5: à è é ì ò ù
    const ControlArray<QPushButton>& Letter;
    Timer& Timer1 = startRelay;
    Timer Timer2;  // the end of the game
    Timer Timer4;  // the computer types
    Timer Timer5;  // the judgement after the reveal

    QString currentName;
    std::array<bool, 9> guessed{};
    int orderPosition = -1;
    int computerGuess = 0;
    int typedLength = 0;
    std::array<int, 9> timesAsked{};
    int previousWord = -1;

    void stopGame() override;
    void nextTurn();
    void revealAnswer();
    // The captions of the on-screen letter and accent keys, in capitals or small letters.
    void refreshKeyCaptions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void beforeTopicChoice() override { showPlayerNames(); }
    void afterTopicSettled() override { refreshKeyCaptions(); }
    void afterPlayerSetup() override { showPlayerNames(); }
    void afterOptions() override { refreshKeyCaptions(); }
    void enterReview() override;

private:
    void start();
    void startGame();
    void computerChooses();
    void computerTypes();
    void judgeAnswer();
    void endGame();
    void showPlayerNames();
    void showScores();
    int hiddenWord() const;
    // The hidden word's character at the answer box's cursor, 0 past its end.
    int hiddenCharacterAtCursor() const;
    int answerKeyPress(int code);
    void typeOnScreen(int code);
    void keepFocusOnAnswer();
    bool answerOpen() const;
};
