#pragma once

// Speech: festival with an Italian voice says a text into a clean WAV file. The content
// generator voices the built-in words with it, and the topic maker a teacher's words.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "pronunciation.h"

namespace rz::assets {

struct Tools {
    QString festival = QStringLiteral("festival");
    QString voice = QStringLiteral("voice_lp_diphone");
    QString sox = QStringLiteral("sox");
    QString fluidsynth = QStringLiteral("fluidsynth");
    QString soundFont = QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
    QString lexicon;  // the project's pronunciations for the voice; none when empty
};

struct Pcm {
    int rate = 22050;
    int channels = 1;
    QList<int16_t> samples;  // interleaved

    double seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
};

bool readWav(const QString& path, Pcm& pcm, QString& error);
bool writeWav(const QString& path, const Pcm& pcm, QString& error);

// Runs a tool; on failure returns false with its output in error.
bool runTool(const QString& program, const QStringList& args, QString& error, const QByteArray& input = {});

struct Utterance {
    QString text;
    QString outPath;
};

struct SpokenText;
struct TrimPoints;

// Festival's own recordings of the texts, as folder/0.wav, 1.wav, ..., with what it said in
// each: the raw material speak trims and evens out.
bool record(const Tools& tools, const QStringList& texts, const QString& folder, QList<SpokenText>& spoken,
            QString& error);

// Speaks every text into its WAV: trimmed, evened out, 22050 Hz mono, under 3 s. With said,
// also gives each text's segments and pitch targets, timed as in the file written.
// With trims, also where each file was cut. Texts festival says nothing but pauses for are
// trimmed by their sound.
bool speak(const Tools& tools, const QList<Utterance>& utterances, QString& error, QList<SpokenText>* said = nullptr,
           QList<TrimPoints>* trims = nullptr);

// Where a said text's speech lies in festival's seconds: from the start of its first phone
// after the leading pause to the end of its last phone before the trailing one. Empty when
// festival said nothing but pauses.
struct SpeechStretch {
    double start = 0;
    double end = 0;

    bool isEmpty() const { return end <= start; }
};
SpeechStretch speechStretch(const SpokenText& text);

// The samples [first, last) of a recording of a said text to keep: the speech with margin
// seconds of room on both sides, inside the recording; festival's timeline runs tempo times
// faster than the recording's. The murmur festival leaves in the pauses and any sound after
// the last phone (a click) stay out, and every consonant at the edges stays in, however quiet.
QPair<qsizetype, qsizetype> speechSpan(const Pcm& pcm, const SpeechStretch& speech, double margin, double tempo = 1.0);

// Where speak cut a recording, for review: festival's speech in the file's seconds, and how
// much festival made before and after it that was left out.
struct TrimPoints {
    double speechStart = 0;  // the first phone's start in the file
    double speechEnd = 0;    // the last phone's end in the file
    double keptFrom = 0;     // where what was kept of festival's recording begins and ends
    double keptTo = 0;       // in the file
    double cutBefore = 0;    // seconds of festival's recording left out before and after
    double cutAfter = 0;
};

// The stretch of a recording that is not near-silence, as samples [first, last): the 10 ms
// frames more than 32 dB under the loudest one at either end are left out, but for one frame
// before the first sound. Empty for silence.
QPair<qsizetype, qsizetype> soundSpan(const Pcm& pcm);

// A pitch track: the pitch every step seconds, 0 where the sound is unvoiced or too quiet.
struct PitchTrack {
    double step = 0.005;
    double window = 0.03;  // each frame's stretch of sound, centred on its time
    QList<double> hz;

    double timeOf(qsizetype frame) const { return frame * step + window / 2; }
};
PitchTrack trackPitch(const Pcm& pcm);

// The Italian names of the letters A..Z.
const QStringList& italianLetterNames();

// The text as festival reads it: Latin-1, with "?" for what Latin-1 lacks.
QByteArray encodeLatin1Lossy(const QString& text);

}  // namespace rz::assets
