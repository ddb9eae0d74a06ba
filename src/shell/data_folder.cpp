/*
 * Picks the program folder if it holds the data, then the installed folder, and falls back to the
 * program folder. The real check looks for the topic list file.
 */
#include "data_folder.h"

#include <QDir>
#include <QFileInfo>

QString chooseDataFolder(const QString& programFolder, const std::function<bool(const QString&)>& holdsData)
{
    if (holdsData(programFolder))
        return programFolder;
    // cleanPath folds the "..", so a program in /usr/bin looks in /usr/share/rerozivevo.
    const QString installed = QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(installedDataFolder));
    if (holdsData(installed))
        return installed;
    return programFolder;
}

QString findDataFolder(const QString& programFolder)
{
    return chooseDataFolder(programFolder, [](const QString& folder) {
        return QFileInfo(folder + QStringLiteral("/words_i.txt")).isFile();
    });
}
