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

// The RMS level of the frames a listener hears: the 10 ms frames within 30 dB of the loudest,
// so that neither the quiet around a word nor its length counts.
double soundingLevel(const QList<double>& samples, int rate)
{
    const qsizetype frame = std::max(1, rate / 100);
    QList<double> levels;
    for (qsizetype at = 0; at < samples.size(); at += frame) {
        double sum = 0;
        const qsizetype end = std::min(samples.size(), at + frame);
        for (qsizetype i = at; i < end; ++i)
            sum += samples[i] * samples[i];
        levels << sum / double(end - at);
    }
    const double loudest = levels.isEmpty() ? 0 : *std::max_element(levels.cbegin(), levels.cend());
    double sum = 0;
    int n = 0;
    for (const double level : levels)
        if (level > loudest * 1e-3) {
            sum += level;
            ++n;
        }
    return n ? std::sqrt(sum / n) : 0;
}

// Evens out loudness: every clip gets the same level where it sounds. A few peaks over -1 dBFS
// at that gain (the burst of a p or t) are held down for a few milliseconds rather than the
// whole word made quieter.
void evenOut(Pcm& pcm)
{
    const qsizetype n = pcm.samples.size();
    QList<double> x(n);
    for (qsizetype i = 0; i < n; ++i)
        x[i] = pcm.samples[i];
    const double targetLevel = 32767.0 * 0.18;  // about -15 dBFS
    const double peakLimit = 32767.0 * 0.89;    // -1 dBFS
    const qsizetype radius = std::max(1, pcm.rate * 3 / 1000);
    QList<double> gains(n), held(n);
    double gain = 1;
    // The limiter takes a little off the level, so the gain is set again from what it left.
    for (int round = 0; round < 3; ++round) {
        QList<double> y(n);
        for (qsizetype i = 0; i < n; ++i)
            y[i] = x[i] * (round ? gains[i] : 1.0);
        const double level = soundingLevel(y, pcm.rate);
        if (level <= 0)
            return;
        gain *= targetLevel / level;
        // Each sample's allowed gain, the least of them within radius, then averaged over
        // radius: the average of minima over windows that all hold sample i stays under its own.
        QList<double> allowed(n);
        for (qsizetype i = 0; i < n; ++i)
            allowed[i] = std::abs(x[i]) * gain > peakLimit ? peakLimit / std::abs(x[i]) : gain;
        for (qsizetype i = 0; i < n; ++i) {
            double least = gain;
            for (qsizetype j = std::max<qsizetype>(0, i - radius); j <= std::min(n - 1, i + radius); ++j)
                least = std::min(least, allowed[j]);
            held[i] = least;
        }
        for (qsizetype i = 0; i < n; ++i) {
            double sum = 0;
            qsizetype count = 0;
            for (qsizetype j = std::max<qsizetype>(0, i - radius); j <= std::min(n - 1, i + radius); ++j, ++count)
                sum += held[j];
            gains[i] = sum / double(count);
        }
    }
    for (qsizetype i = 0; i < n; ++i)
        pcm.samples[i] = int16_t(std::clamp(std::lround(x[i] * gains[i]), -32767L, 32767L));
}

