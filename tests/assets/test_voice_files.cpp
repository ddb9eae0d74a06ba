// The built-in voices as a learner hears them, measured on the WAV files of the program folder
// against festival's own recordings of the same words: every sound festival made at a word's
// edges is in the file, nothing sounds after the word's last phone, and every word is about as
// loud as the others.

#include "speech.h"
#include "test_case.h"
#include "wordfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace rz::assets;

namespace {

// The loudness of a recording in steps of one millisecond.
QList<double> envelope(const Pcm& pcm)
{
    QList<double> out;
    const double perMs = pcm.rate / 1000.0;
    for (qsizetype ms = 0; qsizetype((ms + 1) * perMs) <= pcm.samples.size(); ++ms) {
        double sum = 0;
        const qsizetype from = qsizetype(ms * perMs), to = qsizetype((ms + 1) * perMs);
        for (qsizetype i = from; i < to; ++i)
            sum += double(pcm.samples[i]) * pcm.samples[i];
        out << std::sqrt(sum / double(to - from));
    }
    return out;
}

// Where a file lies in festival's recording of the same text, in seconds: the shift of the
// file's loudness against the recording's that matches them best (the file is a stretch of
// the recording, louder or quieter as a whole and with silence around it).
double alignment(const Pcm& file, const Pcm& recording)
{
    const QList<double> f = envelope(file), r = envelope(recording);
    double best = -1;
    qsizetype bestLag = 0;
    for (qsizetype lag = -f.size() + 1; lag < r.size(); ++lag) {
        double dot = 0, energy = 0;
        for (qsizetype k = std::max<qsizetype>(0, -lag); k < f.size() && k + lag < r.size(); ++k) {
            dot += f[k] * r[k + lag];
            energy += r[k + lag] * r[k + lag];
        }
        const double score = energy > 0 ? dot / std::sqrt(energy) : 0;
        if (score > best) {
            best = score;
            bestLag = lag;
        }
    }
    return bestLag / 1000.0;
}

// The level of each 10 ms frame from a time on, relative to the file's loudest frame, in dB.
QList<double> frameLevels(const Pcm& pcm, double from = 0)
{
    const qsizetype frame = pcm.rate / 100;
    QList<double> levels;
    for (qsizetype at = std::max<qsizetype>(0, qsizetype(from * pcm.rate)); at < pcm.samples.size(); at += frame) {
        double sum = 0;
        const qsizetype end = std::min(pcm.samples.size(), at + frame);
        for (qsizetype i = at; i < end; ++i)
            sum += double(pcm.samples[i]) * pcm.samples[i];
        levels << std::sqrt(sum / double(end - at));
    }
    return levels;
}

double decibels(double level, double reference)
{
    return 20 * std::log10(std::max(level, 1e-9) / reference);
}

// A word's loudness as a listener hears it: the RMS level of its sounding frames (within 30 dB
// of its loudest), so that neither the silence around it nor its length counts.
double loudness(const Pcm& pcm)
{
    const QList<double> levels = frameLevels(pcm);
    const double loudest = *std::max_element(levels.cbegin(), levels.cend());
    double sum = 0;
    int n = 0;
    for (const double level : levels)
        if (decibels(level, loudest) > -30) {
            sum += level * level;
            ++n;
        }
    return decibels(std::sqrt(sum / n), 32767);
}

// The quiet level: the murmur festival leaves in its pauses lies 38 dB and more under a word's
// loudest frame, its quietest consonants no more than 32 dB under it.
constexpr double quietLevel = -35;

// Lists every problem (a test's message would be cut short); true when there is none.
bool allWell(const QStringList& problems)
{
    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return problems.isEmpty();
}

struct Voice {
    QString text;
    QString file;
    Pcm pcm;
    Pcm recording;  // festival's own
    SpokenText said;
    double shift = 0;  // the file's time plus shift is the recording's
};

}  // namespace

class TestVoiceFiles : public TestCase {
    Q_OBJECT

    QList<Voice> m_voices;
    QTemporaryDir m_temp;

private slots:
    void initTestCase();
    void everyWordKeepsItsEdgeSounds();
    void nothingSoundsAfterTheLastPhone();
    void everyWordAsLoudAsTheOthers();
};

