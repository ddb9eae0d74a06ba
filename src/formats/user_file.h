#pragma once

#include <QFile>
#include <QString>

// A file a user named (a topic's picture or voice, a WAV to import) may be anything under that
// name: a named pipe, whose reader waits for a writer that never comes, a device such as
// /dev/zero that never ends, or a folder. It is opened only when it is a plain file of a
// bounded size, so that reading it takes a bounded time.

enum class UserFileProblem {
    None,
    Missing,   // nothing of that name, or it cannot be opened
    NotAFile,  // a folder, a named pipe, a device, a socket
    TooLarge,  // larger than the reader takes
};

// Opens `path` into `file` for reading (unbuffered by Qt, as its callers read in blocks) when
// it is a plain file of at most `maxBytes`; otherwise leaves `file` closed and says why. A
// symbolic link counts as what it points to. Opening never waits: the kind of the file is
// checked on the opened file itself, so nothing can be swapped in between. (The file, opened
// from its descriptor, has no name: QFile::fileName() is empty.)
UserFileProblem openUserFile(QFile& file, const QString& path, qint64 maxBytes);

// Why a user's file cannot be read, in one Italian sentence naming it by `name`.
QString userFileProblemText(UserFileProblem problem, const QString& name);
