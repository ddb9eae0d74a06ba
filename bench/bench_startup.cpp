// How long the program takes from its first line to a shown main menu (with its artwork read
// from the program folder), and how much of that is the menu window alone.
#include "games/games.h"
#include "shell/app.h"
#include "shell/menu_form.h"
#include "shell/startup.h"
#include "toolkit/fonts.h"
#include "toolkit/qt_services.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

void startOnce()
{
    QtServices services;
    App app(Platform{services.clock, services.sound, services.random, services.beeper, services.messages,
                     services.files, services.urls, services.modal, services.exit});
    registerGames(app);
    startProgram(app, QStringLiteral(RZ_APP_DIR));
    QApplication::processEvents();
    benchmark::DoNotOptimize(app.form<MenuForm>().isVisible());
}

void startUpToTheShownMenu(benchmark::State& state)
{
    for (auto _ : state)
        startOnce();
}
BENCHMARK(startUpToTheShownMenu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The first start is the one a user waits for: fonts and image plug-ins load then.
    QElapsedTimer cold;
    cold.start();
    QApplication application(argc, argv);
    installFontSubstitutes();
    startOnce();
    std::printf("cold start, process to shown menu: %.1f ms\n", cold.nsecsElapsed() / 1e6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
