/*
 * Checks the sound player against files written into a TestApp's folder: a file reaches the
 * recorded output only if it is a WAV the player accepts, and anything else is dropped without a
 * beep or a message. Effects are named relative to the Sounds folder, and silence() plays
 * Blank.wav, stopping the output instead when that file cannot be played.
 */
#include "test_case.h"
#include "test_platform.h"

#include <QtTest>

class SoundTest : public TestCase {
    Q_OBJECT
private slots:
    void onlyPlayableWavFilesReachTheOutput_data()
    {
        // The markers "wav", "empty", "truncated" and "mp3 in wav" are built by the test below; an
        // empty array writes no file, and other content is written as it is.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("played");
        QTest::newRow("pcm wav") << QByteArray("wav") << true;
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray("empty") << false;
        QTest::newRow("text") << QByteArray("hello, not a sound") << false;
        // The length is given because the literal holds NUL bytes; the RIFF header names AVI, not
        // WAVE, as its form type.
        QTest::newRow("riff but not wave") << QByteArray("RIFF\x04\0\0\0AVI LIST", 16) << false;
        QTest::newRow("wave without data") << QByteArray("truncated") << false;
        QTest::newRow("unknown codec") << QByteArray("mp3 in wav") << false;
    }
    void onlyPlayableWavFilesReachTheOutput()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, played);
        TestApp t;
        const QString path = t.path(QStringLiteral("Sounds/x.wav"));
        if (content == "wav") {
            writeWav(path);
        } else if (content == "empty") {
            writeFile(path, {});
        } else if (content == "truncated") {
            writeWav(path);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Cutting the file to 30 bytes keeps its RIFF WAVE start but leaves no sample data.
            f.resize(30);
        } else if (content == "mp3 in wav") {
            writeWav(path);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Offset 20 is the format tag of the fmt chunk in the usual WAV layout, so only the
            // codec changes.
            f.seek(20);
            const char mp3[2] = {0x55, 0x00};  // MPEG layer 3 format tag
            f.write(mp3, 2);
        } else if (!content.isEmpty()) {
            writeFile(path, content);
        }
        t.app.sound.playSoundFile(path);
        // Each file is tried twice, by full path and as an effect name, so a playable one counts
        // two.
        t.app.sound.playEffect(QStringLiteral("x.wav"));
        QCOMPARE(t.sound.played.size(), played ? 2 : 0);
        QCOMPARE(t.beeper.beeps, 0);
        QVERIFY(t.messages.shown.empty());
    }

    void effectNamesAreInsideTheSoundsFolder()
    {
        TestApp t;
        writeWav(t.path(QStringLiteral("Sounds/frutta1/frutta10.wav")));
        t.app.sound.playEffect(QStringLiteral("frutta1/frutta10.wav"));
        QCOMPARE(t.sound.played, QStringList{t.path(QStringLiteral("Sounds/frutta1/frutta10.wav"))});
    }

    void silenceIsTheBlankSound()
    {
        TestApp t;
        writeEffectSounds(t.state().soundsFolder);
        t.app.sound.playEffect(QStringLiteral("Music.wav"));
        t.app.sound.silence();
        QCOMPARE(t.soundsPlayed(), (QStringList{"Music.wav", "Blank.wav"}));
        // Silence is a played sound, not a stop of the output.
        QCOMPARE(t.sound.stops, 0);
    }

    void silenceWithoutAPlayableBlankSoundStillCutsOff_data()
    {
        QTest::addColumn<QByteArray>("blank");  // empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a WAV") << QByteArray("silence, honestly");
    }

    void silenceWithoutAPlayableBlankSoundStillCutsOff()
    {
        QFETCH(QByteArray, blank);
        TestApp t;
        writeWav(t.path(QStringLiteral("Sounds/Music.wav")));
        if (!blank.isEmpty())
            writeFile(t.path(QStringLiteral("Sounds/Blank.wav")), blank);
        t.app.sound.playEffect(QStringLiteral("Music.wav"));
        t.app.sound.silence();
        QCOMPARE(t.soundsPlayed(), QStringList{"Music.wav"});
        // With Blank.wav missing or unreadable the output is stopped instead and nothing more is
        // recorded as played.
        QCOMPARE(t.sound.stops, 1);
    }
};

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
