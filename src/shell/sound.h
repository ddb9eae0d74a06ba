#pragma once

#include <QString>

struct AppState;
class SoundOutput;

// All sound is WAV, one at a time: a new sound cuts off the one playing. A file that cannot
// be opened, or that opens but is not a playable WAV, is skipped without a word.
class Sound {
public:
    Sound(const AppState& state, SoundOutput& output) : state_(state), output_(output) {}

    void playSoundFile(const QString& path);
    // A file name or relative path inside the sounds folder, e.g. "dingdong.wav".
    void playEffect(const QString& name);
    // A game's effect (applause, a ding, a buzz): heard only while the sound-effects option is
    // on, where the words and letters are always spoken.
    void playGameEffect(const QString& name);
    // Cuts off whatever plays.
    void silence();

private:
    const AppState& state_;
    SoundOutput& output_;
};
