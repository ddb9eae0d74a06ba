/*
 * Turns a small text description of a tune into MIDI, renders it to WAV with external tools, and
 * builds the game's short sound effects. parseTune fills a Tune with melody pairs of note and
 * eighths plus one chord name per bar. tuneToMidi adds an accompaniment, and writeMidi encodes
 * everything as a one-track MIDI file. renderMidi writes that file beside a temporary WAV and runs
 * fluidsynth on it, after which renderMusic uses sox to cut the result to the loop's exact length.
 * makeEffects builds each effect either from a short MIDI phrase through midiEffect or straight
 * from sox synth commands, and stops at the first failing step with error set.
 */
#include "audio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include "wordfile.h"

namespace rz::assets {

// ---------------------------------------------------------------------------------------------
// MIDI

namespace {

// One timed MIDI message. At equal ticks the sort puts program changes (order 0) first, then
// note-offs (1), then note-ons (2), so a note that restarts exactly where it ends is not silenced
// by its own note-off.
struct MidiEvent {
    int tick;
    int order;  // note-offs before note-ons at the same tick
    QByteArray bytes;
};

// Pass c only for three-byte messages; a negative c gives the two-byte form used by program
// changes.
QByteArray bytes3(int a, int b, int c = -1)
{
    QByteArray out;
    out.append(char(a)).append(char(b));
    if (c >= 0)
        out.append(char(c));
    return out;
}

// tick and length are in ticks at ticksPerQuarter; channel 9 is the General MIDI drum channel.
struct NoteOn {
    int tick, length, channel, note, velocity;
};

// Written into the header as the file's division, so every tick count in this file is relative to
// it.
constexpr int ticksPerQuarter = 480;
constexpr int ticksPerEighth = ticksPerQuarter / 2;

// MIDI variable-length number: 7 bits per byte, most significant first, high bit set on every byte
// but the last. The groups are gathered lowest first and emitted in reverse. Example: 480 = 0x1E0
// gives 0x60, then 0x03|0x80 = 0x83, written as 83 60.
void putVarLen(QByteArray& out, quint32 value)
{
    quint8 bytes[5];
    int n = 0;
    bytes[n++] = value & 0x7F;
    while (value >>= 7)
        bytes[n++] = quint8((value & 0x7F) | 0x80);
    while (n--)
        out.append(char(bytes[n]));
}

// Program changes go at tick 0, and each note becomes an on and an off event; after a stable sort
// only the deltas between consecutive ticks are stored. endTick keeps the track running past its
// last note, so a closing rest still counts toward the length.
QByteArray writeMidi(int microsPerQuarter, const QHash<int, int>& programs, const QList<NoteOn>& notes, int endTick)
{
    QList<MidiEvent> events;
    for (auto it = programs.begin(); it != programs.end(); ++it)
        events.append({0, 0, bytes3(0xC0 | it.key(), it.value())});
    for (const NoteOn& n : notes) {
        events.append({n.tick, 2, bytes3(0x90 | n.channel, n.note, n.velocity)});
        events.append({n.tick + n.length, 1, bytes3(0x80 | n.channel, n.note, 0)});
    }
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    QByteArray track;
    // Tempo first.
    track.append('\0');
    // Tempo meta event at delta 0: FF 51 03 followed by microseconds per quarter as three
    // big-endian bytes.
    track.append(QByteArray::fromHex("FF5103"));
    track.append(char((microsPerQuarter >> 16) & 0xFF));
    track.append(char((microsPerQuarter >> 8) & 0xFF));
    track.append(char(microsPerQuarter & 0xFF));
    int now = 0;
    for (const MidiEvent& e : events) {
        putVarLen(track, quint32(e.tick - now));
        track.append(e.bytes);
        now = e.tick;
    }
    // The wait before end-of-track; clamped at 0 so an endTick earlier than the last event cannot
    // wrap into a huge unsigned delta.
    putVarLen(track, quint32(std::max(0, endTick - now)));
    track.append(QByteArray::fromHex("FF2F00"));
    QByteArray out("MThd");
    // Header length 6, format 0 and one track; the two trailing zero bytes are the division,
    // overwritten next.
    out.append(QByteArray::fromHex("00000006000000010000"));
    out[12] = char(ticksPerQuarter >> 8);
    out[13] = char(ticksPerQuarter & 0xFF);
    out.append("MTrk");
    const quint32 size = quint32(track.size());
    // Chunk length, big-endian.
    out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    out.append(track);
    return out;
}

// Returns -2 when the name does not match, because -1 already means a rest. Example: "C4" gives
// (4+1)*12+0 = 60 and "A4" gives 69. A flat can cross the octave, so "Cb4" is 59.
int noteNumber(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-G])([#b]?)([0-8])$"));
    const auto m = pattern.match(name);
    if (!m.hasMatch())
        return -2;
    static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = semitone[m.captured(1)[0].unicode() - 'A'];
    if (m.captured(2) == u"#")
        ++n;
    else if (m.captured(2) == u"b")
        --n;
    return (m.captured(3).toInt() + 1) * 12 + n;
}

// Every chord is rooted in octave 3, so "C" starts at 48. On a mismatch ok is false and the list
// is empty. Plain triads give three tones and sevenths give four.
QList<int> chordTones(const QString& chord, bool& ok)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-G][#b]?)(m|7|m7|maj7)?$"));
    const auto m = pattern.match(chord);
    ok = m.hasMatch();
    if (!ok)
        return {};
    const int root = noteNumber(m.captured(1) + u'3');
    const QString kind = m.captured(2);
    if (kind == u"m")
        return {root, root + 3, root + 7};
    if (kind == u"7")
        return {root, root + 4, root + 7, root + 10};
    if (kind == u"m7")
        return {root, root + 3, root + 7, root + 10};
    if (kind == u"maj7")
        return {root, root + 4, root + 7, root + 11};
    return {root, root + 4, root + 7};
}

}  // namespace

