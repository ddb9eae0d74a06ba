#pragma once

#include "three_in_a_row_rules.h"

#include "games/frame/topic_game_frame.h"
#include "toolkit/controls.h"
#include "toolkit/shapes.h"

// The Three in a Row screen: noughts and crosses on the nine pictures of a topic; a square
// is claimed by clicking its word below the board.
class Connections : public TopicGameFrame {
    Q_OBJECT
public:
    explicit Connections(App& app);

    QWidget* Picture1;                // the board
    ControlArray<QLabel> PictureBox;  // a square's picture at its own size, or its owner
    ControlArray<RectangleShape> Shape1;
    ControlArray<QLabel> Image2;  // a square's plain picture, stretched
    ControlArray<RectangleShape> Shape2;
    ControlArray<QLabel> WordBox;
    ControlArray<QLabel> HighLight;
    QLabel* PlayerName;
    QWidget* PictureBox1;  // the review's picture frame
    QLabel* Image1;
    QLabel* WordBox1;
    QPushButton*& Command10 = againButton;
    Timer& Timer1 = startRelay;
    Timer TimerFlash;
    Timer TimerFlash2;
    Timer Timer2;  // the result, after a line or a full board
    Timer Timer4;  // the computer's move

    std::array<int, 9> labelWord{};
    threeinarow::Board cellOwner{};
    int moveNumber = 1;
    int lastStarter = 0;
    bool computerClicking = false;
    int chosenLabel = 0;
    int chosenCell = 0;
    int flashCount = 0;
    bool flashPhase = false;

    void stopGame() override;
    void wordClicked(int label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void beforeTopicChange() override { stopFlashing(); }
    void beforeReview() override { stopFlashing(); }
    // Nothing of a game goes on behind the menu: no flashing, no result, no computer's move.
    void beforeReturnToMenu() override
    {
        stopFlashing();
        Timer2.stop();
        Timer4.stop();
    }

private:
    void start();
    void startGame();
    void beginTurn();
    void flashTick(Timer& timer, RectangleShape* frame);
    void claimCell();
    void endGame();
    void computerMove();
    void stopFlashing();
    QString boardPicture(const QString& name) const;

    threeinarow::Opponent opponent_;
};
