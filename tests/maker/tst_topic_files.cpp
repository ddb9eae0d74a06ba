/*
 * Tests saving and opening topics. saveTopic writes a TopicDraft's words into the word file
 * name.txt, plus name<i>.jpg and name<i>.wav for each word i that has a picture or voice. The
 * games' own loader must read the result back, and openTopic must turn it back into a draft. A
 * refused draft leaves the folder untouched. A replacement first sets aside the earlier version's
 * files and then moves the new ones in. A failed move restores the earlier version, and a callback
 * passed to saveTopic lets a test choose which move fails. Drafts come from makeDraft, with source
 * pictures placed in sources_, which all tests share.
 */
#include "maker_fixtures.h"
#include "test_case.h"
#include "test_platform.h"

#include "formats/wav.h"
#include "formats/word_file.h"
#include "maker/topic_files.h"
#include "shell/sound.h"
#include "vocabulary/topic_loader.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <map>

namespace {

// Every file of a folder with a digest of its bytes: two equal snapshots are the same files.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    // Keyed by name, so the map compares the same regardless of listing order.
    std::map<QString, QByteArray> files;
    for (const QString& name : filesIn(folder)) {
        QFile file(QDir(folder).filePath(name));
        // An entry QFile cannot open, such as a folder, is recorded with a fixed marker instead of
        // a digest, so it is still compared by name.
        files[name] = file.open(QIODevice::ReadOnly)
                          ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                          : QByteArray("folder");
    }
    return files;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // Empty when the file can't be read, so a missing file fails any contains check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool closeTo(QColor a, QColor b)
{
    // Saved pictures are JPEGs, so colours are compared within a margin of under 12 per channel
    // instead of exactly.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

}  // namespace

class TestTopicFiles : public TestCase {
    Q_OBJECT

private slots:
    void savedTopicLoadsInGames();
    void wordFileEncoding_data();
    void wordFileEncoding();
    void topicNames_data();
    void topicNames();
    void draftRefused_data();
    void draftRefused();
    void failedSaveKeepsEarlierVersion_data();
    void failedSaveKeepsEarlierVersion();
    void unwritableFolderReported();
    void systemReasonsInItalian_data();
    void systemReasonsInItalian();
    void folderInTheWayKept();
    void replacingRemovesFilesOfEarlierVersion();
    void openedTopicSavesUnchanged();
    void openHandMadeTopic();
    void openRefusesWhatGamesRefuse();

private:
    QTemporaryDir sources_;
};

void TestTopicFiles::savedTopicLoadsInGames()
{
    TestApp t;
    const QString folder = t.path(QStringLiteral("temi"));
    QDir().mkpath(folder);
    const TopicDraft draft = makeDraft(folder, QStringLiteral("casa mia"), tenWords(), sources_.path());
    const SaveResult result = saveTopic(draft);
    QVERIFY2(result.saved, qPrintable(result.message));

    QStringList expected{QStringLiteral("casa mia.txt")};
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("casa mia%1.jpg").arg(i) << QStringLiteral("casa mia%1.wav").arg(i);
    expected.sort();
    QCOMPARE(filesIn(folder), expected);
    // Every word fits Windows-1252: the file is in it, as the games' own files are.
    QVERIFY(bytesOf(QDir(folder).filePath(QStringLiteral("casa mia.txt"))).contains("la citt\xE0\r\n"));

    // The games' loader draws nine of the ten words and finds their pictures.
    t.state().wordFilePath = QDir(folder).filePath(QStringLiteral("casa mia.txt"));
    loadUserFile(t.app);
    QVERIFY(t.messages.shown.empty());
    QCOMPARE(t.state().userFileLineCount, 10);
    QCOMPARE(t.state().topicFolder, QStringLiteral("casa mia"));
    for (int k = 0; k < 9; ++k) {
        // pictureNumber[k] is the index of the word the loader drew into slot k; the word, its
        // picture and its voice are all checked under that index.
        const int n = t.state().pictureNumber[k];
        QCOMPARE(t.state().words[k], tenWords()[n]);
        const QImage picture(userPicturePath(t.state(), n));
        QCOMPARE(picture.size(), topicPictureSize);
        // Pixel (125, 90) is the centre of the 250 x 180 picture.
        QVERIFY(closeTo(picture.pixelColor(125, 90), wordColour(n)));
        QVERIFY(wav::isPlayableWav(userSoundPath(t.state(), n)));
    }
}

void TestTopicFiles::wordFileEncoding_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringList{"il gatto", "l'uva"} << QByteArray("il gatto\r\nl'uva\r\n");
    // One encoding holds for the whole file: Windows-1252 when every word fits it, and each line
    // ends in CR LF.
    QTest::newRow("accents in Windows-1252") << QStringList{"la città", "il caffè", "l’uva", "€"}
                                             << QByteArray("la citt\xE0\r\nil caff\xE8\r\nl\x92uva\r\n\x80\r\n");
    // A single word outside Windows-1252 puts every line in UTF-8, including "la città", which
    // would otherwise fit.
    QTest::newRow("a letter beyond it: UTF-8")
        << QStringList{"la città", "Łódź"} << QByteArray("la citt\xC3\xA0\r\n\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n");
    // In Windows-1252 these bytes would be read back as UTF-8 "é".
    QTest::newRow("looks like UTF-8") << QStringList{"Ã©"} << QByteArray("\xC3\x83\xC2\xA9\r\n");
    // A word holding a comma is written in double quotes, so the reader takes it as one item.
    QTest::newRow("comma quoted") << QStringList{"sale, pepe", "olio"} << QByteArray("\"sale, pepe\"\r\nolio\r\n");
}

