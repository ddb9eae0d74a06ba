/*
 * Tests that WAV bytes decode into interleaved 16-bit samples, that rejected files get an Italian
 * reason, that imported voices save back as 16-bit PCM the games can play, and that the festival
 * synthesiser is found, started and reported on. The helpers build WAV images byte by byte (the
 * plain 44-byte layout, an extra chunk spliced in before the data, the extensible header), so each
 * row controls the exact fields a reader sees. The synthesiser cases put executable shell scripts
 * and voice folders in temporary directories, and the cases that need real speech skip when no
 * synthesiser is available.
 */
#include "stuck_files.h"
#include "test_case.h"
#include "test_platform.h"

#include "formats/wav.h"
#include "maker/voice.h"
#include "pronunciation.h"
#include "shell/sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// A WAV file of the given format tag and sample size holding `samples` (already encoded).
QByteArray wavBytes(quint16 format, quint16 bits, quint16 channels, const QByteArray& samples, quint32 rate = 8000)
{
    // 44 bytes hold the 12-byte RIFF header, the fmt chunk (8-byte header and 16-byte body) and
    // the data chunk's 8-byte header, each field at a fixed offset.
    QByteArray bytes(44, '\0');
    char* d = bytes.data();
    memcpy(d, "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for fmt and 8 for
    // the data header, plus the samples. Three 8-bit samples give 39.
    qToLittleEndian<quint32>(36 + samples.size(), d + 4);
    memcpy(d + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, d + 16);
    qToLittleEndian<quint16>(format, d + 20);
    qToLittleEndian<quint16>(channels, d + 22);
    qToLittleEndian<quint32>(rate, d + 24);
    // Byte rate and block align use integer division, so 8000 Hz mono 16-bit gives 16000 and 2.
    // The compressed 4-bit row gets a block align of 0, which that row does not depend on.
    qToLittleEndian<quint32>(rate * channels * bits / 8, d + 28);
    qToLittleEndian<quint16>(channels * bits / 8, d + 32);
    qToLittleEndian<quint16>(bits, d + 34);
    memcpy(d + 36, "data", 4);
    qToLittleEndian<quint32>(samples.size(), d + 40);
    return bytes + samples;
}

// Writes each value little-endian and back to back, whatever the host's byte order, so the rows
// hold the same bytes on every machine.
template <class T>
QByteArray little(std::initializer_list<T> values)
{
    QByteArray bytes;
    for (const T value : values) {
        char b[sizeof(T)];
        qToLittleEndian<T>(value, b);
        bytes.append(b, sizeof(T));
    }
    return bytes;
}

// A WAV file of `wav` with a chunk of its own before the data, padded to an even size as RIFF
// asks.
QByteArray withChunkBeforeData(const QByteArray& wav, const char* id, const QByteArray& body)
{
    // Exactly four bytes of `id` are taken, so the id must be at least four characters long.
    QByteArray chunk(id, 4);
    chunk += little<quint32>({quint32(body.size())}) + body;
    // The pad byte is not counted in the size field, so a reader has to skip it on its own. The
    // "odd-sized chunk" row checks this.
    if (body.size() % 2)
        chunk += '\0';
    // wavBytes puts the data chunk header at offset 36, so the new chunk lands between fmt and
    // data.
    QByteArray out = wav.left(36) + chunk + wav.mid(36);
    // The file has grown, so the RIFF size is rewritten. With "abc" it gains 4 + 4 + 3 + 1 = 12
    // bytes.
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

// The extensible header: format 0xFFFE, the real format in the first two bytes of the
// sub-format GUID.
QByteArray extensibleWav(quint16 subFormat, quint16 bits, quint16 channels, const QByteArray& samples)
{
    // The fmt body is 40 bytes: 16 as in the plain header, then the extension size 22, the valid
    // bits, a channel mask, and a 16-byte GUID made of `subFormat` and 14 fixed bytes. The rate is
    // fixed at 8000.
    QByteArray fmt = little<quint16>({0xFFFE, channels}) + little<quint32>({8000, 8000u * channels * bits / 8}) +
                     little<quint16>({quint16(channels * bits / 8), bits, 22, bits}) + little<quint32>({0x4}) +
                     little<quint16>({subFormat}) + QByteArray::fromHex("000000001000800000aa00389b71");
    // RIFF size: 4 for "WAVE", 8 for the fmt header, the 40-byte body, 8 for the data header, plus
    // the samples.
    QByteArray out = "RIFF" + little<quint32>({quint32(4 + 8 + fmt.size() + 8 + samples.size())}) + "WAVEfmt " +
                     little<quint32>({quint32(fmt.size())}) + fmt + "data" +
                     little<quint32>({quint32(samples.size())}) + samples;
    return out;
}

// Each word of a said text as festival was told to say it: "-" for a word marked as a function
// word, then its number of stressed vowels ("-0" for a function word said unstressed).
QString stressMarks(const rz::assets::SpokenText& text)
{
    // The list is indexed by each segment's word number, so the marks come out in word order.
    QList<std::pair<bool, int>> words;  // function word, stressed vowels
    for (const rz::assets::SpokenSegment& s : text.segments) {
        // Segments with a negative word number belong to no word and leave no mark.
        if (s.word < 0)
            continue;
        // The list grows as far as the highest word seen, and a word with no segments shows as
        // "0".
        while (words.size() <= s.word)
            words.append({false, 0});
        // A word counts as a function word if any one of its segments is marked so.
        words[s.word].first = words[s.word].first || s.functionWord;
        // Only vowels that are also stressed are counted. "la tazza" gives "-0 1".
        words[s.word].second += s.isVowel() && s.isStressed() ? 1 : 0;
    }
    QStringList marks;
    for (const auto& [function, stressed] : words)
        marks << (function ? QStringLiteral("-") : QString()) + QString::number(stressed);
    return marks.join(u' ');
}

// An executable shell script standing in for a program.
void writeProgram(const QString& path, const QByteArray& body)
{
    // The body follows a `/bin/sh` line, so the file runs as a shell script.
    writeFile(path, "#!/bin/sh\n" + body);
    // Adds the execute bit so the file can be started as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
}

}  // namespace

class TestVoice : public TestCase {
    Q_OBJECT

private slots:
    void samplesBecome16Bit_data();
    void samplesBecome16Bit();
    void unusableWavExplained_data();
    void unusableWavExplained();
    void savedVoiceIsWhatGamesPlay();
    void voiceThatIsNoFileExplainedAtOnce_data();
    void voiceThatIsNoFileExplainedAtOnce();
    void synthesiserFound_data();
    void synthesiserFound();
    void synthesiserStartedWithArgumentList();
    void synthesiserFailuresInItalian();
    void realSynthesiserSpeaksWord();
    void functionWordsSaidUnstressed_data();
    void functionWordsSaidUnstressed();

private:
    // One temporary folder lasts as long as the test object and is shared by the slots, so the
    // file names in it must not clash.
    QTemporaryDir folder_;
};

void TestVoice::samplesBecome16Bit_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<QList<qint16>>("samples");
    QTest::addColumn<int>("channels");
    // Every width decodes to these. For 8-bit unsigned, 0xc0 is 64 above the 0x80 midpoint, and 64
    // << 8 gives 16384. For 24-bit, 0x400000 keeps its top 16 bits, 0x4000. For 32-bit, 1 << 30
    // shifted down 16 gives 16384. For float, 0.5 × 32768 gives 16384.
    const QList<qint16> expected{0, 16384, -32768};
    QTest::newRow("8-bit") << wavBytes(1, 8, 1, QByteArray::fromHex("80c000")) << expected << 1;
    QTest::newRow("16-bit") << wavBytes(1, 16, 1, little<qint16>({0, 16384, -32768})) << expected << 1;
    QTest::newRow("24-bit") << wavBytes(1, 24, 1, QByteArray::fromHex("000000000040000080")) << expected << 1;
    QTest::newRow("32-bit") << wavBytes(1, 32, 1, little<qint32>({0, 1 << 30, INT32_MIN})) << expected << 1;
    QTest::newRow("float") << wavBytes(3, 32, 1, little<float>({0.0f, 0.5f, -1.0f})) << expected << 1;
    // Floats outside ±1.0 are clamped to the 16-bit range instead of wrapping.
    QTest::newRow("float beyond full scale")
        << wavBytes(3, 32, 1, little<float>({2.0f, -2.0f})) << QList<qint16>{32767, -32768} << 1;
    // Stereo stays interleaved, left then right, and the channel count comes through as 2.
    QTest::newRow("stereo") << wavBytes(1, 16, 2, little<qint16>({1, 2, 3, 4})) << QList<qint16>{1, 2, 3, 4} << 2;
    // A recorder cut off before it wrote the data size: what is there counts.
    QByteArray open = wavBytes(1, 16, 1, little<qint16>({5, 6}));
    // 0xFFFFFFFF in the data size field at offset 40. Only the two samples actually present should
    // be read.
    qToLittleEndian<quint32>(0xFFFFFFFF, open.data() + 40);
    QTest::newRow("size left open") << open << QList<qint16>{5, 6} << 1;
    QTest::newRow("odd-sized chunk before the data, padded")
        << withChunkBeforeData(wavBytes(1, 16, 1, little<qint16>({7, -7})), "LIST", "abc") << QList<qint16>{7, -7} << 1;
    QTest::newRow("even-sized chunk before the data")
        << withChunkBeforeData(wavBytes(1, 16, 1, little<qint16>({7, -7})), "fact", "abcd") << QList<qint16>{7, -7}
        << 1;
    // The extensible rows check that the format is read from the sub-format field, not from the
    // 0xFFFE tag.
    QTest::newRow("extensible, 16-bit PCM")
        << extensibleWav(1, 16, 2, little<qint16>({1, 2, 3, 4})) << QList<qint16>{1, 2, 3, 4} << 2;
    QTest::newRow("extensible, 24-bit PCM")
        << extensibleWav(1, 24, 1, QByteArray::fromHex("000000000040000080")) << expected << 1;
    QTest::newRow("extensible, float") << extensibleWav(3, 32, 1, little<float>({0.0f, 0.5f, -1.0f})) << expected << 1;
}

