#pragma once

#include "test_platform.h"

#include "dialogs/popups.h"
#include "shell/app.h"
#include "shell/game_catalogue.h"

#include <QColor>
#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>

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

// What a result pop-up showed, read while it was up.
struct PopupSeen {
    bool shown = false;
    QString headline;  // Label1
    QString headlineTip;
    QString detail;  // Label2
    QString detailTip;
    QColor headlineColour;
    QColor detailColour;
    int detailPoints = 0;
    QPoint place;  // its top left corner, in twips
};

// The result pop-up that is up, if any.
Popup* visiblePopup();

// The user's answer to the next modal window, whichever result pop-up it is: its lines are
// read into the value returned (filled once it has been up), `whileOpen` runs, and its button
// closes it, `afterMs` after it opened.
std::shared_ptr<PopupSeen> closeNextPopup(TestApp& t, std::function<void()> whileOpen = {}, std::int64_t afterMs = 100);

// A game opened from the menu, as its tests drive it: `setUp` starts the program and lays
// out what the game needs (topics, players, options) before the menu opens the game.
template <class Screen>
class GameDriver {
public:
    GameTestApp t;
    Screen* screen = nullptr;
    WinGame* end = nullptr;

    GameDriver(int game, const std::function<void(GameTestApp&)>& setUp)
    {
        setUp(t);
        openGameFromMenu(t, game);
        screen = &static_cast<Screen&>(t.app.gameScreen(game)->form());
        end = &t.app.form<WinGame>();
    }
    AppState& state() { return t.state(); }
    std::shared_ptr<PopupSeen> closeNextPopup(std::function<void()> whileOpen = {}, std::int64_t afterMs = 100)
    {
        return ::closeNextPopup(t, std::move(whileOpen), afterMs);
    }
};
