// The first opening of each game's screen, from the click on its name in the menu to the
// screen painted, in a program started afresh for each: at the design size and with the menu
// (and so the game) drawn twice as large. Baseline: the menu's own first paint after start-up.
#include "bench_support.h"

#include "games/games.h"
#include "shell/game_catalogue.h"
#include "shell/menu_form.h"
#include "shell/startup.h"
#include "vocabulary/get_words.h"
#include "vocabulary/topic_loader.h"

#include <QApplication>
#include <QPushButton>

namespace {

void firstOpening(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    const double scale = double(state.range(0));
    std::vector<double> openings;
    for (auto _ : state) {
        double total = 0;
        for (const GameInfo& game : gameCatalogue()) {
            QtServices services{QStringList{programFolder()}};
            App app{realPlatform(services)};
            registerGames(app);
            startProgram(app, programFolder());
            AppState& s = app.state;
            s.topicTitle = topicTitle(0);
            loadTopic(app);
            s.twoPlayers = game.topicGame;
            s.playerNameA = QStringLiteral("Anna");
            s.playerNameB = QStringLiteral("Bruno");
            s.playerKeyA = 'A';
            s.playerKeyB = 'L';
            s.playersConfirmed = s.keysConfirmed = true;
            MenuForm& menu = app.form<MenuForm>();
            growToScale(menu, scale);
            runEventsUntil([] { return false; }, 50);
            // The game's screen: the first paint of any window but the menu.
            PaintWatch painted([&menu](const QWidget* w) { return w->window() != &menu && w->window()->isVisible(); });
            const double clicked = nowMs();
            menu.SelectGame[game.number - 1]->click();
            if (!runEventsUntil([&] { return painted.paintedAt > 0; }, 5000)) {
                state.SkipWithError(qPrintable(QStringLiteral("%1 did not show").arg(QString::fromUtf8(game.title))));
                return;
            }
            const double ms = painted.paintedAt - clicked;
            state.counters[std::string(game.title) + "_ms"] = ms;
            total += ms;
            app.gameScreen(game.number)->form().hide();
            menu.hide();
        }
        openings.push_back(total);
        state.SetIterationTime(total / 1e3);
    }
    state.counters["all_seven_ms"] = median(openings);
}
// At the design size and twice as large (argument: the scale).
BENCHMARK(firstOpening)->Arg(1)->Arg(2)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
