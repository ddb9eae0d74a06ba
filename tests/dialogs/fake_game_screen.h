#pragma once

#include "dialogs/fastfinger_link.h"
#include "shell/app.h"
#include "shell/clock.h"
#include "shell/form.h"

#include <QStringList>

// A game screen that records what the dialogs do to it, in place of a real one.
class FakeGameScreen : public Form, public GameScreen, public FastfingerLink {
public:
    explicit FakeGameScreen(App& app)
        : Form(app, Kind::Screen, QStringLiteral("Game"), 14010, 10560, Qt::white),
          relay(app.clock, 50),
          Timer3(app.clock, 20, [this] {
              Timer3.stop();
              ++menuReturns;
          })
    {
    }

    // Puts a fresh fake in the place of game `game`'s screen.
    static FakeGameScreen& install(App& app, int game)
    {
        auto screen = std::make_unique<FakeGameScreen>(app);
        FakeGameScreen& ref = *screen;
        app.setGameScreen(game, std::move(screen));
        return ref;
    }

    Form& form() override { return *this; }
    Timer& startRelayTimer() override { return relay; }
    Timer& menuReturnTimer() override { return Timer3; }

    void setPictureInterval(int ms) override { pictureMs = ms; }
    void setReactionInterval(int ms) override { reactionMs = ms; }
    void showPlayers() override
    {
        // what the labels would show, read from the state at the moment of the call
        const AppState& s = app().state;
        shownPlayers << s.playerNameA + " (" + QChar(s.playerKeyA) + ")"
                     << s.playerNameB + " (" + QChar(s.playerKeyB) + ")";
    }
    void startNextRound() override { ++nextRounds; }

    Timer relay;
    Timer Timer3;
    int menuReturns = 0;
    int pictureMs = 0;
    int reactionMs = 0;
    QStringList shownPlayers;
    int nextRounds = 0;
};