// Lines are read in any order; each keyword's last line wins, and a repeated section name replaces
// the earlier one. Bars are checked only after every line is read, so their length is tested
// against the final bar setting. melody, chords and bars are appended to what tune already holds.
bool parseTune(const QString& fileName, const QString& text, Tune& tune, QString& error)
{
    QHash<QString, QStringList> sections;
    QStringList order;
    int lineNumber = 0;
    auto fail = [&](const QString& message) {
        error = QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(message);
        return false;
    };
    for (const QString& rawLine : text.split(u'\n')) {
        ++lineNumber;
        const QString line = rawLine.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QString keyword = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1).trimmed();
        if (keyword == u"tempo") {
            // toInt yields 0 for text that is not a number, so that case also fails the range
            // check.
            tune.microsPerQuarter = rest.toInt();
            if (tune.microsPerQuarter < 100000 || tune.microsPerQuarter > 2000000)
                return fail(QStringLiteral("tempo must be 100000..2000000 microseconds per quarter"));
        } else if (keyword == u"bar") {
            tune.eighthsPerBar = rest.toInt();
            if (tune.eighthsPerBar < 2 || tune.eighthsPerBar > 16)
                return fail(QStringLiteral("bar must hold 2..16 eighths"));
        } else if (keyword == u"program") {
            tune.melodyProgram = rest.toInt();
        } else if (keyword == u"section") {
            // section NAME: chord | notes... | chord | notes...
            const QString name = rest.section(u':', 0, 0).trimmed();
            if (name.isEmpty() || !rest.contains(u':'))
                return fail(QStringLiteral("section needs a name and a colon"));
            sections.insert(name, rest.section(u':', 1).split(u'|', Qt::SkipEmptyParts));
        } else if (keyword == u"play") {
            order = rest.split(u' ', Qt::SkipEmptyParts);
        } else {
            return fail(QStringLiteral("unknown keyword \"%1\"").arg(keyword));
        }
    }
    if (order.isEmpty())
        return fail(QStringLiteral("no play line"));
    for (const QString& name : order) {
        if (!sections.contains(name))
            return fail(QStringLiteral("unknown section \"%1\"").arg(name));
        for (const QString& barText : sections.value(name)) {
            // A bar: "C: E5 G5 C6:2 R ..." - its chord, then notes in eighths (":n" for longer).
            QStringList tokens = barText.split(u' ', Qt::SkipEmptyParts);
            if (tokens.isEmpty())
                continue;
            // The chord token must end in ':'. The last character is dropped either way, and
            // chordTones is called here only to validate the name.
            bool chordOk = tokens[0].endsWith(u':');
            tokens[0].chop(1);
            if (chordOk)
                chordTones(tokens[0], chordOk);
            if (!chordOk)
                return fail(QStringLiteral("section %1: bad chord \"%2\"").arg(name, tokens[0]));
            int length = 0;
            for (const QString& token : tokens.mid(1)) {
                const QString note = token.section(u':', 0, 0);
                // "C6:2" lasts two eighths and a bare "E5" one. A count of zero or a non-number
                // fails, and "R" becomes the rest -1.
                const int eighths = token.contains(u':') ? token.section(u':', 1).toInt() : 1;
                const int number = note == u"R" ? -1 : noteNumber(note);
                if (number == -2 || eighths <= 0)
                    return fail(QStringLiteral("section %1: bad note \"%2\"").arg(name, token));
                tune.melody.append({number, eighths});
                length += eighths;
            }
            if (length != tune.eighthsPerBar)
                return fail(QStringLiteral("section %1: bar \"%2\" holds %3 eighths, not %4")
                                .arg(name, barText.trimmed())
                                .arg(length)
                                .arg(tune.eighthsPerBar));
            // Kept in step with bars, so tuneToMidi can index chords by bar number.
            tune.chords << tokens[0];
            ++tune.bars;
        }
    }
    return true;
}

