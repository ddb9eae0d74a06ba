#pragma once

#include "shell/app.h"
#include "toolkit/qt_services.h"

#include <QObject>
#include <QString>

class QWidget;

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

// Helpers shared by the benchmarks.

// Milliseconds on the monotonic clock, the same clock in every process of the machine.
double nowMs();
// The resident memory of this process, in kB.
long residentKb();

// The program folder the build made, and whether its content (topic list, pictures, sounds)
// is there; a benchmark that needs it skips with a message when it is not.
QString programFolder();
bool skipWithoutContent(benchmark::State& state);

// The program's own services, with another random source where a benchmark scripts the draws;
// messages for the user are printed, since nobody is there to close a message box.
Platform realPlatform(QtServices& services, RandomSource* random = nullptr);

// Runs the event loop until `done` holds or `timeoutMs` have passed; false on the timeout.
bool runEventsUntil(const std::function<bool()>& done, int timeoutMs);

// The pace of a timer from the moments of its ticks.
struct Pace {
    double durationMs = 0;  // first tick to last
    double worstGapMs = 0;  // longest time between two ticks
};
Pace paceOf(const std::vector<double>& ticks);

// The median of some samples (which it sorts).
double median(std::vector<double>& samples);

// Notes the moment a window has been painted and shown, then runs `then`.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window);
    // The first paint of any widget of the application for which `counts` holds, such as a
    // window that a click is about to build and that may paint before the click returns.
    explicit PaintWatch(std::function<bool(const QWidget*)> counts);
    ~PaintWatch() override;
    double paintedAt = 0;
    std::function<void()> then;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWidget*)> counts_;
};

// Shows `screen` drawn `scale` times its design size (929 x 687 pixels at 1).
void growToScale(QWidget& screen, double scale);

// Every benchmark program's main: a QApplication with the program's fonts, then the benchmarks.
int runBenchmarks(int argc, char** argv);
