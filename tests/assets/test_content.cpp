// Checks the generated program folder as the program will find it: the topic list, every
// topic's pictures and pronunciations, the spoken alphabet, the effects, the board pictures,
// and every picture's sharp copy at twice its size.

#include "audio.h"
#include "test_case.h"
#include "wordfile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>
#include <QTest>

#include "vocabulary/get_words.h"

#include <algorithm>
#include <array>
#include <cmath>

using rz::assets::Pcm;
using rz::assets::TopicWords;

namespace {

// The built-in topics are the chooser's titles 0..78; "Altri" is the user's own file.
constexpr int builtInCount = otherFileIndex;
static_assert(builtInCount == 79);

constexpr QSize pictureSize(250, 180);
constexpr QSize boardPictureSize(186, 140);

// Empty when the picture decodes as `format` at `size`, otherwise what is wrong.
QString pictureProblem(const QString& path, const QByteArray& format, QSize size)
{
    QImageReader reader(path);
    const QByteArray actual = reader.format();  // read before decoding, which closes the file
    const QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("%1: %2").arg(path, reader.errorString());
    if (actual != format)
        return QStringLiteral("%1: %2 instead of %3")
            .arg(path, QString::fromLatin1(actual), QString::fromLatin1(format));
    if (size.isValid() && image.size() != size)
        return QStringLiteral("%1: %2 x %3 instead of %4 x %5")
            .arg(path)
            .arg(image.width())
            .arg(image.height())
            .arg(size.width())
            .arg(size.height());
    return {};
}

double peak(const Pcm& pcm)
{
    int top = 0;
    for (const int16_t s : pcm.samples)
        top = std::max(top, std::abs(int(s)));
    return top / 32768.0;
}

// How many samples sit at the loudest value: a few in a clean voice, a run of them where
// the tops were cut flat.
int samplesAtPeak(const Pcm& pcm)
{
    int top = 0, count = 0;
    for (const int16_t s : pcm.samples) {
        const int a = std::abs(int(s));
        if (a > top) {
            top = a;
            count = 0;
        }
        count += a == top;
    }
    return top ? count : 0;
}

enum class Kind { Effect, Voice };

// Empty when the file is a 16-bit PCM WAV of minSeconds up to (not including) maxSeconds,
// and, when it must be heard, has a sample above a whisper; a voice must not clip.
QString soundProblem(const QString& path, double minSeconds, double maxSeconds, bool audible, Kind kind = Kind::Effect)
{
    Pcm pcm;
    QString error;
    if (!rz::assets::readWav(path, pcm, error))
        return error;
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.rate < 8000)
        return QStringLiteral("%1: %2 channels at %3 Hz").arg(path).arg(pcm.channels).arg(pcm.rate);
    if (pcm.seconds() < minSeconds || pcm.seconds() >= maxSeconds)
        return QStringLiteral("%1: lasts %2 s").arg(path).arg(pcm.seconds(), 0, 'f', 3);
    if (audible && peak(pcm) < 0.05)
        return QStringLiteral("%1: silent").arg(path);
    // Effects may be square waves, flat on purpose; a voice is not.
    if (const int atPeak = samplesAtPeak(pcm); kind == Kind::Voice && atPeak >= 8)
        return QStringLiteral("%1: clipped, %2 samples at the peak value").arg(path).arg(atPeak);
    return {};
}

QString joined(const QStringList& problems)
{
    return problems.join(u'\n');
}

