/*
 * Derives the sounds and pictures folders from the program folder, which ends in exactly one added
 * "/".
 */
#include "app_state.h"

void AppState::setFolders(const QString& programFolder)
{
    appFolder = programFolder;
    if (!appFolder.endsWith(QLatin1Char('/')))
        appFolder += QLatin1Char('/');
    soundsFolder = appFolder + QStringLiteral("Sounds/");
    picturesFolder = appFolder + QStringLiteral("Pictures/");
}