// Fades the first and last stretch of a cut recording in and out, so that a cut inside a sound
// does not click.
void fadeEdges(QList<int16_t>& samples, qsizetype fadeIn, qsizetype fadeOut)
{
    const qsizetype n = samples.size();
    for (qsizetype i = 0; i < std::min(fadeIn, n); ++i)
        samples[i] = int16_t(std::lround(samples[i] * double(i) / double(fadeIn)));
    for (qsizetype i = 0; i < std::min(fadeOut, n); ++i)
        samples[n - 1 - i] = int16_t(std::lround(samples[n - 1 - i] * double(i) / double(fadeOut)));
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

SpeechStretch speechStretch(const SpokenText& text)
{
    // Festival opens and closes every text with a pause "#"; pauses inside it are speech too.
    SpeechStretch stretch;
    const auto isPause = [](const SpokenSegment& s) { return s.phone == u"#"; };
    const auto first = std::find_if_not(text.segments.cbegin(), text.segments.cend(), isPause);
    const auto last = std::find_if_not(text.segments.crbegin(), text.segments.crend(), isPause);
    if (first == text.segments.cend())
        return stretch;
    stretch.start = first->start;
    stretch.end = last->end;
    return stretch;
}

QPair<qsizetype, qsizetype> speechSpan(const Pcm& pcm, const SpeechStretch& speech, double margin, double tempo)
{
    const qsizetype channels = std::max(1, pcm.channels);
    const qsizetype frames = pcm.samples.size() / channels;
    const auto frameAt = [&](double seconds) {
        return std::clamp<qsizetype>(std::llround(seconds / tempo * pcm.rate), 0, frames);
    };
    if (speech.isEmpty())
        return {0, 0};
    return {frameAt(speech.start - margin) * channels, frameAt(speech.end + margin) * channels};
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

bool record(const Tools& tools, const QStringList& texts, const QString& folder, QList<SpokenText>& spoken,
            QString& error)
{
    // One festival run per batch: loading the voice costs more than speaking a word.
    QString script;
    QHash<QString, QString> spellings;
    if (!voiceSetup(tools, script, error, &spellings))
        return false;
    const QDir dir(folder);
    const QString dumpPath = dir.filePath(QStringLiteral("segments.txt"));
    script += QStringLiteral("(set! rz_out (fopen %1 \"w\"))\n").arg(schemeString(dumpPath));
    for (qsizetype i = 0; i < texts.size(); ++i)
        script += QStringLiteral(
                      "(set! utt (rz_synth (Utterance Text %1)))\n(rz_dump rz_out utt)\n(utt.save.wave utt %2 'riff)\n")
                      .arg(schemeString(spellings.value(texts[i], texts[i])),
                           schemeString(dir.filePath(QString::number(i) + ".wav")));
    script += QStringLiteral("(fclose rz_out)\n");
    const QString scriptPath = dir.filePath(QStringLiteral("say.scm"));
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
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (!QFileInfo::exists(dir.filePath(QString::number(i) + ".wav"))) {
            error = QStringLiteral("festival did not speak \"%1\"").arg(texts[i]);
            return false;
        }
    // Festival's own segment list says where each text's speech begins and ends.
    QFile dump(dumpPath);
    if (!dump.open(QIODevice::ReadOnly) || !readSpoken(QString::fromLatin1(dump.readAll()), spoken, error) ||
        spoken.size() != texts.size()) {
        error = error.isEmpty() ? QStringLiteral("festival listed no segments") : error;
        return false;
    }
    return true;
}

bool speak(const Tools& tools, const QList<Utterance>& utterances, QString& error, QList<SpokenText>* said,
           QList<TrimPoints>* trims)
{
    QTemporaryDir temp;
    if (!temp.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    QStringList textsToSay;
    for (const Utterance& u : utterances)
        textsToSay << u.text;
    QList<SpokenText> texts;
    if (!record(tools, textsToSay, temp.path(), texts, error))
        return false;
    constexpr double leadIn = 0.03, leadOut = 0.06;  // a breath of room at both ends
    // Room kept around festival's first and last phone: a consonant's onset and release can
    // run a few milliseconds past its segment.
    constexpr double margin = 0.015;
    for (qsizetype i = 0; i < utterances.size(); ++i) {
        const QString raw = temp.filePath(QString::number(i) + ".wav");
        const QString converted = temp.filePath(QString::number(i) + "c.wav");
        const SpeechStretch speech = speechStretch(texts[i]);
        double tempo = 1.0;
        Pcm pcm;
        qsizetype first = 0, last = 0, whole = 0;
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
            Pcm recording;
            if (!runTool(tools.sox, args, error) || !readWav(converted, recording, error))
                return false;
            std::tie(first, last) =
                speech.isEmpty() ? soundSpan(recording) : speechSpan(recording, speech, margin, tempo);
            whole = recording.samples.size();
            pcm = recording;
            QList<int16_t> kept = recording.samples.mid(first, last - first);
            // Within the margin: festival's speech itself is left whole.
            if (!speech.isEmpty())
                fadeEdges(kept, qsizetype(0.005 * pcm.rate), qsizetype(0.01 * pcm.rate));
            pcm.samples = QList<int16_t>(qsizetype(leadIn * pcm.rate), 0) + kept +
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
        // Festival's times, as they fall in the file written.
        const double shift = leadIn - double(first) / pcm.rate;
        if (trims) {
            TrimPoints trim;
            trim.speechStart = speech.start / tempo + shift;
            trim.speechEnd = speech.end / tempo + shift;
            trim.keptFrom = leadIn;
            trim.keptTo = leadIn + double(last - first) / pcm.rate;
            trim.cutBefore = double(first) / pcm.rate;
            trim.cutAfter = double(whole - last) / pcm.rate;
            trims->append(trim);
        }
        if (said) {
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
