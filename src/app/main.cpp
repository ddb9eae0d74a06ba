#include "games/games.h"
#include "shell/app.h"
#include "shell/startup.h"
#include "toolkit/qt_services.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = QApplication::applicationDirPath();
    prepareApplication(folder);

    QtServices services;
    App app(Platform{services.clock, services.sound, services.random, services.beeper, services.messages,
                     services.files, services.urls, services.modal, services.exit});
    registerGames(app);
    startProgram(app, folder);
    return application.exec();
}
