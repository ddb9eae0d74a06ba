/*
 * Runs the program's set-up in order. The name, picture limit and font substitutes come first,
 * then the icon and the pictures to decode ahead. startProgram then resets the state and shows the
 * menu, and menuReadyWithData checks the result with no one present. The pictures folder comes
 * from a throwaway AppState set up as startProgram sets up the real one, so both name the same
 * files.
 */
#include "startup.h"

#include "app.h"
#include "menu_form.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Rerozivevo"));
    allowPictureMemory();
    installFontSubstitutes();
}

namespace {

// The pictures folder the program will use, before its state is set up.
QString picturesFolderOf(const QString& programFolder)
{
    AppState folders;
    folders.setFolders(programFolder);
    return folders.picturesFolder;
}

PicturesAhead::File programIcon(const QString& picturesFolder)
{
    return {picturesFolder + QStringLiteral("icon.png"), "png"};
}

}  // namespace

void setProgramIcon(const QString& programFolder)
{
    const PicturesAhead::File icon = programIcon(picturesFolderOf(programFolder));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(readPicture(icon.path, icon.format))));
}

QList<PicturesAhead::File> startupPictures(const QString& programFolder)
{
    const QString picturesFolder = picturesFolderOf(programFolder);
    QList<PicturesAhead::File> files;
    // These follow the order in which the menu reads them, with no format given; the icon comes
    // last, as png.
    for (const QString& file : MenuForm::pictureFiles())
        files.push_back({picturesFolder + file, {}});
    files.push_back(programIcon(picturesFolder));
    return files;
}

void startProgram(App& app, const QString& programFolder)
{
    app.state = AppState{};
    app.state.setFolders(programFolder);
    MenuForm& menu = app.form<MenuForm>();
    // The cover is brought to full size before the menu appears, and Timer1 starts its 500 ms
    // count towards the opening.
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
    // True only when none of the three checks found anything missing.
    return missing.isEmpty();
}
