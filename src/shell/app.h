#pragma once

#include "app_state.h"
#include "clock.h"
#include "services.h"
#include "sound.h"

#include <QObject>
#include <QWidget>

#include <map>
#include <memory>
#include <typeindex>

class Form;
class Timer;

// What the menu and the dialogs need of a game screen: the window, the timer that starts it,
// and the one-shot timer (`Timer3`) whose tick takes the screen back to the menu.
class GameScreen {
public:
    virtual ~GameScreen() = default;
    virtual Form& form() = 0;
    virtual Timer& startRelayTimer() = 0;
    virtual Timer& menuReturnTimer() = 0;
};

// The services an App runs on; the program passes the Qt ones, the tests their doubles.
struct Platform {
    Clock& clock;
    SoundOutput& soundOutput;
    RandomSource& random;
    Beeper& beeper;
    MessageBoxService& messages;
    FileOpenDialog& files;
    UrlOpener& urls;
    ModalRunner& modal;
    ProgramExit& exit;
};

// The running program: its state, its services and its windows. There is one per process
// (the tests make a fresh one per case).
class App : public QObject {
public:
    explicit App(const Platform& platform);
    ~App() override;

    AppState state;

    Clock& clock;
    RandomSource& random;
    Beeper& beeper;
    MessageBoxService& messages;
    FileOpenDialog& files;
    UrlOpener& urls;
    ModalRunner& modal;
    Sound sound;

    // The window of type F, built on first use and kept for the whole run.
    template <class F>
    F& form()
    {
        const std::type_index key(typeid(F));
        if (auto it = forms_.find(key); it != forms_.end())
            return static_cast<F&>(*it->second);
        auto made = std::make_unique<F>(*this);
        F& ref = *made;
        forms_.emplace(key, std::move(made));
        return ref;
    }

    // The screen of game 1..7, or nullptr while that game is not part of the program yet.
    GameScreen* gameScreen(int game);
    // Puts `screen` in the place of game `game`'s own screen, so that tests can watch what
    // the dialogs do to a game.
    void setGameScreen(int game, std::unique_ptr<GameScreen> screen);

    // Beep, then a message box titled "Rerozivevo" with an OK button, and wait for it.
    void report(const QString& message, QWidget* owner = nullptr);

    // Stops the program at once; nothing is written.
    void endProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgramExit& exit_;
    bool resending_ = false;
    std::map<int, std::unique_ptr<GameScreen>> screens_;
    // Declared last so the windows go first, while the services they use still exist.
    std::map<std::type_index, std::unique_ptr<QWidget>> forms_;
};

// Made by the games folder; nullptr for a game whose screen is not written yet.
std::unique_ptr<GameScreen> makeGameScreen(App& app, int game);
