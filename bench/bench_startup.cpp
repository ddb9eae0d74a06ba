// How long the program takes from the start of its process to its menu on the screen, and how
// much memory it holds then, each next to a bare Qt Widgets window of ten buttons started the
// same way. Both are started afresh for every sample, one after the other, so that a busy
// machine weighs on both alike.
#include "bench_support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double ms;     // from the start of the process to its first window painted
    double rssMb;  // resident memory at that moment
};

// Starts `program`, which prints the moment its window was painted and its memory, then stops.
Start startAndWait(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const double started = nowMs();
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }
    std::string line;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double shownAt = 0;
    long rssKb = 0;
    if (std::sscanf(line.c_str(), "%lf %ld", &shownAt, &rssKb) != 2)
        throw std::runtime_error(std::string(program) + " reported nothing");
    return {shownAt - started, rssKb / 1024.0};
}

void startToShownMenu(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    // One start of each first, so that both find their files in the disk cache.
    startAndWait(START_MENU);
    startAndWait(START_BARE_WINDOW);
    std::vector<double> menu, bare, ratios, menuRss, bareRss;
    for (auto _ : state) {
        const Start m = startAndWait(START_MENU);
        const Start b = startAndWait(START_BARE_WINDOW);
        state.SetIterationTime(m.ms / 1e3);
        menu.push_back(m.ms);
        bare.push_back(b.ms);
        ratios.push_back(m.ms / b.ms);
        menuRss.push_back(m.rssMb);
        bareRss.push_back(b.rssMb);
    }
    const double menuMs = median(menu);
    const double bareMs = median(bare);
    state.counters["menu_ms"] = menuMs;
    state.counters["bare_ms"] = bareMs;
    // The ratio of each pair started back to back, whose median a machine busy by fits and
    // starts sways less than it does the ratio of the two medians.
    state.counters["ratio"] = median(ratios);
    state.counters["menu_rss_MB"] = median(menuRss);
    state.counters["bare_rss_MB"] = median(bareRss);
}
BENCHMARK(startToShownMenu)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
