#pragma once

#include "toolkit/pictures.h"

#include <QString>

class App;

// What the program sets up once, before its first window: its name, the limit on the pictures
// it decodes and the font substitutes.
void prepareApplication();

// Gives every window, shown or to come, the program's icon from the program folder.
void setProgramIcon(const QString& programFolder);

// The pictures of the program's first moments in the order it reads them, the menu's and then
// the icon: for a PicturesAhead started before prepareApplication, so that they are decoded
// while the program gets ready.
QList<PicturesAhead::File> startupPictures(const QString& programFolder);

// Sets the folders and start values, prepares the menu's cover and shows the menu.
void startProgram(App& app, const QString& programFolder);

// For a check of an installed program with no one at the screen: whether the menu is shown
// with its picture and the topic list lies in the data folder. `report` says where the data
// was found, or what is missing.
bool menuReadyWithData(App& app, QString& report);
