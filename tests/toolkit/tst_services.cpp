/*
 * Exercises the platform services against the real system. QtSoundOutput plays WAV files written
 * on the spot and looks for its sound module through a list of folders. QtUrlOpener launches a
 * small shell script standing in as the desktop's opener. Each test checks only outcomes the
 * program relies on: which sound is reported playing, whether the module loaded, whether the
 * opener's failure callback ran, and what arguments the opener received.
 */
#include "test_case.h"
#include "test_platform.h"

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/key_preview.h"
#include "toolkit/letter_keyboard.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_services.h"
#include "toolkit/shapes.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QEventLoop>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The platform's services: sound output, the sound module, the URL opener.
class ServicesTest : public TestCase {
    Q_OBJECT
private slots:
    void realSoundOutputCutsOffTheSoundPlaying()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.wav"));
        const QString second = dir.filePath(QStringLiteral("second.wav"));
        writeWav(first, 3000);
        writeWav(second, 3000);
        // RZ_SOUND_MODULE_DIR is the build's folder holding the sound module, so this output can
        // actually play.
        QtSoundOutput output({QStringLiteral(RZ_SOUND_MODULE_DIR)});
        output.play(first);
        QVERIFY(output.isPlaying(first));
        // Starting a new sound stops the current one, so only one sound is ever reported as
        // playing.
        output.play(second);
        QVERIFY(!output.isPlaying(first));
        QVERIFY(output.isPlaying(second));
        output.play(first);  // again, from what is already loaded
        QVERIFY(output.isPlaying(first));
        QVERIFY(!output.isPlaying(second));
        output.stop();
        QVERIFY(!output.isPlaying(first));
        // Calling stop with nothing playing must be harmless.
        output.stop();  // nothing left to cut off
    }

    // The first folder holding a sound module that loads wins; without one the program plays
    // on silently.
    void soundModuleIsLookedForInEachFolder_data()
    {
        QTest::addColumn<QByteArray>("firstHolds");
        QTest::addColumn<bool>("builtModuleNext");
        QTest::addColumn<bool>("sound");
        QTest::newRow("nothing anywhere") << QByteArray() << false << false;
        QTest::newRow("a file of that name that is no library") << QByteArray("junk") << false << false;
        QTest::newRow("found in the second folder") << QByteArray() << true << true;
        QTest::newRow("a broken one passed over") << QByteArray("junk") << true << true;
    }
    void soundModuleIsLookedForInEachFolder()
    {
        QFETCH(QByteArray, firstHolds);
        QFETCH(bool, builtModuleNext);
        QFETCH(bool, sound);
        QTemporaryDir first;
        if (!firstHolds.isEmpty())
            writeFile(first.filePath(QStringLiteral("rerozivevo-sound.so")), firstHolds);
        QStringList folders{first.path()};
        if (builtModuleNext)
            folders << QStringLiteral(RZ_SOUND_MODULE_DIR);
        const QString wav = first.filePath(QStringLiteral("word.wav"));
        writeWav(wav, 3000);
        QtSoundOutput output(folders);
        output.play(wav);
        // Without a loaded module, play does nothing and isPlaying stays false. loadModule reports
        // the same outcome as the search that already ran.
        QCOMPARE(output.isPlaying(wav), sound);
        QCOMPARE(output.loadModule(), sound);
        output.stop();
    }

    // The desktop's opener runs with the address as its one argument, with no shell to read
    // it; its exit code says whether the desktop could open it.
    void urlOpenerAnswersByTheOpenersExitCode_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("fails");
        QTest::newRow("opened") << QStringLiteral("exit 0") << false;
        QTest::newRow("no handler") << QStringLiteral("exit 3") << true;
        QTest::newRow("killed") << QStringLiteral("kill -9 $$") << true;
        QTest::newRow("no such opener") << QString() << true;
    }
    void urlOpenerAnswersByTheOpenersExitCode()
    {
        QFETCH(QString, script);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        const QString opener = dir.filePath(QStringLiteral("opener"));
        const QString argumentsFile = dir.filePath(QStringLiteral("arguments"));
        if (!script.isEmpty()) {
            // The script writes each argument it got, followed by '|', into the arguments file,
            // then runs the row's command to set its exit status. In the row with no script
            // nothing is written, so the opener path does not exist.
            writeFile(
                opener,
                QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\n%2\n").arg(argumentsFile, script).toUtf8());
            // Only the owner's read and execute bits are set, which is enough for the system to
            // run the file through its #! line.
            QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        }
        // a name a shell would take apart, were there one
        const QString document = dir.filePath(QStringLiteral("read me; touch x $(id).md"));

        QtUrlOpener urls(opener);
        int failures = 0;
        // The callback counts failures. It must run once for a non-zero exit, a kill or a missing
        // opener, and never for exit 0.
        urls.open(QUrl::fromLocalFile(document), [&] { ++failures; });
        // The running opener is found as a QProcess child of running(), and its destruction marks
        // that its answer has been handled.
        auto* process = urls.running().findChild<QProcess*>();
        QVERIFY(process);
        QSignalSpy answered(process, &QObject::destroyed);
        QVERIFY(answered.wait(10000));  // the real process answers; a hang fails here
        QCOMPARE(failures, fails ? 1 : 0);
        if (!script.isEmpty()) {
            QFile arguments(argumentsFile);
            QVERIFY(arguments.open(QIODevice::ReadOnly));
            // A single argument, exactly the local path with its spaces, semicolon and $(...),
            // shows that nothing split or expanded it.
            QCOMPARE(QString::fromUtf8(arguments.readAll()), document + QLatin1Char('|'));
        }
    }
};

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
