/*
 * Builds the main menu and runs its start-up through three Timers. Timer1 fires once, switches the
 * music on and starts Timer2. Timer2's first tick, 4000 ms later, begins opening the four cover
 * quarters every 20 ms until they are hidden. MusicTimer plays Music.wav and replays it every
 * 52200 ms. A game button hands the window to that game's screen, and showMenuInsteadOf brings the
 * menu back.
 */
#include "menu_form.h"

#include "game_catalogue.h"
#include "help_form.h"
#include "menu_return.h"
#include "screen_geometry.h"
#include "ui.h"

#include "toolkit/pictures.h"
#include "toolkit/twips.h"

namespace {

// The grey of a quarter wherever its picture does not cover it.
const QColor coverColour(0xC0, 0xC0, 0xC0);

}  // namespace

QStringList MenuForm::pictureFiles()
{
    return {QStringLiteral("menu.jpg"), QStringLiteral("cover0.jpg"), QStringLiteral("cover1.jpg"),
            QStringLiteral("cover2.jpg"), QStringLiteral("cover3.jpg")};
}

MenuForm::MenuForm(App& app)
    : AppForm(app, Kind::Screen, QStringLiteral("Rerozivevo"), screen::widthTw, screen::heightTw, Qt::white),
      Timer1(app.clock, 500, [this] { timer1Tick(); }),
      Timer2(app.clock, 4000, [this] { coverTick(); }),
      MusicTimer(app.clock, 52200, [this] { musicTick(); })
{
    Background = makePanel(this, {0, 0, screen::backgroundWidthTw, screen::backgroundHeightTw}, Qt::white);
    menuPicture = makeLabel(Background, {}, {0, 0, screen::backgroundWidthTw, screen::backgroundHeightTw});

    // Game numbers count from 1, while the arrays and selectGame count from 0, so game 1 is
    // SelectGame[0].
    for (const GameInfo& game : gameCatalogue()) {
        const int index = game.number - 1;
        auto* button =
            makeButton(Background, QString::fromUtf8(game.title), game.menuButton, game.menuColour, {.points = 15.75});
        SelectGame.slot(index) = button;
        connect(button, &QPushButton::clicked, this, [this, index] { selectGame(index); });
    }
    const FontSpec bottomFont{.points = 14.25};
    Command1 = makeButton(Background, QStringLiteral("Uscita"), {600, 8760, 1575, 615}, ui::buttonColour, bottomFont);
    Command4 = makeButton(Background, QStringLiteral("Note"), {2520, 8760, 1575, 615}, ui::buttonColour, bottomFont);
    Command9 = makeButton(Background, QStringLiteral("Musica"), {4560, 8760, 1575, 615}, ui::buttonColour, bottomFont);
    Command1->setToolTip(tr(" Exit "));
    Command4->setToolTip(tr(" Notes "));
    Command9->setToolTip(tr(" Music "));
    connect(Command1, &QPushButton::clicked, this, &MenuForm::exitClicked);
    connect(Command4, &QPushButton::clicked, this, &MenuForm::notesClicked);
    connect(Command9, &QPushButton::clicked, this, &MenuForm::musicClicked);

    // The quarters start at zero size; prepareCover brings them to full size, and from these
    // corners they then tile the background.
    const QPoint quarterPlaces[] = {{0, 0}, {6960, 0}, {0, 5145}, {6945, 5130}};
    for (int i = 0; i < 4; ++i) {
        QWidget* quarter = makePanel(Background, {quarterPlaces[i], QSize(0, 0)}, coverColour);
        Quarter.slot(i) = quarter;
        const int pictureWidth = i == 2 ? 6975 : 6960;
        Picture1.slot(i) = makeLabel(quarter, {}, {0, 0, pictureWidth, 5145});
    }

    // Last, so that at start-up the pictures being decoded on the second core are further on.
    const QStringList pictures = pictureFiles();
    loadPicture(menuPicture, app.state.picturesFolder + pictures[0]);
    namePicture(menuPicture, QStringLiteral("Rerozivevo"));
    for (int i = 0; i < 4; ++i)
        loadPicture(Picture1[i], app.state.picturesFolder + pictures[1 + i]);
}

void MenuForm::prepareCover()
{
    for (auto& [index, quarter] : Quarter)
        twips::resize(quarter, 6960, 5145);
}

