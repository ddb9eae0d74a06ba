#pragma once

#include <QString>

class App;

// Sets the folders and start values, prepares the menu's cover and shows the menu.
void startProgram(App& app, const QString& programFolder);
