/*
 * Tests loadTopic, which reads a built-in topic from words_i.txt in the program folder, and
 * loadUserFile, which reads a user's word file and draws nine of its lines. Each test writes files
 * into a TestApp and sets the AppState fields the loader reads, topicTitle or wordFilePath. It
 * then calls the loader and checks AppState, the messages and beeps, and the reseeds. Draws are
 * scripted by pushing fractions to t.random.script, so which line lands in which word slot is
 * fixed. A failure must give one beep and one titled message and leave the first word empty.
 */
#include "stuck_files.h"
#include "test_case.h"
#include "topic_fixtures.h"

#include "vocabulary/topic_loader.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>

namespace {

// A rejected file's message: the alarm, and on its second line what is wrong.
QString invalidFile(const QString& reason)
{
    return QStringLiteral("  Invalid file ! \n") + reason;
}
QString picturesNotFound(const QString& picture)
{
    return QStringLiteral("  Picture(s) not found ! \nManca o non si legge l'immagine %1.").arg(picture);
}

// The words are given as single bytes, which the loading test expects back as "l'uva", "la città"
// and, in capitals, ×ß.
const QByteArray fruitRecord =
    topicRecord("La frutta (1)", "frutta1",
                {"la mela", "l\x92uva", "la citt\xE0", "\xF7\xFF", "la pera", "e", "f", "g", "la ciliegia"});

// A program folder with two topics, the second with all its pictures.
void writeTwoTopics(TestApp& t)
{
    // animali gets no pictures, so only "La frutta (1)" can load here.
    writeTopicList(t, topicRecord("Gli animali domestici", "animali", numberedWords("animali")) + fruitRecord);
    writeTopicPictures(t, QStringLiteral("frutta1"));
}

// What a user writes: one word per line, in UTF-8 unless told.
QString writeUserFile(TestApp& t, const QString& name, const QStringList& lines, const char* lineEnd = "\n")
{
    const QString path = t.path(name);
    // Every line ends with lineEnd, the last one included.
    writeFile(path, lines.join(QLatin1String(lineEnd)).toUtf8() + lineEnd);
    return path;
}

QStringList wordLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("parola %1").arg(i);
    return lines;
}

// Scripted fractions that draw the line numbers `numbers` from a file of `count` lines.
void drawLines(TestApp& t, const QList<int>& numbers, int count)
{
    for (int n : numbers)
        t.random.script.push_back((n + 0.5) / count);
}

void checkReported(TestApp& t, const QString& message)
{
    QCOMPARE(t.beeper.beeps, 1);
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QCOMPARE(t.messages.shown[0].text, message);
    QCOMPARE(t.messages.shown[0].title, QStringLiteral("Rerozivevo"));
    QVERIFY(t.state().words[0].isEmpty());
}

}  // namespace

class TopicLoaderTest : public TestCase {
    Q_OBJECT
private slots:
    void loadTopicFillsTheTopicInBothLetterForms()
    {
        TestApp t;
        writeTwoTopics(t);
        AppState& s = t.state();
        s.topicTitle = QStringLiteral("La frutta (1)");
        s.userFileLoaded = true;
        s.setupCancelled = true;
        // words[9] lies past the nine words, so it shows the load writes only the first wordCount
        // slots.
        s.words[9] = QStringLiteral("untouched");

        loadTopic(t.app);

        QVERIFY(t.messages.shown.empty());
        QCOMPARE(s.wordFilePath, s.appFolder + "words_i.txt");
        QCOMPARE(s.topicFolder, QStringLiteral("frutta1"));
        QCOMPARE(s.wordCount, 9);
        // Loading a built-in topic clears both flags that were set above.
        QVERIFY(!s.userFileLoaded);
        QVERIFY(!s.setupCancelled);
        QCOMPARE(s.words[0], u"la mela"_qs);
        QCOMPARE(s.words[1], u"l'uva"_qs);
        QCOMPARE(s.wordsUpper[1], u"L'UVA"_qs);
        QCOMPARE(s.wordsUpper[2], u"LA CITTÀ"_qs);
        QCOMPARE(s.wordsUpper[3], u"\u00D7\u00DF"_qs);
        QCOMPARE(s.words[8], u"la ciliegia"_qs);
        QCOMPARE(s.words[9], u"untouched"_qs);
        QVERIFY(s.wordsUpper[9].isEmpty());
        // A picture name joins the folder, the folder again and the word's index. Word 4 of
        // frutta1 is frutta1/frutta14.jpg, its alternate is frutta14a.jpg, and its sound is the
        // relative frutta1/frutta14.wav.
        QCOMPARE(topicPicturePath(s, 4), s.picturesFolder + "frutta1/frutta14.jpg");
        QCOMPARE(topicAlternatePicturePath(s, 4), s.picturesFolder + "frutta1/frutta14a.jpg");
        QCOMPARE(topicSoundName(s, 4), u"frutta1/frutta14.wav"_qs);
    }

