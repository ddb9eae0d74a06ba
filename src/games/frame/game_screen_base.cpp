#include "game_screen_base.h"

#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "shell/game_catalogue.h"
#include "shell/help_form.h"
#include "shell/menu_return.h"
#include "shell/screen_geometry.h"
#include "shell/ui.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

GameScreenBase::GameScreenBase(App& app, const Setup& setup)
    : AppForm(app, Kind::Screen, QString::fromUtf8(gameInfo(setup.game).title), screen::widthTw, screen::heightTw,
              setup.colour),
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
    state.currentGame = 0;
    if (!gameInfo(game_).topicGame) {
        // A topic drawn at random must not pass for the user's choice in the next topic game.
        state.words[0].clear();
        state.lastTopicIndex = -1;
    }
    showMenuInsteadOf(app(), *this, true);
}

QPushButton* GameScreenBase::addButton(const char* caption, const char* tip, const QRect& place)
{
    QPushButton* b = makeButton(Background, QString::fromUtf8(caption), place, ui::buttonColour, {.points = 14.25});
    b->setToolTip(tr(tip));
    return b;
}

void GameScreenBase::openOptions()
{
    if (app().form<Options>().ask())
        app().optionsChanged();
}

void GameScreenBase::openNotes()
{
    app().form<HelpForm>().open();
}

void GameScreenBase::showEnding(const GameEnding& ending, const PopupPlace& place)
{
    app().sound.playGameEffect(ending.effect);
    WinGame& popup = app().form<WinGame>();
    popup.Label1->setText(ending.headline);
    popup.Label1->setToolTip(ending.headlineTip);
    popup.Label2->setText(ending.detail);
    popup.Label2->setToolTip(ending.detailTip);
    setTextColour(popup.Label2,
                  ending.detailColour.isValid() ? ending.detailColour : popup.palette().color(QPalette::WindowText));
    const QFont popupFont = popup.Label2->font();
    if (ending.detailPoints > 0) {
        QFont font = popupFont;
        font.setPointSizeF(ending.detailPoints);
        popup.Label2->setFont(font);
    }
    switch (place.horizontal) {
        case PopupPlace::Horizontal::LeftAt:
            placeOnBackground(popup, place.x, place.top);
            break;
        case PopupPlace::Horizontal::CentredOn:
            placeOnBackground(popup, place.x - twips::width(&popup) / 2, place.top);
            break;
        case PopupPlace::Horizontal::Kept:
            placeTopOnBackground(popup, place.top);
            break;
    }
    popup.showModal();
    popup.Label2->setFont(popupFont);
}

void GameScreenBase::placeOnBackground(QWidget& popup, int left, int top) const
{
    const QPoint origin = Background->mapToGlobal(QPoint(0, 0));
    twips::move(&popup, origin.x() * twips::perPixel + left, origin.y() * twips::perPixel + top);
}

void GameScreenBase::placeTopOnBackground(QWidget& popup, int top) const
{
    const int backgroundTop = Background->mapToGlobal(QPoint(0, 0)).y() * twips::perPixel;
    twips::move(&popup, twips::left(&popup), backgroundTop + top);
}

void GameScreenBase::resizeEvent(QResizeEvent* event)
{
    AppForm::resizeEvent(event);
    screen::recentreBackground(*this, *Background);
}

void GameScreenBase::unload()
{
    app().endProgram();
}
