#pragma once

#include <QString>

class App;
struct AppState;

// Where the picture and the pronunciation of word w of the loaded topic lie: beside the
// word file for a user topic, in the topic's folders for a built-in one.
QString wordPicturePath(const AppState& state, int w);
// For a built-in topic the name inside the sounds folder, for a user topic a full path.
QString wordSoundPath(const AppState& state, int w);

// Plays the pronunciation of word w and remembers it in `lastFilePath`; it plays whatever
// the sound-effects switch says.
void playWord(App& app, int w);
// Plays `lastFilePath` again, as "Di nuovo" does.
void playLastWordAgain(App& app);

// The point size of a word label for a word of that many characters.
int wordFontSize(int length, bool capitals);
