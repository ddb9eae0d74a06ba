#pragma once

#include "test_platform.h"

#include "shell/game_catalogue.h"

class QWidget;

// A built-in topic in the test's program folder: a words_i.txt with this one record, and the
// nine pictures and pronunciations.
extern const QStringList fruitWords;
void writeFruitTopic(TestApp& t);
// The topic as loaded, without going through the chooser.
void loadFruitTopic(TestApp& t);

// Players as the player setup would store them.
void setTwoPlayers(AppState& s, int keyA = 'A', int keyB = 'L');
void setOnePlayer(AppState& s, int keyA = 'A');

// A test program with every game registered.
class GameTestApp : public TestApp {
public:
    GameTestApp();
};

// Starts the program with the fruit topic loaded and the players set up.
void startReadyToPlay(TestApp& t, bool twoPlayers = true);

// Opens game `game` 1..7 from the menu of a started program, then lets the screen's
// start-up run (any dialogs it opens need scripted actions first).
void openGameFromMenu(TestApp& t, int game);

// Types one character on the window that has `w`, as a user at the keyboard.
void typeKey(QWidget* w, char c);
