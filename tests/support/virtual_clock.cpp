#include "virtual_clock.h"

#include <algorithm>
#include <stdexcept>

class VirtualClock::Engine : public TimerEngine {
public:
    Engine(VirtualClock& clock, std::function<void()> tick)
        : clock_(clock), tick_(std::move(tick)), number_(clock.made_++)
    {
        clock_.engines_.push_back(this);
    }
    ~Engine() override { std::erase(clock_.engines_, this); }

    void start(int intervalMs) override
    {
        interval_ = std::max(intervalMs, 1);
        due_ = clock_.now_ + interval_;
        order_ = clock_.sequence_++;
        running_ = true;
    }
    void stop() override { running_ = false; }

    VirtualClock& clock_;
    std::function<void()> tick_;
    const std::uint64_t number_;
    std::int64_t interval_ = 0;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;
    bool running_ = false;
};

std::unique_ptr<TimerEngine> VirtualClock::makeEngine(std::function<void()> tick)
{
    return std::make_unique<Engine>(*this, std::move(tick));
}

VirtualClock::Engine* VirtualClock::nextEngine() const
{
    Engine* next = nullptr;
    for (Engine* e : engines_) {
        if (!e->running_)
            continue;
        if (!next || e->due_ < next->due_ || (e->due_ == next->due_ && e->order_ < next->order_))
            next = e;
    }
    return next;
}

std::int64_t VirtualClock::nextDue() const
{
    const Engine* next = nextEngine();
    return next ? next->due_ : -1;
}

std::vector<std::uint64_t> VirtualClock::runningTimers() const
{
    std::vector<std::uint64_t> running;
    for (const Engine* e : engines_)
        if (e->running_)
            running.push_back(e->number_);
    return running;
}

bool VirtualClock::fireNext()
{
    Engine* next = nextEngine();
    if (!next)
        return false;
    now_ = std::max(now_, next->due_);
    // A repeating timer counts its next interval from this tick, as a real one does.
    next->due_ = now_ + next->interval_;
    next->order_ = sequence_++;
    next->tick_();
    return true;
}

void VirtualClock::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    // A timer of 1 ms over a very long stretch is a runaway test, not a scenario.
    for (int fired = 0;; ++fired) {
        if (fired > 5'000'000)
            throw std::runtime_error("virtual clock: too many ticks");
        const Engine* next = nextEngine();
        if (!next || next->due_ > target)
            break;
        fireNext();
    }
    // A modal window opened by a tick may have let more time pass than was asked for here.
    now_ = std::max(now_, target);
}
