#include "maker/qt_maker_services.h"
#include "maker/topic_maker.h"

#include "shell/app.h"
#include "shell/data_folder.h"
#include "shell/startup.h"
#include "toolkit/qt_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>

namespace {

// Leaving the maker ends its event loop, so that the voices written out for listening and
// recording go with their temporary folders.
class QuitEventLoop : public ProgramExit {
public:
    void exitNow() override { QCoreApplication::quit(); }
};

}  // namespace

// "Crea un tema": the teacher's program for making topics of their own for the games.
int main(int argc, char* argv[])
{
    QCommandLineParser cli;
    cli.setApplicationDescription(
        QStringLiteral("Make a topic of your own for the Rerozivevo games: words with their articles, pictures "
                       "and voices."));
    cli.addHelpOption();
    cli.addVersionOption();
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // Answered in a terminal with no display.
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "-v" || arg == "--version") {
            QCoreApplication terminal(argc, argv);
            QCoreApplication::setApplicationVersion(QStringLiteral(RZ_VERSION));
            cli.process(terminal);
        }
    }

    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(RZ_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(RZ_MAKER_ID));
    cli.process(application);
    installQtItalian(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QString programFolder = findDataFolder(QApplication::applicationDirPath());
    prepareApplication();
    setProgramIcon(programFolder);

    QtServices services;
    QuitEventLoop quit;
    App app(Platform{services.clock, services.sound, services.random, services.beeper, services.messages,
                     services.files, services.urls, services.modal, quit});
    QtFolderDialog folders;
    QtFilesDialog pictures;
    QtQuestions questions;
    QtVoiceRecorder recorder;
    QtSpeechSynthesis speech(findSynthesiser());
    QtDetailedMessages detailed;
    MakerServices makerServices{folders, pictures, questions, recorder, speech, detailed};
    TopicMaker maker(app, makerServices);
    maker.centreOnScreen();
    maker.show();
    return application.exec();
}
