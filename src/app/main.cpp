#include "games/games.h"
#include "shell/app.h"
#include "shell/data_folder.h"
#include "shell/startup.h"
#include "shell/translation.h"
#include "toolkit/qt_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// The program's options. --help and --version answer in a terminal with no display, so they are
// read before the windows are set up.
struct Options {
    QCommandLineParser cli;
    // For checking an installed copy where no one can look at the screen, e.g. offscreen.
    QCommandLineOption checkStart{QStringLiteral("check-start"),
                                  QStringLiteral("Start up to the menu, say whether the data and the sound "
                                                 "module were found, and quit (exit status 0 when they "
                                                 "were).")};
    Options()
    {
        cli.setApplicationDescription(QStringLiteral("Seven vocabulary games for learners of Italian."));
        cli.addHelpOption();
        cli.addVersionOption();
        cli.addOption(checkStart);
    }
};

void setVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(RZ_VERSION));
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "-v" || arg == "--version") {
            QCoreApplication terminal(argc, argv);
            setVersion();
            options.cli.process(terminal);  // answers and quits
        }
    }

    QApplication application(argc, argv);
    setVersion();
    QGuiApplication::setDesktopFileName(QStringLiteral(RZ_APP_ID));
    options.cli.process(application);

    const QString folder = findDataFolder(QApplication::applicationDirPath());
    // Decoded on a second core while the program gets ready; gone once they are shown.
    auto startPictures = std::make_unique<PicturesAhead>(startupPictures(folder));
    prepareApplication();
    // Before the first window: the controls take their tool tips as they are made.
    installTranslation();

    QtServices services;
    App app(Platform{services.clock, services.sound, services.random, services.beeper, services.messages,
                     services.files, services.urls, services.modal, services.exit});
    registerGames(app);
    startProgram(app, folder);
    setProgramIcon(folder);
    startPictures.reset();
    if (options.cli.isSet(options.checkStart)) {
        QTimer::singleShot(0, &application, [&app, &services] {
            QString report;
            bool ready = menuReadyWithData(app, report);
            if (!services.sound.loadModule()) {
                ready = false;
                report += QStringLiteral("; no sound module");
            }
            std::fprintf(ready ? stdout : stderr, "rerozivevo: %s\n", qPrintable(report));
            QApplication::exit(ready ? 0 : 1);
        });
    }
    return application.exec();
}
