/*
 * Tests Timer on three clocks. VirtualClock moves time only when advance is called. NotingClock
 * lets the test fire ticks by hand and records each interval the engine is started with. QtClock
 * runs on real time. Modal windows run through either a ScriptedModalRunner, which plays queued
 * actions on virtual time, or a QtModalRunner, which spins a real loop while other timers keep
 * ticking.
 */
#include "test_case.h"
#include "test_platform.h"
#include "toolkit_rig.h"

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/key_preview.h"
#include "toolkit/letter_keyboard.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_services.h"
#include "toolkit/shapes.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QEventLoop>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A clock with one engine that notes every (re)start of its count; the test fires the ticks.
class NotingClock : public Clock {
public:
    // One entry per call to the engine's start, in order, so a test can tell a restart with the
    // same interval apart from no restart at all.
    std::vector<int> starts;
    // Holds the tick of the last engine made; calling it plays a tick without any time passing.
    std::function<void()> fire;

    std::unique_ptr<TimerEngine> makeEngine(std::function<void()> tick) override
    {
        fire = std::move(tick);
        // The engine writes into this clock's vector by reference, so the clock must outlive every
        // engine it makes.
        return std::make_unique<Engine>(starts);
    }

private:
    class Engine : public TimerEngine {
    public:
        explicit Engine(std::vector<int>& starts) : starts_(starts) {}
        void start(int intervalMs) override { starts_.push_back(intervalMs); }
        // Stopping is not recorded; only starts matter to the tests that use this clock.
        void stop() override {}

    private:
        std::vector<int>& starts_;
    };
};

}  // namespace

// Timers on a clock, and modal windows that let time run while they are up.
class TimersTest : public TestCase {
    Q_OBJECT
private slots:
    void oneShotTimerFiresOnceAfterItsInterval()
    {
        VirtualClock clock;
        int ticks = 0;
        Timer t(clock, 500);
        // The handler stops its own timer, which turns a repeating timer into a one-shot.
        t.setOnTick([&] {
            t.stop();
            ++ticks;
        });
        t.start();
        clock.advance(499);
        QCOMPARE(ticks, 0);
        // The count reaches 500 exactly here, so the tick comes at the interval and not a
        // millisecond later.
        clock.advance(1);
        QCOMPARE(ticks, 1);
        // No further tick comes at 1000 or later, because the handler stopped the timer.
        clock.advance(5000);
        QCOMPARE(ticks, 1);
    }

    void newIntervalRestartsTheCount()
    {
        VirtualClock clock;
        std::vector<std::int64_t> at;
        Timer t(clock, 1000, [&] { at.push_back(clock.now()); });
        t.start();
        clock.advance(800);
        t.setInterval(300);  // counts again from 800
        clock.advance(1000);
        // Counting from 800 in steps of 300 gives ticks at 1100, 1400 and 1700; the next would
        // fall at 2000, after the clock's 1800, and the original 1000 never comes.
        QCOMPARE(at, (std::vector<std::int64_t>{1100, 1400, 1700}));
    }

    void enablingARunningTimerKeepsItsCount()
    {
        VirtualClock clock;
        int ticks = 0;
        Timer t(clock, 100, [&] { ++ticks; });
        t.start();
        clock.advance(90);
        // Starting a timer that is already running keeps its count: the tick still falls at 100,
        // where a restart would have moved it to 190 and left no tick.
        t.start();
        clock.advance(10);
        QCOMPARE(ticks, 1);
    }

    void sameIntervalSetInItsOwnTickKeepsTheCountBegunAtTheTick()
    {
        NotingClock clock;
        int setInTick = 1500;
        Timer t(clock, 1500);
        t.setOnTick([&] { t.setInterval(setInTick); });
        t.start();
        // The tick sets the interval it already has; the engine had begun a new count at the tick,
        // so nothing new is started.
        clock.fire();
        QCOMPARE(clock.starts, (std::vector<int>{1500}));  // no restart late in the handler
        setInTick = 100;
        // A different interval set during a tick starts the engine again with 100.
        clock.fire();
        QCOMPARE(clock.starts, (std::vector<int>{1500, 100}));  // a new interval counts from now
        t.setInterval(100);
        // Outside a tick, even an interval equal to the current one is recorded as a restart.
        QCOMPARE(clock.starts, (std::vector<int>{1500, 100, 100}));  // outside a tick: a restart
    }

