#include "startup.h"

#include "app.h"
#include "menu_form.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>

void prepareApplication(const QString& programFolder)
{
    QApplication::setApplicationName(QStringLiteral("Rerozivevo"));
    // A word file's picture may be anything; keep a hostile one from taking all memory.
    QImageReader::setAllocationLimit(256);
    installFontSubstitutes();
    QApplication::setWindowIcon(QIcon(programFolder + QStringLiteral("/Pictures/icon.png")));
}

void startProgram(App& app, const QString& programFolder)
{
    app.state = AppState{};
    app.state.setFolders(programFolder);
    MenuForm& menu = app.form<MenuForm>();
    menu.prepareCover();
    menu.Timer1.start();
    menu.show();
}
