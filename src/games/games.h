#pragma once

class App;

// Registers every game's screen with the program.
void registerGames(App& app);
