#pragma once

// For the two programs whose start-up bench_startup times: once their first window has been
// painted, the program writes the moment (monotonic clock, ms) and its
// resident memory (kB) on one line of its output, then stops at once.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <time.h>
#include <cstdio>
#include <cstdlib>

// The resident memory of this process, in kB (-1 when it cannot be read).
inline long residentKbOfThisProcess()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class FirstPaintReport : public QObject {
public:
    FirstPaintReport() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first painting of any control of a window: a window wholly covered by its
        // controls (as the menu is by its panel) is never painted itself. The report waits
        // until the rest of that painting is done and on the screen.
        if (event->type() == QEvent::Paint && !reported_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            reported_ = true;
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

private:
    static void report()
    {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("%.3f %ld\n", t.tv_sec * 1e3 + t.tv_nsec / 1e6, residentKbOfThisProcess());
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool reported_ = false;
};
