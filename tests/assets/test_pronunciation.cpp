// The voice's pronunciation: the project lexicon, the stress table, and every built-in word
// as festival says it, compared with the stressed vowel the table gives; the accent in the
// voice's durations and pitch, and as a pitch track finds it in the sound.

#include "audio.h"
#include "pronunciation.h"
#include "test_case.h"
#include "voice_sheet.h"
#include "wordfile.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace rz::assets;

namespace {

// Returns an empty string when the file cannot be opened, so the table parsers are then handed
// empty text.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A vowel table's key: the text in small letters with è, é, ò and ó as plain e and o.
QString plainVowels(const QString& text)
{
    // For example, "la Pèsca" becomes "la pesca", so a marked row and a plain built-in word share
    // one key.
    QString out = text.toLower();
    for (QChar& c : out)
        if (c == QChar(0xe8) || c == QChar(0xe9))
            c = u'e';
        else if (c == QChar(0xf2) || c == QChar(0xf3))
            c = u'o';
    return out;
}

// Each string becomes one SpokenWord whose phones are its space-separated tokens: "i1 l" gives
// {"i1", "l"}.
QList<SpokenWord> said(const QStringList& words)
{
    QList<SpokenWord> out;
    for (const QString& w : words)
        out.append({w.split(u' ', Qt::SkipEmptyParts)});
    return out;
}

// A said text from a compact form: words apart by "/", a word starting with "*" is a function
// word, each phone "name@ms"; a word's consonants join the syllable before them, so a new one
// starts at each further vowel. Pitch targets as "hz@ms".
SpokenText saidText(const QString& form, const QStringList& pitch)
{
    // Times build up from the milliseconds in seconds. In a word, the syllable number goes up at
    // each vowel after the first, and once more after every word, so words never share a number.
    // For "m@60 e1@120 l@50 a@70", m, e1 and l are syllable 0 from 0 to 0.23 s, and a is syllable
    // 1 from 0.23 to 0.30 s.
    SpokenText text;
    double at = 0;
    int syllable = 0;
    int word = 0;
    for (QString w : form.split(u'/')) {
        w = w.trimmed();
        const bool function = w.startsWith(u'*');
        if (function)
            w.remove(0, 1);
        SpokenWord spokenWord;
        bool vowelSeen = false;
        for (const QString& token : w.split(u' ', Qt::SkipEmptyParts)) {
            SpokenSegment s;
            s.phone = token.section(u'@', 0, 0);
            s.word = word;
            s.functionWord = function;
            if (s.isVowel() && vowelSeen)
                ++syllable;
            vowelSeen = vowelSeen || s.isVowel();
            s.syllable = syllable;
            s.start = at;
            // A token without "@" adds no duration, so its start and end are the same time.
            at += token.section(u'@', 1).toDouble() / 1000;
            s.end = at;
            text.segments << s;
            spokenWord.phones << s.phone;
        }
        text.words << spokenWord;
        ++word;
        ++syllable;
    }
    for (const QString& p : pitch)
        text.targets << PitchTarget{p.section(u'@', 1).toDouble() / 1000, p.section(u'@', 0, 0).toDouble()};
    return text;
}

// A stretch of a test sound: a tone, or noise where hz is 0, at a level in full scale's share.
struct Piece {
    double seconds;
    double hz;
    double level;
};
using Pieces = QList<Piece>;

// murmur lies about 42 dB under loud: 20·log10(0.37 / 0.003) ≈ 41.8.
constexpr double loud = 0.37, murmur = 0.003;  // a vowel, and the near-silence around a word

// The fixed seed makes every run produce the same noise. The noise state moves on for every
// sample, even in a tone, and the phase carries across pieces, so tones of different pitch join
// without a jump. Each piece contributes int(seconds × rate) samples.
Pcm tone(const Pieces& pieces)
{
    Pcm pcm;
    double phase = 0;
    quint32 noise = 12345;
    for (const Piece& piece : pieces)
        for (int i = 0; i < int(piece.seconds * pcm.rate); ++i) {
            noise = noise * 1664525u + 1013904223u;
            // A uniform value in ±1.7 has an RMS of 1.7/√3 ≈ 0.98.
            double x = (double(noise >> 16) / 65536.0 - 0.5) * 2 * 1.7;  // unit RMS
            if (piece.hz > 0) {
                phase += 2 * M_PI * piece.hz / pcm.rate;
                x = std::sin(phase);
            }
            // For example, a sine at level loud peaks at about 32767 × 0.37 ≈ 12124.
            pcm.samples << int16_t(std::lround(32767 * piece.level * x));
        }
    return pcm;
}

// Each word of a said text as festival was told to say it: "-" for a word marked as a function
// word, then its number of stressed vowels ("-0" for a function word said unstressed).
QString stressMarks(const SpokenText& text)
{
    // Segments with a negative word index, the pauses, are skipped. The list grows up to the
    // highest word index, so a word with no segments shows as "0". A word counts as a function
    // word if any of its segments is marked as one.
    QList<std::pair<bool, int>> words;  // function word, stressed vowels
    for (const SpokenSegment& s : text.segments) {
        if (s.word < 0)
            continue;
        while (words.size() <= s.word)
            words.append({false, 0});
        words[s.word].first = words[s.word].first || s.functionWord;
        words[s.word].second += s.isVowel() && s.isStressed() ? 1 : 0;
    }
    QStringList marks;
    for (const auto& [function, stressed] : words)
        marks << (function ? QStringLiteral("-") : QString()) + QString::number(stressed);
    return marks.join(u' ');
}

}  // namespace

