// The menu's cover animation on the real clock, in the program as it starts: the music begins
// meanwhile, as it does for a user. Its 116 ticks come 20 ms apart after the first, so the
// cover should take 115 x 20 = 2300 ms from the first tick to the last. The baseline is a
// bare 20 ms QTimer ticking 116 times in the same process right after.
#include "bench_support.h"

#include "games/games.h"
#include "shell/menu_form.h"
#include "shell/startup.h"

#include <QEvent>
#include <QTimer>

namespace {

constexpr int coverTicks = 116;
constexpr int tickMs = 20;

// Every tick of the cover shrinks the first quarter; the last one hides it.
class CoverWatch : public QObject {
public:
    explicit CoverWatch(QWidget* quarter) { quarter->installEventFilter(this); }
    std::vector<double> ticks;
    bool gone = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && !gone)
            ticks.push_back(nowMs());
        else if (event->type() == QEvent::Hide)
            gone = true;
        return false;
    }
};

Pace bareTimer()
{
    std::vector<double> ticks;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ticks.push_back(nowMs());
        if (ticks.size() == coverTicks)
            timer.stop();
    });
    timer.start(tickMs);
    runEventsUntil([&] { return ticks.size() == coverTicks; }, 10'000);
    return paceOf(ticks);
}

void coverAnimation(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    std::vector<double> duration, worst, bareDuration, bareWorst;
    size_t tickCount = 0;
    for (auto _ : state) {
        QtServices services{QStringList{programFolder()}};
        App app(realPlatform(services));
        registerGames(app);
        startProgram(app, programFolder());
        MenuForm& menu = app.form<MenuForm>();
        CoverWatch watch(menu.Quarter[0]);
        watch.ticks.clear();
        // 500 ms to the music timer, 4000 ms to the first tick, then the animation.
        if (!runEventsUntil([&] { return watch.gone; }, 10'000)) {
            state.SkipWithError("the cover did not open");
            return;
        }
        const Pace cover = paceOf(watch.ticks);
        const Pace bare = bareTimer();
        tickCount = watch.ticks.size();
        state.SetIterationTime(cover.durationMs / 1e3);
        duration.push_back(cover.durationMs);
        worst.push_back(cover.worstGapMs);
        bareDuration.push_back(bare.durationMs);
        bareWorst.push_back(bare.worstGapMs);
    }
    const double ideal = (coverTicks - 1) * tickMs;
    state.counters["ticks"] = static_cast<double>(tickCount);
    state.counters["cover_ms"] = median(duration);
    state.counters["cover_off_%"] = (median(duration) / ideal - 1) * 100;
    // The worst gap of a typical run: one run disturbed by the machine shows in the baseline too.
    state.counters["worst_gap_ms"] = median(worst);
    state.counters["bare_ms"] = median(bareDuration);
    state.counters["bare_off_%"] = (median(bareDuration) / ideal - 1) * 100;
    state.counters["bare_worst_gap_ms"] = median(bareWorst);
}
BENCHMARK(coverAnimation)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