void TestVoiceFiles::initTestCase()
{
    QList<TopicWords> topics;
    QString error;
    QVERIFY2(readWordFile(QStringLiteral(RZ_APP_FOLDER "/words_i.txt"), topics, error), qPrintable(error));
    QStringList texts;
    for (const TopicWords& topic : topics)
        for (qsizetype n = 0; n < topic.words.size(); ++n) {
            texts << topic.words[n];
            Voice voice;
            voice.text = topic.words[n];
            voice.file = QStringLiteral(RZ_APP_FOLDER "/Sounds/%1/%1%2.wav").arg(topic.folder).arg(n);
            m_voices.append(voice);
        }
    Tools tools;
    tools.festival = QStringLiteral(RZ_FESTIVAL);
    tools.lexicon = QStringLiteral(RZ_LEXICON);
    QList<SpokenText> said;
    QVERIFY2(record(tools, texts, m_temp.path(), said, error), qPrintable(error));
    for (qsizetype i = 0; i < m_voices.size(); ++i) {
        Voice& v = m_voices[i];
        v.said = said[i];
        QVERIFY2(readWav(v.file, v.pcm, error), qPrintable(error));
        QVERIFY2(readWav(m_temp.filePath(QString::number(i) + ".wav"), v.recording, error), qPrintable(error));
        v.shift = alignment(v.pcm, v.recording);
    }
}

// The sound before a word's first vowel and after its last one is in the file as long as
// festival made it: a quiet f, s or v at either edge is a learner's to hear ("freddo", "il golf").
void TestVoiceFiles::everyWordKeepsItsEdgeSounds()
{
    QStringList problems;
    for (const Voice& v : std::as_const(m_voices)) {
        const SpeechStretch speech = speechStretch(v.said);
        // What the file holds of the recording: from its first sample that is not silence to its last.
        qsizetype first = 0, last = v.pcm.samples.size() - 1;
        while (first < last && v.pcm.samples[first] == 0)
            ++first;
        while (last > first && v.pcm.samples[last] == 0)
            --last;
        const double cutBefore = double(first) / v.pcm.rate + v.shift - speech.start;
        const double cutAfter = speech.end - (double(last + 1) / v.pcm.rate + v.shift);
        if (cutBefore > 0.01 || cutAfter > 0.01)
            problems << QStringLiteral("%1: %2 ms cut before the first vowel, %3 ms after the last")
                            .arg(v.text)
                            .arg(std::max(0L, std::lround(cutBefore * 1000)))
                            .arg(std::max(0L, std::lround(cutAfter * 1000)));
    }
    QVERIFY2(allWell(problems), qPrintable(QStringLiteral("%1 words, listed above").arg(problems.size())));
}

// After the word's last phone the sound dies away and stays under the murmur of a pause: no
// click that festival left after the word, no island of sound kept with the quiet before it.
void TestVoiceFiles::nothingSoundsAfterTheLastPhone()
{
    QStringList problems;
    for (const Voice& v : std::as_const(m_voices)) {
        const QList<double> all = frameLevels(v.pcm);
        const double loudest = *std::max_element(all.cbegin(), all.cend());
        const double end = speechStretch(v.said).end - v.shift;
        const QList<double> after = frameLevels(v.pcm, end);
        bool quiet = false;
        for (qsizetype f = 0; f < after.size(); ++f)
            if (decibels(after[f], loudest) <= quietLevel) {
                quiet = true;
            } else if (quiet) {
                problems << QStringLiteral("%1: %2 dB at %3 ms after the last phone")
                                .arg(v.text)
                                .arg(decibels(after[f], loudest), 0, 'f', 1)
                                .arg(f * 10);
                break;
            }
    }
    QVERIFY2(allWell(problems), qPrintable(QStringLiteral("%1 words, listed above").arg(problems.size())));
}

void TestVoiceFiles::everyWordAsLoudAsTheOthers()
{
    QList<double> levels;
    for (const Voice& v : std::as_const(m_voices))
        levels << loudness(v.pcm);
    QList<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    QStringList problems;
    for (qsizetype i = 0; i < levels.size(); ++i)
        if (std::abs(levels[i] - median) > 3)
            problems << QStringLiteral("%1: %2 dB from the median %3 dBFS")
                            .arg(m_voices[i].text)
                            .arg(levels[i] - median, 0, 'f', 1)
                            .arg(median, 0, 'f', 1);
    QVERIFY2(allWell(problems), qPrintable(QStringLiteral("%1 words, listed above").arg(problems.size())));
}

QTEST_GUILESS_MAIN(TestVoiceFiles)
#include "test_voice_files.moc"
