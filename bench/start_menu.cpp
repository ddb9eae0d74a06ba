// The program as its main() starts it, up to the first painting of the menu.
#include "shown_report.h"

#include "games/games.h"
#include "shell/app.h"
#include "shell/startup.h"
#include "toolkit/qt_services.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = QStringLiteral(RZ_APP_DIR);
    auto startPictures = std::make_unique<PicturesAhead>(startupPictures(folder));
    prepareApplication();

    QtServices services({folder});  // the sound module is built beside the program
    App app(Platform{services.clock, services.sound, services.random, services.beeper, services.messages,
                     services.files, services.urls, services.modal, services.exit});
    registerGames(app);
    FirstPaintReport report;
    startProgram(app, folder);
    setProgramIcon(folder);
    startPictures.reset();
    return application.exec();
}
