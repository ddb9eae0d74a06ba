#pragma once

#include "games/frame/game_screen_base.h"
#include "toolkit/controls.h"

#include <array>

// The Millionaire screen: fifteen questions up a money ladder, each a picture and four words
// from a topic drawn at random.
class MillionaireScreen : public GameScreenBase {
    Q_OBJECT
public:
    explicit MillionaireScreen(App& app);

    QPushButton* Command1;  // "Incomincia"
    QPushButton* Command2;  // "Stop"
    QPushButton* Command5;  // "Alternative"
    QPushButton* Command7;  // "Note"
    QPushButton* Command8;  // "Il Menu"
    QPushButton* Command9;  // "Il prossimo"
    QWidget* PictureBox;
    QLabel* Image1;
    ControlArray<QLabel> AnswerBox;
    QWidget* Picture1;  // the ladder
    ControlArray<QLabel> Money;
    Timer& Timer1 = startRelay;
    Timer TimerDisplay;
    Timer TimerCheck;
    Timer TimerCheck2;
    Timer TimerEnd;

    int rightAnswers = 0;
    std::array<int, 4> questionWords{};
    std::array<int, 4> boxWord{};
    int correctBox = 0;
    int chosenBox = 0;
    int boxesShown = -1;
    int lastTopic = 0;

    void answerClicked(int box);
    // Keys 1 to 4 (or A to D) answer with box 0 to 3 while an answer may be given.
    int previewKeyPress(int code) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void beforeReturnToMenu() override { clearAnswers(); }

private:
    void start();
    void stop();
    void resetToIdle();
    void newQuestion();
    void clearAnswers();
    void fillNextBox();
    void showRightAnswer();
    void judge();
    void markRung();
    void finishGame();
    void showResult();
    void setRungColours(int rung, bool reached);
};