void TestVoice::samplesBecome16Bit()
{
    QFETCH(QByteArray, wav);
    QFETCH(QList<qint16>, samples);
    QFETCH(int, channels);
    QString error;
    // On failure the optional is empty and `error` holds the reason. The file name passed in
    // appears in that reason.
    const std::optional<Voice> voice = decodeWav(wav, QStringLiteral("a.wav"), error);
    QVERIFY2(voice, qPrintable(error));
    QCOMPARE(voice->samples, samples);
    QCOMPARE(voice->channels, channels);
    QCOMPARE(voice->rate, 8000);
    // The games play such a file as it is.
    const QString path = folder_.filePath(QStringLiteral("%1.wav").arg(QTest::currentDataTag()));
    writeFile(path, wav);
    // Playability is checked on the original bytes, on its own, apart from decoding.
    QVERIFY(wav::isPlayableWav(path));
}

void TestVoice::unusableWavExplained_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<QString>("why");
    // Only the reason is given. unusableWavExplained adds the common Italian prefix with the file
    // name.
    QTest::newRow("not a wav") << QByteArray("ID3 an mp3 file") << "non è un file WAV.";
    // Format tag 2 with 4-bit samples is outside the accepted PCM widths and float.
    QTest::newRow("compressed") << wavBytes(2, 4, 1, QByteArray(100, '\0'))
                                << "il programma legge solo PCM a 8, 16, 24 o 32 bit e virgola mobile.";
    QTest::newRow("no samples") << wavBytes(1, 16, 1, {}) << "non contiene suoni.";
    // Cutting at 36 keeps the RIFF header and fmt, so the data chunk header is gone entirely.
    QTest::newRow("no data chunk") << wavBytes(1, 16, 1, {}).left(36) << "non contiene suoni.";
    // At 1000 Hz, 8-bit mono, 1000 × (maxVoiceSeconds + 1) bytes last exactly one second past the
    // limit. 0x80 is silence.
    QTest::newRow("too long") << wavBytes(1, 8, 1, QByteArray(1000 * (maxVoiceSeconds + 1), '\x80'), 1000)
                              << "dura più di 30 secondi: serve solo la parola.";
    QTest::newRow("samples before their format") << [] {
        const QByteArray wav = wavBytes(1, 16, 1, little<qint16>({1}));
        // Rebuilt as RIFF header (bytes 0–11), then the data chunk (from 36), then fmt (bytes
        // 12–35), so the samples come before any format.
        return wav.left(12) + wav.mid(36) + wav.mid(12, 24);
    }() << "manca il formato prima dei suoni.";
    QTest::newRow("extensible, compressed inside")
        << extensibleWav(2, 16, 1, QByteArray(100, '\0'))
        << "il programma legge solo PCM a 8, 16, 24 o 32 bit e virgola mobile.";
    QTest::newRow("extensible, header cut") << [] {
        QByteArray cut = extensibleWav(1, 16, 1, little<qint16>({1}));
        // The fmt size at offset 16 becomes 18, too short to hold the 40-byte extensible body with
        // its sub-format.
        qToLittleEndian<quint32>(18, cut.data() + 16);
        return cut;
    }() << "il formato è incompleto.";
    // A 10 Hz rate is rejected, and the message gives the rate and the channel count.
    QTest::newRow("odd rate") << wavBytes(1, 16, 1, little<qint16>({1}), 10)
                              << "frequenza o canali fuori misura (10 Hz, 1 canali).";
}

