#pragma once

#include "hangman_figure.h"

#include "games/frame/one_player_frame.h"
#include "toolkit/controls.h"
#include "toolkit/letter_keyboard.h"

// The Hangman screen: a word of a topic drawn at random, its topic's title as the clue, and
// a man drawn on the gallows for every letter that is not in the word.
class HangmanScreen : public OnePlayerFrame {
    Q_OBJECT
public:
    explicit HangmanScreen(App& app);

    QWidget* HangmanFrame;
    ControlArray<LineShape> Line;  // 1..5: ground, post, beam, brace, rope
    HangingMan* hangingMan;        // Man(0)
    ControlArray<QWidget> Man;     // 0: the hanging man; 1..4: the leaning copies
    LetterKeyboard* Picture1;
    const ControlArray<QPushButton>& Letter;  // 65..90
    QLabel* Label1;                           // the word
    QLabel* Label4;                           // measures the word
    QLabel* PictureBox;
    QLabel* Label2;  // "Tema: "
    QLabel* Label3;  // the topic's title
    Timer TimerVoice;
    Timer TimerCheck;
    Timer TimerEndGame;
    Timer TimerFinal;
    Timer TimerSwing;

    int wordNumber = 0;
    QString hangWord;
    QString shownWord;
    QString spacedWord;
    int misses = 0;
    int letterCode = 65;
    int swingFrame = 0;

    // A letter 65..90 chosen on the on-screen keys or at the keyboard.
    void chooseLetter(int code);
    // Letters a-z and A-Z choose the letter while its key can still be used.
    int previewKeyPress(int code) override;

protected:
    // A letter chosen just before "Il Menu" is not spoken over the menu's music, which it
    // would cut off until the music comes round again.
    void beforeReturnToMenu() override { TimerVoice.stop(); }
    void start() override;
    void stop() override { reset(); }
    void showIdle() override { reset(); }
    void afterOptions() override { setLetterCaptions(); }

private:
    void reset();
    void newWord();
    void checkLetter();
    void drawNextPart();
    void swing();
    void revealWord();
    void showResult();
    void showWord();
    void setLetterCaptions();
};
