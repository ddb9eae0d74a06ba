#include "test_case.h"

#include "maker/qt_maker_services.h"
#include "toolkit/qt_services.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Every file and folder under `folder`, with the size of each file.
QStringList snapshot(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    entries.sort();
    return entries;
}

}  // namespace

// The real Qt dialogs, as the games' "Altri" and the topic maker open them, with the user's
// choice made in the dialog itself: the user's home folder is the same afterwards.
class DialogSettingsTest : public TestCase {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // A private home, set before anything in this process reads Qt's settings.
        qputenv("HOME", home_.path().toUtf8());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(variable);
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("pets/photos")));
        QFile words(home_.path() + QStringLiteral("/pets/pets.txt"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("il gatto\n");
        QFile cat(home_.path() + QStringLiteral("/pets/cat.png"));
        QVERIFY(cat.open(QIODevice::WriteOnly));
        cat.write("a picture");
    }

    // Each row is also run alone, as the first dialog of its program (tests/maker/CMakeLists.txt):
    // the settings must stay off the disk whichever dialog a user opens first.
    void aChoiceInTheDialogWritesNothingInTheHome_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("word file") << int(Dialog::File);
        QTest::newRow("topic folder") << int(Dialog::Folder);
        QTest::newRow("pictures") << int(Dialog::Pictures);
    }
    void aChoiceInTheDialogWritesNothingInTheHome()
    {
        QFETCH(int, dialog);
        const QString firstFolder = home_.path() + QStringLiteral("/pets");
        const QString chosen = dialog == int(Dialog::Folder) ? firstFolder + QStringLiteral("/photos")
                               : dialog == int(Dialog::File) ? firstFolder + QStringLiteral("/pets.txt")
                                                             : firstFolder + QStringLiteral("/cat.png");
        const QStringList before = snapshot(home_.path());

        QString startedIn;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;  // the dialog never came up; the test fails on the empty answer
            startedIn = dialog->directory().absolutePath();
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept();  // as its "Open" or "Choose" button
            answered = true;
        });
        std::optional<QString> answer;
        switch (Dialog(dialog)) {
            case Dialog::File:
                answer = QtFileOpenDialog().open(nullptr, QStringLiteral("Open"), QStringLiteral("Word files (*.txt)"),
                                                 firstFolder);
                break;
            case Dialog::Folder:
                answer = QtFolderDialog().choose(nullptr, QStringLiteral("Folder"), firstFolder);
                break;
            case Dialog::Pictures: {
                const QStringList files = QtFilesDialog().openMany(nullptr, QStringLiteral("Pictures"),
                                                                   QStringLiteral("Pictures (*.png)"), firstFolder);
                if (files.size() == 1)
                    answer = files[0];
                break;
            }
        }

        QVERIFY(answered);
        QCOMPARE(startedIn, firstFolder);
        QCOMPARE(answer, std::optional<QString>(chosen));
        QCOMPARE(snapshot(home_.path()), before);
    }

    // The maker's questions and Qt's dialogs speak Italian where Debian's translations are
    // installed, and English, without failing, where they are not.
    void qtTextsInItalian()
    {
        auto yesText = [] {
            QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                            QMessageBox::Yes | QMessageBox::No);
            return box.button(QMessageBox::Yes)->text();
        };
        QTemporaryDir empty;
        QCOMPARE(installQtItalian(*qApp, empty.path()), nullptr);
        QCOMPARE(yesText(), QStringLiteral("&Yes"));

        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(folder + QStringLiteral("/qtbase_it.qm")))
            QSKIP("Qt's Italian translations (qt6-translations-l10n) are not installed");
        QTranslator* italian = installQtItalian(*qApp, folder);
        QVERIFY(italian);
        QCOMPARE(yesText(), QStringLiteral("&Sì"));
        QCOMPARE(QFileDialog::tr("Look in:"), QStringLiteral("Cerca in:"));
        // The button behind which a failure's detail waits.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("!"), QMessageBox::Ok);
        box.setDetailedText(QStringLiteral("festival: SIOD ERROR"));
        QStringList buttons;
        for (const QAbstractButton* button : box.buttons())
            buttons << button->text();
        QVERIFY2(buttons.join(u' ').contains(QStringLiteral("dettagli"), Qt::CaseInsensitive),
                 qPrintable(buttons.join(u' ')));
        QCoreApplication::removeTranslator(italian);
        delete italian;
    }

private:
    enum class Dialog { File, Folder, Pictures };
    QTemporaryDir home_;
};

QTEST_MAIN(DialogSettingsTest)
#include "tst_dialog_settings.moc"
