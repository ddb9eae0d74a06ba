#pragma once

// Speech: festival with an Italian voice says a text into a clean WAV file. The content
// generator voices the built-in words with it, and the topic maker a teacher's words.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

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

// Speaks every text into its WAV: trimmed, evened out, 22050 Hz mono, under 3 s. With said,
// also gives each text's segments and pitch targets, timed as in the file written.
bool speak(const Tools& tools, const QList<Utterance>& utterances, QString& error, QList<SpokenText>* said = nullptr);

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
