/*
 * Registers a factory for each of seven games with the App under its Game id. Each lambda builds a
 * new screen for the App it is given only when it is called, so no screen is made here.
 */
#include "games.h"

#include "fastfinger/snap.h"
#include "guess-what/guessing.h"
#include "hangman/hangman_screen.h"
#include "jigsaw/jigsaw_screen.h"
#include "matchmaker/memory.h"
#include "millionaire/millionaire_screen.h"
#include "shell/game_catalogue.h"
#include "three-in-a-row/connections.h"

void registerGames(App& app)
{
    app.registerGame(Game::Fastfinger, [](App& a) { return std::make_unique<Snap>(a); });
    app.registerGame(Game::Matchmaker, [](App& a) { return std::make_unique<Memory>(a); });
    app.registerGame(Game::ThreeInARow, [](App& a) { return std::make_unique<Connections>(a); });
    app.registerGame(Game::GuessWhat, [](App& a) { return std::make_unique<Guessing>(a); });
    app.registerGame(Game::Millionaire, [](App& a) { return std::make_unique<MillionaireScreen>(a); });
    app.registerGame(Game::Hangman, [](App& a) { return std::make_unique<HangmanScreen>(a); });
    app.registerGame(Game::Jigsaw, [](App& a) { return std::make_unique<JigsawScreen>(a); });
}
