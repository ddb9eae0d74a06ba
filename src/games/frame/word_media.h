#pragma once

#include <QPoint>
#include <QString>

class App;
class QLabel;
struct AppState;

// Where the picture and the pronunciation of word w of the loaded topic lie: beside the
// word file for a user topic, in the topic's folders for a built-in one.
QString wordPicturePath(const AppState& state, int w);
// For a built-in topic the name inside the sounds folder, for a user topic a full path.
QString wordSoundPath(const AppState& state, int w);

// A built-in topic's alternate picture of word w, made for board squares; none ("") for a
// user topic.
QString wordAlternatePicturePath(const AppState& state, int w);
// Loads word w's picture for a board square into `box`, stretched over it: a built-in topic's
// alternate picture where it can be read, otherwise the word's own picture.
void loadBoardPicture(QLabel* box, const AppState& state, int w);

// Plays the pronunciation of word w and remembers it in `lastFilePath`; it plays whatever
// the sound-effects switch says.
void playWord(App& app, int w);
// Plays `lastFilePath` again, as "Di nuovo" does.
void playLastWordAgain(App& app);

// The point size of a word label for a word of that many characters.
int wordFontSize(int length, bool capitals);

// The frame a word's picture is centred in, in twips.
constexpr int wordPictureFrameWidth = 3780;
constexpr int wordPictureFrameHeight = 2730;

// Shows the picture at `path` in `picture` at its own size, centred in the frame whose top left
// corner is `frameOrigin` in the picture's parent; a picture as wide or as high as the frame
// keeps that coordinate. False when the picture could not be read.
bool showPictureCentred(QLabel* picture, const QString& path, QPoint frameOrigin = {});

// Shows word w of the loaded topic in `label`, in capitals if the options say so and at the
// size its length calls for, and its picture centred as above, named with the word for screen
// readers. Returns the picture's path.
QString showWordAndPicture(const AppState& state, int w, QLabel* label, QLabel* picture, QPoint frameOrigin = {});