// Registers Pieces as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(Pieces)

class TestPronunciation : public TestCase {
    Q_OBJECT

    QList<StressEntry> m_checked;  // every built-in word with its row of the table
    // Holds one entry per entry of m_checked, in the same order.
    QList<StressEntry> m_vowels;   // every built-in word with its row of the vowel table, or itself
    // Filled once by spokenTable in the order of m_checked, so index i of all three lists is the
    // same word.
    QList<SpokenText> m_spoken;    // and as the voice says it

    // Checks the stress table and the vowel table against the word file and fills m_checked and
    // m_vowels. It returns one message per problem, and an empty list when they agree.
    QStringList loadTable();
    // Runs festival only on the first call that finds words loaded and nothing yet said, then
    // returns the cached result.
    const QList<SpokenText>& spokenTable();

private slots:
    void lexiconLines_data();
    void lexiconLines();
    void stressComparison_data();
    void stressComparison();
    void accentOfASaidText_data();
    void accentOfASaidText();
    void lexiconSpellings();
    void nearSilenceTrimmed_data();
    void nearSilenceTrimmed();
    void trimmedWhereTheSpeechIs_data();
    void trimmedWhereTheSpeechIs();
    void vowelComparison_data();
    void vowelComparison();
    void vowelTableLines();
    void pitchOfATone();
    void pitchPeakInTheSound_data();
    void pitchPeakInTheSound();
    void tableAndWordsAgree();
    void voiceStressesEveryWordAsTheTableSays();
    void voiceSaysEveryOpenAndClosedVowelAsTheTableSays();
    void everyWordHasAnAudibleAccent();
    void everyLetterNameHasAnAudibleAccent();
    void misreadWordsSaidRight_data();
    void misreadWordsSaidRight();
    void functionWordsSaidUnstressed_data();
    void functionWordsSaidUnstressed();
};

void TestPronunciation::lexiconLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("scheme");  // one entry as written into festival, or the error

    // In a lexicon line, the word comes first, then its phones. "|" separates syllables and a
    // trailing 1 marks the stressed vowel, which becomes the syllable's stress flag in the scheme
    // entry.
    QTest::newRow("stress on the first of three")
        << "leggere  l E1 dZ | dZ e | r e"
        << "(lex.add.entry '(\"leggere\" nil (((l E1 dZ) 1) ((dZ e) 0) ((r e) 0))))";
    QTest::newRow("one syllable") << "jeans dZ i1 n s"
                                  << "(lex.add.entry '(\"jeans\" nil (((dZ i1 n s) 1))))";
    QTest::newRow("no stress") << "camice k a | m i | tS e"
                               << "test:1: \"camice\" needs one stressed vowel";
    QTest::newRow("two stresses") << "camice k a1 | m i1 | tS e"
                                  << "test:1: \"camice\" needs one stressed vowel";
    QTest::newRow("unknown phone") << "mouse m a1 w x"
                                   << "test:1: \"x\" is not a phone of the voice";
    QTest::newRow("syllable without vowel") << "tennis t E1 n | n s"
                                            << "test:1: a syllable without a vowel";
}

void TestPronunciation::lexiconLines()
{
    QFETCH(QString, line);
    QFETCH(QString, scheme);
    QString out, error;
    const bool ok = lexiconScheme(QStringLiteral("test"), QStringLiteral("# comment\n") + line, out, error);
    if (scheme.startsWith(u'(')) {
        QVERIFY2(ok, qPrintable(error));
        // Into both lexicons the voice looks in.
        QCOMPARE(out.count(scheme), 2);
    } else {
        QVERIFY(!ok);
        QCOMPARE(error, QString(scheme).replace(QStringLiteral("test:1"), QStringLiteral("test:2")));
    }
}

