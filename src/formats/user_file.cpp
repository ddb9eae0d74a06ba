/*
 * Opens a user-named file through POSIX calls, so the checks and the reading use one descriptor:
 * the path is opened without waiting, fstat decides its kind and size, and only then is the
 * descriptor handed to the QFile. A second function turns the problem found into an Italian
 * message.
 */
#include "user_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

UserFileProblem openUserFile(QFile& file, const QString& path, qint64 maxBytes)
{
    // Closed first, so every early return leaves `file` closed.
    file.close();
    if (path.isEmpty())
        return UserFileProblem::Missing;
    // Without O_NONBLOCK, opening a named pipe waits until something opens it for writing.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return UserFileProblem::Missing;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return UserFileProblem::Missing;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return UserFileProblem::NotAFile;
    }
    // A file of exactly maxBytes is accepted.
    if (info.st_size > maxBytes) {
        ::close(fd);
        return UserFileProblem::TooLarge;
    }
    // A plain file never blocks; the flag is cleared all the same, as readers expect.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile owns the descriptor once this succeeds; on failure it is
    // still closed here.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return UserFileProblem::Missing;
    }
    return UserFileProblem::None;
}

QString userFileProblemText(UserFileProblem problem, const QString& name)
{
    switch (problem) {
        // None has no message and falls through to the empty string.
        case UserFileProblem::None:
            break;
        case UserFileProblem::Missing:
            return QStringLiteral("Manca il file %1, o non si riesce ad aprirlo.").arg(name);
        case UserFileProblem::NotAFile:
            return QStringLiteral("%1 non è un file normale (è una cartella, una pipe o un dispositivo).").arg(name);
        case UserFileProblem::TooLarge:
            return QStringLiteral("Il file %1 è troppo grande.").arg(name);
    }
    return {};
}