void TestTopicFiles::wordFileEncoding()
{
    QFETCH(QStringList, words);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeWordFile(words), bytes);
    // And the games read the words back, one a line.
    QStringList read;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    WordFileReader reader(buffer);
    QByteArray item;
    // The reader is read until it returns anything other than an item; decoding each line on its
    // own must still find the encoding the writer chose.
    while (reader.next(item) == WordFileReader::Result::Item)
        read << decodeWordFileLine(item);
    QCOMPARE(read, words);
}

void TestTopicFiles::topicNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("word") << "animali" << true;
    QTest::newRow("blank and accent") << "città mia" << true;
    QTest::newRow("dash") << "frutta-estate_a" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "  " << false;
    // A digit at the end of a name is allowed; clashes with other topics' numbered files are
    // checked separately when saving.
    QTest::newRow("ends in a digit") << "frutta1" << true;
    QTest::newRow("slash") << "../tema" << false;
    QTest::newRow("dot") << "tema.txt" << false;
    QTest::newRow("hidden") << ".tema" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("leading blank") << " tema" << false;
}

void TestTopicFiles::topicNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(topicNameProblem(name).isEmpty(), accepted);
}

void TestTopicFiles::draftRefused_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    // The accepted range is 9 to 101 words.
    QTest::newRow("eight words") << 8 << ""
                                 << "Il tema ha 8 parole: ne servono da 9 a 101.";
    QTest::newRow("102 words") << 102 << ""
                               << "Il tema ha 102 parole: ne servono da 9 a 101.";
    // Every change hits words[3], and messages count words from 1, so they report word 4.
    QTest::newRow("no picture") << 9 << "no picture"
                                << "La parola 4 (\"la casa\") non ha ancora un'immagine.";
    QTest::newRow("empty word") << 9 << "empty"
                                << "La parola 4 è vuota.";
    QTest::newRow("quote") << 9 << "quote"
                           << "La parola 4 contiene le virgolette (\"), che il file delle parole non può contenere.";
    QTest::newRow("tab") << 9 << "tab"
                         << "La parola 4 contiene un carattere di controllo.";
    // Files are named topic name plus number. So a name that is another topic's name followed by
    // digits, or the reverse, is refused. Here "tema" is refused because tema12.txt exists, and
    // "tema12" because tema.txt exists.
    QTest::newRow("other topic") << 9 << "clash"
                                 << "Nella cartella c'è già il tema tema12.txt, i cui file si confonderebbero con "
                                    "quelli di \"tema\": scegli un altro nome.";
    QTest::newRow("shorter topic") << 9 << "shorter"
                                   << "Nella cartella c'è già il tema tema.txt, i cui file si confonderebbero con "
                                      "quelli di \"tema12\": scegli un altro nome.";
    QTest::newRow("no folder") << 9 << "no folder"
                               << "Scegli una cartella che esiste per il tema.";
}

