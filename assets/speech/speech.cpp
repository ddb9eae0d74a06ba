#include "speech.h"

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

#include "formats/wav.h"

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

QByteArray encodeLatin1Lossy(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        if (c == QChar(0x2019) || c == QChar(0x2018))
            out.append('\'');
        else if (c.unicode() < 0x100)
            out.append(static_cast<char>(c.unicode()));
        else
            out.append('?');
    }
    return out;
}

}  // namespace rz::assets
