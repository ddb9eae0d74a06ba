// Runs the generator on a small fixture and checks what it makes: picture sizes and
// formats, and WAV files that are PCM with the lengths the program relies on.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include "test_case.h"

#include <cmath>
#include <tuple>

namespace {

// Holds the format fields read from a WAV file and its 16-bit samples, interleaved across
// channels. The defaults describe a file that could not be read. seconds() divides the sample
// count by channels and then by rate, so 44100 mono samples at 22050 Hz give 2.0 s. It returns 0
// when either field is zero, so an unreadable file fails every length check below.
struct WavInfo {
    bool pcm16 = false;
    int channels = 0;
    int rate = 0;
    QList<qint16> samples;
    double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};

// Reads the RIFF chunks the way any player would: format chunk first, then the data.
WavInfo readWav(const QString& path)
{
    // Any failure before the chunks are walked returns the default info, which is not pcm16 and
    // lasts 0 s.
    WavInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    const QByteArray d = file.readAll();
    // A RIFF file starts with "RIFF", a 4-byte size and "WAVE" at offset 8, so the first chunk
    // begins at offset 12.
    if (!d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
        return info;
    qsizetype pos = 12;
    // Each chunk has an 8-byte header: a 4-byte id and a little-endian size. The walk stops once
    // fewer than 8 bytes remain.
    while (pos + 8 <= d.size()) {
        const quint32 size = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        const char* body = d.constData() + pos + 8;
        if (d.mid(pos, 4) == "fmt ") {
            // The format chunk holds the format tag at offset 0, where 1 means PCM, the channel
            // count at 2, the sample rate at 4 and the bits per sample at 14. pcm16 needs both tag
            // 1 and 16 bits.
            info.pcm16 = qFromLittleEndian<quint16>(body) == 1 && qFromLittleEndian<quint16>(body + 14) == 16;
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.rate = int(qFromLittleEndian<quint32>(body + 4));
        } else if (d.mid(pos, 4) == "data") {
            // Reads two bytes per sample and stops at the chunk's declared size or the file's end,
            // whichever comes first. A cut-off data chunk therefore yields only the whole samples
            // present.
            for (quint32 i = 0; i + 1 < size && pos + 8 + qsizetype(i) + 1 < d.size(); i += 2)
                info.samples << qFromLittleEndian<qint16>(body + i);
        }
        // RIFF pads an odd-sized chunk to even length, so a size of 7 moves 16 bytes on: 8 for the
        // header, 7 for the body and 1 for the pad.
        pos += 8 + size + (size & 1);
    }
    return info;
}

// The RMS of all samples against 16-bit full scale, in dB: an RMS of 16384 gives about -6 dB. An
// empty list divides by 1, so the result is log10(0), which is minus infinity and fails every
// "greater than" level check.
double rmsDb(const WavInfo& w)
{
    double sum = 0;
    for (const qint16 s : w.samples)
        sum += double(s) * s;
    return 20 * std::log10(std::sqrt(sum / std::max<qsizetype>(1, w.samples.size())) / 32768.0);
}

// Seconds before the first sample that stands out from silence.
double leadingQuiet(const WavInfo& w)
{
    // The threshold is 1000 out of 32768. The index counts interleaved samples, so dividing by
    // channels and then by rate gives seconds: index 2205 of a mono file at 22050 Hz is 0.1 s. A
    // file that never passes the threshold reports its whole length.
    for (qsizetype i = 0; i < w.samples.size(); ++i)
        if (std::abs(w.samples[i]) > 1000)
            return double(i) / w.channels / w.rate;
    return w.seconds();
}

// The format is what QImageReader detects for the file, for example "jpeg". A file that fails to
// decode returns an invalid QSize, so it never equals an expected size.
QSize imageSize(const QString& path, QByteArray& format)
{
    QImageReader reader(path);
    format = reader.format();
    const QImage image = reader.read();
    return image.isNull() ? QSize() : image.size();
}

}  // namespace

// Each slot runs one subcommand of the generator into its own folder under m_out, then reads the
// written files back and checks them.
class TestGeneratedFiles : public TestCase {
    Q_OBJECT

private:
    // Runs the generator; returns its exit code and keeps its messages.
    int generate(const QStringList& args, QString* messages = nullptr)
    {
        QProcess process;
        // Merges stdout and stderr, so the messages a failure test searches hold both streams.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(RZ_ASSETGEN),
                      args + QStringList{QStringLiteral("--fluent"), QStringLiteral(RZ_FLUENT_DIR),
                                         QStringLiteral("--openmoji"), QStringLiteral(RZ_OPENMOJI_DIR)});
        // A generator that hangs past 90 s, or never starts, counts as -1 and never as success.
        if (!process.waitForFinished(90000))
            return -1;
        const QString output = QString::fromLocal8Bit(process.readAll());
        if (messages)
            *messages = output;
        // Shown for a failing check to explain; a test that expects the failure reads them.
        if (process.exitCode() != 0 && !messages)
            qInfo("%s", qPrintable(output));
        // A crash returns -1 instead of whatever exit code it left, so it can never compare equal
        // to 0.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // One temporary directory serves the whole test object and is removed when the object is
    // destroyed. Each slot writes into a different subfolder, so the slots do not depend on their
    // order.
    QTemporaryDir m_out;
    const QString m_fixture = QStringLiteral(RZ_FIXTURE_DIR);

private slots:
    void topicPicturesDecodeAtTheirSizes();
    void aBadRecipeFailsNamingFileAndLine();
    void pronunciationsArePcmTrimmedEvenAndShort();
    void lettersAreSpokenUnderThreeSeconds();
    void effectsAreShortPcm();
    void musicLastsTheLoopLength();
    void artworkHasItsSizes();
};

void TestGeneratedFiles::topicPicturesDecodeAtTheirSizes()
{
    // The fixture topic is expected to produce nine pictures, numbered 0 to 8.
    const QString out = m_out.filePath(QStringLiteral("Pictures/fixture"));
    QCOMPARE(generate({QStringLiteral("pictures"), m_fixture + QStringLiteral("/topics/fixture.txt"),
                       QStringLiteral("--out"), out}),
             0);
    for (int n = 0; n < 9; ++n) {
        // The picture and its board square, each also at twice the size.
        for (const auto& [suffix, size] :
             {std::pair{QStringLiteral(""), QSize(250, 180)}, std::pair{QStringLiteral("a"), QSize(186, 140)},
              std::pair{QStringLiteral("@2x"), QSize(500, 360)}, std::pair{QStringLiteral("a@2x"), QSize(372, 280)}}) {
            const QString path = QStringLiteral("%1/fixture%2%3.jpg").arg(out).arg(n).arg(suffix);
            QByteArray format;
            QCOMPARE(imageSize(path, format), size);
            QCOMPARE(format, QByteArray("jpeg"));
        }
        // The subject stands out from the soft background: the middle is not the corner's colour.
        const QImage image(QStringLiteral("%1/fixture%2.jpg").arg(out).arg(n));
        // Samples a grid of 25 rows (y 40..136) by 28 columns (x 70..178), 700 points in all. More
        // than 40 of them must differ from the corner pixel by over 60 in summed RGB.
        int differing = 0;
        const QColor corner = image.pixelColor(12, 12);
        for (int y = 40; y < 140; y += 4)
            for (int x = 70; x < 180; x += 4) {
                const QColor c = image.pixelColor(x, y);
                // The comparison is a bool, which adds 1 for each differing point.
                differing += std::abs(c.red() - corner.red()) + std::abs(c.green() - corner.green()) +
                                 std::abs(c.blue() - corner.blue()) >
                             60;
            }
        QVERIFY2(differing > 40, qPrintable(QStringLiteral("picture %1 looks empty").arg(n)));
    }
}

void TestGeneratedFiles::aBadRecipeFailsNamingFileAndLine()
{
    QString messages;
    const QString bad = m_fixture + QStringLiteral("/bad.txt");
    // The generator must exit non-zero on the bad recipe. Passing messages keeps the output off
    // the test log.
    QVERIFY(generate({QStringLiteral("pictures"), bad, QStringLiteral("--out"), m_out.filePath(QStringLiteral("bad"))},
                     &messages) != 0);
    QVERIFY2(messages.contains(bad + QStringLiteral(":3: no emoji named \"no such emoji anywhere\"")),
             qPrintable(messages));
    // A recipe that fails writes no first picture.
    QVERIFY(!QFile::exists(m_out.filePath(QStringLiteral("bad/bad0.jpg"))));
}

void TestGeneratedFiles::pronunciationsArePcmTrimmedEvenAndShort()
{
    const QString out = m_out.filePath(QStringLiteral("Sounds/fixture"));
    QCOMPARE(generate({QStringLiteral("speak"), QStringLiteral("--words"), m_fixture + QStringLiteral("/words_i.txt"),
                       QStringLiteral("--folder"), QStringLiteral("fixture"), QStringLiteral("--out"), out}),
             0);
    QList<double> levels;
    for (int n = 0; n < 9; ++n) {
        const WavInfo w = readWav(QStringLiteral("%1/fixture%2.wav").arg(out).arg(n));
        QVERIFY2(w.pcm16, qPrintable(QString::number(n)));
        QCOMPARE(w.channels, 1);
        // Every pronunciation must be mono at 22050 Hz and last between 0.2 and 3 s.
        QCOMPARE(w.rate, 22050);
        QVERIFY2(w.seconds() > 0.2 && w.seconds() < 3.0, qPrintable(QString::number(w.seconds())));
        // Trimming leaves under 0.1 s before the first sample that stands out.
        QVERIFY2(leadingQuiet(w) < 0.1, qPrintable(QStringLiteral("word %1 starts late").arg(n)));
        levels << rmsDb(w);
    }
    // levels holds nine entries, so neither iterator is the end. The loudest and quietest words
    // must lie within 4 dB of each other.
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    QVERIFY2(*loudest - *quietest < 4.0,
             qPrintable(QStringLiteral("levels from %1 to %2 dB").arg(*quietest).arg(*loudest)));
}

void TestGeneratedFiles::lettersAreSpokenUnderThreeSeconds()
{
    const QString out = m_out.filePath(QStringLiteral("Sounds/Alphabet"));
    QCOMPARE(generate({QStringLiteral("alphabet"), QStringLiteral("--out"), out}), 0);
    // Codes 65 to 90 are ASCII A to Z, and the files are named by the number, as in
    // Alphabet65.wav.
    for (int code = 65; code <= 90; ++code) {
        const WavInfo w = readWav(QStringLiteral("%1/Alphabet%2.wav").arg(out).arg(code));
        QVERIFY2(w.pcm16 && w.channels == 1, qPrintable(QString::number(code)));
        QVERIFY2(w.seconds() > 0.1 && w.seconds() < 3.0, qPrintable(QString::number(code)));
    }
}

void TestGeneratedFiles::effectsAreShortPcm()
{
    const QString out = m_out.filePath(QStringLiteral("Sounds"));
    QCOMPARE(generate({QStringLiteral("effects"), QStringLiteral("--out"), out}), 0);
    // Each of the seven effects must be 16-bit PCM, last between 5 ms and 2.5 s, and be louder
    // than -40 dB RMS.
    for (const char* name : {"success", "laugh", "dingdong", "error", "complete", "uhu", "click"}) {
        const WavInfo w = readWav(QStringLiteral("%1/%2.wav").arg(out, QLatin1String(name)));
        QVERIFY2(w.pcm16, name);
        QVERIFY2(w.seconds() > 0.005 && w.seconds() < 2.5,
                 qPrintable(QStringLiteral("%1: %2 s").arg(name).arg(w.seconds())));
        QVERIFY2(rmsDb(w) > -40, name);  // audible
    }
    const WavInfo click = readWav(out + QStringLiteral("/click.wav"));
    // The click is held to a tighter bound than the other effects.
    QVERIFY(click.seconds() < 0.1);
    // Blank.wav is checked outside the loop: its all-zero samples give an RMS of minus infinity
    // dB, which the audible check would reject.
    const WavInfo blank = readWav(out + QStringLiteral("/Blank.wav"));
    QVERIFY(blank.pcm16);
    QVERIFY(blank.seconds() > 0 && blank.seconds() <= 0.1);
    QVERIFY(std::all_of(blank.samples.begin(), blank.samples.end(), [](qint16 s) { return s == 0; }));
}

void TestGeneratedFiles::musicLastsTheLoopLength()
{
    const QString out = m_out.filePath(QStringLiteral("Sounds/Music.wav"));
    QCOMPARE(generate({QStringLiteral("music"), QStringLiteral("--tune"), QStringLiteral(RZ_TUNE_FILE),
                       QStringLiteral("--out"), out, QStringLiteral("--seconds"), QStringLiteral("52.2")}),
             0);
    const WavInfo w = readWav(out);
    QVERIFY(w.pcm16);
    // The loop must come out within 50 ms of the 52.2 s asked for.
    QVERIFY2(std::abs(w.seconds() - 52.2) <= 0.05, qPrintable(QString::number(w.seconds())));
    QVERIFY(rmsDb(w) > -30);

    // A loop length the tune does not fill is refused rather than padded with silence.
    QString messages;
    // Asking for 30 s from the same tune must fail, and the message must state the tune's actual
    // length of 52.2 s.
    QVERIFY(generate({QStringLiteral("music"), QStringLiteral("--tune"), QStringLiteral(RZ_TUNE_FILE),
                      QStringLiteral("--out"), m_out.filePath(QStringLiteral("short.wav")), QStringLiteral("--seconds"),
                      QStringLiteral("30")},
                     &messages) != 0);
    QVERIFY2(messages.contains(QStringLiteral("lasts 52.2 s")), qPrintable(messages));
}

void TestGeneratedFiles::artworkHasItsSizes()
{
    const QString out = m_out.filePath(QStringLiteral("Art"));
    QCOMPARE(generate({QStringLiteral("artwork"), QStringLiteral("--out"), out,
                       m_fixture + QStringLiteral("/topics/fixture.txt")}),
             0);
    // Every artwork file with its expected pixel size and the format QImageReader must detect.
    // Each @2x file is exactly double its base size.
    const struct {
        const char* name;
        QSize size;
        const char* format;
    } expected[] = {{"santa fe stucco.bmp", {186, 140}, "bmp"},
                    {"santa fe stucco@2x.bmp", {372, 280}, "bmp"},
                    {"blue.jpg", {186, 140}, "jpeg"},
                    {"blue@2x.jpg", {372, 280}, "jpeg"},
                    {"red.jpg", {186, 140}, "jpeg"},
                    {"red@2x.jpg", {372, 280}, "jpeg"},
                    {"question_mark.jpg", {250, 180}, "jpeg"},
                    {"question_mark@2x.jpg", {500, 360}, "jpeg"},
                    {"menu.jpg", {929, 687}, "jpeg"},
                    {"menu@2x.jpg", {1858, 1374}, "jpeg"},
                    {"cover0.jpg", {464, 343}, "jpeg"},
                    {"cover0@2x.jpg", {928, 686}, "jpeg"},
                    {"cover1.jpg", {464, 343}, "jpeg"},
                    {"cover1@2x.jpg", {928, 686}, "jpeg"},
                    {"cover2.jpg", {465, 343}, "jpeg"},
                    {"cover2@2x.jpg", {930, 686}, "jpeg"},
                    {"cover3.jpg", {464, 343}, "jpeg"},
                    {"cover3@2x.jpg", {928, 686}, "jpeg"},
                    {"icon.png", {256, 256}, "png"}};
    for (const auto& e : expected) {
        QByteArray format;
        // Each file must decode at its size and in its named format.
        QCOMPARE(imageSize(out + u'/' + QLatin1String(e.name), format), e.size);
        QCOMPARE(format, QByteArray(e.format));
    }
    // The players' colours stay clearly blue and red under the texture, but soft and light
    // like the pastel pictures beside them, not the full-strength primaries.
    for (const auto& [name, hueLow, hueHigh] : {std::tuple{"blue.jpg", 195, 225}, std::tuple{"red.jpg", -15, 15}}) {
        // Smooth scaling to a single pixel averages the whole image into its mean colour.
        const QImage image =
            QImage(out + u'/' + QLatin1String(name)).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QColor mean = image.pixelColor(0, 0);
        const int hue = mean.hsvHue() > 180 && hueLow < 0 ? mean.hsvHue() - 360 : mean.hsvHue();
        QVERIFY2(hue >= hueLow && hue <= hueHigh, qPrintable(mean.name()));
        // QColor gives saturation and value on a 0 to 255 scale.
        QVERIFY2(mean.hsvSaturation() > 90 && mean.hsvSaturation() < 190, qPrintable(mean.name()));
        QVERIFY2(mean.value() > 190, qPrintable(mean.name()));
    }
    // The cover quarters meet without a seam: the pixels on either side of the cut match.
    const QImage top0(out + QStringLiteral("/cover0.jpg")), top1(out + QStringLiteral("/cover1.jpg"));
    int seam = 0;
    // y runs 0, 7, ..., 336, which is 49 rows, so seam / 49 is the integer mean of the summed RGB
    // difference per row.
    for (int y = 0; y < 343; y += 7) {
        const QColor a = top0.pixelColor(463, y), b = top1.pixelColor(0, y);
        seam += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
    QVERIFY2(seam / 49 < 40, qPrintable(QString::number(seam / 49)));
}

// No GUI application object is created; QImage and QImageReader are used without one.
QTEST_GUILESS_MAIN(TestGeneratedFiles)
#include "test_generated_files.moc"
