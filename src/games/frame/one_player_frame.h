#pragma once

#include "game_screen_base.h"

#include <QPoint>

class QPushButton;

// What the three one-player games share: "Incomincia", "Stop", "Alternative", "Note" and
// "Il Menu", the idle screen that `Timer1` brings on every visit, and the topic drawn at
// random for each question.
class OnePlayerFrame : public GameScreenBase {
    Q_OBJECT
public:
    // A button of the frame: its top left corner on `Background` and its tool tip, English
    // marked with QT_TRANSLATE_NOOP("GameScreenBase", ...).
    struct Button {
        QPoint at;
        const char* tip;
    };
    struct Places {
        Button start;    // Command1
        Button stop;     // Command2
        Button options;  // Command5
        Button notes;    // Command7
        Button menu;     // Command8
    };
    // Whether a topic drawn may be the one drawn just before.
    enum class TopicDraw { AvoidRepeat, AllowRepeat };

    OnePlayerFrame(App& app, const Setup& setup, const Places& places, TopicDraw draw);

    QPushButton* Command1;  // "Incomincia"
    QPushButton* Command2;  // "Stop"
    QPushButton* Command5;  // "Alternative"
    QPushButton* Command7;  // "Note"
    QPushButton* Command8;  // "Il Menu"
    Timer& Timer1 = startRelay;

    // The index of the topic last drawn; 0 before the first draw, so that the first draw after
    // start-up never takes topic 0 where repeats are avoided.
    int lastTopic = 0;

protected:
    // "Incomincia", "Stop", and the idle screen that each visit starts with.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void showIdle() = 0;
    // The options dialog has closed.
    virtual void afterOptions() {}

    // The idle buttons ("Incomincia", "Alternative", "Note", "Il Menu") shown and "Stop"
    // hidden, or the other way round while a game runs.
    void showIdleButtons(bool idle);
    // Draws a topic and loads it. False when it could not be loaded: the loader has said what
    // is wrong with the program's topics, and there is no game without them.
    bool drawTopic();

private:
    const TopicDraw draw_;
};
