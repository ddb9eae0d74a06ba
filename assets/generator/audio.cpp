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

#include "pronunciation.h"
#include "wordfile.h"

#include "toolkit/wav.h"

namespace rz::assets {

// ---------------------------------------------------------------------------------------------
// WAV files

bool readWav(const QString& path, Pcm& pcm, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read").arg(path);
        return false;
    }
    wav::Layout layout;
    switch (wav::readLayout(file, layout)) {
        case wav::Problem::None:
            break;
        case wav::Problem::NotWav:
            error = QStringLiteral("%1: not a RIFF WAVE file").arg(path);
            return false;
        default:
            error = QStringLiteral("%1: no sound data").arg(path);
            return false;
    }
    if (layout.format != wav::pcmFormat || layout.bits != 16) {
        error = QStringLiteral("%1: not 16-bit PCM").arg(path);
        return false;
    }
    if (layout.dataOffset + qint64(layout.dataSize) > file.size()) {
        error = QStringLiteral("%1: chunk data runs past the end").arg(path);
        return false;
    }
    const QByteArray data = file.read(layout.dataSize);
    pcm.channels = layout.channels;
    pcm.rate = int(layout.rate);
    pcm.samples.resize(data.size() / 2);
    for (qsizetype i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = qFromLittleEndian<qint16>(data.constData() + 2 * i);
    return true;
}

bool writeWav(const QString& path, const Pcm& pcm, QString& error)
{
    const QByteArray out = wav::encode16(pcm.rate, pcm.channels, pcm.samples);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        error = QStringLiteral("%1: cannot write").arg(path);
        return false;
    }
    return true;
}

