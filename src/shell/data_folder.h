#pragma once

#include <QString>

#include <functional>

// Where the program's data (words_i.txt, Pictures/, Sounds/, the README and credits) lies.
// A built program has it beside itself; an installed one in ../share/rerozivevo/ relative to
// its own folder, so the package works under any prefix. With neither, the program's folder,
// so that the program's own messages about missing files name the place it looked first.
QString chooseDataFolder(const QString& programFolder, const std::function<bool(const QString&)>& holdsData);

// chooseDataFolder on the real file system: a folder holds the data when its topic list is there.
QString findDataFolder(const QString& programFolder);

// The installed data folder relative to the program's folder.
inline constexpr const char* installedDataFolder = "../share/rerozivevo";
