// Fastfinger on the real clock and event loop.
//
// Reaction: from a player's key press, posted to the event loop as the keyboard's would be, to
// the judged result on the screen (the points pop-up painted). Baseline: a bare window whose
// key press writes two labels and shows a small window, measured the same way.
//
// Pace: 100 picture changes of Timer1 at the fastest speed of the options (1000 ms), against
// a bare QTimer of the same interval ticking alongside. Nobody presses; the scores are topped
// up at every change so that the pot never fills and ends the game.
#include "bench_support.h"

#include "dialogs/popups.h"
#include "games/fastfinger/snap.h"
#include "games/games.h"
#include "shell/game_catalogue.h"
#include "shell/menu_form.h"
#include "shell/startup.h"
#include "vocabulary/get_words.h"
#include "vocabulary/topic_loader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int fastestSpeedMs = 1000;
constexpr int paceTicks = 100;

// Draws the words the benchmark asks for, and notes when each draw was made: every picture
// change draws exactly once.
class NotedDraws : public RandomSource {
public:
    double next() override
    {
        drawnAt.push_back(nowMs());
        if (onDraw)
            onDraw();
        const int word = script.empty() ? (cycle++ % 9) : script.front();
        if (!script.empty())
            script.erase(script.begin());
        return (word + 0.5) / 9;
    }
    void reseed() override {}
    std::vector<int> script;
    std::vector<double> drawnAt;
    std::function<void()> onDraw;

private:
    int cycle = 0;
};

void postKey(QWidget* window, char letter)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A + (letter - 'A'), Qt::NoModifier,
                                                      QString(QLatin1Char(letter))));
}

// The program up to an idle Fastfinger screen with two players and a topic.
struct FastfingerOnScreen {
    QtServices services{QStringList{programFolder()}};
    NotedDraws draws;
    App app{realPlatform(services, &draws)};
    Snap* snap = nullptr;

    // `scale`: the menu, and so the game's screen, drawn that many times the design size.
    bool open(double scale = 1.0)
    {
        registerGames(app);
        startProgram(app, programFolder());
        AppState& s = app.state;
        s.topicTitle = topicTitle(0);
        loadTopic(app);
        s.twoPlayers = true;
        s.playerNameA = QStringLiteral("Anna");
        s.playerNameB = QStringLiteral("Bruno");
        s.playerKeyA = 'A';
        s.playerKeyB = 'L';
        s.playersConfirmed = s.keysConfirmed = true;
        growToScale(app.form<MenuForm>(), scale);
        app.form<MenuForm>().SelectGame[Game::Fastfinger - 1]->click();
        snap = &static_cast<Snap&>(app.gameScreen(Game::Fastfinger)->form());
        // the start relay, then the start-up sequence, which finds everything settled
        runEventsUntil([] { return false; }, 800);
        snap->activateWindow();
        runEventsUntil([this] { return QApplication::activeWindow() == snap; }, 1000);
        return !s.words[0].isEmpty() && snap->Command1->isVisible();
    }
};

// A bare window: a key press writes the verdict and shows it in a small window.
class BareVerdict : public QWidget {
public:
    BareVerdict()
    {
        resize(934, 704);
        popup.resize(300, 150);
        auto* button = new QPushButton(QStringLiteral("Continua"), &popup);
        button->setGeometry(100, 100, 100, 30);
        headline.setParent(&popup);
        headline.setGeometry(10, 10, 280, 30);
        detail.setParent(&popup);
        detail.setGeometry(10, 50, 280, 30);
    }
    QWidget popup;
    QLabel headline;
    QLabel detail;

protected:
    void keyPressEvent(QKeyEvent*) override
    {
        headline.setText(QStringLiteral("Esatto!"));
        detail.setText(QStringLiteral("Anna ha vinto!"));
        popup.show();
    }
};

