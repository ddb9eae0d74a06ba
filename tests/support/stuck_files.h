#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <future>
#include <optional>

// Files that keep a careless reader waiting: a named pipe, whose reader waits for a writer,
// and a device that never ends. The tests put them where a topic's picture or voice belongs.
namespace stuck {

// A named pipe at `path`; false when the system makes none.
inline bool makePipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A symbolic link at `path` to /dev/zero.
inline bool linkToZeros(const QString& path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

// Runs `read` and gives its result, or nothing when it has not returned within a few seconds
// of real time: a reader stuck on the pipe at `pipe` is then let go, by a writer that opens the
// pipe and closes it at once (the reader sees the pipe's end), so that a failing test fails
// instead of hanging. The wait is a bound, not a pace: a sound reader answers at once.
template <typename Read>
auto withinBound(const QString& pipe, Read read) -> std::optional<decltype(read())>
{
    auto answer = std::async(std::launch::async, read);
    if (answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return answer.get();
    // A writer's open of a pipe that has a reader succeeds at once; retried until it has one.
    for (;;) {
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            if (answer.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready)
                break;
        } else if (answer.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready) {
            break;
        }
    }
    answer.get();
    return std::nullopt;
}

}  // namespace stuck
