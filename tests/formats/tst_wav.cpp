/*
 * Tests the single rule for which WAV files may be played, using files built byte by byte in
 * memory. The cases cover format code, bits per sample, the extensible header with its sub-format,
 * the rate bounds of 1000 and 384000 Hz, one to eight channels, a non-WAV header and the file size
 * bound. Each case is judged twice, by wav::readPlayableLayout on a buffer and by
 * wav::isPlayableWav on a copy written to disk, and the two answers must agree.
 */
#include "test_case.h"

#include "formats/wav.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Writes v as two little-endian bytes, the byte order WAV uses for every field.
void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

// Writes v as four little-endian bytes.
void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A WAV file of the given format with four bytes of samples; `subFormat` makes its format
// header the extensible one with that format inside.
QByteArray wavFile(quint16 format, quint16 bits, quint16 channels, quint32 rate, quint16 subFormat = 0)
{
    QByteArray fmt;
    // With a sub-format the header's own code becomes the extensible code, and the real format
    // goes into the extension.
    put16(fmt, subFormat ? wav::extensibleFormat : format);
    put16(fmt, channels);
    put32(fmt, rate);
    // Byte rate is rate × channels × bits / 8; for 44100 Hz stereo 16-bit that is 176400.
    put32(fmt, rate * channels * bits / 8);
    // Block align with integer division: 16-bit stereo gives 4, and 12-bit mono gives 1.
    put16(fmt, quint16(channels * bits / 8));
    put16(fmt, bits);
    if (subFormat) {
        // Extension size 22 = valid bits (2) + channel mask (4) + the 16-byte sub-format field.
        put16(fmt, 22);
        put16(fmt, bits);
        put32(fmt, 0);
        put16(fmt, subFormat);
        // The fourteen bytes that follow the two-byte format code in the 16-byte sub-format field,
        // copied as fixed bytes.
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray out("RIFF");
    // RIFF size counts "WAVE" (4), the fmt chunk header (8), fmt, the data header (8) and 4 sample
    // bytes: 40 for the plain 16-byte fmt, 64 for the 40-byte extensible one.
    put32(out, quint32(4 + 8 + fmt.size() + 8 + 4));
    out.append("WAVEfmt ");
    put32(out, quint32(fmt.size()));
    out += fmt;
    out.append("data");
    put32(out, 4);
    out.append("\x01\x02\x03\x04", 4);
    return out;
}

}  // namespace

// The one rule of what the program plays, which the games and the maker both follow.
class WavTest : public TestCase {
    Q_OBJECT
private slots:
    void playableRule_data()
    {
        using wav::Problem;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("problem");
        const quint16 pcm = wav::pcmFormat;
        const quint16 flt = wav::floatFormat;
        // Each row builds the file and gives the Problem the rule must report, stored as int so it
        // fits a test column.
        QTest::newRow("PCM 8") << wavFile(pcm, 8, 1, 8000) << int(Problem::None);
        QTest::newRow("PCM 16 stereo") << wavFile(pcm, 16, 2, 44100) << int(Problem::None);
        QTest::newRow("PCM 24") << wavFile(pcm, 24, 1, 48000) << int(Problem::None);
        QTest::newRow("PCM 32") << wavFile(pcm, 32, 1, 48000) << int(Problem::None);
        QTest::newRow("PCM 12") << wavFile(pcm, 12, 1, 48000) << int(Problem::SampleFormat);
        QTest::newRow("float 32") << wavFile(flt, 32, 1, 48000) << int(Problem::None);
        QTest::newRow("float 64") << wavFile(flt, 64, 1, 48000) << int(Problem::None);
        QTest::newRow("float 16") << wavFile(flt, 16, 1, 48000) << int(Problem::SampleFormat);
        // A format code that is neither PCM nor float is refused as a sample format, not as a
        // range.
        QTest::newRow("a-law") << wavFile(6, 8, 1, 8000) << int(Problem::SampleFormat);
        QTest::newRow("extensible PCM") << wavFile(0, 16, 2, 44100, pcm) << int(Problem::None);
        QTest::newRow("extensible float") << wavFile(0, 32, 1, 44100, flt) << int(Problem::None);
        // The games used to take any extensible file, whatever it held.
        QTest::newRow("extensible MPEG") << wavFile(0, 16, 2, 44100, 0x55) << int(Problem::SampleFormat);
        QTest::newRow("1000 Hz") << wavFile(pcm, 16, 1, 1000) << int(Problem::None);
        // Both rate bounds are inclusive: 1000 and 384000 pass, one below or one above is
        // OutOfRange.
        QTest::newRow("999 Hz") << wavFile(pcm, 16, 1, 999) << int(Problem::OutOfRange);
        QTest::newRow("384000 Hz") << wavFile(pcm, 16, 1, 384000) << int(Problem::None);
        QTest::newRow("384001 Hz") << wavFile(pcm, 16, 1, 384001) << int(Problem::OutOfRange);
        QTest::newRow("8 channels") << wavFile(pcm, 16, 8, 8000) << int(Problem::None);
        QTest::newRow("9 channels") << wavFile(pcm, 16, 9, 8000) << int(Problem::OutOfRange);
        // Zero channels is out of range, just as nine is.
        QTest::newRow("no channel") << wavFile(pcm, 16, 0, 8000) << int(Problem::OutOfRange);
        QTest::newRow("not a WAV") << QByteArray("ID3 an mp3 file") << int(Problem::NotWav);
    }
    void playableRule()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, problem);
        // The buffer reads the fetched bytes in place.
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        wav::Layout layout;
        QCOMPARE(int(wav::readPlayableLayout(buffer, layout)), problem);

        // The games ask by path, and agree.
        QTemporaryDir dir;
        QFile out(dir.filePath(QStringLiteral("voce.wav")));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        // The path-based answer is true exactly when the layout reader found no problem.
        QCOMPARE(wav::isPlayableWav(out.fileName()), problem == int(wav::Problem::None));
    }

    void aFileOverTheBoundIsNotPlayed()
    {
        QTemporaryDir dir;
        QFile out(dir.filePath(QStringLiteral("lunga.wav")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(wavFile(wav::pcmFormat, 16, 1, 8000)));
        // Resizing pads the small valid file with zeros up to exactly maxFileBytes; that size
        // still passes, so the bound is inclusive.
        QVERIFY(out.resize(wav::maxFileBytes));
        out.close();
        QVERIFY(wav::isPlayableWav(out.fileName()));
        // One byte over the bound makes the same file unplayable.
        QVERIFY(QFile::resize(out.fileName(), wav::maxFileBytes + 1));
        QVERIFY(!wav::isPlayableWav(out.fileName()));
    }
};

QTEST_GUILESS_MAIN(WavTest)
#include "tst_wav.moc"
