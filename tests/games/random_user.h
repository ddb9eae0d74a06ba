#pragma once

#include "game_fixtures.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <utility>

// A user who knows nothing of the rules: on whatever window is open it clicks any visible,
// enabled control, presses the keys a user can press, answers modal windows at random (Cancel,
// "Altri" with a small topic of its own, the pop-ups' buttons), lets random stretches of
// virtual time pass and now and then goes back to the menu and into another game. After every
// step it checks what must always hold, and stops at the first broken rule with a message
// that names the seed, the step and the game, so that the run can be replayed.
class RandomUser : public QObject {
public:
    RandomUser(GameTestApp& t, std::uint32_t seed);
    ~RandomUser() override;

    struct Tally {
        long steps = 0;
        int gamesFinished = 0;  // end-of-game pop-ups seen
        QString failure;        // empty while every check holds
    };

    // Plays mostly game `game` (1..7) until `virtualMs` of virtual time have passed, then
    // goes back to the menu. The program must have been started.
    void play(int game, std::int64_t virtualMs);
    // Plays until `games` games of `game` have been finished (or `maxSteps` steps were made).
    void playGames(int game, int games, long maxSteps);

    const Tally& tally() const { return tally_; }

    // From now on the user plays on: it seldom goes back to the menu or clicks "Stop" or
    // "Il Menu" in the middle of a game, so that long runs finish many games.
    void keepPlaying() { keen_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool playing() const { return tally_.failure.isEmpty(); }
    void step(int game);
    // One click, key or wait on `window`; `clickPercent` of the actions are clicks.
    void act(QWidget& window, int clickPercent);
    void improvise(QWidget& window);
    void clickSomething(QWidget& window);
    void pressSomeKey(QWidget& window);
    void letTimePass();
    void takeBreath();
    void forgetRecords();
    void letEventsRun();
    void offerFileAnswer();
    void goBackToMenu();
    void check();
    void checkTimers();
    void checkGame(int game);
    // Keeps the last actions, for the message of a broken rule.
    void note(const QString& action);
    void fail(const QString& what);
    int chance(int below);  // 0 .. below-1

    GameTestApp& t_;
    const std::uint32_t seed_;
    std::mt19937 draw_;
    Tally tally_;
    int currentGame_ = 0;
    bool keen_ = false;
    QString userTopicFile_;
    std::deque<QString> recent_;
    // The timers made while each window was built, by the window: [first, end).
    std::map<const QWidget*, std::pair<std::uint64_t, std::uint64_t>> timersOf_;
};