void TestVoice::unusableWavExplained()
{
    QFETCH(QByteArray, wav);
    QFETCH(QString, why);
    QString error;
    // Only the empty optional and the exact message are checked, not what was partly decoded.
    QVERIFY(!decodeWav(wav, QStringLiteral("a.wav"), error));
    QCOMPARE(error, QStringLiteral("a.wav non è un WAV utilizzabile: ") + why);
}

void TestVoice::voiceThatIsNoFileExplainedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zeros";
}

// A named pipe kept the import waiting for a writer; /dev/zero never ends.
void TestVoice::voiceThatIsNoFileExplainedAtOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(kind + QStringLiteral(".wav"));
    // QVERIFY fails if the pipe or link cannot be made, so the rest never runs on a missing file.
    QVERIFY(kind == u"pipe" ? stuck::makePipe(path) : stuck::linkToZeros(path));
    QString error;
    // The outer empty result means the import outlasted the bound. The inner empty one means the
    // file was rejected.
    const auto voice = stuck::withinBound(path, [&] { return importWav(path, error); });
    QVERIFY2(voice, "the import waited");
    QVERIFY(!*voice);
    QCOMPARE(error, kind + QStringLiteral(".wav non è un file normale (è una cartella, una pipe o un dispositivo)."));
}

void TestVoice::savedVoiceIsWhatGamesPlay()
{
    const QString in = folder_.filePath(QStringLiteral("float.wav"));
    // A float source at 44100 Hz: saving has to turn it into 16-bit PCM and keep the rate.
    writeFile(in, wavBytes(3, 32, 1, little<float>({0.0f, 0.25f, -0.25f}), 44100));
    QString error;
    const std::optional<Voice> voice = importWav(in, error);
    QVERIFY2(voice, qPrintable(error));
    const QString out = folder_.filePath(QStringLiteral("saved.wav"));
    QVERIFY2(saveVoice(*voice, out, error), qPrintable(error));
    QVERIFY(wav::isPlayableWav(out));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // These offsets assume the saved file has the plain 44-byte layout, with fmt first and 16
    // bytes long.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 20), quint16(1));   // PCM
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16));  // bits
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 24), quint32(44100));
    // Reading the saved file back gives the same samples, so saving adds no loss after the first
    // conversion to 16 bits.
    QCOMPARE(importWav(out, error)->samples, voice->samples);
}

