#pragma once

#include <QString>

#include <array>

// The one program-wide record every screen reads and writes directly. It lives for the whole
// run and is never saved. Folder names always end in "/".
struct AppState {
    // Folders and files
    QString appFolder;
    QString soundsFolder;
    QString picturesFolder;
    QString wordFilePath;
    QString lastFilePath;

    // Game and topic
    int currentGame = 0;  // 0 at the menu, 1..7 in menu order
    QString topicTitle;
    QString topicFolder;
    QString userFileFolder;
    int wordCount = 0;
    std::array<QString, 12> words{};
    std::array<QString, 12> wordsUpper{};
    std::array<int, 18> wordOrder{};
    std::array<int, 9> pictureNumber{};
    std::array<int, 9> soundNumber{};
    std::array<QString, 101> userFileLines{};
    int userFileLineCount = 0;
    bool userFileLoaded = false;
    bool setupCancelled = false;
    bool topicCancelled = false;
    int lastTopicIndex = -1;

    // Players and turns
    bool twoPlayers = true;
    QString playerNameA;
    QString playerNameB;
    int playerKeyA = 0;
    int playerKeyB = 0;
    bool playersConfirmed = false;
    bool keysConfirmed = false;
    int currentPlayer = 0;
    int scoreA = 0;
    int scoreB = 0;
    bool inputAllowed = false;
    int lastWinner = 0;  // 0 none, 1 first player, 2 second player, 3 draw

    // Options and switches
    int difficulty = 2;  // 1 Beginner, 2 Intermediate, 3 Expert
    int speedInterval = 1500;
    bool hideUsedWords = true;
    bool capitalLetters = false;
    bool showKeyboard = false;
    bool soundEffects = true;
    bool musicOn = false;

    // Fastfinger's pot, which adds up with the two scores to 50.
    int pot = 0;

    // Sets every folder from the program's folder; a trailing "/" is added only when missing.
    void setFolders(const QString& programFolder);
};

// The second player's name in a one-player game: the computer plays every turn that is its.
inline const QString computerPlayerName = QStringLiteral("Il computer");