void TestTopicFiles::draftRefused()
{
    QFETCH(int, words);
    QFETCH(QString, change);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QStringList list;
    for (int i = 0; i < words; ++i)
        list << tenWords()[i % 10];
    TopicDraft draft = makeDraft(folder.path(), QStringLiteral("tema"), list, sources_.path());
    if (change == "no picture")
        draft.words[3].picturePath.clear();
    else if (change == "empty")
        draft.words[3].noun = QStringLiteral("  ");
    else if (change == "quote")
        draft.words[3].noun = QStringLiteral("\"casa\"");
    else if (change == "tab")
        draft.words[3].noun = QStringLiteral("ca\tsa");
    else if (change == "shorter") {
        draft.name = QStringLiteral("tema12");
        writeFile(folder.filePath(QStringLiteral("tema.txt")), "a\n");
    } else if (change == "clash")
        writeFile(folder.filePath(QStringLiteral("tema12.txt")), "a\n");
    else if (change == "no folder")
        draft.folder = folder.filePath(QStringLiteral("missing"));
    // Comparing folder snapshots shows that a refusal writes, moves and removes nothing.
    const auto before = snapshot(folder.path());
    const SaveResult result = saveTopic(draft);
    QVERIFY(!result.saved);
    QCOMPARE(result.message, message);
    QCOMPARE(snapshot(folder.path()), before);
}

void TestTopicFiles::failedSaveKeepsEarlierVersion_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("failingMove");  // the move that fails, from 1; 0 none
    QTest::addColumn<QString>("message");
    // 21 files of the earlier version are set aside, then 18 of the new one moved in.
    QTest::newRow("picture unreadable") << "picture" << 0
                                        << "Immagine di \"la casa\": photo2.png è danneggiato o incompleto";
    QTest::newRow("first file set aside") << "" << 1 << "Non si riesce a sostituire tema.txt";
    QTest::newRow("a later file set aside") << "" << 15 << "Non si riesce a sostituire tema";
    QTest::newRow("first new file") << "" << 22 << "Non si riesce a mettere tema0.jpg";
    QTest::newRow("last new file: the word file") << "" << 39 << "Non si riesce a mettere tema.txt";
}

void TestTopicFiles::failedSaveKeepsEarlierVersion()
{
    QFETCH(QString, failure);
    QFETCH(int, failingMove);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const SaveResult first = saveTopic(makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.path()));
    QVERIFY(first.saved);
    const auto before = snapshot(folder.path());

    // The second version: nine words, in other sources, word 2 without its voice.
    TopicDraft second = makeDraft(folder.path(), QStringLiteral("tema"), tenWords().mid(1), sources_.filePath("v2"));
    second.words[2].voice.reset();
    if (failure == "picture")
        writeFile(second.words[2].picturePath, "\x89PNG\r\n\x1a\n");
    int moves = 0;
    // The callback counts every move and refuses just the chosen one.
    const SaveResult result = saveTopic(second, [&](const QString&) { return ++moves != failingMove; });
    QVERIFY(!result.saved);
    QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
    QVERIFY(result.message.endsWith(QStringLiteral("la versione precedente, se c'era, è rimasta com'era.")));
    // Even after some of the 21 set-aside files or some new files have moved, the folder ends with
    // exactly the earlier version's bytes.
    QCOMPARE(snapshot(folder.path()), before);
    if (failingMove == 39)
        QCOMPARE(moves, 39);  // the count above still holds
}

