#pragma once

#include <QStringList>

// The fixed text of help page 0..12 (the About page without its credit lines), in the
// translation installed at start-up (translation.h), else in English.
QStringList helpPageText(int page);

// The short credit lines of a CREDITS.md text: the bullet lines before its first section,
// without the bullet; of a line that opens with a part in bold, only that part. Each line comes
// in the translation installed, where it has one.
QStringList creditLines(const QString& creditsMarkdown);
