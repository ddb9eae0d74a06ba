#include "games/games.h"
#include "shell/app.h"
#include "shell/startup.h"
#include "toolkit/fonts.h"
#include "toolkit/qt_services.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rerozivevo"));
    // A word file's picture may be anything; keep a hostile one from taking all memory.
    QImageReader::setAllocationLimit(256);
    installFontSubstitutes();

    QtServices services;
    App app(Platform{services.clock, services.sound, services.random, services.beeper, services.messages,
                     services.files, services.urls, services.modal, services.exit});
    const QString folder = QApplication::applicationDirPath();
    QApplication::setWindowIcon(QIcon(folder + QStringLiteral("/Pictures/icon.png")));
    registerGames(app);
    startProgram(app, folder);
    return application.exec();
}
