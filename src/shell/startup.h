#pragma once

#include <QString>

class App;

// What the program sets up once, before its first window: its name, the limit on the pictures
// it decodes, the font substitutes and the window icon from the program folder.
void prepareApplication(const QString& programFolder);

// Sets the folders and start values, prepares the menu's cover and shows the menu.
void startProgram(App& app, const QString& programFolder);