    // Three loads alternate between topics, then the list is rewritten. Each load searches the
    // list again, so the first word always matches the current file.
    void everyLoadReadsTheFileFromItsStart()
    {
        TestApp t;
        writeTwoTopics(t);
        writeTopicPictures(t, QStringLiteral("animali"));
        AppState& s = t.state();
        for (const char* title : {"La frutta (1)", "Gli animali domestici", "La frutta (1)"}) {
            s.topicTitle = QString::fromLatin1(title);
            loadTopic(t.app);
        }
        QCOMPARE(s.topicFolder, QStringLiteral("frutta1"));
        QCOMPARE(s.words[0], u"la mela"_qs);

        // The list is rewritten with new words under the same title, and the next load must see
        // them.
        writeTopicList(t, topicRecord("La frutta (1)", "frutta1", numberedWords("nuova")));
        loadTopic(t.app);
        QCOMPARE(s.words[0], u"nuova 0"_qs);
        QVERIFY(t.messages.shown.empty());
    }

    // List faults leave topicFolder as it was ("vecchio"). Picture faults come after the record is
    // read, so by then the folder has become frutta1.
    void loadTopicReportsWhatItCannotLoad_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("folderAfter");
        const QString listNotFound =
            "  Topic list not found ! \nManca il file words_i.txt nella cartella del programma.";
        const QString titleNotFound = "  Topic not found ! \nL'argomento \"La frutta (3)\" non è in words_i.txt.";
        const QString cutNotFound = "  Topic not found ! \nL'argomento \"La frutta (1)\" non è in words_i.txt.";
        QTest::newRow("no topic list") << "no list" << listNotFound << "vecchio";
        QTest::newRow("topic list is a folder") << "folder" << listNotFound << "vecchio";
        QTest::newRow("title not in the list") << "no title" << titleNotFound << "vecchio";
        QTest::newRow("list ends inside the record") << "cut" << cutNotFound << "vecchio";
        QTest::newRow("broken item before the title")
            << "broken"
            << "  Invalid topic list ! \nLa riga 1 di words_i.txt contiene una parola vuota (due virgole di seguito, "
               "una virgola in fondo o \"\")."
            << "vecchio";
        QTest::newRow("control character in a word")
            << "control"
            << "  Invalid topic list ! \nLa riga 2 di words_i.txt contiene un carattere di controllo, per esempio una "
               "tabulazione: usa gli spazi."
            << "vecchio";
        QTest::newRow("a picture is missing")
            << "missing picture" << picturesNotFound("frutta1/frutta15.jpg") << "frutta1";
        QTest::newRow("a picture is no JPEG")
            << "text picture" << picturesNotFound("frutta1/frutta18.jpg") << "frutta1";
    }
    void loadTopicReportsWhatItCannotLoad()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, folderAfter);
        TestApp t;
        AppState& s = t.state();
        writeTwoTopics(t);
        const QString list = s.appFolder + "words_i.txt";
        if (fault == "no list")
            QFile::remove(list);
        if (fault == "folder")
            QVERIFY(QFile::remove(list) && QDir().mkpath(list));
        if (fault == "cut")
            writeTopicList(t, fruitRecord.left(40));
        if (fault == "broken")
            writeTopicList(t, "Rotto,,\r\n" + fruitRecord);
        if (fault == "control")
            writeTopicList(
                t, "Altro,altro,a,b,c,d,e,f,g,h,i\r\n" + QByteArray(fruitRecord).replace("la pera", "la\tpera"));
        if (fault == "missing picture")
            QFile::remove(s.picturesFolder + "frutta1/frutta15.jpg");
        if (fault == "text picture")
            writeFile(s.picturesFolder + "frutta1/frutta18.jpg", "not a picture");
        s.topicTitle = fault == "no title" ? QStringLiteral("La frutta (3)") : QStringLiteral("La frutta (1)");
        s.topicFolder = QStringLiteral("vecchio");
        s.words[0] = QStringLiteral("vecchia parola");

        loadTopic(t.app);

        checkReported(t, message);
        QCOMPARE(s.topicFolder, folderAfter);
        QVERIFY(!s.userFileLoaded);
    }

    void userFileOfNineLinesUsesEachLineOnceInRandomOrder()
    {
        TestApp t;
        const QString path = writeUserFile(t, "animali.txt", wordLines(9));
        writeUserPictures(t.folder.path(), "animali", {0, 1, 2, 3, 4, 5, 6, 7, 8});
        // the second 8 is drawn again
        drawLines(t, {8, 8, 0, 4, 1, 2, 3, 5, 6, 7}, 9);
        AppState& s = t.state();
        s.wordFilePath = path;

        loadUserFile(t.app);

        QVERIFY(t.messages.shown.empty());
        // The generator is reseeded once for this load.
        QCOMPARE(t.random.reseeds, 1);
        const std::array<int, 9> order{8, 0, 4, 1, 2, 3, 5, 6, 7};
        // Pictures and sounds follow the drawn line numbers, while userFileLines keeps the file's
        // own order.
        QCOMPARE(s.pictureNumber, order);
        QCOMPARE(s.soundNumber, order);
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(s.words[k], QStringLiteral("parola %1").arg(order[k]));
            QCOMPARE(s.wordsUpper[k], QStringLiteral("PAROLA %1").arg(order[k]));
        }
        QCOMPARE(s.userFileLineCount, 9);
        QCOMPARE(s.userFileLines[8], u"parola 8"_qs);
        QCOMPARE(s.wordCount, 9);
        QVERIFY(s.userFileLoaded);
        QCOMPARE(s.userFileFolder, t.folder.path() + "/");
        QCOMPARE(s.topicFolder, u"animali"_qs);
        QCOMPARE(userPicturePath(s, 8), t.path("animali8.jpg"));
        QCOMPARE(userSoundPath(s, 8), t.path("animali8.wav"));
    }

    void userFileLoadsWhenItsWordsAreAllowed_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QString>("reason");  // empty when the file loads
        QTest::newRow("8 lines") << 8 << QList<int>{} << "lista.txt contiene 8 parole: ne servono da 9 a 101.";
        QTest::newRow("101 lines, the last drawn") << 101 << QList<int>{100, 0, 1, 2, 3, 4, 5, 6, 7} << "";
        QTest::newRow("102 lines") << 102 << QList<int>{}
                                   << "lista.txt contiene più di 101 parole: ne servono da 9 a 101.";
    }
    void userFileLoadsWhenItsWordsAreAllowed()
    {
        QFETCH(int, lines);
        QFETCH(QList<int>, drawn);
        QFETCH(QString, reason);
        const bool loads = reason.isEmpty();
        TestApp t;
        AppState& s = t.state();
        s.wordFilePath = writeUserFile(t, "lista.txt", wordLines(lines));
        // Pictures exist only for the lines the 101-line row draws: 0 to 7, and 100.
        writeUserPictures(t.folder.path(), "lista", {0, 1, 2, 3, 4, 5, 6, 7, 100});
        drawLines(t, drawn, lines);
        s.topicFolder = QStringLiteral("vecchio");

        loadUserFile(t.app);

        if (loads) {
            QVERIFY(t.messages.shown.empty());
            QCOMPARE(s.words[0], u"parola 100"_qs);
        } else {
            checkReported(t, invalidFile(reason));
            QCOMPARE(s.topicFolder, u"vecchio"_qs);
            QVERIFY(!s.userFileLoaded);
            QCOMPARE(t.random.reseeds, 0);
        }
    }

    void fiftyWordsWithPicturesForTheFirstTen_data()
    {
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<bool>("loads");
        QTest::newRow("all nine among the ten") << QList<int>{9, 0, 1, 2, 3, 4, 5, 6, 7} << true;
        QTest::newRow("the last one beyond") << QList<int>{9, 0, 1, 2, 3, 4, 5, 6, 30} << false;
    }
    void fiftyWordsWithPicturesForTheFirstTen()
    {
        QFETCH(QList<int>, drawn);
        QFETCH(bool, loads);
        TestApp t;
        AppState& s = t.state();
        s.wordFilePath = writeUserFile(t, "cinquanta.txt", wordLines(50));
        writeUserPictures(t.folder.path(), "cinquanta", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        drawLines(t, drawn, 50);

        loadUserFile(t.app);

        if (loads) {
            QVERIFY(t.messages.shown.empty());
            QCOMPARE(s.words[0], u"parola 9"_qs);
        } else {
            checkReported(t, picturesNotFound("cinquanta30.jpg"));
            // the new topic stays set, only its first word is gone
            QVERIFY(s.userFileLoaded);
            QCOMPARE(s.topicFolder, u"cinquanta"_qs);
            QCOMPARE(s.pictureNumber[8], 30);
            QCOMPARE(s.words[8], u"parola 30"_qs);
        }
    }

    // Only the first two lines differ by encoding and line end. The rest are plain ASCII, so those
    // two show how each file is decoded.
    void userFilesInEitherEncodingAndLineEnd_data()
    {
        QTest::addColumn<QByteArray>("firstLines");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("UTF-8, LF") << QByteArray(
                                          "il caff\xC3\xA8\nl\xE2\x80\x99"
                                          "acqua")
                                   << QByteArray("\n");
        QTest::newRow("UTF-8 with byte order mark, CRLF") << QByteArray(
                                                                 "\xEF\xBB\xBFil caff\xC3\xA8\r\nl\xE2\x80\x99"
                                                                 "acqua")
                                                          << QByteArray("\r\n");
        QTest::newRow("Windows-1252, CRLF") << QByteArray(
                                                   "il caff\xE8\r\nl\x92"
                                                   "acqua")
                                            << QByteArray("\r\n");
    }
    void userFilesInEitherEncodingAndLineEnd()
    {
        QFETCH(QByteArray, firstLines);
        QFETCH(QByteArray, lineEnd);
        TestApp t;
        QByteArray text = firstLines + lineEnd;
        for (const QString& line : wordLines(9).mid(2))
            text += line.toLatin1() + lineEnd;
        writeFile(t.path("bevande.txt"), text);
        writeUserPictures(t.folder.path(), "bevande", {0, 1, 2, 3, 4, 5, 6, 7, 8});
        // Drawing lines in file order puts "il caffè" in slot 0 and "l'acqua" in slot 1.
        drawLines(t, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9);
        AppState& s = t.state();
        s.wordFilePath = t.path("bevande.txt");

        loadUserFile(t.app);

        QVERIFY(t.messages.shown.empty());
        // All three rows must decode alike, and the byte order mark must not stay in the first
        // word.
        QCOMPARE(s.words[0], u"il caffè"_qs);
        QCOMPARE(s.wordsUpper[0], u"IL CAFFÈ"_qs);
        QCOMPARE(s.words[1], u"l'acqua"_qs);
        QCOMPARE(s.words[8], u"parola 8"_qs);
    }

    void badUserFilesAreReportedAndNothingBreaks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString cannotOpen = "Non si riesce ad aprire parole.txt come file.";
        const QString controlOnLine1 =
            "La riga 1 di parole.txt contiene un carattere di controllo, per esempio una "
            "tabulazione: usa gli spazi.";
        QTest::newRow("missing") << "missing" << cannotOpen;
        QTest::newRow("empty") << "empty"
                               << "parole.txt contiene 0 parole: ne servono da 9 a 101.";
        QTest::newRow("binary") << "binary" << controlOnLine1;
        const QString tooLong = "La riga 1 di parole.txt è troppo lunga: una parola ha al massimo 1024 caratteri.";
        QTest::newRow("NUL bytes") << "nul" << tooLong;
        QTest::newRow("a control character in a word")
            << "control" << QString(controlOnLine1).replace("riga 1", "riga 9");
        QTest::newRow("an empty word after a comma")
            << "comma"
            << "La riga 4 di parole.txt contiene una parola vuota (due virgole di seguito, una virgola in "
               "fondo o \"\").";
        QTest::newRow("one line of many megabytes") << "long line" << tooLong;
        QTest::newRow("gigabytes") << "gigabytes" << tooLong;
        QTest::newRow("102 lines, then gigabytes") << "lines then gigabytes"
                                                   << "parole.txt contiene più di 101 parole: ne servono da 9 a 101.";
        QTest::newRow("a folder") << "folder" << cannotOpen;
    }
    void badUserFilesAreReportedAndNothingBreaks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestApp t;
        const QString path = t.path("parole.txt");
        if (kind == "empty")
            writeFile(path, {});
        if (kind == "binary") {
            QByteArray bytes(1 << 20, '\0');
            std::mt19937 generator(7);
            std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(generator()); });
            writeFile(path, bytes);
        }
        if (kind == "nul")
            writeFile(path, QByteArray(100000, '\0'));
        if (kind == "control")
            writeFile(path, wordLines(8).join('\n').toUtf8() + "\nil\x01gatto\n");
        if (kind == "comma")  // a blank line counts as a line too
            writeFile(path, "il cane, il gatto\n\nla mucca\nil topo,\n" + wordLines(9).join('\n').toUtf8());
        if (kind == "long line")
            writeFile(path, QByteArray(16 << 20, 'a'));
        if (kind == "gigabytes" || kind == "lines then gigabytes") {
            // The file is resized to 4 GiB. The too-long reason shows reading stops at the first
            // over-long line. With 102 lines first, the count stops at 102 before the sparse part
            // is reached.
            writeFile(path, kind == "gigabytes" ? QByteArray() : wordLines(102).join('\n').toUtf8() + '\n');
            QFile file(path);
            // a sparse file: it costs no disk, but reading it all would take long
            QVERIFY(file.resize(qint64(4) << 30));
        }
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        writeUserPictures(t.folder.path(), "parole", {0, 1, 2, 3, 4, 5, 6, 7, 8});
        t.state().wordFilePath = path;

        loadUserFile(t.app);

        checkReported(t, invalidFile(reason));
    }

    void unreadablePicturesAreReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a JPEG") << "text";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("huge dimensions") << "huge";
    }
    void unreadablePicturesAreReported()
    {
        QFETCH(QString, kind);
        TestApp t;
        t.state().wordFilePath = writeUserFile(t, "cose.txt", wordLines(9));
        writeUserPictures(t.folder.path(), "cose", {0, 1, 2, 3, 4, 5, 6, 7, 8});
        const QString bad = t.path("cose4.jpg");
        if (kind == "text")
            writeFile(bad, "GIF89a, or so it says");
        if (kind == "truncated") {
            writeJpeg(bad, 300, 200);
            QFile file(bad);
            QVERIFY(file.resize(file.size() / 3));
            // the JPEG decoder says what it found wrong
            QTest::ignoreMessage(QtWarningMsg, "Invalid JPEG file structure: missing SOS marker");
        }
        if (kind == "huge") {
            writeHugeJpeg(bad);
            // Each ignoreMessage names the warning the JPEG decoder prints while rejecting the
            // picture.
            QTest::ignoreMessage(QtWarningMsg, "Maximum supported image dimension is 65500 pixels");
        }

        loadUserFile(t.app);

        checkReported(t, picturesNotFound("cose4.jpg"));
    }

    // A named pipe under a picture's name kept the load waiting for a writer for good; it and a
    // device that never ends are told at once for what they are.
    void aPictureThatIsNoFileIsToldAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "zeros";
    }
    void aPictureThatIsNoFileIsToldAtOnce()
    {
        QFETCH(QString, kind);
        TestApp t;
        t.state().wordFilePath = writeUserFile(t, "cose.txt", wordLines(9));
        // Picture 4 is left out here, so the pipe or the link takes its name.
        writeUserPictures(t.folder.path(), "cose", {0, 1, 2, 3, 5, 6, 7, 8});
        const QString bad = t.path("cose4.jpg");
        QVERIFY(kind == "pipe" ? stuck::makePipe(bad) : stuck::linkToZeros(bad));

        // withinBound runs the load under a time limit. The comma expression makes the callback
        // return true once the load has returned.
        QVERIFY2(stuck::withinBound(bad, [&] { return (loadUserFile(t.app), true); }), "the load waited");

        checkReported(t, QStringLiteral("  Picture(s) not found ! \ncose4.jpg non è un file normale (è una cartella, "
                                        "una pipe o un dispositivo)."));
    }

    void pathsLongerThan256Characters()
    {
        TestApp t;
        // Three folders of 100 characters each make the path over 300 characters before lungo.txt
        // is added.
        const QString folder = t.path(QString(100, 'a') + '/' + QString(100, 'b') + '/' + QString(100, 'c'));
        const QString path = folder + "/lungo.txt";
        QVERIFY(path.size() > 300);
        writeFile(path, wordLines(9).join('\n').toUtf8());
        writeUserPictures(folder, "lungo", {0, 1, 2, 3, 4, 5, 6, 7, 8});
        t.state().wordFilePath = path;

        loadUserFile(t.app);

        QVERIFY(t.messages.shown.empty());
        // userFileFolder keeps the whole long folder with a trailing slash.
        QCOMPARE(t.state().userFileFolder, folder + '/');
    }

    // With nothing scripted, two loads of a 40-line file each reseed and give a different picture
    // order.
    void twoLoadsOfOneFileDrawAfreshEachTime()
    {
        TestApp t;
        AppState& s = t.state();
        s.wordFilePath = writeUserFile(t, "tanti.txt", wordLines(40));
        QList<int> all;
        for (int k = 0; k < 40; ++k)
            all << k;
        writeUserPictures(t.folder.path(), "tanti", all);

        loadUserFile(t.app);
        const auto first = s.pictureNumber;
        loadUserFile(t.app);

        QCOMPARE(t.random.reseeds, 2);
        QVERIFY(s.pictureNumber != first);
        auto sorted = s.pictureNumber;
        std::sort(sorted.begin(), sorted.end());
        // Sorting and then finding no equal neighbours checks that no line was drawn twice.
        QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    }
};

QTEST_MAIN(TopicLoaderTest)
#include "tst_topic_loader.moc"
