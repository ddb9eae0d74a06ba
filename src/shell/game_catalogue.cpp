/*
 * Holds the seven games as a fixed table in game-number order. Callers reach it as a whole through
 * gameCatalogue(), or one row at a time through gameInfo(). gameInfo() indexes the table by number
 * minus one and falls back to an empty row, so callers never get a null.
 */
#include "game_catalogue.h"

namespace {

using UsedWords = OptionsOffered::UsedWords;

// Rows must stay in Game-number order because gameInfo() indexes games[game - 1], e.g. Hangman (6)
// is games[5]. menuButton is x, y, width, height, with one column at x 600 and the other at x
// 10680.
const GameInfo games[] = {
    {.number = Fastfinger,
     .title = "Fastfinger",
     .menuButton = {600, 360, 2655, 735},
     .menuColour = QColor(0xFF, 0x00, 0x00),
     .helpPage = 1,
     .topicGame = true,
     .needsKeys = true,
     .options = {.level = true, .speed = true, .letterCase = true}},
    {.number = Matchmaker,
     .title = "Matchmaker",
     .menuButton = {600, 2760, 2655, 735},
     .menuColour = QColor(0x00, 0xC0, 0x00),
     .helpPage = 2,
     .topicGame = true,
     .goesOnWithStoredNames = true,
     .options = {.level = true, .letterCase = true}},
    {.number = ThreeInARow,
     .title = "Three in a Row",
     .menuButton = {600, 1560, 2655, 735},
     .menuColour = QColor(0xFF, 0xFF, 0x00),
     .helpPage = 3,
     .topicGame = true,
     .idlesAfterCancelledTopic = true,
     .options = {.level = true, .usedWords = UsedWords::HideUsed, .letterCase = true}},
    {.number = GuessWhat,
     .title = "Guess What!",
     .menuButton = {600, 4080, 2655, 735},
     .menuColour = QColor(0xFF, 0x80, 0x00),
     .helpPage = 4,
     .topicGame = true,
     .idlesAfterCancelledTopic = true,
     .options = {.level = true, .usedWords = UsedWords::ShowList, .letterCase = true, .keyboard = true}},
    {.number = Millionaire,
     .title = "Millionaire",
     .menuButton = {10680, 360, 2535, 735},
     .menuColour = QColor(0x00, 0x00, 0xFF),
     .helpPage = 5,
     .options = {}},
    {.number = Hangman,
     .title = "Hangman",
     .menuButton = {10680, 1560, 2535, 735},
     .menuColour = QColor(0x80, 0x80, 0x80),
     .helpPage = 6,
     .options = {.letterCase = true}},
    {.number = Jigsaw,
     .title = "Jigsaw",
     .menuButton = {10680, 2760, 2535, 735},
     .menuColour = QColor(0x00, 0x80, 0x00),
     .helpPage = 7,
     .options = {.letterCase = true, .keyboard = true}},
};

// The default row: number MenuGame, an empty title, help page 0 and no options or flags.
const GameInfo noGame{};

}  // namespace

std::span<const GameInfo> gameCatalogue()
{
    // The span's size, seven, comes from the array.
    return games;
}

const GameInfo& gameInfo(int game)
{
    // 0 (the menu), a negative number or 8 all get noGame.
    return game >= Fastfinger && game <= Jigsaw ? games[game - 1] : noGame;
}
