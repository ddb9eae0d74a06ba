/*
 * Timer keeps the interval and the on/off state and drives one engine made by its Clock;
 * QtTimerEngine is the real engine, built on a QTimer. The engine calls tick, which runs the
 * handler only while the Timer is on. It marks that run so that setInterval can recognise a call
 * made from the handler.
 */
#include "clock.h"

#include <QTimer>

Timer::Timer(Clock& clock, int intervalMs, std::function<void()> onTick)
    : onTick_(std::move(onTick)), engine_(clock.makeEngine([this] { tick(); })), interval_(intervalMs)
{
}

void Timer::setInterval(int intervalMs)
{
    // For example, a handler at interval 20 that sets 20 keeps the count, while setting 52200
    // restarts it.
    const bool sameCountGoesOn = ticking_ && intervalMs == interval_;
    interval_ = intervalMs;
    if (enabled_ && !sameCountGoesOn)
        engine_->start(interval_);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        engine_->start(interval_);
    else
        engine_->stop();
}

void Timer::tick()
{
    if (!enabled_ || !onTick_)
        return;
    ticking_ = true;
    onTick_();
    ticking_ = false;
}

namespace {

class QtTimerEngine : public TimerEngine {
public:
    explicit QtTimerEngine(std::function<void()> tick)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<TimerEngine> QtClock::makeEngine(std::function<void()> tick)
{
    return std::make_unique<QtTimerEngine>(std::move(tick));
}