// "Pictures/menu.jpg" -> "Pictures/menu@2x.jpg", the name the program looks for.
QString sharpName(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// How far a 2x picture, brought down to 1x by averaging each 2 x 2 block of its pixels, lies
// from the 1x picture, per channel: the mean absolute difference over the whole picture, and
// the largest over a tile of tileSide x tileSide 1x pixels, where a tile's differences are
// added with their signs first. The tile finds what the mean spreads thin, a line drawn at
// another width or a part moved or missing, while an edge that the JPEG coding or the font's
// hinting moves by a fraction of a pixel, one side lighter and the other darker, cancels out.
struct Likeness {
    double mean = 0;
    double worstTile = 0;
};

constexpr int tileSide = 12;

Likeness likeness(const QImage& one, const QImage& two)
{
    const QImage a = one.convertToFormat(QImage::Format_RGB32), b = two.convertToFormat(QImage::Format_RGB32);
    const int w = a.width(), h = a.height();
    const int tilesX = (w + tileSide - 1) / tileSide, tilesY = (h + tileSide - 1) / tileSide;
    QList<std::array<double, 3>> tileSums(tilesX * tilesY);
    QList<int> tilePixels(tilesX * tilesY);
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* top = reinterpret_cast<const QRgb*>(b.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const QRgb*>(b.constScanLine(2 * y + 1));
        for (int x = 0; x < w; ++x) {
            const int tile = (y / tileSide) * tilesX + x / tileSide;
            ++tilePixels[tile];
            for (int c = 0; c < 3; ++c) {
                auto channel = [shift = 16 - 8 * c](QRgb pixel) { return int(pixel >> shift) & 0xFF; };
                const double average = (channel(top[2 * x]) + channel(top[2 * x + 1]) + channel(bottom[2 * x]) +
                                        channel(bottom[2 * x + 1])) /
                                       4.0;
                const double d = average - channel(row[x]);
                sum += std::abs(d);
                tileSums[tile][c] += d;
            }
        }
    }
    Likeness result;
    result.mean = sum / (3.0 * w * h);
    for (qsizetype i = 0; i < tileSums.size(); ++i) {
        const auto& t = tileSums[i];
        result.worstTile =
            std::max(result.worstTile, (std::abs(t[0]) + std::abs(t[1]) + std::abs(t[2])) / (3.0 * tilePixels[i]));
    }
    return result;
}

// The bounds, measured over every built-in picture with the generator as it is: a mean of at
// most 3.65 (JPEG's noise at sharp edges) and a tile of at most 7.1 (an own drawing's thin
// lines). A colour's splash outlined with a pen of fixed width instead of one in proportion
// gives tiles of 8 to 19, above 14 in 16 of its 18 pictures; the players' squares with their
// shine placed in pixels give a mean of 7 and more.
constexpr double sharpMeanBound = 5.0, sharpTileBound = 10.0;
// The board's textures are smooth: theirs lie at most at 1.36, and at 2.2 and above when the
// grain is drawn per pixel of the sharp copy, twice as fine as in the 1x picture.
constexpr double textureMeanBound = 1.8;

// Empty when the sharp copy of the picture at `path` is there, in its format, exactly twice
// its size and, brought down to 1x, within the bounds of the 1x picture.
QString sharpCopyProblem(const QString& path, double meanBound, double tileBound)
{
    const QString sharp = sharpName(path);
    QImageReader oneReader(path), twoReader(sharp);
    const QByteArray oneFormat = oneReader.format(), twoFormat = twoReader.format();
    const QImage one = oneReader.read(), two = twoReader.read();
    if (one.isNull())
        return QStringLiteral("%1: %2").arg(path, oneReader.errorString());
    if (two.isNull())
        return QStringLiteral("%1: %2").arg(sharp, twoReader.errorString());
    if (twoFormat != oneFormat)
        return QStringLiteral("%1: %2 beside %3")
            .arg(sharp, QString::fromLatin1(twoFormat), QString::fromLatin1(oneFormat));
    if (two.size() != one.size() * 2)
        return QStringLiteral("%1: %2 x %3 instead of %4 x %5")
            .arg(sharp)
            .arg(two.width())
            .arg(two.height())
            .arg(one.width() * 2)
            .arg(one.height() * 2);
    const Likeness l = likeness(one, two);
    if (l.mean > meanBound || l.worstTile > tileBound)
        return QStringLiteral("%1: %2 per channel from the 1x picture on average, %3 in its worst %4 x %4 tile")
            .arg(sharp)
            .arg(l.mean, 0, 'f', 2)
            .arg(l.worstTile, 0, 'f', 2)
            .arg(tileSide);
    return {};
}

}  // namespace

class TestContent : public TestCase {
    Q_OBJECT

