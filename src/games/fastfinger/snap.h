#pragma once

#include "games/frame/topic_game_frame.h"
#include "toolkit/controls.h"

// The Fastfinger screen: two pictures change in turn; when they match, the first player to
// press their key wins the pot.
class Snap : public TopicGameFrame {
    Q_OBJECT
public:
    explicit Snap(App& app);

    ControlArray<QWidget> PictureBox;
    ControlArray<QLabel> Image1;
    ControlArray<QLabel> WordBox;
    QLabel* Label1;
    QLabel* Played;
    QLabel* PlayA;
    QLabel* PlayB;
    ControlArray<QLabel> ScoreBox;
    QPushButton* Command10;  // "Ferma" / "Continua"
    QPushButton*& Command11 = againButton;
    Timer Timer1;
    Timer& Timer2 = startRelay;
    Timer Timer4;
    Timer SoundTimer1;
    Timer SoundTimer2;

    int leftWord = -1;
    int rightWord = -1;
    bool rightSideNext = false;
    bool keyArmed = false;
    int pressedKey = 0;
    QString roundWinner;
    bool lastPressRight = false;  // the verdict on the last press
    int computerReaction = 0;

    void stopGame() override;
    // One picture change; false when it found the pot full and ended the game, which the
    // caller must then leave ended.
    bool pictureTick();
    void keyPressed(int code);
    void setReactionInterval(int ms);
    // The name labels show the players with their keys; each score box sits 120 twips right
    // of its name label.
    void showPlayers();
    // After the points pop-up: the left side changes next, 100 ms later, on empty sides.
    void startNextRound();
    // The picture and reaction timers take the new speed and level, whether on or off.
    void optionsChanged() override;

    int previewKeyPress(int code) override;

protected:
    void playersChanged() override { showPlayers(); }
    void afterOptions() override;
    void enterReview() override;

private:
    void start();
    void pauseOrContinue();
    void showScores();
    void showWord(int side, int word);
    void judgePress();
    void clearSides();
};