void TestVoice::synthesiserFound_data()
{
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("voice");   // the voice folder present, or none
    QTest::addColumn<QString>("whyNot");  // empty: available
    // The voice folder's name decides which voice tool is expected when the synthesiser is
    // available.
    QTest::newRow("all there") << QStringList{"festival", "sox"} << "italian/lp_diphone"
                               << "";
    QTest::newRow("the other voice") << QStringList{"festival", "sox"} << "italian/pc_diphone"
                                     << "";
    QTest::newRow("no festival") << QStringList{"sox"} << "italian/lp_diphone"
                                 << "The speech synthesiser festival is not installed.";
    QTest::newRow("no sox") << QStringList{"festival"} << "italian/lp_diphone"
                            << "sox, which trims the synthesised word, is not installed.";
    QTest::newRow("no Italian voice") << QStringList{"festival", "sox"} << "english/kal_diphone"
                                      << "festival has no Italian voice: install festvox-italp16k or festvox-itapc16k.";
}

void TestVoice::synthesiserFound()
{
    QFETCH(QStringList, programs);
    QFETCH(QString, voice);
    QFETCH(QString, whyNot);
    QTemporaryDir place;
    // Only this bin folder is searched, so programs installed elsewhere on the machine cannot make
    // a row pass.
    const QString bin = place.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    for (const QString& program : programs)
        writeProgram(bin + u'/' + program, "exit 0\n");
    // A voices folder of the test's own takes the place of the system's, and holds only the row's
    // voice.
    QDir().mkpath(place.filePath(QStringLiteral("voices/") + voice));
    const Synthesiser found = findSynthesiser({bin}, place.filePath(QStringLiteral("voices")));
    QCOMPARE(found.available, whyNot.isEmpty());
    QCOMPARE(found.whyNot, whyNot);
    if (found.available) {
        QCOMPARE(found.tools.festival, bin + QStringLiteral("/festival"));
        // lp_diphone maps to voice_lp_diphone, and any other present Italian voice here to
        // voice_pc_diphone.
        QCOMPARE(found.tools.voice, voice.endsWith(QStringLiteral("lp_diphone")) ? QStringLiteral("voice_lp_diphone")
                                                                                 : QStringLiteral("voice_pc_diphone"));
    }
}