void MenuForm::restartMusicIfOn()
{
    if (!app().state.musicOn)
        return;
    // 20 ms rather than the full 52200, so the music begins almost at once.
    MusicTimer.setInterval(20);
    MusicTimer.start();
}

void MenuForm::timer1Tick()
{
    // Stopping first makes this timer a one-shot.
    Timer1.stop();
    app().state.musicOn = true;
    // A game chosen this early has the screen; the music waits for the return to the menu.
    if (isVisible()) {
        MusicTimer.setInterval(500);
        MusicTimer.start();
    }
    Timer2.start();
}

void MenuForm::musicTick()
{
    // Setting a different interval from inside the tick restarts the count, so after the first
    // short wait Music.wav repeats every 52200 ms.
    MusicTimer.setInterval(52200);
    app().sound.playEffect(QStringLiteral("Music.wav"));
}

void MenuForm::coverTick()
{
    // Only the first tick changes the interval; later ticks set the same 20, and the count runs
    // on.
    Timer2.setInterval(20);
    for (auto& [index, quarter] : Quarter) {
        const QRect r = twips::rect(quarter);
        twips::resize(quarter, r.width() - 60, r.height() - 40);
    }
    // Bottom quarters move down as much as they shrink, and right quarters move right, so each
    // keeps its outer edges. Each picture moves back by the same amount and so holds still on
    // screen.
    for (int i : {2, 3}) {
        twips::move(Quarter[i], twips::left(Quarter[i]), twips::top(Quarter[i]) + 40);
        twips::move(Picture1[i], twips::left(Picture1[i]), twips::top(Picture1[i]) - 40);
    }
    for (int i : {1, 3}) {
        twips::move(Quarter[i], twips::left(Quarter[i]) + 60, twips::top(Quarter[i]));
        twips::move(Picture1[i], twips::left(Picture1[i]) - 60, twips::top(Picture1[i]));
    }
    // Quarter 0 loses 60 twips of width a tick. From 6960 it reaches 0 at tick 116, when its
    // height is still 5145 − 116 × 40 = 505, so the width ends it. All quarters shrink alike.
    if (twips::width(Quarter[0]) < 60 || twips::height(Quarter[0]) < 60) {
        for (auto& [index, quarter] : Quarter)
            quarter->hide();
        Timer2.stop();
    }
}

void MenuForm::selectGame(int index)
{
    AppState& state = app().state;
    // Silence cuts off the music that is playing; stopping MusicTimer keeps it from coming back
    // during the game.
    app().sound.silence();
    MusicTimer.stop();
    const int previousGame = state.currentGame;
    state.currentGame = index + 1;

    GameScreen* game = app().gameScreen(index + 1);
    if (!game) {
        // This game's screen is still being written: say so and stay on the menu, whose help
        // keeps the page it had.
        state.currentGame = previousGame;
        app().messages.show(this, QStringLiteral("Questo gioco non è ancora pronto."), QStringLiteral("Rerozivevo"));
        restartMusicIfOn();
        return;
    }
    setPointer(Pointer::Hourglass);
    Form& screenForm = game->form();
    screenForm.takeWindowSizeOf(*this);
    game->startRelayTimer().start();
    screenForm.show();
    setPointer(Pointer::Normal);
    // The menu hides only after the game screen is shown, so one of the two is always up.
    hide();
}

void MenuForm::musicClicked()
{
    AppState& state = app().state;
    if (state.musicOn) {
        app().sound.silence();
        state.musicOn = false;
        MusicTimer.stop();
    } else {
        MusicTimer.setInterval(20);
        MusicTimer.start();
        state.musicOn = true;
    }
}

void MenuForm::notesClicked()
{
    app().form<HelpForm>().open();
}

void MenuForm::exitClicked()
{
    app().sound.silence();
    app().endProgram();
}

void MenuForm::unload()
{
    // Closing the menu window ends the program, as Exit does.
    exitClicked();
}

void showMenuInsteadOf(App& app, Form& screen, bool takeWindowState)
{
    MenuForm& menu = app.form<MenuForm>();
    if (takeWindowState)
        menu.takeWindowSizeOf(screen);
    menu.restartMusicIfOn();
    menu.show();
    screen.hide();
}