void TestPronunciation::stressComparison_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QStringList>("phones");  // the voice's words
    QTest::addColumn<bool>("agree");

    // The capital vowel in the spoken form marks the stress that the voice's "1" phone must fall
    // on.
    QTest::newRow("leggere as written") << "lEggere" << QStringList{"l E1 dZ dZ e r e"} << true;
    QTest::newRow("leggere on the wrong syllable") << "lEggere" << QStringList{"l e dZ dZ E1 r e"} << false;
    QTest::newRow("wrong vowel, right place") << "lIbro" << QStringList{"l a1 b r o"} << false;
    QTest::newRow("article unchecked") << "il cAmice" << QStringList{"i1 l", "k a1 m i tS e"} << true;
    QTest::newRow("glide i not a syllable") << "l'armAdio" << QStringList{"l a r m a1 d j o"} << true;
    QTest::newRow("soft i not a syllable") << "la camIcia" << QStringList{"l a1", "k a m i1 tS a"} << true;
    QTest::newRow("stressed i before a vowel") << "la farmacIa" << QStringList{"l a1", "f a r m a tS i1 a"} << true;
    QTest::newRow("falling diphthong") << "l'idrAulico" << QStringList{"l i d r a1 u l i k o"} << true;
    QTest::newRow("last capital vowel marks")
        << "gli Stati UnIti" << QStringList{"L i1", "s t a1 t i", "u n i1 t i"} << true;
    QTest::newRow("hyphen parts") << "il lEcca-lEcca" << QStringList{"i1 l", "l e1 k k a", "l e1 k k a"} << true;
    QTest::newRow("polizia on the right i")
        << "l'Auto della polizIa" << QStringList{"l a1 u t o", "d e l l a", "p o l i ts ts i1 a"} << true;
    QTest::newRow("polizia on the gliding i")
        << "l'Auto della polizIa" << QStringList{"l a1 u t o", "d e l l a", "p o l i1 ts ts j a"} << false;
    QTest::newRow("table marks the wrong i of polizia")
        << "l'Auto della polIzia" << QStringList{"l a1 u t o", "d e l l a", "p o l i ts ts i1 a"} << false;
    QTest::newRow("auto said aùto") << "l'Auto" << QStringList{"l a u1 t o"} << false;
    QTest::newRow("sciare with its i said") << "sciAre" << QStringList{"S i a1 r e"} << true;
    QTest::newRow("a word missing") << "le scarpe da ginnAstica" << QStringList{"l e1", "s k a1 r p e", "d a1"}
                                    << false;
}

void TestPronunciation::stressComparison()
{
    QFETCH(QString, spoken);
    QFETCH(QStringList, phones);
    QFETCH(bool, agree);
    // stressMismatch returns an empty string exactly when the stress agrees.
    QCOMPARE(stressMismatch(spoken, said(phones)).isEmpty(), agree);
}

void TestPronunciation::accentOfASaidText_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("pitch");
    QTest::addColumn<QString>("problem");  // a part of the problem reported; empty when none

    // In "la mela", the e1 runs from 150 to 270 ms, so the 255 Hz peak at 210 ms falls inside it.
    const QStringList peakOnE = {"200@0", "205@150", "255@210", "165@390"};
    QTest::newRow("la mela") << "*l@40 a@50 / m@60 e1@120 l@50 a@70" << peakOnE << "";
    QTest::newRow("article longer than the stressed vowel")
        << "*l@40 a@130 / m@60 e1@120 l@50 a@70" << peakOnE << "\"a\" 130 ms against the stressed \"e1\" 120 ms";
    QTest::newRow("unstressed vowel longer than the stressed one")
        << "*l@40 a@50 / m@60 e1@120 l@50 a@130" << peakOnE << "\"a\" 130 ms against the stressed";
    // Here the peak at 360 ms falls in the last a, which runs from 320 to 390 ms.
    QTest::newRow("pitch peak on the last vowel")
        << "*l@40 a@50 / m@60 e1@120 l@50 a@70" << QStringList{"200@0", "220@210", "260@360"}
        << "the pitch peak (260 Hz at 360 ms) lies outside";
    QTest::newRow("stressed article") << "*l@40 a1@50 / m@60 e1@120 l@50 a@70" << peakOnE
                                      << "the function word's \"a1\" is stressed";
    // In "frutta", the u1 runs from 630 to 760 ms, so the 255 Hz peak at 690 ms falls inside it.
    const QStringList peakOnFrutta = {"200@0", "225@210", "255@690", "165@850"};
    QTest::newRow("il succo di frutta")
        << "*i@40 l@40 / s@80 u1@100 k@90 o@70 / *d@60 i@40 / f@80 r@30 u1@130 t@90 a@60" << peakOnFrutta << "";
    QTest::newRow("succo's last vowel longer than its stressed one")
        << "*i@40 l@40 / s@80 u1@90 k@90 o@100 / *d@60 i@40 / f@80 r@30 u1@130 t@90 a@60" << peakOnFrutta
        << "\"o\" 100 ms against its word's stressed \"u1\" 90 ms";
    QTest::newRow("only function words stressed") << "*l@40 a1@50" << peakOnE << "no stressed vowel";
    // The E1 runs from 240 to 390 ms and holds the 255 Hz peak at 300 ms, so a stressed last vowel
    // is accepted.
    QTest::newRow("stressed last vowel, peak inside it")
        << "k@60 a@60 f@80 f@40 E1@150" << QStringList{"200@0", "210@240", "255@300", "190@390"} << "";
}

