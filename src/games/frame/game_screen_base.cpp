#include "game_screen_base.h"

#include "shell/controls.h"
#include "shell/menu_form.h"
#include "shell/screen_geometry.h"

GameScreenBase::GameScreenBase(App& app, const Setup& setup)
    : Form(app, Kind::Screen, setup.caption, screen::widthTw, screen::heightTw, setup.colour),
      startRelay(app.clock, setup.startRelayMs),
      Timer3(app.clock, setup.menuReturnMs),
      game_(setup.game)
{
    Background = makePanel(this, {0, 0, screen::backgroundWidthTw, setup.backgroundHeightTw}, setup.colour);
    screen::recentreBackground(*this, *Background);
    Timer3.setOnTick([this] {
        Timer3.stop();
        returnToMenu();
    });
}

void GameScreenBase::returnToMenu()
{
    beforeReturnToMenu();
    AppState& state = app().state;
    MenuForm& menu = app().form<MenuForm>();
    menu.setMaximised(isMaximised());
    state.currentGame = 0;
    if (drawsItsOwnTopics()) {
        state.words[0].clear();
        state.lastTopicIndex = -1;
    }
    menu.restartMusicIfOn();
    menu.show();
    hide();
}

void GameScreenBase::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    screen::recentreBackground(*this, *Background);
}

void GameScreenBase::unload()
{
    app().endProgram();
}