void TestTopicFiles::unwritableFolderReported()
{
    QTemporaryDir folder;
    TopicDraft draft = makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.path());
    // Read and enter only, so creating anything in the folder should fail.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    QTemporaryDir probe(folder.filePath(QStringLiteral("probe-XXXXXX")));
    // If the probe folder could still be made, permissions are not enforced for this user. Write
    // access is restored before skipping, so the temporary folder can be removed.
    if (probe.isValid()) {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("this user may write in a read-only folder (root)");
    }
    const SaveResult result = saveTopic(draft);
    // Restored before any check, since a failed QVERIFY returns at once and would otherwise leave
    // a folder that can't be cleaned up.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!result.saved);
    QVERIFY2(result.message.startsWith(QStringLiteral("Non si riesce a scrivere nella cartella %1: mancano i "
                                                      "permessi per scrivere lì.")
                                           .arg(QDir::toNativeSeparators(folder.path()))),
             qPrintable(result.message));
    // detail carries the system's own text next to the Italian message.
    QVERIFY(!result.detail.isEmpty());
    QVERIFY(filesIn(folder.path()).isEmpty());
}

void TestTopicFiles::systemReasonsInItalian_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << ENOSPC << "il disco è pieno";
    QTest::newRow("quota") << EDQUOT << "lo spazio concesso sul disco è finito";
    QTest::newRow("read-only file system") << EROFS << "il disco si può solo leggere";
    QTest::newRow("permission") << EACCES << "mancano i permessi per scrivere lì";
    // An errno without an Italian reason gives an empty string, leaving the explanation to the
    // detail.
    QTest::newRow("other: the detail says it") << EIO << "";
}

void TestTopicFiles::systemReasonsInItalian()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QCOMPARE(systemReason(error), reason);
}

void TestTopicFiles::folderInTheWayKept()
{
    // A folder that bears the name of a voice file is the user's, not an earlier voice.
    QTemporaryDir folder;
    // writeFile creates the tema3.wav folder to hold notes.txt, so a voice file name is taken by a
    // folder.
    writeFile(folder.filePath(QStringLiteral("tema3.wav/notes.txt")), "keep me");
    const SaveResult result = saveTopic(makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.path()));
    QVERIFY(!result.saved);
    QVERIFY2(result.message.startsWith(QStringLiteral("Nella cartella %1 c'è una cartella di nome tema3.wav")
                                           .arg(QDir::toNativeSeparators(folder.path()))),
             qPrintable(result.message));
    // The save fails before moving anything, so only the user's folder and its file remain.
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("tema3.wav")});
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("tema3.wav/notes.txt"))));
}

void TestTopicFiles::replacingRemovesFilesOfEarlierVersion()
{
    QTemporaryDir folder;
    QVERIFY(saveTopic(makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.path())).saved);
    TopicDraft second = makeDraft(folder.path(), QStringLiteral("tema"), tenWords().mid(1), sources_.filePath("v2"));
    second.words[2].voice.reset();
    QVERIFY(saveTopic(second).saved);
    const QStringList files = filesIn(folder.path());
    // The word file, 9 pictures and 8 voices, because the new word 2 has no voice.
    QCOMPARE(files.size(), 1 + 9 + 8);
    // The earlier tenth word's files go, because the new version numbers only 0 to 8.
    QVERIFY(!files.contains(QStringLiteral("tema9.jpg")));
    QVERIFY(!files.contains(QStringLiteral("tema9.wav")));
    // The earlier word 2's voice would be heard for the new word 2.
    QVERIFY(!files.contains(QStringLiteral("tema2.wav")));
}