void TestPronunciation::accentOfASaidText()
{
    QFETCH(QString, form);
    QFETCH(QStringList, pitch);
    QFETCH(QString, problem);
    // An empty expected problem requires no report; otherwise the report must contain the given
    // part.
    const QString found = accentProblem(saidText(form, pitch));
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

void TestPronunciation::lexiconSpellings()
{
    QString scheme, error;
    QHash<QString, QString> spellings;
    // A line with "=" maps a text to the spelling festival is given, and a phone line in the same
    // input still becomes an entry.
    QVERIFY2(lexiconScheme(QStringLiteral("test"),
                           QStringLiteral("la pesca sportiva = la p\u00e9sca  sportiva\nmezza m E1 dz | dz a\n"),
                           scheme, error, &spellings),
             qPrintable(error));
    // The two spaces in the spelling come out as one.
    QCOMPARE(spellings.value(QStringLiteral("la pesca sportiva")), QStringLiteral("la p\u00e9sca sportiva"));
    QVERIFY(scheme.contains(QStringLiteral("\"mezza\"")));
    QVERIFY(!lexiconScheme(QStringLiteral("test"), QStringLiteral("la pesca sportiva =\n"), scheme, error, &spellings));
    QCOMPARE(error, QStringLiteral("test:1: a text and its spelling around \"=\""));
}

void TestPronunciation::nearSilenceTrimmed_data()
{
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<double>("from");  // seconds
    QTest::addColumn<double>("to");

    // Like "ottanta": 170 ms of near-silence before the word.
    QTest::newRow("near-silence before") << Pieces{{0.17, 0, murmur}, {0.3, 200, loud}} << 0.17 << 0.47;
    QTest::newRow("near-silence after") << Pieces{{0.3, 200, loud}, {0.2, 0, murmur}} << 0.01 << 0.3;
    QTest::newRow("a quiet s before the vowel stays")
        << Pieces{{0.1, 0, murmur}, {0.12, 0, 0.03}, {0.2, 200, loud}, {0.1, 0, murmur}} << 0.1 << 0.42;
}

void TestPronunciation::nearSilenceTrimmed()
{
    QFETCH(Pieces, pieces);
    QFETCH(double, from);
    QFETCH(double, to);
    const Pcm pcm = tone(pieces);
    // soundSpan returns sample indices. The first is expected about one 10 ms frame before the
    // sound starts, within 11 ms.
    const auto [first, last] = soundSpan(pcm);
    // The frame before the first sound stays.
    QVERIFY2(std::abs(double(first) / pcm.rate - (from - 0.01)) <= 0.011,
             qPrintable(QString::number(double(first) / pcm.rate)));
    QVERIFY2(std::abs(double(last) / pcm.rate - to) <= 0.011, qPrintable(QString::number(double(last) / pcm.rate)));
    // An empty Pcm gives the span {0, 0}.
    QCOMPARE(soundSpan(Pcm{}), (QPair<qsizetype, qsizetype>{0, 0}));
}

void TestPronunciation::trimmedWhereTheSpeechIs_data()
{
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<QString>("form");  // festival's segments, "#" its pauses
    QTest::addColumn<double>("tempo");
    QTest::addColumn<double>("from");  // seconds kept
    QTest::addColumn<double>("to");

    constexpr double faint = 0.005;  // 37 dB under the vowel: a whispered f
    QTest::newRow("a faint f before the vowel stays")
        << Pieces{{0.2, 0, murmur}, {0.08, 0, faint}, {0.3, 200, loud}, {0.1, 0, murmur}} << "#@200 f@80 a1@300 #@100"
        << 1.0 << 0.185 << 0.595;
    QTest::newRow("a faint f after the vowel stays")
        << Pieces{{0.1, 0, murmur}, {0.3, 200, loud}, {0.1, 0, faint}, {0.2, 0, murmur}} << "#@100 o1@300 f@100 #@200"
        << 1.0 << 0.085 << 0.515;
    // Like "ottanta": festival's pause before the word holds a murmur.
    QTest::newRow("murmur in the pause left out") << Pieces{{0.17, 0, murmur}, {0.3, 200, loud}, {0.05, 0, murmur}}
                                                  << "#@170 o1@300 #@50" << 1.0 << 0.155 << 0.485;
    QTest::newRow("a click after the word left out")
        << Pieces{{0.05, 0, 0}, {0.3, 200, loud}, {0.3, 0, 0}, {0.01, 0, 0.9}, {0.05, 0, 0}} << "#@50 a1@300 #@360"
        << 1.0 << 0.035 << 0.365;
    QTest::newRow("a pause inside the text is speech")
        << Pieces{{0.1, 0, 0}, {0.2, 200, loud}, {0.1, 0, 0}, {0.2, 200, loud}, {0.1, 0, 0}}
        << "#@100 a1@200 #@100 e1@200 #@100" << 1.0 << 0.085 << 0.615;
    QTest::newRow("spoken faster than festival's times")
        << Pieces{{0.05, 0, 0}, {0.15, 200, loud}, {0.1, 0, 0}} << "#@100 a1@300 #@200" << 2.0 << 0.0425 << 0.2075;
    QTest::newRow("room at the edges ends with the recording")
        << Pieces{{0.3, 200, loud}} << "#@5 a1@290 #@5" << 1.0 << 0.0 << 0.3;
    QTest::newRow("nothing but a pause") << Pieces{{0.3, 0, murmur}} << "#@300" << 1.0 << 0.0 << 0.0;
}

void TestPronunciation::trimmedWhereTheSpeechIs()
{
    QFETCH(Pieces, pieces);
    QFETCH(QString, form);
    QFETCH(double, tempo);
    QFETCH(double, from);
    QFETCH(double, to);
    const Pcm pcm = tone(pieces);
    SpokenText said = saidText(form, {});
    // The pause segments "#" get word -1, so they belong to no word.
    for (SpokenSegment& s : said.segments)
        if (s.phone == u"#")
            s.word = -1;
    // In the rows, the kept span reaches 15 ms past the speech on each side, matching the 0.015
    // passed here, and half that at tempo 2.0: there the a1 starts at 0.05 s and is kept from
    // 0.0425 s. Both ends must match within 1 ms.
    const auto [first, last] = speechSpan(pcm, speechStretch(said), 0.015, tempo);
    QVERIFY2(std::abs(double(first) / pcm.rate - from) < 0.001, qPrintable(QString::number(double(first) / pcm.rate)));
    QVERIFY2(std::abs(double(last) / pcm.rate - to) < 0.001, qPrintable(QString::number(double(last) / pcm.rate)));
}

void TestPronunciation::vowelComparison_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QStringList>("phones");  // the voice's words
    QTest::addColumn<bool>("agree");

    // In the spoken form, a grave accent (è, ò) expects the open phone E or O, and an acute accent
    // (é, ó) expects the closed e or o.
    QTest::newRow("tré closed") << "tré" << QStringList{"t r e1"} << true;
    QTest::newRow("tré said open") << "tré" << QStringList{"t r E1"} << false;
    QTest::newRow("the fruit open") << "la pèsca" << QStringList{"l a", "p E1 s k a"} << true;
    QTest::newRow("fishing said as the fruit")
        << "la pésca sportiva" << QStringList{"l a", "p E1 s k a", "s p o r t i1 v a"} << false;
    QTest::newRow("córsa said open") << "la córsa" << QStringList{"l a", "k O1 r s a"} << false;
    QTest::newRow("o and e apart") << "la mòto" << QStringList{"l a", "m E1 t o"} << false;
    QTest::newRow("no e or o stressed") << "il cane" << QStringList{"i l", "k a1 n e"} << true;
    QTest::newRow("a stressed o the table leaves out") << "il topo" << QStringList{"i l", "t O1 p o"} << false;
    QTest::newRow("unstressed vowels unchecked")
        << "le tré e mèzza" << QStringList{"l E", "t r e1", "e", "m E1 dz dz a"} << true;
    QTest::newRow("hyphen parts") << "lo yò-yò" << QStringList{"l o", "j O1", "j O1"} << true;
    QTest::newRow("second word wrong") << "il pésce rósso" << QStringList{"i l", "p e1 S S e", "r O1 s s o"} << false;
    QTest::newRow("a word missing") << "la nébbia" << QStringList{"n e1 b b j a"} << false;
}

