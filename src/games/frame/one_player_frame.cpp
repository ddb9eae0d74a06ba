/*
 * Builds the five shared buttons of a one-player screen and sends their clicks to the subclass's
 * start, stop, afterOptions and showIdle hooks. `Timer1` is the base's start relay under another
 * name, so each visit's relay tick calls showIdle. drawTopic passes the previous index to the
 * random draw only when repeats are avoided, and judges the load by whether word 0 has text.
 */
#include "one_player_frame.h"

#include "random_topic.h"

#include "shell/app.h"

#include <QPushButton>

namespace {

constexpr int gameButtonWidth = 1875;
constexpr int commonButtonWidth = 2775;
constexpr int buttonHeight = 615;

}  // namespace

OnePlayerFrame::OnePlayerFrame(App& app, const Setup& setup, const Places& places, TopicDraw draw)
    : GameScreenBase(app, setup), draw_(draw)
{
    const auto button = [this](const char* caption, const Button& b, int width) {
        return addButton(caption, b.tip, {b.at, QSize(width, buttonHeight)});
    };
    Command1 = button("Incomincia", places.start, gameButtonWidth);
    Command2 = button("Stop", places.stop, gameButtonWidth);
    Command5 = button("Alternative", places.options, commonButtonWidth);
    Command7 = button("Note", places.notes, commonButtonWidth);
    Command8 = button("Il Menu", places.menu, commonButtonWidth);
    // Each handler is a lambda because start, stop and showIdle are pure virtual and resolve to
    // the concrete game's versions when clicked.
    connect(Command1, &QPushButton::clicked, this, [this] { start(); });
    connect(Command2, &QPushButton::clicked, this, [this] { stop(); });
    connect(Command5, &QPushButton::clicked, this, [this] {
        openOptions();
        afterOptions();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        openNotes();
        // Once the help has closed, focus goes back to "Incomincia", so Enter starts a game.
        Command1->setFocus();
    });
    connect(Command8, &QPushButton::clicked, this, &OnePlayerFrame::returnToMenu);
    Timer1.setOnTick([this] { showIdle(); });
}

void OnePlayerFrame::showIdleButtons(bool idle)
{
    for (QPushButton* b : {Command1, Command5, Command7, Command8})
        b->setVisible(idle);
    Command2->setVisible(!idle);
}

bool OnePlayerFrame::drawTopic()
{
    // -1 lets every index through; otherwise the draw repeats until it differs from the topic
    // drawn before.
    const int avoid = draw_ == TopicDraw::AvoidRepeat ? lastTopic : -1;
    lastTopic = randomtopic::drawAndLoad(app(), avoid, this);
    // Success is judged only by word 0, because the loader leaves that entry empty when the topic
    // could not be read.
    return !app().state.words[0].isEmpty();
}