// An eighth lasts half a quarter. Example: 8 bars of 6 eighths at 500000 gives 48 * 250000 / 1e6 =
// 12 s.
double tuneSeconds(const Tune& tune)
{
    return tune.bars * tune.eighthsPerBar * (tune.microsPerQuarter / 2) / 1e6;
}

// Each melody note is cut 20 ticks short so that repeated notes stay separate; a rest only moves
// the tick forward.
QByteArray tuneToMidi(const Tune& tune)
{
    enum { melodyChannel = 0, chordChannel = 1, bassChannel = 2, drumChannel = 9 };
    QList<NoteOn> notes;
    int tick = 0;
    for (const auto& [note, eighths] : tune.melody) {
        if (note >= 0)
            notes.append({tick, eighths * ticksPerEighth - 20, melodyChannel, note, 96});
        tick += eighths * ticksPerEighth;
    }
    // Accompaniment in the old "oom-pa-pa": bass on the strong eighths, chords between.
    for (int bar = 0; bar < tune.bars; ++bar) {
        bool ok = false;
        // ok is not tested: the tune must come from parseTune, which has already rejected bad
        // chords.
        const QList<int> tones = chordTones(tune.chords[bar], ok);
        const int start = bar * tune.eighthsPerBar * ticksPerEighth;
        for (int e = 0; e < tune.eighthsPerBar; ++e) {
            const int at = start + e * ticksPerEighth;
            // Eighths 0, 3, 6, ... get bass and a louder tambourine. The bass alternates between
            // the root an octave down and the fifth two octaves down (for C: 36, then 31) and
            // lasts two eighths. The other eighths get the first three chord tones an octave up,
            // so a seventh is never sounded here.
            if (e % 3 == 0) {
                const int bass = (e / 3) % 2 == 0 ? tones[0] - 12 : tones[2] - 24;
                notes.append({at, ticksPerEighth * 2, bassChannel, bass, 90});
                notes.append({at, 60, drumChannel, 54, 64});  // tambourine
            } else {
                for (int i = 0; i < 3; ++i)
                    notes.append({at, ticksPerEighth - 60, chordChannel, tones[i] + 12, 52});
                notes.append({at, 60, drumChannel, 54, 34});
            }
        }
    }
    // 0-based General MIDI programs: 24 is nylon guitar and 32 acoustic bass. The drum channel
    // needs none.
    const QHash<int, int> programs = {{melodyChannel, tune.melodyProgram}, {chordChannel, 24}, {bassChannel, 32}};
    // The end tick is the full bar count, so the file spans the whole loop even if it ends on a
    // rest.
    return writeMidi(tune.microsPerQuarter, programs, notes, tune.bars * tune.eighthsPerBar * ticksPerEighth);
}