void TestPronunciation::vowelComparison()
{
    QFETCH(QString, spoken);
    QFETCH(QStringList, phones);
    QFETCH(bool, agree);
    // vowelMismatch returns an empty string exactly when every stressed e and o agrees.
    QCOMPARE(vowelMismatch(spoken, said(phones)).isEmpty(), agree);
}

void TestPronunciation::vowelTableLines()
{
    QList<StressEntry> rows;
    QString error;
    // A "# ..." after a row is dropped, and "=" gives the row a spoken form of its own.
    QVERIFY2(parseVowelTable(QStringLiteral("test"),
                             QStringLiteral("# comment\nla pèsca\nil tablet = il tèblet   # said as in English\n"),
                             rows, error),
             qPrintable(error));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].item, QStringLiteral("il tablet"));
    QCOMPARE(rows[1].spoken, QStringLiteral("il tèblet"));
    QVERIFY(!parseVowelTable(QStringLiteral("test"), QStringLiteral("la pèsca\nla pesca\n"), rows, error));
    QCOMPARE(error, QStringLiteral("test:2: no e or o marked open or closed"));
}

void TestPronunciation::pitchOfATone()
{
    // The 220 Hz tone runs from 0.1 to 0.4 s. Each check time is turned into a frame index by
    // dividing it by the track's step.
    const PitchTrack track = trackPitch(tone({{0.1, 0, murmur}, {0.3, 220, loud}, {0.1, 0, murmur}}));
    for (double t : {0.15, 0.25, 0.35})
        QVERIFY2(std::abs(track.hz[qsizetype(t / track.step)] - 220) < 2,
                 qPrintable(QString::number(track.hz[qsizetype(t / track.step)])));
    // 0.03 s lies in the leading murmur, which must read as 0 Hz.
    QCOMPARE(track.hz[qsizetype(0.03 / track.step)], 0.0);  // near-silence is unvoiced
}

