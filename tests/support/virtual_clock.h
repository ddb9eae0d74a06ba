#pragma once

#include "toolkit/clock.h"

#include <cstdint>
#include <vector>

// Virtual time for the tests: nothing happens until the test lets time pass, and then every
// tick that falls due fires in order, as it would have in real time.
class VirtualClock : public Clock {
public:
    std::unique_ptr<TimerEngine> makeEngine(std::function<void()> tick) override;

    std::int64_t now() const { return now_; }
    // Lets `ms` milliseconds pass.
    void advance(std::int64_t ms);
    // Lets time pass up to the next due tick and fires it; false when no timer runs.
    bool fireNext();
    // Time of the next due tick, or -1 when no timer runs.
    std::int64_t nextDue() const;
    // Every timer gets a number when it is made, counting from 0: the timers made while a
    // window was being built are that window's.
    std::uint64_t timersMade() const { return made_; }
    // The numbers of the timers that run now.
    std::vector<std::uint64_t> runningTimers() const;

private:
    class Engine;
    friend class Engine;
    Engine* nextEngine() const;

    std::int64_t now_ = 0;
    std::uint64_t sequence_ = 0;
    std::uint64_t made_ = 0;
    std::vector<Engine*> engines_;
};
