#pragma once

// Sound making beside speech: fluidsynth for the music, sox for the effects.

#include "speech.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace rz::assets {

// A note sequence: tempo, bars of eighths, a melody and one chord per bar.
struct Tune {
    int microsPerQuarter = 500000;
    int eighthsPerBar = 6;
    int melodyProgram = 21;
    QList<QPair<int, int>> melody;  // (MIDI note or -1 for a rest, length in eighths)
    QStringList chords;             // per bar: C, Dm, G7, ...
    int bars = 0;
};

bool parseTune(const QString& fileName, const QString& text, Tune& tune, QString& error);
QByteArray tuneToMidi(const Tune& tune);
double tuneSeconds(const Tune& tune);

// Renders the tune through fluidsynth into an exact-length stereo loop.
bool renderMusic(const Tools& tools, const Tune& tune, const QString& outPath, double seconds, QString& error);

// Writes the short effect sounds into folder.
bool makeEffects(const Tools& tools, const QString& folder, QString& error);

}  // namespace rz::assets