void TestPronunciation::pitchPeakInTheSound_data()
{
    QTest::addColumn<Pieces>("sound");
    QTest::addColumn<QString>("form");  // where the syllables lie in the sound
    QTest::addColumn<double>("peakHz");
    QTest::addColumn<bool>("inside");

    // 190 Hz rising to 260 Hz from 0.30 to 0.40 s.
    const Pieces rise = {{0.3, 190, loud}, {0.1, 260, loud}, {0.15, 190, loud}};
    // The e1 spans 0.25 to 0.40 s and holds the 260 Hz stretch from 0.30 to 0.40 s.
    QTest::newRow("peak in the stressed syllable") << rise << "m@250 e1@150 l@50 a@100" << 260.0 << true;
    // The e1 spans 0.05 to 0.20 s, and the 260 Hz stretch falls in the a, from 0.25 to 0.55 s.
    QTest::newRow("peak after it") << rise << "m@50 e1@150 l@50 a@300" << 260.0 << false;
    // Only the vowels' pitch counts: a consonant's few periodic frames make no accent.
    QTest::newRow("peak in a consonant after it") << Pieces{{0.3, 210, loud}, {0.1, 260, loud}, {0.2, 190, loud}}
                                                  << "m@50 e1@200 l@50 s@100 t@50 a@150" << 210.0 << true;
}

void TestPronunciation::pitchPeakInTheSound()
{
    QFETCH(Pieces, sound);
    QFETCH(QString, form);
    QFETCH(double, peakHz);
    QFETCH(bool, inside);
    const WaveAccent accent = measureWaveAccent(saidText(form, {}), trackPitch(tone(sound)));
    QVERIFY2(std::abs(accent.peakHz - peakHz) < 3, qPrintable(QString::number(accent.peakHz)));
    QCOMPARE(accent.peakInStressedSyllable, inside);
}

