#pragma once

#include "matchmaker_rules.h"

#include "games/frame/topic_game_frame.h"
#include "toolkit/controls.h"

// The Matchmaker screen: eighteen covered boxes hide nine pairs of pictures; players take
// turns to turn over two, and a pair wins both boxes and another turn.
class Memory : public TopicGameFrame {
    Q_OBJECT
public:
    explicit Memory(App& app);

    QWidget* Picture1;  // the board
    ControlArray<QLabel> PictureBox;
    QWidget* PictureBox1;  // the review's picture frame
    QLabel* Image1;
    QLabel* WordBox1;
    QLabel* PlayerName;
    QPushButton*& Command11 = againButton;
    Timer& Timer1 = startRelay;
    Timer Timer2;  // judges the pair
    Timer Timer4;  // the computer's first box
    Timer Timer5;  // the computer's second box
    Timer Timer6;  // awards a pair

    matchmaker::BoxStates boxState{};
    QString currentName;
    int firstBox = -1;
    int secondBox = -1;
    matchmaker::TimesSeen timesSeen{};
    bool computerClicking = false;
    int computerFirst = 0;
    int computerSecond = 0;

    void stopGame() override;
    void openBox(int box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void startGame();
    void beginTurn();
    void judgePair();
    void awardPair();
    void computerMove();
    void openForTheComputer(int box);
    void endGame();
    void cover(int box);
};
