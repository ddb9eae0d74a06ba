/*
 * Covers how the program finds its data and whether the menu starts ready. chooseDataFolder is
 * given a predicate in place of the disk, and findDataFolder runs on temporary folders, where a
 * words_i.txt file marks a data folder. The search looks at the program's own folder first, then
 * share/rerozivevo under its parent, and falls back to the program folder. menuReadyWithData must
 * name missing files and a hidden menu, and every picture PicturesAhead decodes must be taken by
 * the menu or the program icon.
 */
#include "test_case.h"
#include "test_platform.h"

#include "shell/data_folder.h"
#include "shell/menu_form.h"
#include "shell/startup.h"
#include "toolkit/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>

#include <QDir>
#include <QtTest>

class StartupTest : public TestCase {
    Q_OBJECT
private slots:
    void dataFolderIsBesideTheProgramOrInstalled_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("withData");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside the program (a build)") << "/b/app" << QStringList{"/b/app"} << "/b/app";
        QTest::newRow("beside wins over installed")
            << "/b/app" << QStringList{"/b/app", "/b/share/rerozivevo"} << "/b/app";
        QTest::newRow("installed") << "/opt/x/bin" << QStringList{"/opt/x/share/rerozivevo"}
                                   << "/opt/x/share/rerozivevo";
        // A trailing slash on the program folder must not change which parent the share folder is
        // looked for under.
        QTest::newRow("installed, folder given with a slash")
            << "/usr/bin/" << QStringList{"/usr/share/rerozivevo"} << "/usr/share/rerozivevo";
        QTest::newRow("neither: the program folder") << "/opt/x/bin" << QStringList{} << "/opt/x/bin";
        QTest::newRow("another program's share folder is not ours")
            << "/opt/x/bin" << QStringList{"/opt/x/share/other"} << "/opt/x/bin";
    }
    void dataFolderIsBesideTheProgramOrInstalled()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, withData);
        QFETCH(QString, expected);
        QStringList asked;
        // The predicate records each folder asked about, so the order of the search can be
        // checked.
        const QString found = chooseDataFolder(program, [&](const QString& folder) {
            asked << folder;
            return withData.contains(folder);
        });
        QCOMPARE(found, expected);
        // value(0) gives an empty string when nothing was asked, which fails this check too.
        QCOMPARE(asked.value(0), program);  // the program's own folder is looked at first
    }

    void installedLayoutIsFoundOnDisk()
    {
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        const QString share = root.filePath(QStringLiteral("usr/share/rerozivevo"));
        QVERIFY(QDir().mkpath(bin));
        // With no words_i.txt anywhere, the program folder is returned.
        QCOMPARE(findDataFolder(bin), bin);  // nothing anywhere
        writeFile(share + QStringLiteral("/words_i.txt"), "x\r\n");
        QCOMPARE(findDataFolder(bin), share);
        // Once the file is also beside the program, that folder wins over the installed one.
        writeFile(bin + QStringLiteral("/words_i.txt"), "x\r\n");
        QCOMPARE(findDataFolder(bin), bin);
        // A folder of that name beside the program is not the topic list.
        QTemporaryDir other;
        const QString otherBin = other.filePath(QStringLiteral("bin"));
        // mkpath makes words_i.txt a directory here, so the expected result shows only a regular
        // file counts as the marker.
        QVERIFY(QDir().mkpath(otherBin + QStringLiteral("/words_i.txt")));
        writeFile(other.filePath(QStringLiteral("share/rerozivevo/words_i.txt")), "x\r\n");
        QCOMPARE(findDataFolder(otherBin), other.filePath(QStringLiteral("share/rerozivevo")));
    }

    void startCheckNamesWhatIsMissing()
    {
        TestApp t;
        t.start();
        QString report;
        // Without menu.jpg and words_i.txt the check fails and its report names both.
        QVERIFY(!menuReadyWithData(t.app, report));
        QVERIFY2(report.contains(QLatin1String("menu.jpg")), qPrintable(report));
        QVERIFY2(report.contains(QLatin1String("words_i.txt")), qPrintable(report));
    }

    void startCheckPassesWithTheDataFound()
    {
        TestApp t;
        writeJpeg(t.path(QStringLiteral("Pictures/menu.jpg")));
        writeFile(t.path(QStringLiteral("words_i.txt")), "x\r\n");
        t.start();
        QString report;
        QVERIFY2(menuReadyWithData(t.app, report), qPrintable(report));
        // A passing report names the folder the data came from.
        QVERIFY2(report.contains(t.folder.path()), qPrintable(report));
    }

    // The pictures decoded ahead are the ones the menu and the icon read, under the same paths:
    // a picture decoded but never taken would be time spent for nothing.
    void startTakesEveryPictureDecodedAhead()
    {
        TestApp t;
        const QList<PicturesAhead::File> files = startupPictures(t.folder.path());
        // Each file is written in the format the list gives it, so every decode can succeed.
        for (const PicturesAhead::File& file : files) {
            if (file.format == "png")
                QVERIFY(QImage(64, 64, QImage::Format_RGB32).save(file.path, "PNG"));
            else
                writeJpeg(file.path);
        }
        // The icon is cleared so the check below proves setProgramIcon set it.
        QApplication::setWindowIcon(QIcon());
        {
            // The scope ends ahead's life before the widgets are checked, so the checks after it
            // show the pictures outlive it.
            PicturesAhead ahead(files);
            t.start();
            setProgramIcon(t.folder.path());
            // untaken() lists pictures decoded but never asked for; here it must be empty.
            QCOMPARE(ahead.untaken(), QStringList{});
        }
        const MenuForm& menu = t.app.form<MenuForm>();
        QVERIFY(!menu.menuPicture->pixmap().isNull());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!menu.Picture1[i]->pixmap().isNull());
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!menu.windowIcon().isNull());
    }

    void startCheckFailsWhenTheMenuIsNotShown()
    {
        TestApp t;
        writeJpeg(t.path(QStringLiteral("Pictures/menu.jpg")));
        writeFile(t.path(QStringLiteral("words_i.txt")), "x\r\n");
        t.start();
        // Hiding the menu makes the check fail even with all the data present.
        t.app.form<MenuForm>().hide();
        QString report;
        QVERIFY(!menuReadyWithData(t.app, report));
        QVERIFY2(report.contains(QLatin1String("not shown")), qPrintable(report));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