    void realTimersTickInTheOrderTheyFallDue()
    {
        QtClock clock;
        QEventLoop loop;
        QStringList order;
        std::vector<std::unique_ptr<Timer>> timers;
        // started in this order, due in another
        for (const int ms : {45, 15, 30}) {
            auto timer = std::make_unique<Timer>(clock, ms);
            Timer* self = timer.get();
            // Each handler stops its own timer, so each duration is recorded only once; self is a
            // raw pointer that stays valid because the vector keeps the timer alive until the end
            // of the test.
            timer->setOnTick([&, self, ms] {
                self->stop();
                order << QString::number(ms);
                // The loop ends as soon as all three timers have ticked.
                if (order.size() == 3)
                    loop.quit();
            });
            timers.push_back(std::move(timer));
        }
        for (auto& timer : timers)
            timer->start();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a broken clock fails, not hangs
        loop.exec();
        // Started as 45, 15, 30, the timers must still tick in the order in which they fall due.
        QCOMPARE(order, (QStringList{"15", "30", "45"}));
    }

    void realModalWindowReturnsWhenItHidesItselfWhileOtherTimersTick()
    {
        QtClock clock;
        QtModalRunner modal;
        ProbeDialog dialog(modal);
        int otherTicks = 0;
        Timer other(clock, 5, [&] { ++otherTicks; });
        bool clicked = false;
        Timer user(clock, 80);
        // Plays the user clicking OK after 80 ms; the button hides the dialog, and hiding is what
        // ends showModal.
        user.setOnTick([&] {
            user.stop();
            clicked = true;
            dialog.ok->click();
        });
        QTimer::singleShot(10000, &dialog, &QWidget::hide);  // a broken runner fails, not hangs
        other.start();
        user.start();
        // Blocks until the dialog hides, while the runner keeps the event loop running for both
        // timers.
        dialog.showModal();
        QVERIFY(clicked);
        QVERIFY(dialog.isHidden());
        // The 5 ms timer must have ticked while the modal loop was running.
        QVERIFY(otherTicks > 0);
        // Once showModal returns, the window is no longer modal.
        QCOMPARE(dialog.windowModality(), Qt::NonModal);
    }

    void timeNeverRunsBackAfterAModalWindowLetMoreTimePass()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        Timer opener(t.clock, 100);
        opener.setOnTick([&] {
            opener.stop();
            // Queues a click for the scripted runner to play 500 ms into the modal window, which
            // it reaches by advancing the virtual clock.
            t.modal.then([&] { dialog.ok->click(); }, 500);
            dialog.showModal();
        });
        opener.start();
        t.clock.advance(200);
        // Traced: the opener ticks at 100, and the modal window runs the clock on to 100 + 500 =
        // 600; the outer advance, aimed at 200, must not move the clock back from there.
        QCOMPARE(t.clock.now(), 600);
    }

    void modalWindowWithoutScriptedActionFailsInsteadOfHanging()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        QStringList stuck;
        // Reported by title, which for ProbeDialog is "Probe".
        t.modal.onStuck = [&](const QString& title) { stuck << title; };
        // No action is queued, so the scripted runner cannot reach an end and must report that,
        // then hide the window and return.
        dialog.showModal();
        QCOMPARE(stuck, QStringList{"Probe"});
        QVERIFY(dialog.isHidden());
    }

    void dialogOpenedAfterItsTimerIsFilledInOnceItIsUp()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        bool visibleWhenFilled = false;
        Timer prepare(t.clock, 20);
        prepare.setOnTick([&] {
            prepare.stop();
            visibleWhenFilled = dialog.isVisible();
        });
        t.modal.then([&] { dialog.ok->click(); }, 100);
        // The dialog is shown before its timer runs, and the timer's 20 ms tick comes before the
        // click queued for 100 ms.
        dialog.showModalAfter(prepare);
        QVERIFY(visibleWhenFilled);
        // The tick stopped its own timer, so the dialog's modal loop has ended with it stopped.
        QVERIFY(!prepare.enabled());
    }
};

QTEST_MAIN(TimersTest)
#include "tst_timers.moc"