namespace {

// The MIDI file is written next to rawWav with ".mid" appended. fluidsynth runs without MIDI input
// or shell (-n -i), quietly, at gain 0.7 and 44100 Hz, writing WAV to rawWav.
bool renderMidi(const Tools& tools, const QByteArray& midi, const QString& rawWav, QString& error)
{
    const QString midiPath = rawWav + QStringLiteral(".mid");
    QFile file(midiPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(midi) != midi.size()) {
        error = QStringLiteral("cannot write %1").arg(midiPath);
        return false;
    }
    file.close();
    return runTool(tools.fluidsynth,
                   {QStringLiteral("-n"), QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-g"),
                    QStringLiteral("0.7"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-T"),
                    QStringLiteral("wav"), QStringLiteral("-F"), rawWav, tools.soundFont, midiPath},
                   error);
}

}  // namespace

// The temporary folder, and with it the raw WAV and MIDI, is removed when this returns. sox
// converts to 44100 Hz stereo 16-bit and normalises to -2 dB. It pads 3 s of silence and trims to
// exactly round(seconds*44100) samples (12 s gives 529200s), then fades in over 5 ms and out over
// the last 30 ms.
bool renderMusic(const Tools& tools, const Tune& tune, const QString& outPath, double seconds, QString& error)
{
    QTemporaryDir temp;
    const QString raw = temp.filePath(QStringLiteral("music.wav"));
    if (!renderMidi(tools, tuneToMidi(tune), raw, error))
        return false;
    // Exactly the loop's length: padded, then cut, with a hair of fade so the seam does not click.
    return runTool(tools.sox,
                   {raw,
                    QStringLiteral("-r"),
                    QStringLiteral("44100"),
                    QStringLiteral("-c"),
                    QStringLiteral("2"),
                    QStringLiteral("-b"),
                    QStringLiteral("16"),
                    QStringLiteral("-e"),
                    QStringLiteral("signed-integer"),
                    outPath,
                    QStringLiteral("norm"),
                    QStringLiteral("-2"),
                    QStringLiteral("pad"),
                    QStringLiteral("0"),
                    QStringLiteral("3"),
                    QStringLiteral("trim"),
                    QStringLiteral("0"),
                    QStringLiteral("%1s").arg(std::lround(seconds * 44100)),
                    QStringLiteral("fade"),
                    QStringLiteral("t"),
                    QStringLiteral("0.005"),
                    QString::number(seconds, 'f', 4),
                    QStringLiteral("0.03")},
                   error);
}

// ---------------------------------------------------------------------------------------------
// Effects

namespace {

// Output format shared by every effect: 22050 Hz, mono, 16-bit signed.
const QStringList pcmOut = {
    QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"), QStringLiteral("1"),
    QStringLiteral("-b"), QStringLiteral("16"),    QStringLiteral("-e"), QStringLiteral("signed-integer")};

// "-n" is sox's null input, so the effects must generate the sound themselves. The effect string
// is split on spaces, so no single argument may contain one.
bool soxSynth(const Tools& tools, const QString& out, const QString& effects, QString& error)
{
    QStringList args = {QStringLiteral("-n")};
    args << pcmOut << out << effects.split(u' ', Qt::SkipEmptyParts);
    return runTool(tools.sox, args, error);
}

// With several inputs sox plays them one after another into out.
bool soxJoin(const Tools& tools, const QStringList& parts, const QString& out, const QString& effects, QString& error)
{
    QStringList args = parts;
    args << pcmOut << out << effects.split(u' ', Qt::SkipEmptyParts);
    return runTool(tools.sox, args, error);
}

// A short phrase on one instrument, cleaned up into a 22050 Hz mono effect.
bool midiEffect(const Tools& tools, const QString& out, int program, int microsPerQuarter, const QList<NoteOn>& notes,
                double maxSeconds, QString& error)
{
    // The file gets an extra quarter after the last note ends so the instrument's release can ring
    // out. sox then trims leading silence, reverses, trims what was the tail, and reverses back.
    // It cuts to maxSeconds, fades the last 0.15 s and normalises to -1 dB.
    QTemporaryDir temp;
    const QString raw = temp.filePath(QStringLiteral("fx.wav"));
    int end = 0;
    for (const NoteOn& n : notes)
        end = std::max(end, n.tick + n.length);
    if (!renderMidi(tools, writeMidi(microsPerQuarter, {{0, program}, {1, program}}, notes, end + ticksPerQuarter), raw,
                    error))
        return false;
    return soxJoin(
        tools, {raw}, out,
        QStringLiteral(
            "silence 1 0.005 0.3% reverse silence 1 0.02 0.3% reverse trim 0 %1 fade t 0.003 %1 0.15 norm -1")
            .arg(maxSeconds),
        error);
}

}  // namespace

bool makeEffects(const Tools& tools, const QString& folder, QString& error)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    QTemporaryDir temp;
    // 480, 240 and 120 ticks: quarter, eighth and sixteenth.
    constexpr int q = ticksPerQuarter, e = ticksPerEighth, s = ticksPerEighth / 2;