    const QString m_app = QStringLiteral(RZ_APP_FOLDER);
    QByteArray m_wordFile;
    QList<TopicWords> m_topics;
    QStringList m_badLines;

private slots:
    void initTestCase();
    void everyTitleOnceWithAFolderAndNineWords();
    void topicListReadsBackThroughWindows1252();
    void topicPicturesAndPronunciations_data();
    void topicPicturesAndPronunciations();
    void alphabetAndEffects();
    void boardPictures();
    void sharpCopies_data();
    void sharpCopies();
};

void TestContent::initTestCase()
{
    QFile file(m_app + QStringLiteral("/words_i.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    m_wordFile = file.readAll();
    // The file holds one record per line, so a missing or extra item is reported on its own
    // line instead of shifting every later record.
    int lineNumber = 0;
    for (const QByteArray& line : m_wordFile.split('\n')) {
        ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        QString error;
        const QList<TopicWords> records = rz::assets::parseWordFile(line, error);
        if (records.size() == 1)
            m_topics << records.front();
        else
            m_badLines << QStringLiteral("line %1: not one record of 11 items").arg(lineNumber);
    }
}

void TestContent::everyTitleOnceWithAFolderAndNineWords()
{
    QStringList problems = m_badLines;
    QSet<QString> expected;
    for (const QString& title : topicTitles().mid(0, builtInCount))
        expected.insert(title);
    QSet<QString> seenTitles, seenFolders;
    static const QRegularExpression folderName(QStringLiteral("^[a-z0-9_]+$"));
    for (const TopicWords& topic : std::as_const(m_topics)) {
        if (!expected.contains(topic.title))
            problems << QStringLiteral("\"%1\" is not a built-in title").arg(topic.title);
        if (seenTitles.contains(topic.title))
            problems << QStringLiteral("\"%1\" twice").arg(topic.title);
        seenTitles.insert(topic.title);
        if (!folderName.match(topic.folder).hasMatch() || seenFolders.contains(topic.folder))
            problems << QStringLiteral("\"%1\": folder \"%2\" not short lower-case ASCII or not unique")
                            .arg(topic.title, topic.folder);
        seenFolders.insert(topic.folder);
        for (const QString& word : topic.words)
            if (word.trimmed().isEmpty() || word.size() > 25)
                problems << QStringLiteral("\"%1\": word \"%2\"").arg(topic.title, word);
    }
    for (const QString& title : std::as_const(expected))
        if (!seenTitles.contains(title))
            problems << QStringLiteral("\"%1\" is missing").arg(title);
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    QCOMPARE(m_topics.size(), builtInCount);
}

void TestContent::topicListReadsBackThroughWindows1252()
{
    QStringDecoder decode("windows-1252");
    QStringEncoder encode("windows-1252");
    QVERIFY(decode.isValid() && encode.isValid());
    const QString text = decode(m_wordFile);
    QVERIFY(!decode.hasError());
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character: they would decode to controls.
    const auto undefined =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80 && c.unicode() < 0xA0; });
    QVERIFY2(undefined == text.end(), qPrintable(QStringLiteral("byte 0x%1 at character %2")
                                                     .arg(undefined->unicode(), 0, 16)
                                                     .arg(undefined - text.begin())));
    const QByteArray again = encode(text);
    QVERIFY(!encode.hasError());
    QCOMPARE(again, m_wordFile);

    // The accented letters survive: the file says exactly what the UTF-8 master says.
    QFile master(QStringLiteral(RZ_WORDS_MASTER));
    QVERIFY(master.open(QIODevice::ReadOnly));
    QString expected = QString::fromUtf8(master.readAll());
    QString actual = text;
    expected.remove(u'\r');
    actual.remove(u'\r');
    QCOMPARE(actual, expected);
    QVERIFY(text.contains(QStringLiteral("caffè")));
}

void TestContent::topicPicturesAndPronunciations_data()
{
    QTest::addColumn<QString>("folder");
    for (const TopicWords& topic : std::as_const(m_topics))
        QTest::newRow(qPrintable(topic.title)) << topic.folder;
}

