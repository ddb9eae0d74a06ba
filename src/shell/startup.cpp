#include "startup.h"

#include "app.h"
#include "menu_form.h"

#include "toolkit/fonts.h"
#include "toolkit/pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

void prepareApplication(const QString& programFolder)
{
    QApplication::setApplicationName(QStringLiteral("Rerozivevo"));
    allowPictureMemory();
    installFontSubstitutes();
    // Read as the PNG it is: a reader left to guess would load every image plug-in first.
    QImageReader icon(programFolder + QStringLiteral("/Pictures/icon.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
}

QStringList menuPicturePaths(const QString& programFolder)
{
    AppState folders;
    folders.setFolders(programFolder);
    QStringList paths;
    for (const QString& file : MenuForm::pictureFiles())
        paths << folders.picturesFolder + file;
    return paths;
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

bool menuReadyWithData(App& app, QString& report)
{
    const MenuForm& menu = app.form<MenuForm>();
    const QString folder = app.state.appFolder;
    QStringList missing;
    if (!menu.isVisible())
        missing << QStringLiteral("the menu is not shown");
    if (menu.menuPicture->pixmap().isNull())
        missing << QStringLiteral("the menu picture %1menu.jpg was not read").arg(app.state.picturesFolder);
    if (!QFileInfo(folder + QStringLiteral("words_i.txt")).isReadable())
        missing << QStringLiteral("no readable topic list %1words_i.txt").arg(folder);
    if (missing.isEmpty())
        report = QStringLiteral("menu shown, data in %1").arg(folder);
    else
        report = missing.join(QStringLiteral("; "));
    return missing.isEmpty();
}