// The table's rows matched with the built-in words. A row without a spelling of its own is
// the word with its stressed vowels in capitals, so it is matched without regard to case.
QStringList TestPronunciation::loadTable()
{
    QList<StressEntry> rows;
    QString error;
    // A parse failure returns its error alone, before m_checked is cleared, so earlier contents
    // stay.
    if (!parseStressTable(QStringLiteral(RZ_STRESS_TABLE), readText(QStringLiteral(RZ_STRESS_TABLE)), rows, error))
        return {error};
    QList<TopicWords> topics;
    if (!readWordFile(QStringLiteral(RZ_WORD_FILE), topics, error))
        return {error};
    // Words are keyed in lower case, so of two words differing only in case, the later one is
    // kept.
    QHash<QString, QString> words;  // lower case -> as written
    for (const TopicWords& topic : topics)
        for (const QString& word : topic.words)
            words.insert(word.toLower(), word);
    QStringList problems;
    QSet<QString> seen;
    m_checked.clear();
    for (const StressEntry& row : std::as_const(rows)) {
        // Duplicates are keyed in lower case, so a row repeated with different capitals also
        // counts as twice.
        const QString key = row.item.toLower();
        if (seen.contains(key))
            problems << QStringLiteral("\"%1\" twice in the table").arg(row.item);
        seen.insert(key);
        if (!words.contains(key))
            problems << QStringLiteral("\"%1\" is no built-in word").arg(row.item);
        else
            m_checked.append({words.value(key), row.spoken});
    }
    // Every built-in word without a row is reported.
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        if (!seen.contains(it.key()))
            problems << QStringLiteral("\"%1\" has no stress in the table").arg(it.value());
    // The vowel table: a row for a built-in word at most once; the words without one have no
    // stressed e or o, which the voice check below finds.
    QList<StressEntry> vowelRows;
    // A failed vowel-table parse is reported, but the check goes on with whatever rows were
    // parsed.
    if (!parseVowelTable(QStringLiteral(RZ_VOWEL_TABLE), readText(QStringLiteral(RZ_VOWEL_TABLE)), vowelRows, error))
        problems << error;
    QHash<QString, StressEntry> byItem;
    for (const StressEntry& row : std::as_const(vowelRows)) {
        const QString key = plainVowels(row.item);
        if (byItem.contains(key))
            problems << QStringLiteral("\"%1\" twice in the vowel table").arg(row.item);
        byItem.insert(key, row);
    }
    m_vowels.clear();
    for (const StressEntry& e : std::as_const(m_checked)) {
        const QString key = plainVowels(e.item);
        // take() removes each matched row, so the rows left over afterwards have no built-in word.
        // A word without a row keeps its own entry, whose text marks no open or closed vowel.
        m_vowels.append(byItem.contains(key) ? StressEntry{e.item, byItem.take(key).spoken} : e);
    }
    for (const StressEntry& row : std::as_const(byItem))
        problems << QStringLiteral("\"%1\" in the vowel table is no built-in word").arg(row.item);
    return problems;
}

