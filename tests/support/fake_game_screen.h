#pragma once

#include "shell/app.h"
#include "shell/app_form.h"
#include "toolkit/clock.h"

// A game screen that only records what the rest of the program does to it.
class FakeGameScreen : public AppForm, public GameScreen {
public:
    explicit FakeGameScreen(App& app)
        : AppForm(app, Kind::Screen, QStringLiteral("Game"), 14010, 10560, Qt::white), relay(app.clock, 50)
    {
    }

    // Registers a fresh fake as the screen of game `game`; `built` points at it once the
    // program has built it.
    static void registerAs(App& app, int game, FakeGameScreen** built = nullptr)
    {
        app.registerGame(game, [built](App& a) {
            auto screen = std::make_unique<FakeGameScreen>(a);
            if (built)
                *built = screen.get();
            return screen;
        });
    }

    Form& form() override { return *this; }
    Timer& startRelayTimer() override { return relay; }
    void optionsChanged() override { ++optionsChanges; }

    Timer relay;
    int optionsChanges = 0;
};
