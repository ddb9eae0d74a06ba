#pragma once

#include <QString>

class App;
class QWidget;
struct AppState;

// Loading a topic into AppState: the nine words in their two letter forms, the topic's names,
// and a check that the nine pictures can be read before a game needs them.
//
// Both loaders report a failure themselves, with a beep and a message box titled "Rerozivevo"
// over `owner`, and then leave `words` entry 0 empty: that is how the game screens tell that
// no topic is loaded.

// Loads the built-in topic whose title is `topicTitle` from "words_i.txt" in the program
// folder. The file is read from its start on every call.
void loadTopic(App& app, QWidget* owner = nullptr);

// Loads nine different words, drawn at random, from the user's word file `wordFilePath`.
void loadUserFile(App& app, QWidget* owner = nullptr);

// Files of the loaded topic, by word number.
// Built-in topic: the picture, the optional alternate picture, and the pronunciation as a
// name inside the sounds folder.
QString topicPicturePath(const AppState& state, int word);
QString topicAlternatePicturePath(const AppState& state, int word);
QString topicSoundName(const AppState& state, int word);
// User topic: `number` is the word's place in its file (`pictureNumber`, `soundNumber`).
QString userPicturePath(const AppState& state, int number);
QString userSoundPath(const AppState& state, int number);
