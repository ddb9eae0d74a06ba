/*
 * Holds the services taken from a Platform. Builds each game's screen from its registered factory
 * on first request and keeps it for the run. Passes options changes only to screens that have been
 * built.
 */
#include "app.h"

#include "toolkit/form.h"

App::App(const Platform& platform)
    : clock(platform.clock),
      random(platform.random),
      beeper(platform.beeper),
      messages(platform.messages),
      files(platform.files),
      urls(platform.urls),
      modal(platform.modal),
      sound(state, platform.soundOutput),
      exit_(platform.exit)
{
}

App::~App()
{
    // Forms are emptied first and screens next, in the body, so both are gone before the members
    // such as sound are destroyed.
    forms_.clear();
    screens_.clear();
}

void App::registerGame(int game, GameScreenFactory make)
{
    factories_[game] = std::move(make);
}

GameScreen* App::gameScreen(int game)
{
    if (GameScreen* built = builtScreen(game))
        return built;
    const auto factory = factories_.find(game);
    if (factory == factories_.end())
        return nullptr;
    // builtScreen() found nothing for this key, so emplace always inserts the screen that was just
    // built.
    return screens_.emplace(game, factory->second(*this)).first->second.get();
}

GameScreen* App::builtScreen(int game) const
{
    const auto it = screens_.find(game);
    return it == screens_.end() ? nullptr : it->second.get();
}

void App::optionsChanged()
{
    for (auto& [game, screen] : screens_)
        screen->optionsChanged();
}

void App::report(const QString& message, QWidget* owner)
{
    beeper.beep();
    messages.show(owner, message, QStringLiteral("Rerozivevo"));
}

void App::endProgram()
{
    exit_.exitNow();
}
