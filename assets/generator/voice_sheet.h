#pragma once

// Review of the voices: how each word's accent shows in its sound, measured and drawn.

#include "audio.h"
#include "pronunciation.h"

#include <QImage>

namespace rz::assets {

// One word as written into its WAV, with festival's segments timed as in that file.
struct WordVoice {
    QString text;
    Pcm pcm;
    SpokenText said;
    PitchTrack track;
    TrimPoints trim;
};

// What the sound says of the accent: the highest pitch the track finds in the vowels (a lone
// frame does not count) and whether it lies in the main stressed syllable.
struct WaveAccent {
    double peakTime = -1;
    double peakHz = 0;
    double syllableStart = 0, syllableEnd = 0;  // the main stressed syllable
    bool peakInStressedSyllable = false;
};
WaveAccent measureWaveAccent(const SpokenText& said, const PitchTrack& track);

// One topic's words drawn one under another: waveform, pitch curve, the vowels marked and the
// main stressed one in colour, and where the recording was cut: green lines where the kept
// sound begins and ends, dashed ones at festival's first and last phone.
QImage voiceSheet(const QString& title, const QList<WordVoice>& words);

}  // namespace rz::assets
