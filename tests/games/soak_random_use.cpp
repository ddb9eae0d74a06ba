// The random user plays a thousand games of each game in one process and says, per game, how
// many steps it made, how many games were finished, whether a rule broke, and how much memory
// the process holds after the first game, after the first tenth of the games and at the end:
// from the tenth on the figure must stay flat however long a run goes on.
// Run by `make soak`; SOAK_GAMES sets another number of games, SOAK_SEED another seed and
// SOAK_ONLY a list of games by number (SOAK_ONLY=2,5 plays Matchmaker and Millionaire).

#include "random_user.h"

#include "shell/menu_form.h"

#include <QApplication>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

long residentKilobytes()
{
    // What the allocator keeps of freed memory is handed back first, so the figure shows what
    // the program holds rather than how its heap happens to be fragmented.
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The headless platform says so when a window asks it for something it cannot do; that says
// nothing about the program, nor does a machine without a runtime folder. Any other warning
// is counted and printed.
int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("This plugin does not support ")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    ++warnings;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

const char* const gameNames[] = {"Fastfinger",  "Matchmaker", "Three in a Row", "Guess What!",
                                 "Millionaire", "Hangman",    "Jigsaw"};

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(countWarnings);
    QApplication application(argc, argv);
    const int games = qEnvironmentVariableIsSet("SOAK_GAMES") ? qEnvironmentVariableIntValue("SOAK_GAMES") : 1000;
    const std::uint32_t seed = qEnvironmentVariableIsSet("SOAK_SEED") ? qEnvironmentVariableIntValue("SOAK_SEED") : 1;
    // A game that the random user cannot finish in this many steps per game counts as a failure.
    const long stepsPerGame = 20'000;

    std::printf("%-15s %10s %8s %9s %12s %12s %12s\n", "game", "steps", "finished", "failures", "memory start",
                "after 1/10", "memory end");
    int failures = 0;
    QList<int> only;
    for (const QString& number : qEnvironmentVariable("SOAK_ONLY").split(u',', Qt::SkipEmptyParts))
        only << number.toInt();
    for (int game = 1; game <= 7; ++game) {
        if (!only.isEmpty() && !only.contains(game))
            continue;
        const int warningsBefore = warnings;
        GameTestApp t;
        startReadyToPlay(t, game % 2 == 0);
        writeBoardPictures(t);
        RandomUser user(t, seed + game);
        user.keepPlaying();
        // The first game builds the screen and loads what it keeps; memory counts from there.
        user.playGames(game, 1, stepsPerGame);
        const long start = residentKilobytes();
        // Caches fill while the first games draw topics and show windows; from then on the
        // figure must not move.
        const int warmUp = std::max(0, games / 10 - 1);
        user.playGames(game, warmUp, stepsPerGame * warmUp);
        const long warm = residentKilobytes();
        user.playGames(game, games - 1 - warmUp, stepsPerGame * games);
        const long end = residentKilobytes();
        const RandomUser::Tally& tally = user.tally();
        const bool failed = !tally.failure.isEmpty() || tally.gamesFinished < games || warnings > warningsBefore;
        failures += failed ? 1 : 0;
        std::printf("%-15s %10ld %8d %9d %9ld kB %9ld kB %9ld kB\n", gameNames[game - 1], tally.steps,
                    tally.gamesFinished, failed ? 1 : 0, start, warm, end);
        if (!tally.failure.isEmpty())
            std::printf("  %s\n", qPrintable(tally.failure));
        std::fflush(stdout);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
