/*
 * Provides the base for game screens. It makes the Background panel, the start relay timer, and
 * Timer3, which returns to the menu once after menuReturnMs. It also offers helpers for buttons,
 * options, notes and the end pop-up. showEnding fills the shared WinGame pop-up from a GameEnding,
 * places it on Background, shows it modally and then restores its second line's font.
 */
#include "game_screen_base.h"

#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "shell/game_catalogue.h"
#include "shell/help_form.h"
#include "shell/menu_return.h"
#include "shell/screen_geometry.h"
#include "shell/ui.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

GameScreenBase::GameScreenBase(App& app, const Setup& setup)
    : AppForm(app, Kind::Screen, QString::fromUtf8(gameInfo(setup.game).title), screen::widthTw, screen::heightTw,
              setup.colour),
      startRelay(app.clock, setup.startRelayMs),
      Timer3(app.clock, setup.menuReturnMs),
      game_(setup.game)
{
    Background = makePanel(this, {0, 0, screen::backgroundWidthTw, setup.backgroundHeightTw}, setup.colour);
    // Timer3 is a one-shot: it stops itself before leaving for the menu, so the return runs once.
    Timer3.setOnTick([this] {
        Timer3.stop();
        returnToMenu();
    });
}

void GameScreenBase::returnToMenu()
{
    // The screen's own hook runs before the shared state is changed.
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
    // The caption is read as UTF-8 and the tip is translated, on a standard button drawn on
    // Background.
    QPushButton* b = makeButton(Background, QString::fromUtf8(caption), place, ui::buttonColour, {.points = 14.25});
    b->setToolTip(tr(tip));
    return b;
}

void GameScreenBase::openOptions()
{
    // The app is told of new options only when the dialog reports they were accepted.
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
    // An invalid colour falls back to the pop-up's own window text colour.
    setTextColour(popup.Label2,
                  ending.detailColour.isValid() ? ending.detailColour : popup.palette().color(QPalette::WindowText));
    // The pop-up is shared, so its design font is saved here and put back after the modal closes.
    // Otherwise one ending's size would carry over to the next.
    const QFont popupFont = designFont(popup.Label2);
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
            // Example: x 6000 with a pop-up 3000 twips wide puts its left edge at 4500.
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
    twips::moveOver(&popup, Background, QPoint(left, top));
}

void GameScreenBase::placeTopOnBackground(QWidget& popup, int top) const
{
    // Moving over Background fixes the top, and the saved left is then put back, so only the
    // vertical position changes.
    const int left = twips::left(&popup);
    twips::moveOver(&popup, Background, QPoint(0, top));
    twips::move(&popup, left, twips::top(&popup));
}

void GameScreenBase::unload()
{
    // Unloading a game screen ends the whole program.
    app().endProgram();
}
