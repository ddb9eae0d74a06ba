#pragma once

#include <functional>
#include <memory>

// A repeating countdown owned by one Timer. The clock that makes it decides what time is:
// the real clock uses QTimer, the tests' clock is virtual.
class TimerEngine {
public:
    virtual ~TimerEngine() = default;
    // Starts counting `intervalMs` from now, replacing any count in progress.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // `tick` is called every interval while the engine runs.
    virtual std::unique_ptr<TimerEngine> makeEngine(std::function<void()> tick) = 0;
};

// The screens' timer: an interval, an on/off switch and a tick handler. A handler that
// switches its own timer off makes it one-shot; a new interval restarts the count.
// A tick handler that sets its own timer's interval again to the same value leaves the count
// alone: the engine began the next interval at the moment the tick fell due, which is where a
// restart would count from, and restarting late, when the handler runs, would let a steady
// pace slip by the event loop's delay at every tick.
class Timer {
public:
    Timer(Clock& clock, int intervalMs, std::function<void()> onTick = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    int interval() const { return interval_; }
    void setInterval(int intervalMs);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

private:
    void tick();

    std::function<void()> onTick_;
    std::unique_ptr<TimerEngine> engine_;
    int interval_;
    bool enabled_ = false;
    bool ticking_ = false;
};

// Real time, for the program.
class QtClock : public Clock {
public:
    std::unique_ptr<TimerEngine> makeEngine(std::function<void()> tick) override;
};