    // Fanfare on trumpets: ta-ta-ta-taaa over a held chord.
    QList<NoteOn> fanfare = {{0, s, 0, 67, 110},         {s, s, 0, 72, 110},        {2 * s, s, 0, 76, 110},
                             {3 * s, 2 * q, 0, 79, 120}, {3 * s, 2 * q, 1, 64, 90}, {3 * s, 2 * q, 1, 72, 90}};
    if (!midiEffect(tools, dir.filePath("success.wav"), 56, 400000, fanfare, 1.6, error))
        return false;
    // A bright run up the glockenspiel: the game is over.
    QList<NoteOn> run;
    // C major arpeggio from 72 to 96, two octaves. Notes start a sixteenth apart but last an
    // eighth, so each overlaps the next, and the last one is held for a half note.
    const int scale[] = {72, 76, 79, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i)
        run.append({i * s, i == 6 ? 2 * q : e, 0, scale[i], 100});
    if (!midiEffect(tools, dir.filePath("complete.wav"), 9, 400000, run, 1.8, error))
        return false;
    // Two bells, high then low.
    if (!midiEffect(tools, dir.filePath("dingdong.wav"), 14, 500000, {{0, q, 0, 76, 115}, {q, 2 * q, 0, 72, 115}}, 1.8,
                    error))
        return false;
    // A soft "u-hu" on the ocarina: not quite.
    if (!midiEffect(tools, dir.filePath("uhu.wav"), 79, 500000, {{0, e, 0, 69, 110}, {e + 20, q, 0, 65, 105}}, 1.2,
                    error))
        return false;

    // The error buzz: two short low tones.
    const QString a = temp.filePath("a.wav"), b = temp.filePath("b.wav"), gap = temp.filePath("gap.wav");
    // The gap is 0.05 s of silence made by trimming the null input. Each tone pairs two slightly
    // detuned squares (196/201, 147/151) that beat against each other.
    if (!soxSynth(tools, a, "synth 0.16 square 196 square 201 lowpass 1800 fade q 0.005 0.16 0.03 gain -8", error) ||
        !soxSynth(tools, gap, "trim 0 0.05", error) ||
        !soxSynth(tools, b, "synth 0.30 square 147 square 151 lowpass 1500 fade q 0.005 0.30 0.08 gain -8", error) ||
        !soxJoin(tools, {a, gap, b}, dir.filePath("error.wav"), "norm -3", error))
        return false;

    // A cartoon laugh: five "ha"s falling in pitch, each a buzzy vowel with a breath.
    QStringList has;
    for (int i = 0; i < 5; ++i) {
        // Pitches 330, 308, 286, 264 and 242 Hz, each sliding down 40 Hz over its 0.13 s.
        const int pitch = 330 - i * 22;
        const QString ha = temp.filePath(QStringLiteral("ha%1.wav").arg(i));
        if (!soxSynth(tools, ha,
                      QStringLiteral("synth 0.13 sawtooth %1-%2 synth 0.13 pinknoise mix bandpass 900 500 "
                                     "tremolo 30 40 fade q 0.012 0.13 0.06 gain -6")
                          .arg(pitch)
                          .arg(pitch - 40),
                      error))
            return false;
        // The same gap file follows every "ha", including the last.
        has << ha << gap;
    }
    if (!soxJoin(tools, has, dir.filePath("laugh.wav"), "norm -2", error))
        return false;

    // A key click: a few milliseconds of bright noise.
    if (!soxSynth(tools, dir.filePath("click.wav"),
                  "synth 0.018 whitenoise highpass 2500 fade q 0.0005 0.018 0.015 norm -4", error))
        return false;
    // The silence that stops whatever plays: true zeros, written directly (sox would dither).
    Pcm blank;
    // 22050 / 20 = 1102 zero samples, about a twentieth of a second at 22050 Hz.
    blank.samples.fill(0, 22050 / 20);
    return writeWav(dir.filePath("Blank.wav"), blank, error);
}

}  // namespace rz::assets
