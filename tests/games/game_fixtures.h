#pragma once

#include "test_platform.h"

#include "shell/game_catalogue.h"

#include <QSize>

class QWidget;

// A built-in topic in the test's program folder: a words_i.txt with this one record, and the
// nine pictures and pronunciations.
extern const QStringList fruitWords;
void writeFruitTopic(TestApp& t);
// Topics 1 and 2 of the chooser, both with the fruit words and pictures: the one-player
// games, which never draw the same topic twice in a row, can go from one to the other.
void writeTwoFruitTopics(TestApp& t, const QStringList& words = fruitWords);
// The topic as loaded, without going through the chooser.
void loadFruitTopic(TestApp& t);

// The board pictures of the program folder in sizes a test can tell apart, and a picture
// made for the board square of word 0 only.
extern const QSize coverSize;
extern const QSize blueSize;
extern const QSize redSize;
extern const QSize alternateSize;
void writeBoardPictures(TestApp& t);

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
