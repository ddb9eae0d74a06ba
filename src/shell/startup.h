#pragma once

#include <QString>
#include <QStringList>

class App;

// What the program sets up once, before its first window: its name, the limit on the pictures
// it decodes, the font substitutes and the window icon from the program folder.
void prepareApplication(const QString& programFolder);

// The pictures the menu shows from its first moment, by path, in the order it reads them: for a
// PicturesAhead started before prepareApplication, so that they are decoded while the program
// gets ready.
QStringList menuPicturePaths(const QString& programFolder);

// Sets the folders and start values, prepares the menu's cover and shows the menu.
void startProgram(App& app, const QString& programFolder);

// For a check of an installed program with no one at the screen: whether the menu is shown
// with its picture and the topic list lies in the data folder. `report` says where the data
// was found, or what is missing.
bool menuReadyWithData(App& app, QString& report);
