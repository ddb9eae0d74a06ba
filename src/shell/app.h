#pragma once

#include "app_state.h"
#include "sound.h"

#include "toolkit/clock.h"
#include "toolkit/key_preview.h"
#include "toolkit/services.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

class App;
class Form;

// What the menu needs of a game screen: the window, and the timer that starts the screen
// once the menu has shown it.
class GameScreen {
public:
    virtual ~GameScreen() = default;
    virtual Form& form() = 0;
    virtual Timer& startRelayTimer() = 0;
    // The options dialog's OK, in whichever game it was opened; the new options are in the
    // program's state.
    virtual void optionsChanged() {}
};

using GameScreenFactory = std::function<std::unique_ptr<GameScreen>(App&)>;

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
class App {
public:
    explicit App(const Platform& platform);
    ~App();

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

    // Game `game` (1..7) joins the program with the screen `make` builds.
    void registerGame(int game, GameScreenFactory make);
    // The screen of game 1..7, built on first use; nullptr for a game without a screen.
    GameScreen* gameScreen(int game);
    // The screen of game 1..7 if it has been built; never builds one.
    GameScreen* builtScreen(int game) const;
    // Tells every screen built so far that the options have changed.
    void optionsChanged();

    // Beep, then a message box titled "Rerozivevo" with an OK button, and wait for it.
    void report(const QString& message, QWidget* owner = nullptr);

    // Stops the program at once; nothing is written.
    void endProgram();

private:
    ProgramExit& exit_;
    KeyPreview keyPreview_;
    std::map<int, GameScreenFactory> factories_;
    std::map<int, std::unique_ptr<GameScreen>> screens_;
    // Declared last so the windows go first, while the services they use still exist.
    std::map<std::type_index, std::unique_ptr<QWidget>> forms_;
};
