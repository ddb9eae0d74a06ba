#pragma once

#include "shell/app.h"
#include "shell/clock.h"
#include "shell/form.h"

// A full-size game screen: its window geometry, the panel `Background` holding every control,
// the return to the menu and the end of the program when its window is closed.
class GameScreenBase : public Form, public GameScreen {
    Q_OBJECT
public:
    struct Setup {
        int game;  // 1..7
        QString caption;
        QColor colour;
        int backgroundHeightTw;
        int startRelayMs;
        int menuReturnMs;  // `Timer3`
    };

    GameScreenBase(App& app, const Setup& setup);

    Form& form() override { return *this; }
    Timer& startRelayTimer() override { return startRelay; }
    Timer& menuReturnTimer() override { return Timer3; }

    // Back to the main menu, which takes this screen's window state and restarts its music.
    void returnToMenu();

    QWidget* Background;
    Timer startRelay;
    Timer Timer3;

protected:
    // What a screen tidies before it goes back to the menu.
    virtual void beforeReturnToMenu() {}
    // The one-player games draw their own topics; the next topic game must not take one of
    // theirs for the user's choice.
    virtual bool drawsItsOwnTopics() const { return false; }

    void resizeEvent(QResizeEvent* event) override;
    void unload() override;

    const int game_;
};
