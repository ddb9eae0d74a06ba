#pragma once

#include "game_ending.h"

#include "shell/app_form.h"
#include "toolkit/clock.h"

class QPushButton;

// A full-size game screen: its window geometry, the panel `Background` holding every control,
// the return to the menu and the end of the program when its window is closed.
class GameScreenBase : public AppForm, public GameScreen {
    Q_OBJECT
public:
    struct Setup {
        int game;  // 1..7; the caption is the game's title
        QColor colour;
        int backgroundHeightTw;
        int startRelayMs;
        int menuReturnMs;  // `Timer3`
    };

    GameScreenBase(App& app, const Setup& setup);

    // Where the end-of-game pop-up goes on `Background`, in twips: its left edge at `x`, its
    // middle at `x`, or its left edge where it was.
    struct PopupPlace {
        enum class Horizontal { LeftAt, CentredOn, Kept };
        Horizontal horizontal;
        int x;
        int top;
    };

    Form& form() override { return *this; }
    Timer& startRelayTimer() override { return startRelay; }

    // Back to the main menu, which takes this screen's window state and restarts its music.
    void returnToMenu();

    QWidget* Background;
    Timer startRelay;
    Timer Timer3;

protected:
    // A button of the game screens on `Background`: flat, #00C0C0, "Comic Sans MS" 14.25. Its
    // tool tip `tip` is English marked in this class's context (QT_TRANSLATE_NOOP), shown
    // translated.
    QPushButton* addButton(const char* caption, const char* tip, const QRect& place);

    // What a screen tidies before it goes back to the menu.
    virtual void beforeReturnToMenu() {}

    // The options dialog; on "OK" every screen built so far hears of the new options.
    void openOptions();
    // The help, on this game's page.
    void openNotes();
    // The end of a game: plays the ending's effect and shows it in the end-of-game pop-up at
    // `place`, returning when the player has closed it.
    void showEnding(const GameEnding& ending, const PopupPlace& place);

    // Puts a pop-up at (left, top) twips of `Background`, wherever the window is.
    void placeOnBackground(QWidget& popup, int left, int top) const;
    // The same for its top only; it keeps its left edge.
    void placeTopOnBackground(QWidget& popup, int top) const;

    void unload() override;

    const int game_;
};