void TestContent::topicPicturesAndPronunciations()
{
    QFETCH(QString, folder);
    QStringList problems;
    for (int n = 0; n < 9; ++n) {
        const QString stem = QStringLiteral("%1/%2%3").arg(folder, folder).arg(n);
        for (const QString& problem :
             {pictureProblem(m_app + QStringLiteral("/Pictures/") + stem + QStringLiteral(".jpg"), "jpeg", pictureSize),
              pictureProblem(m_app + QStringLiteral("/Pictures/") + stem + QStringLiteral("a.jpg"), "jpeg",
                             boardPictureSize),
              soundProblem(m_app + QStringLiteral("/Sounds/") + stem + QStringLiteral(".wav"), 0.2, 3.0, true,
                           Kind::Voice)})
            if (!problem.isEmpty())
                problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
}

void TestContent::alphabetAndEffects()
{
    const QString sounds = m_app + QStringLiteral("/Sounds/");
    QStringList problems;
    for (int code = 'A'; code <= 'Z'; ++code)
        problems << soundProblem(sounds + QStringLiteral("Alphabet/Alphabet%1.wav").arg(code), 0.1, 3.0, true,
                                 Kind::Voice);
    const struct {
        const char* name;
        double minSeconds, maxSeconds;
        bool audible;
    } effects[] = {
        {"Blank.wav", 0.001, 1.0, false},  // the silence that cuts off a playing sound
        {"Music.wav", 30.0, 120.0, true},  // the menu loop
        {"success.wav", 0.005, 3.0, true}, {"laugh.wav", 0.005, 3.0, true},    {"dingdong.wav", 0.005, 3.0, true},
        {"error.wav", 0.005, 3.0, true},   {"complete.wav", 0.005, 3.0, true}, {"uhu.wav", 0.005, 3.0, true},
        {"click.wav", 0.005, 3.0, true},
    };
    for (const auto& e : effects)
        problems << soundProblem(sounds + QLatin1String(e.name), e.minSeconds, e.maxSeconds, e.audible);
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
}

void TestContent::boardPictures()
{
    const QString pictures = m_app + QStringLiteral("/Pictures/");
    QStringList problems = {
        pictureProblem(pictures + QStringLiteral("santa fe stucco.bmp"), "bmp", QSize()),
        pictureProblem(pictures + QStringLiteral("blue.jpg"), "jpeg", QSize()),
        pictureProblem(pictures + QStringLiteral("red.jpg"), "jpeg", QSize()),
        pictureProblem(pictures + QStringLiteral("question_mark.jpg"), "jpeg", QSize()),
    };
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
}

void TestContent::sharpCopies_data()
{
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<double>("meanBound");
    for (const TopicWords& topic : std::as_const(m_topics)) {
        QStringList pictures;
        for (int n = 0; n < 9; ++n)
            for (const char* suffix : {"", "a"})
                pictures << QStringLiteral("%1/%1%2%3.jpg").arg(topic.folder).arg(n).arg(QLatin1String(suffix));
        QTest::newRow(qPrintable(topic.title)) << pictures << sharpMeanBound;
    }
    QTest::newRow("board textures") << QStringList{QStringLiteral("santa fe stucco.bmp"), QStringLiteral("blue.jpg"),
                                                   QStringLiteral("red.jpg")}
                                    << textureMeanBound;
    QTest::newRow("question mark, menu and cover")
        << QStringList{QStringLiteral("question_mark.jpg"), QStringLiteral("menu.jpg"),   QStringLiteral("cover0.jpg"),
                       QStringLiteral("cover1.jpg"),        QStringLiteral("cover2.jpg"), QStringLiteral("cover3.jpg")}
        << sharpMeanBound;
}

void TestContent::sharpCopies()
{
    QFETCH(QStringList, pictures);
    QFETCH(double, meanBound);
    QStringList problems;
    for (const QString& picture : std::as_const(pictures))
        problems << sharpCopyProblem(m_app + QStringLiteral("/Pictures/") + picture, meanBound, sharpTileBound);
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
}

QTEST_GUILESS_MAIN(TestContent)
#include "test_content.moc"
