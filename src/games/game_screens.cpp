#include "shell/app.h"

// Each game adds its screen here as it joins the program.
std::unique_ptr<GameScreen> makeGameScreen(App& /*app*/, int /*game*/)
{
    return nullptr;
}
