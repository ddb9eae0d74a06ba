#include "fastfinger/snap.h"
#include "shell/app.h"

// Each game joins the program here with its screen.
std::unique_ptr<GameScreen> makeGameScreen(App& app, int game)
{
    switch (game) {
        case Game::Fastfinger:
            return std::make_unique<Snap>(app);
        default:
            return nullptr;
    }
}
