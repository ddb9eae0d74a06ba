// Resident memory over many games: 100 one-player games of Fastfinger, each on another
// built-in topic, opened from the menu and left through "Il Menu", in virtual time with the
// program's real pictures. Memory that stays flat after the first games means nothing piles
// up from game to game. (The memory at the menu, next to a bare window, is in bench_startup.)
#include "bench_support.h"

#include "test_platform.h"

#include "dialogs/popups.h"
#include "games/fastfinger/snap.h"
#include "games/games.h"
#include "shell/game_catalogue.h"
#include "shell/menu_form.h"
#include "shell/startup.h"
#include "vocabulary/get_words.h"
#include "vocabulary/topic_loader.h"

#include <QApplication>
#include <QPushButton>

namespace {

constexpr int games = 100;
constexpr int warmUpGames = 10;

class SilentSound : public SoundOutput {
public:
    void play(const QString&) override {}
};

// The user reads each pop-up for a moment, then clicks its button.
class ClickingModalRunner : public ModalRunner {
public:
    explicit ClickingModalRunner(VirtualClock& clock) : clock_(clock) {}
    int opened = 0;
    void runUntilHidden(QWidget& window) override
    {
        ++opened;
        for (int i = 0; window.isVisible() && i < 10; ++i) {
            clock_.advance(300);
            if (auto* popup = qobject_cast<Popup*>(&window))
                popup->Command1->click();
            else
                window.hide();
        }
    }

private:
    VirtualClock& clock_;
};

struct SimulatedProgram {
    VirtualClock clock;
    SilentSound sound;
    QtRandomSource random;
    CountingBeeper beeper;
    RecordingMessages messages;
    ScriptedFiles files;
    RecordingUrls urls;
    ClickingModalRunner modal{clock};
    RecordingExit exit;
    App app{Platform{clock, sound, random, beeper, messages, files, urls, modal, exit}};
};

// Widgets deleted later and pending paints are handled, as the event loop would between games.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One game against the computer at the expert level, to its end; false if it did not end.
bool playOneGame(SimulatedProgram& p, int topic)
{
    AppState& s = p.app.state;
    s.topicTitle = topicTitle(topic);
    loadTopic(p.app);
    if (s.words[0].isEmpty())
        return false;
    p.app.form<MenuForm>().SelectGame[Game::Fastfinger - 1]->click();
    p.clock.advance(600);
    auto& snap = static_cast<Snap&>(p.app.gameScreen(Game::Fastfinger)->form());
    snap.Command1->click();
    for (int i = 0; !snap.Command1->isVisible(); ++i) {
        if (i > 10'000)
            return false;
        p.clock.advance(500);
    }
    snap.Command8->click();
    p.clock.advance(100);
    settle();
    return true;
}

void residentMemoryOverGames(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    for (auto _ : state) {
        SimulatedProgram p;
        registerGames(p.app);
        startProgram(p.app, programFolder());
        AppState& s = p.app.state;
        s.twoPlayers = false;
        s.playerNameA = QStringLiteral("Anna");
        s.playerNameB = computerPlayerName;
        s.playerKeyA = 'A';
        s.playerKeyB = '?';
        s.playersConfirmed = s.keysConfirmed = true;
        s.difficulty = 3;
        p.clock.advance(6000);  // the cover opens
        settle();
        const long atMenu = residentKb();
        long afterWarmUp = 0;
        const double started = nowMs();
        for (int g = 1; g <= games; ++g) {
            if (!playOneGame(p, (g - 1) % otherFileIndex)) {
                state.SkipWithError(qPrintable(QStringLiteral("game %1 did not end").arg(g)));
                return;
            }
            if (g == warmUpGames)
                afterWarmUp = residentKb();
        }
        const long atEnd = residentKb();
        state.SetIterationTime((nowMs() - started) / 1e3);
        state.counters["menu_rss_MB"] = atMenu / 1024.0;
        state.counters["after_10_games_MB"] = afterWarmUp / 1024.0;
        state.counters["after_100_games_MB"] = atEnd / 1024.0;
        state.counters["kB_per_game_after_10"] = double(atEnd - afterWarmUp) / (games - warmUpGames);
        state.counters["popups_per_game"] = double(p.modal.opened) / games;
    }
}
BENCHMARK(residentMemoryOverGames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
