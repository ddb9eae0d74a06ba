/*
 * Shared helpers for the benchmarks: a monotonic millisecond clock, resident memory, a check that
 * the program folder has content, a Platform built from real Qt services that prints messages
 * instead of showing them, an event loop run until a condition or deadline, and summaries of tick
 * times. PaintWatch records when a window first finishes painting, runBenchmarks starts Qt and
 * Google Benchmark, and growToScale sizes a screen to a multiple of the design size.
 */
#include "bench_support.h"
#include "shown_report.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <time.h>
#include <algorithm>
#include <cstdio>

// A monotonic clock is not moved by changes to the wall clock, so only differences between two
// readings mean anything.
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long residentKb()
{
    return residentKbOfThisProcess();
}

QString programFolder()
{
    return QStringLiteral(RZ_APP_DIR "/");
}

bool skipWithoutContent(benchmark::State& state)
{
    const QString folder = programFolder();
    if (QFile::exists(folder + QStringLiteral("words_i.txt")) &&
        QFile::exists(folder + QStringLiteral("Pictures/menu.jpg")))
        return false;
    state.SkipWithError("the program folder has no content: build with -DRZ_CONTENT=ON");
    return true;
}

namespace {

// A message box would wait for a user who is not there: the message goes to the output instead.
class PrintedMessages : public MessageBoxService {
public:
    void show(QWidget*, const QString& text, const QString& title) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text.trimmed()));
    }
};
PrintedMessages printedMessages;

}  // namespace

Platform realPlatform(QtServices& s, RandomSource* random)
{
    // A null random uses the services' own source; a benchmark can pass a scripted one instead.
    return Platform{s.clock, s.sound, random ? *random : s.random, s.beeper, printedMessages, s.files, s.urls,
                    s.modal, s.exit};
}

bool runEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Waiting blocks until an event comes, so the loop costs nothing while the program idles;
    // the deadline is an event too.
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(timeoutMs);
    while (!done()) {
        // The deadline is checked only after done, so a condition met when time runs out still
        // counts as success.
        if (late)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// With ticks 0, 20 and 45, durationMs is 45 and worstGapMs is 25; fewer than two ticks leave both
// at their defaults.
Pace paceOf(const std::vector<double>& ticks)
{
    Pace p;
    if (ticks.size() < 2)
        return p;
    p.durationMs = ticks.back() - ticks.front();
    for (size_t i = 1; i < ticks.size(); ++i)
        p.worstGapMs = std::max(p.worstGapMs, ticks[i] - ticks[i - 1]);
    return p;
}

// Sorts the caller's vector in place; {3,1,2,4} becomes 1,2,3,4 and gives (2+3)/2 = 2.5. An empty
// vector gives 0.
double median(std::vector<double>& samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

int runBenchmarks(int argc, char** argv)
{
    QApplication application(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Windows and sounds still loaded need no tidying at the end of a measurement.
    std::fflush(nullptr);
    // _Exit runs no destructors or exit handlers, so the flush above is what gets the printed
    // results out.
    std::_Exit(0);
}

PaintWatch::PaintWatch(QWidget* window)
{
    window->installEventFilter(this);
}

// Watches every object in the application, keeping only widgets that counts_ accepts; the
// destructor removes this filter.
PaintWatch::PaintWatch(std::function<bool(const QWidget*)> counts) : counts_(std::move(counts))
{
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    if (counts_)
        qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    // paintedAt is 0 before any paint, -1 while one is pending, and the time once taken, so only
    // the first paint is noted.
    if (event->type() != QEvent::Paint || paintedAt != 0)
        return false;
    if (counts_ && !(watched->isWidgetType() && counts_(static_cast<const QWidget*>(watched))))
        return false;
    // Painting: the moment is taken once the whole window is done.
    paintedAt = -1;
    QTimer::singleShot(0, this, [this] {
        paintedAt = nowMs();
        if (then)
            then();
    });
    return false;
}

void growToScale(QWidget& screen, double scale)
{
    // The 929 × 687 design size, rounded: a scale of 2 gives 1858 × 1374.
    screen.resize(int(929 * scale + 0.5), int(687 * scale + 0.5));
}
