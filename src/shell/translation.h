#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The tool tips and the help explain the Italian screens in English; a translation built into
// the program gives them in the learner's own language. The Italian is never translated.
//
// Installs the translation for the first of `uiLanguages` (the desktop's languages, most
// wanted first) that the program has, and returns its language code ("de"); returns "" and
// leaves the texts in English when English comes first or none of them is translated. Called
// again, it replaces the translation it installed before.
QString installTranslation(const QStringList& uiLanguages = QLocale::system().uiLanguages());