void TestVoice::synthesiserStartedWithArgumentList()
{
    // A stand-in festival that writes down its arguments one a line and speaks nothing.
    QTemporaryDir place;
    const QString log = place.filePath(QStringLiteral("arguments"));
    const QString festival = place.filePath(QStringLiteral("festival"));
    // The script appends each argument to the log on a line of its own, copies its second argument
    // aside as "script", and exits 0 without writing any sound, so synthesise must report a
    // failure.
    writeProgram(festival, "for a in \"$@\"; do echo \"$a\" >> '" + log.toUtf8() +
                               "'; done\n"
                               "cp \"$2\" '" +
                               place.filePath(QStringLiteral("script")).toUtf8() + "'\nexit 0\n");
    Synthesiser synthesiser;
    synthesiser.available = true;
    synthesiser.tools.festival = festival;
    synthesiser.tools.sox = place.filePath(QStringLiteral("sox"));
    // A word that a shell would take for commands, and festival's Scheme for the end of a string.
    const QString word = QStringLiteral("il gatto\"; touch '%1' ; $(touch x) `x`").arg(place.filePath("made"));
    // Only tools.festival and tools.sox are set here. The voice is left at its default.
    const SpokenWords spoken = synthesise(synthesiser, {word});
    QVERIFY(spoken.voices.isEmpty());
    QCOMPARE(spoken.error, QStringLiteral("festival non è riuscito a dire \"%1\".").arg(word));
    QVERIFY2(spoken.detail.startsWith(QStringLiteral("festival did not speak")), qPrintable(spoken.detail));

    QFile arguments(log);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Exactly two arguments, `-b` and the script path, so the word itself never appears on the
    // command line.
    QCOMPARE(args.size(), 2);
    QCOMPARE(args[0], QStringLiteral("-b"));
    QVERIFY(args[1].endsWith(QStringLiteral("/say.scm")));
    // The file is absent, which shows the word reached no shell.
    QVERIFY(!QFile::exists(place.filePath("made")));
    // The word reaches festival as one Scheme string, its quote escaped.
    QFile script(place.filePath(QStringLiteral("script")));
    QVERIFY(script.open(QIODevice::ReadOnly));
    // Inside the Scheme string the quote is preceded by a backslash, so the string does not end
    // early.
    QVERIFY(script.readAll().contains("(Utterance Text \"il gatto\\\"; touch"));
}