void TestTopicFiles::openedTopicSavesUnchanged()
{
    QTemporaryDir folder;
    TopicDraft draft = makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.path());
    // Word 4 has no voice, to check that openTopic leaves its voice empty instead of inventing
    // one.
    draft.words[4].voice.reset();
    QVERIFY(saveTopic(draft).saved);
    const auto saved = snapshot(folder.path());

    QString error;
    const std::optional<TopicDraft> opened = openTopic(folder.filePath(QStringLiteral("tema.txt")), error);
    QVERIFY2(opened, qPrintable(error));
    QCOMPARE(opened->name, QStringLiteral("tema"));
    QCOMPARE(opened->words.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(opened->words[i].article, draft.words[i].article);
        QCOMPARE(opened->words[i].noun, draft.words[i].noun);
        // An opened word points at the saved picture in the topic folder, not at its first source.
        QCOMPARE(opened->words[i].picturePath, folder.filePath(QStringLiteral("tema%1.jpg").arg(i)));
        QCOMPARE(opened->words[i].voice.has_value(), i != 4);
        if (i != 4)
            QCOMPARE(opened->words[i].voice->samples, draft.words[i].voice->samples);
    }
    // Saved again in its place: the same files, pictures not compressed a second time.
    QVERIFY(saveTopic(*opened).saved);
    // Equal digests for every file, voices included, show that the pictures already in place are
    // kept byte for byte.
    QCOMPARE(snapshot(folder.path()), saved);
}

void TestTopicFiles::openHandMadeTopic()
{
    // As a teacher writes one in an editor: UTF-8, the typographic apostrophe, an adjective.
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("frutta.txt")),
              "la mela\nl’uva\nle pere\ni fichi\nlo zenzero\ngli agrumi\nil limone\nla pesca\nrosso\n");
    for (int i = 0; i < 8; ++i)
        writeJpeg(folder.filePath(QStringLiteral("frutta%1.jpg").arg(i)), 250, 180);
    QString error;
    const std::optional<TopicDraft> opened = openTopic(folder.filePath(QStringLiteral("frutta.txt")), error);
    QVERIFY2(opened, qPrintable(error));
    QCOMPARE(opened->words.size(), 9);
    // The typographic apostrophe is read as the plain one and kept in the article.
    QCOMPARE(opened->words[1].article, QStringLiteral("l'"));
    QCOMPARE(opened->words[1].noun, QStringLiteral("uva"));
    // "rosso" has no article, so the whole line becomes the noun.
    QCOMPARE(opened->words[8].article, QString());
    QCOMPARE(opened->words[8].noun, QStringLiteral("rosso"));
    QVERIFY(opened->words[8].picturePath.isEmpty());  // its picture is missing
    // No .wav files were written, so no word has a voice.
    QVERIFY(!opened->words[0].voice);
    // Opening accepts a missing picture; only draftProblem reports it, counting words from 1.
    QCOMPARE(draftProblem(*opened), QStringLiteral("La parola 9 (\"rosso\") non ha ancora un'immagine."));
}

void TestTopicFiles::openRefusesWhatGamesRefuse()
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("corto.txt")), "a\nb\nc\nd\ne\nf\ng\nh\n");
    // Two commas in a row make an empty item, which the games refuse.
    writeFile(folder.filePath(QStringLiteral("vuoto.txt")), "a,,b\n");
    QString error;
    QVERIFY(!openTopic(folder.filePath(QStringLiteral("corto.txt")), error));
    QCOMPARE(error, QStringLiteral("corto.txt non ha da 9 a 101 parole."));
    QVERIFY(!openTopic(folder.filePath(QStringLiteral("vuoto.txt")), error));
    QCOMPARE(error, QStringLiteral("vuoto.txt non è un file di parole che i giochi leggono."));
    // A file that does not exist is refused too; its message is not checked.
    QVERIFY(!openTopic(folder.filePath(QStringLiteral("manca.txt")), error));
}

QTEST_MAIN(TestTopicFiles)
#include "tst_topic_files.moc"
