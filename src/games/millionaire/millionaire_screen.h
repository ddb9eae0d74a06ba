#pragma once

#include "games/frame/one_player_frame.h"
#include "toolkit/controls.h"

#include <array>

// The Millionaire screen: fifteen questions up a money ladder, each a picture and four words
// from a topic drawn at random.
class MillionaireScreen : public OnePlayerFrame {
    Q_OBJECT
public:
    explicit MillionaireScreen(App& app);

    QPushButton* Command9;  // "Il prossimo"
    QWidget* PictureBox;
    QLabel* Image1;
    ControlArray<QLabel> AnswerBox;
    QWidget* Picture1;  // the ladder
    ControlArray<QLabel> Money;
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

    void answerClicked(int box);
    // Keys 1 to 4 (or A to D) answer with box 0 to 3 while an answer may be given.
    int previewKeyPress(int code) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void beforeReturnToMenu() override { clearAnswers(); }
    void start() override;
    void stop() override;
    void showIdle() override { resetToIdle(); }

private:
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