// One Italian sentence for the teacher, the tools' own words as the detail.
void TestVoice::synthesiserFailuresInItalian()
{
    // An unavailable synthesiser gives a fixed sentence as the error, and its whyNot as the
    // detail.
    Synthesiser missing;
    missing.whyNot = QStringLiteral("The speech synthesiser festival is not installed.");
    SpokenWords spoken = synthesise(missing, {QStringLiteral("il gatto")});
    QCOMPARE(spoken.error, QStringLiteral("La sintesi della voce non è possibile su questo computer."));
    QCOMPARE(spoken.detail, missing.whyNot);

    Synthesiser gone;
    gone.available = true;
    // The path does not exist, so festival cannot start at all. The detail names that path.
    gone.tools.festival = folder_.filePath(QStringLiteral("no-such-festival"));
    spoken = synthesise(gone, {QStringLiteral("il gatto")});
    QVERIFY(spoken.voices.isEmpty());
    QCOMPARE(spoken.error, QStringLiteral("Il programma di sintesi festival non parte."));
    QCOMPARE(spoken.detail, QStringLiteral("cannot start %1").arg(gone.tools.festival));
}

void TestVoice::realSynthesiserSpeaksWord()
{
    // With no arguments the search uses this machine's own programs and voices, hence the skip
    // when none is found.
    const Synthesiser synthesiser = findSynthesiser();
    if (!synthesiser.available)
        QSKIP(qPrintable(synthesiser.whyNot));
    const SpokenWords spoken =
        synthesise(synthesiser, {QStringLiteral("il gatto"), QStringLiteral("la padella"), QStringLiteral("l'acqua")});
    QVERIFY2(spoken.error.isEmpty(), qPrintable(spoken.detail));
    QCOMPARE(spoken.voices.size(), 3);
    for (const Voice& voice : spoken.voices)
        QVERIFY(voice.seconds() > 0.2 && voice.seconds() < 3);
}

// A teacher's words with articles and prepositions, voiced as the maker voices them: festival
// is given those as function words without stress, every other word with one stressed vowel.
void TestVoice::functionWordsSaidUnstressed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marks");
    QTest::newRow("di") << "la tazza di latte"
                        << "-0 1 -0 1";
    QTest::newRow("della") << "il libro della nonna"
                           << "-0 1 -0 1";
    QTest::newRow("articles") << "il gatto e la volpe"
                              << "-0 1 -0 -0 1";
    // A lone function word is not marked and keeps its single stress.
    QTest::newRow("a function word alone keeps its stress") << "di"
                                                            << "1";
}

void TestVoice::functionWordsSaidUnstressed()
{
    QFETCH(QString, text);
    QFETCH(QString, marks);
    const Synthesiser synthesiser = findSynthesiser();
    if (!synthesiser.available)
        QSKIP(qPrintable(synthesiser.whyNot));
    // The maker's own call, which also writes the voice.
    QList<rz::assets::SpokenText> spoken;
    QString error;
    const QString out = folder_.filePath(QStringLiteral("said.wav"));
    // speak takes the tools, pairs of text and output path, an error string, and an optional list
    // that receives what was said, one entry per text.
    QVERIFY2(rz::assets::speak(synthesiser.tools, {{text, out}}, error, &spoken), qPrintable(error));
    QVERIFY(wav::isPlayableWav(out));
    // spoken[0] belongs to the only text given.
    QCOMPARE(stressMarks(spoken[0]), marks);
}

QTEST_GUILESS_MAIN(TestVoice)
#include "tst_voice.moc"
