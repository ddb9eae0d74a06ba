#pragma once

#include <QColor>
#include <QRect>

#include <span>

// Game numbers of `currentGame`, in menu order; 0 is the menu itself.
enum Game : int {
    MenuGame = 0,
    Fastfinger = 1,
    Matchmaker = 2,
    ThreeInARow = 3,
    GuessWhat = 4,
    Millionaire = 5,
    Hangman = 6,
    Jigsaw = 7,
};

// What the options dialog offers in a game.
struct OptionsOffered {
    enum class UsedWords {
        None,
        HideUsed,  // " Nascondere le parole usate" / " Tenere le parole usate"
        ShowList,  // " Mostrare le parole" / " Nascondere le parole"
    };
    bool level = false;  // the computer's level, in a one-player topic game
    bool speed = false;
    UsedWords usedWords = UsedWords::None;
    bool letterCase = false;
    bool keyboard = false;  // the "Mostrare la tastiera" box and the "Note" on letter case
};

// One game as the menu, the help, the options and the player setup see it. Everything that
// differs between games outside their own screens is a field here.
struct GameInfo {
    int number = MenuGame;
    const char* title = "";  // the menu button's caption and the help menu's item
    QRect menuButton;        // twips on the menu's background
    QColor menuColour;
    int helpPage = 0;
    // Played with players and a topic of the user's choice; otherwise a one-player game that
    // draws its own topics.
    bool topicGame = false;
    bool needsKeys = false;  // each player owns a letter key
    // The player setup's Cancel keeps the game open whenever both names are stored.
    bool goesOnWithStoredNames = false;
    // After the topic chooser is cancelled at start-up the screen still goes idle, hidden.
    bool idlesAfterCancelledTopic = false;
    OptionsOffered options;
};

// The seven games in menu order.
std::span<const GameInfo> gameCatalogue();
// The row of game 1..7; for anything else (the menu) a row that offers nothing.
const GameInfo& gameInfo(int game);
