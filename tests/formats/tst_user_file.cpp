/*
 * Tests openUserFile and userFileProblemText on files made in a temporary folder. A plain file,
 * and a link to one, opens and reads back its bytes. A missing file, an oversized one, a folder, a
 * named pipe and a link to /dev/zero are each refused with their own problem and a non-empty
 * message, and the refusal comes back within a bound instead of blocking. The last test checks
 * that wav::isPlayableWav also answers "no" at once for a pipe or a device.
 */
#include "stuck_files.h"
#include "test_case.h"

#include "formats/user_file.h"
#include "formats/wav.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// A file a user named is opened only when it is a plain file of a bounded size, and opening it
// never waits.
class UserFileTest : public TestCase {
    Q_OBJECT

    QString write(const QString& name, const QByteArray& bytes)
    {
        // Any failed open or short write stops the whole test run, so a half-written fixture never
        // reaches a check.
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // Every file of every test lives here; the folder goes away with the test object.
    QTemporaryDir dir_;

private slots:
    void aPlainFileOpensWithItsBytes()
    {
        // Exactly ten bytes against a bound of ten: a size equal to the bound is still accepted.
        const QString path = write(QStringLiteral("parole0.wav"), "0123456789");
        QFile file;
        QCOMPARE(openUserFile(file, path, 10), UserFileProblem::None);
        QVERIFY(file.isOpen());
        QCOMPARE(file.readAll(), QByteArray("0123456789"));
        // A link to a plain file is that file.
        const QString link = dir_.filePath(QStringLiteral("link.wav"));
        QVERIFY(QFile::link(path, link));
        QCOMPARE(openUserFile(file, link, 10), UserFileProblem::None);
        QCOMPARE(file.readAll(), QByteArray("0123456789"));
    }

    void whatIsNotAPlainFileOfBoundedSizeIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("problem");
        QTest::newRow("missing") << "missing" << int(UserFileProblem::Missing);
        // Eleven bytes against the bound of ten used below gives TooLarge.
        QTest::newRow("one byte too large") << "large" << int(UserFileProblem::TooLarge);
        QTest::newRow("folder") << "folder" << int(UserFileProblem::NotAFile);
        QTest::newRow("named pipe") << "pipe" << int(UserFileProblem::NotAFile);
        // A link to a device is judged by what it points at, so it is NotAFile and not a plain
        // file.
        QTest::newRow("link to /dev/zero") << "zeros" << int(UserFileProblem::NotAFile);
    }
    void whatIsNotAPlainFileOfBoundedSizeIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(int, problem);
        // For "missing" nothing is created at this path, so the open meets an absent file.
        const QString path = dir_.filePath(kind + QStringLiteral("4.jpg"));
        if (kind == u"large")
            write(kind + QStringLiteral("4.jpg"), "01234567890");
        else if (kind == u"folder")
            QVERIFY(QDir(dir_.path()).mkdir(kind + QStringLiteral("4.jpg")));
        else if (kind == u"pipe")
            QVERIFY(stuck::makePipe(path));
        else if (kind == u"zeros")
            QVERIFY(stuck::linkToZeros(path));
        QFile file;
        // The open runs under a time bound; the assertion message below treats an empty answer as
        // the open having waited.
        const auto answer = stuck::withinBound(path, [&] { return openUserFile(file, path, 10); });
        QVERIFY2(answer, "opening waited");
        QCOMPARE(int(*answer), problem);
        // On every refusal the QFile is left closed.
        QVERIFY(!file.isOpen());
        QVERIFY(!userFileProblemText(*answer, QStringLiteral("parole4.jpg")).isEmpty());
    }

    void theMessagesSayWhatIsWrong()
    {
        const QString name = QStringLiteral("parole4.jpg");
        QCOMPARE(userFileProblemText(UserFileProblem::NotAFile, name),
                 u"parole4.jpg non è un file normale (è una cartella, una pipe o un dispositivo)."_qs);
        QCOMPARE(userFileProblemText(UserFileProblem::TooLarge, name), u"Il file parole4.jpg è troppo grande."_qs);
        QCOMPARE(userFileProblemText(UserFileProblem::Missing, name),
                 u"Manca il file parole4.jpg, o non si riesce ad aprirlo."_qs);
        // None is the only problem without text, so callers can tell "no problem" from a message.
        QVERIFY(userFileProblemText(UserFileProblem::None, name).isEmpty());
    }

    // The games ask of every sound whether they can play it; a pipe or a device under a
    // voice's name is no sound, and the question is answered at once.
    void aPipeOrADeviceIsNoPlayableWav()
    {
        // Eighty silent 16-bit mono samples at 8000 Hz make a playable file, a control for the
        // pipe and the device that follow.
        const QString wav = write(QStringLiteral("parole0.wav"), wav::encode16(8000, 1, std::vector<qint16>(80, 0)));
        QVERIFY(wav::isPlayableWav(wav));
        const QString pipe = dir_.filePath(QStringLiteral("parole1.wav"));
        const QString zeros = dir_.filePath(QStringLiteral("parole2.wav"));
        QVERIFY(stuck::makePipe(pipe));
        QVERIFY(stuck::linkToZeros(zeros));
        for (const QString& path : {pipe, zeros}) {
            const auto playable = stuck::withinBound(pipe, [&] { return wav::isPlayableWav(path); });
            QVERIFY2(playable, qPrintable(path));
            QVERIFY(!*playable);
        }
    }
};

QTEST_GUILESS_MAIN(UserFileTest)
#include "tst_user_file.moc"