void keyPressToVerdict(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    FastfingerOnScreen f;
    if (!f.open(double(state.range(0)))) {
        state.SkipWithError("Fastfinger did not open ready to play");
        return;
    }
    Snap& snap = *f.snap;
    WinPoints& points = f.app.form<WinPoints>();
    BareVerdict bare;
    bare.show();

    std::vector<double> game, baseline;
    for (auto _ : state) {
        // Both sides show word 3: a match. The player takes a moment to see it.
        snap.stopGame();
        f.draws.script = {3, 3};
        snap.Command1->click();
        snap.Timer1.stop();
        snap.pictureTick();
        runEventsUntil([] { return false; }, 150);

        PaintWatch shown(&points);
        shown.then = [&] { points.Command1->click(); };
        const double pressed = nowMs();
        postKey(&snap, 'A');
        if (!runEventsUntil([&] { return shown.paintedAt > 0 && !points.isVisible(); }, 5000)) {
            state.SkipWithError("the points pop-up did not show");
            return;
        }
        if (points.Label1->text() != QStringLiteral("Esatto!")) {
            state.SkipWithError("the press was not judged right");
            return;
        }
        snap.Timer1.stop();
        game.push_back(shown.paintedAt - pressed);
        state.SetIterationTime((shown.paintedAt - pressed) / 1e3);

        bare.activateWindow();
        runEventsUntil([&] { return QApplication::activeWindow() == &bare; }, 1000);
        PaintWatch bareShown(&bare.popup);
        const double barePressed = nowMs();
        postKey(&bare, 'A');
        runEventsUntil([&] { return bareShown.paintedAt > 0; }, 5000);
        baseline.push_back(bareShown.paintedAt - barePressed);
        bare.popup.hide();
        snap.activateWindow();
        runEventsUntil([&] { return QApplication::activeWindow() == &snap; }, 1000);
    }
    const double gameMs = median(game);
    const double bareMs = median(baseline);
    state.counters["verdict_ms"] = gameMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = gameMs / bareMs;
}
// At the design size and drawn twice as large (argument: the scale).
BENCHMARK(keyPressToVerdict)->Arg(1)->Arg(2)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void picturePace(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    FastfingerOnScreen f;
    if (!f.open()) {
        state.SkipWithError("Fastfinger did not open ready to play");
        return;
    }
    Snap& snap = *f.snap;
    AppState& s = f.app.state;
    s.speedInterval = fastestSpeedMs;
    snap.optionsChanged();
    const double ideal = (paceTicks - 1) * fastestSpeedMs;
    for (auto _ : state) {
        snap.stopGame();
        f.draws.drawnAt.clear();
        f.draws.onDraw = [&s] {
            s.scoreA = s.scoreB = 25;
            s.pot = 0;
        };
        std::vector<double> bareTicks;
        QTimer bare;
        bare.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bare, &QTimer::timeout, [&] { bareTicks.push_back(nowMs()); });
        snap.Command1->click();
        bareTicks.push_back(nowMs());
        bare.start(fastestSpeedMs);
        const bool ran =
            runEventsUntil([&] { return f.draws.drawnAt.size() >= paceTicks && bareTicks.size() >= paceTicks; },
                           static_cast<int>(ideal * 1.5));
        snap.stopGame();
        f.draws.onDraw = nullptr;
        if (!ran) {
            state.SkipWithError("the pictures stopped changing");
            return;
        }
        f.draws.drawnAt.resize(paceTicks);
        bareTicks.resize(paceTicks);
        const Pace game = paceOf(f.draws.drawnAt);
        const Pace baseline = paceOf(bareTicks);
        state.SetIterationTime(game.durationMs / 1e3);
        state.counters["ticks"] = paceTicks;
        state.counters["pictures_ms"] = game.durationMs;
        state.counters["drift_%"] = (game.durationMs / ideal - 1) * 100;
        state.counters["worst_gap_ms"] = game.worstGapMs;
        state.counters["bare_ms"] = baseline.durationMs;
        state.counters["bare_drift_%"] = (baseline.durationMs / ideal - 1) * 100;
    }
}
BENCHMARK(picturePace)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