void TestPronunciation::tableAndWordsAgree()
{
    const QStringList problems = loadTable();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

const QList<SpokenText>& TestPronunciation::spokenTable()
{
    // The problems are ignored here; tableAndWordsAgree reports them.
    if (m_checked.isEmpty())
        loadTable();
    if (m_spoken.isEmpty() && !m_checked.isEmpty()) {
        Tools tools;
        tools.festival = QStringLiteral(RZ_FESTIVAL);
        tools.lexicon = QStringLiteral(RZ_LEXICON);
        QStringList items;
        for (const StressEntry& e : std::as_const(m_checked))
            items << e.item;
        QString error;
        // On failure, only a warning is printed. m_spoken stays empty, so the callers' size checks
        // fail and the next call tries festival again.
        if (!listPhones(tools, items, m_spoken, error))
            qWarning("%s", qPrintable(error));
    }
    return m_spoken;
}

void TestPronunciation::voiceStressesEveryWordAsTheTableSays()
{
    const QList<SpokenText>& spoken = spokenTable();
    QVERIFY(!m_checked.isEmpty());
    QCOMPARE(spoken.size(), m_checked.size());
    QStringList problems;
    for (qsizetype i = 0; i < m_checked.size(); ++i) {
        // Each word is compared with the row's spoken form, which marks the stressed vowel in
        // capitals.
        const QString problem = stressMismatch(m_checked[i].spoken, spoken[i].words);
        if (!problem.isEmpty())
            problems << m_checked[i].item + QStringLiteral(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Every stressed e and o of every built-in word open or closed as the vowel table says.
void TestPronunciation::voiceSaysEveryOpenAndClosedVowelAsTheTableSays()
{
    const QList<SpokenText>& spoken = spokenTable();
    // Both sizes are checked before indexing, since the three lists are paired by position.
    QCOMPARE(m_vowels.size(), m_checked.size());
    QCOMPARE(spoken.size(), m_vowels.size());
    QStringList problems;
    for (qsizetype i = 0; i < m_vowels.size(); ++i)
        if (const QString problem = vowelMismatch(m_vowels[i].spoken, spoken[i].words); !problem.isEmpty())
            problems << m_vowels[i].item + QStringLiteral(": ") + problem;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Every built-in word from festival's own segments: the stressed vowel the longest, the pitch
// peak on it, function words unstressed.
void TestPronunciation::everyWordHasAnAudibleAccent()
{
    const QList<SpokenText>& spoken = spokenTable();
    QVERIFY(!m_checked.isEmpty());
    QCOMPARE(spoken.size(), m_checked.size());
    QStringList problems;
    for (qsizetype i = 0; i < m_checked.size(); ++i) {
        const QString problem = accentProblem(spoken[i]);
        if (!problem.isEmpty())
            problems << m_checked[i].item + QStringLiteral(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The spoken alphabet goes through the same voice: "di" and "i lunga" said alone or with
// another word keep a stressed vowel.
void TestPronunciation::everyLetterNameHasAnAudibleAccent()
{
    Tools tools;
    tools.festival = QStringLiteral(RZ_FESTIVAL);
    tools.lexicon = QStringLiteral(RZ_LEXICON);
    QList<SpokenText> spoken;
    QString error;
    // The result is paired by index with italianLetterNames().
    QVERIFY2(listPhones(tools, italianLetterNames(), spoken, error), qPrintable(error));
    QStringList problems;
    for (qsizetype i = 0; i < spoken.size(); ++i)
        if (const QString problem = accentProblem(spoken[i]); !problem.isEmpty())
            problems << italianLetterNames()[i] + QStringLiteral(": ") + problem;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestPronunciation::misreadWordsSaidRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("phones");  // syllables apart by "|", as the voice says them

    QTest::newRow("fishing, not the fruit") << "la pesca sportiva" << 1 << "p e1 | s k a";
    QTest::newRow("the fruit") << "la pesca" << 1 << "p E1 | s k a";
    QTest::newRow("voiced zz of mezza") << "le tre e mezza" << 3 << "m E1 dz | dz a";
    QTest::newRow("sciare with its i") << "sciare" << 0 << "S i | a1 | r e";
    QTest::newRow("water with a v") << "il water" << 1 << "v a1 | t e r";
    QTest::newRow("au in one syllable: autobus") << "l'autobus" << 0 << "l a1 u | t o | b u s";
    QTest::newRow("au in one syllable: flauto") << "il flauto" << 1 << "f l a1 u | t o";
    QTest::newRow("au in one syllable: idraulico") << "l'idraulico" << 0 << "l i | d r a1 u | l i | k o";
    QTest::newRow("tre closed") << "tre" << 0 << "t r e1";
    QTest::newRow("tre closed in the hour") << "le tre e mezza" << 1 << "t r e1";
    QTest::newRow("corsa closed") << "la corsa" << 1 << "k o1 r | s a";
    QTest::newRow("nebbia closed") << "la nebbia" << 1 << "n e1 b | b j a";
}

void TestPronunciation::misreadWordsSaidRight()
{
    QFETCH(QString, text);
    QFETCH(int, word);
    QFETCH(QString, phones);
    Tools tools;
    tools.festival = QStringLiteral(RZ_FESTIVAL);
    tools.lexicon = QStringLiteral(RZ_LEXICON);
    QList<SpokenText> spoken;
    QString error;
    QVERIFY2(listPhones(tools, {text}, spoken, error), qPrintable(error));
    QStringList syllables;
    // Collects the phones of the chosen word. A new syllable starts whenever the segment's
    // syllable number changes, giving for example "p E1 | s k a".
    int syllable = -1;
    for (const SpokenSegment& s : spoken[0].segments) {
        if (s.word != word)
            continue;
        if (s.syllable != syllable)
            syllables << QString();
        syllable = s.syllable;
        syllables.last() += (syllables.last().isEmpty() ? QString() : QStringLiteral(" ")) + s.phone;
    }
    // The word index counts from 0 within the text, so in "la pesca sportiva", 1 is "pesca".
    QCOMPARE(syllables.join(QStringLiteral(" | ")), phones);
}

// Built-in words with articles and prepositions: festival is given those as function words
// without stress, and every other word with one stressed vowel.
void TestPronunciation::functionWordsSaidUnstressed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marks");
    QTest::newRow("di") << "il succo di frutta"
                        << "-0 1 -0 1";
    QTest::newRow("della") << "la cassetta della posta"
                           << "-0 1 -0 1";
    QTest::newRow("del") << QString::fromUtf8("la macchina del caffè") << "-0 1 -0 1";
    QTest::newRow("da") << "il ferro da stiro"
                        << "-0 1 -0 1";
    QTest::newRow("a") << "la scala a pioli"
                       << "-0 1 -0 1";
    QTest::newRow("article alone before its noun") << "gli occhiali"
                                                   << "-0 1";
}

void TestPronunciation::functionWordsSaidUnstressed()
{
    QFETCH(QString, text);
    QFETCH(QString, marks);
    Tools tools;
    tools.festival = QStringLiteral(RZ_FESTIVAL);
    tools.lexicon = QStringLiteral(RZ_LEXICON);
    QList<SpokenText> spoken;
    QString error;
    QVERIFY2(listPhones(tools, {text}, spoken, error), qPrintable(error));
    // The marks use the stressMarks form: "-0" for a function word said unstressed, or the count
    // of stressed vowels.
    QCOMPARE(stressMarks(spoken[0]), marks);
    // The same text must also pass every accent check.
    QCOMPARE(accentProblem(spoken[0]), QString());
}

QTEST_GUILESS_MAIN(TestPronunciation)
#include "test_pronunciation.moc"