bool runTool(const QString& program, const QStringList& args, QString& error, const QByteArray& input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(30000)) {
        error = QStringLiteral("cannot start %1").arg(program);
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(300000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("%1 %2 failed: %3")
                    .arg(program, args.join(u' '), QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Speech

const QStringList& italianLetterNames()
{
    static const QStringList names = {
        "a",    "bi", "ci", "di", "e",    "effe", "gi", "acca", "i",  "i lunga",   "cappa", "elle",    "emme",
        "enne", "o",  "pi", "cu", "erre", "esse", "ti", "u",    "vu", "doppia vu", "ics",   "ipsilon", "zeta"};
    return names;
}

namespace {

// Evens out loudness: every clip gets the same RMS level, as far as its peaks allow.
void evenOut(Pcm& pcm)
{
    double sum = 0;
    int peak = 1;
    for (const int16_t s : pcm.samples) {
        sum += double(s) * s;
        peak = std::max(peak, std::abs(int(s)));
    }
    if (pcm.samples.isEmpty() || sum <= 0)
        return;
    const double rms = std::sqrt(sum / pcm.samples.size());
    const double targetRms = 32767.0 * 0.16;  // about -16 dBFS
    const double peakLimit = 32767.0 * 0.89;  // -1 dBFS
    const double gain = std::min(targetRms / rms, peakLimit / peak);
    for (int16_t& s : pcm.samples)
        s = int16_t(std::clamp(std::lround(s * gain), -32767L, 32767L));
}

QString schemeString(const QString& text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + out + u'"';
}

}  // namespace

QPair<qsizetype, qsizetype> soundSpan(const Pcm& pcm)
{
    const qsizetype frame = std::max(1, pcm.rate / 100) * std::max(1, pcm.channels);  // 10 ms
    QList<double> levels;
    for (qsizetype at = 0; at < pcm.samples.size(); at += frame) {
        double sum = 0;
        const qsizetype end = std::min(pcm.samples.size(), at + frame);
        for (qsizetype i = at; i < end; ++i)
            sum += double(pcm.samples[i]) * pcm.samples[i];
        levels << std::sqrt(sum / double(end - at));
    }
    const double loudest = levels.isEmpty() ? 0 : *std::max_element(levels.begin(), levels.end());
    if (loudest <= 0)
        return {0, 0};
    // Relative to the word's loudest frame, so that it does not matter how loud the voice is.
    // The voice's quietest sounds (an s, the burst of a k) stay above -32 dB; the murmur it
    // leaves before some first vowels (ottanta) and after last ones lies at -38 to -55 dB.
    const double floor = loudest * 0.025;
    qsizetype first = 0, last = levels.size() - 1;
    while (levels[first] < floor)
        ++first;
    while (levels[last] < floor)
        --last;
    // One frame more at the start, so that the first sound keeps its attack.
    first = std::max<qsizetype>(0, first - 1);
    return {first * frame, std::min(pcm.samples.size(), (last + 1) * frame)};
}

PitchTrack trackPitch(const Pcm& pcm)
{
    // Normalised autocorrelation over 30 ms windows, 80..400 Hz; mono only.
    PitchTrack track;
    const qsizetype hop = qsizetype(pcm.rate * track.step);
    const qsizetype window = qsizetype(pcm.rate * track.window);
    const qsizetype minLag = pcm.rate / 400, maxLag = pcm.rate / 80;
    double loudest = 0;
    QList<double> levels;
    for (qsizetype at = 0; at + window + maxLag <= pcm.samples.size(); at += hop) {
        double sum = 0;
        for (qsizetype i = at; i < at + window; ++i)
            sum += double(pcm.samples[i]) * pcm.samples[i];
        levels << std::sqrt(sum / window);
        loudest = std::max(loudest, levels.last());
    }
    for (qsizetype f = 0; f < levels.size(); ++f) {
        const qsizetype at = f * hop;
        double best = 0;
        qsizetype bestLag = 0;
        QList<double> corr(maxLag + 2, 0.0);
        for (qsizetype lag = minLag - 1; lag <= maxLag + 1; ++lag) {
            double xy = 0, xx = 0, yy = 0;
            for (qsizetype i = at; i < at + window; ++i) {
                const double x = pcm.samples[i], y = pcm.samples[i + lag];
                xy += x * y;
                xx += x * x;
                yy += y * y;
            }
            corr[lag] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
        }
        for (qsizetype lag = minLag; lag <= maxLag; ++lag)
            if (corr[lag] > best && corr[lag] >= corr[lag - 1] && corr[lag] >= corr[lag + 1]) {
                best = corr[lag];
                bestLag = lag;
            }
        if (best < 0.7 || levels[f] < loudest * 0.05) {
            track.hz << 0;
            continue;
        }
        // The top of a parabola through the peak and its neighbours, for a finer lag.
        const double a = corr[bestLag - 1], b = corr[bestLag], c = corr[bestLag + 1];
        const double denominator = a - 2 * b + c;
        const double shift = denominator < 0 ? 0.5 * (a - c) / denominator : 0;
        track.hz << pcm.rate / (bestLag + shift);
    }
    return track;
}

bool speak(const Tools& tools, const QList<Utterance>& utterances, QString& error, QList<SpokenText>* said)
{
    QTemporaryDir temp;
    if (!temp.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    // One festival run per batch: loading the voice costs more than speaking a word.
    QString script;
    QHash<QString, QString> spellings;
    if (!voiceSetup(tools, script, error, &spellings))
        return false;
    const QString dumpPath = temp.filePath(QStringLiteral("segments.txt"));
    script += QStringLiteral("(set! rz_out (fopen %1 \"w\"))\n").arg(schemeString(dumpPath));
    for (qsizetype i = 0; i < utterances.size(); ++i) {
        const QString& text = utterances[i].text;
        script += QStringLiteral(
                      "(set! utt (rz_synth (Utterance Text %1)))\n(rz_dump rz_out utt)\n(utt.save.wave utt %2 'riff)\n")
                      .arg(schemeString(spellings.value(text, text)),
                           schemeString(temp.filePath(QString::number(i) + ".wav")));
    }
    script += QStringLiteral("(fclose rz_out)\n");
    const QString scriptPath = temp.filePath(QStringLiteral("say.scm"));
    {
        QFile file(scriptPath);
        // The Italian voices read ISO-8859-1 text.
        if (!file.open(QIODevice::WriteOnly) || file.write(encodeLatin1Lossy(script)) < 0) {
            error = QStringLiteral("cannot write %1").arg(scriptPath);
            return false;
        }
    }
    if (!runTool(tools.festival, {QStringLiteral("-b"), scriptPath}, error))
        return false;
    for (qsizetype i = 0; i < utterances.size(); ++i)
        if (!QFileInfo::exists(temp.filePath(QString::number(i) + ".wav"))) {
            error = QStringLiteral("festival did not speak \"%1\"").arg(utterances[i].text);
            return false;
        }
    QList<SpokenText> texts;
    if (said) {
        QFile dump(dumpPath);
        if (!dump.open(QIODevice::ReadOnly) || !readSpoken(QString::fromLatin1(dump.readAll()), texts, error) ||
            texts.size() != utterances.size()) {
            error = error.isEmpty() ? QStringLiteral("festival listed no segments") : error;
            return false;
        }
    }
    constexpr double leadIn = 0.03, leadOut = 0.06;  // a breath of room at both ends
    for (qsizetype i = 0; i < utterances.size(); ++i) {
        const QString raw = temp.filePath(QString::number(i) + ".wav");
        const QString converted = temp.filePath(QString::number(i) + "c.wav");
        double tempo = 1.0;
        Pcm pcm;
        qsizetype first = 0;
        for (int attempt = 0; attempt < 3; ++attempt) {
            QStringList args = {raw, QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"),
                                QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-e"),
                                QStringLiteral("signed-integer"), converted,
                                // The voice's loudest vowels reach full scale, and resampling
                                // overshoots them: room first, or the tops are cut flat.
                                // evenOut sets the final level.
                                QStringLiteral("gain"), QStringLiteral("-6")};
            if (tempo != 1.0)
                args << QStringLiteral("tempo") << QStringLiteral("-s") << QString::number(tempo, 'f', 3);
            args << QStringLiteral("rate") << QStringLiteral("22050");
            Pcm whole;
            if (!runTool(tools.sox, args, error) || !readWav(converted, whole, error))
                return false;
            const auto [from, to] = soundSpan(whole);
            first = from;
            pcm = whole;
            pcm.samples = QList<int16_t>(qsizetype(leadIn * pcm.rate), 0) + whole.samples.mid(from, to - from) +
                          QList<int16_t>(qsizetype(leadOut * pcm.rate), 0);
            if (pcm.seconds() <= 2.8)
                break;
            // Long words are spoken a little faster rather than cut.
            tempo *= pcm.seconds() / 2.6;
        }
        if (pcm.seconds() > 2.95) {
            error = QStringLiteral("\"%1\" stays longer than 3 s").arg(utterances[i].text);
            return false;
        }
        evenOut(pcm);
        QDir().mkpath(QFileInfo(utterances[i].outPath).path());
        if (!writeWav(utterances[i].outPath, pcm, error))
            return false;
        if (said) {
            // Festival's times, as they fall in the file written.
            const double shift = leadIn - double(first) / pcm.rate;
            SpokenText text = texts[i];
            for (SpokenSegment& s : text.segments) {
                s.start = s.start / tempo + shift;
                s.end = s.end / tempo + shift;
            }
            for (PitchTarget& p : text.targets)
                p.time = p.time / tempo + shift;
            said->append(text);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// MIDI

namespace {

struct MidiEvent {
    int tick;
    int order;  // note-offs before note-ons at the same tick
    QByteArray bytes;
};

QByteArray bytes3(int a, int b, int c = -1)
{
    QByteArray out;
    out.append(char(a)).append(char(b));
    if (c >= 0)
        out.append(char(c));
    return out;
}

struct NoteOn {
    int tick, length, channel, note, velocity;
};

constexpr int ticksPerQuarter = 480;
constexpr int ticksPerEighth = ticksPerQuarter / 2;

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
    putVarLen(track, quint32(std::max(0, endTick - now)));
    track.append(QByteArray::fromHex("FF2F00"));
    QByteArray out("MThd");
    out.append(QByteArray::fromHex("00000006000000010000"));
    out[12] = char(ticksPerQuarter >> 8);
    out[13] = char(ticksPerQuarter & 0xFF);
    out.append("MTrk");
    const quint32 size = quint32(track.size());
    out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    out.append(track);
    return out;
}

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
            bool chordOk = tokens[0].endsWith(u':');
            tokens[0].chop(1);
            if (chordOk)
                chordTones(tokens[0], chordOk);
            if (!chordOk)
                return fail(QStringLiteral("section %1: bad chord \"%2\"").arg(name, tokens[0]));
            int length = 0;
            for (const QString& token : tokens.mid(1)) {
                const QString note = token.section(u':', 0, 0);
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
            tune.chords << tokens[0];
            ++tune.bars;
        }
    }
    return true;
}

double tuneSeconds(const Tune& tune)
{
    return tune.bars * tune.eighthsPerBar * (tune.microsPerQuarter / 2) / 1e6;
}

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
        const QList<int> tones = chordTones(tune.chords[bar], ok);
        const int start = bar * tune.eighthsPerBar * ticksPerEighth;
        for (int e = 0; e < tune.eighthsPerBar; ++e) {
            const int at = start + e * ticksPerEighth;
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
    const QHash<int, int> programs = {{melodyChannel, tune.melodyProgram}, {chordChannel, 24}, {bassChannel, 32}};
    return writeMidi(tune.microsPerQuarter, programs, notes, tune.bars * tune.eighthsPerBar * ticksPerEighth);
}

namespace {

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

const QStringList pcmOut = {
    QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"), QStringLiteral("1"),
    QStringLiteral("-b"), QStringLiteral("16"),    QStringLiteral("-e"), QStringLiteral("signed-integer")};

bool soxSynth(const Tools& tools, const QString& out, const QString& effects, QString& error)
{
    QStringList args = {QStringLiteral("-n")};
    args << pcmOut << out << effects.split(u' ', Qt::SkipEmptyParts);
    return runTool(tools.sox, args, error);
}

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
    constexpr int q = ticksPerQuarter, e = ticksPerEighth, s = ticksPerEighth / 2;

    // Fanfare on trumpets: ta-ta-ta-taaa over a held chord.
    QList<NoteOn> fanfare = {{0, s, 0, 67, 110},         {s, s, 0, 72, 110},        {2 * s, s, 0, 76, 110},
                             {3 * s, 2 * q, 0, 79, 120}, {3 * s, 2 * q, 1, 64, 90}, {3 * s, 2 * q, 1, 72, 90}};
    if (!midiEffect(tools, dir.filePath("success.wav"), 56, 400000, fanfare, 1.6, error))
        return false;
    // A bright run up the glockenspiel: the game is over.
    QList<NoteOn> run;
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
    if (!soxSynth(tools, a, "synth 0.16 square 196 square 201 lowpass 1800 fade q 0.005 0.16 0.03 gain -8", error) ||
        !soxSynth(tools, gap, "trim 0 0.05", error) ||
        !soxSynth(tools, b, "synth 0.30 square 147 square 151 lowpass 1500 fade q 0.005 0.30 0.08 gain -8", error) ||
        !soxJoin(tools, {a, gap, b}, dir.filePath("error.wav"), "norm -3", error))
        return false;

    // A cartoon laugh: five "ha"s falling in pitch, each a buzzy vowel with a breath.
    QStringList has;
    for (int i = 0; i < 5; ++i) {
        const int pitch = 330 - i * 22;
        const QString ha = temp.filePath(QStringLiteral("ha%1.wav").arg(i));
        if (!soxSynth(tools, ha,
                      QStringLiteral("synth 0.13 sawtooth %1-%2 synth 0.13 pinknoise mix bandpass 900 500 "
                                     "tremolo 30 40 fade q 0.012 0.13 0.06 gain -6")
                          .arg(pitch)
                          .arg(pitch - 40),
                      error))
            return false;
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
    blank.samples.fill(0, 22050 / 20);
    return writeWav(dir.filePath("Blank.wav"), blank, error);
}

}  // namespace rz::assets
