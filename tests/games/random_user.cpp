/*
 * Drives the program as a user who knows no rules. Each step either opens a game from the menu,
 * gives up and goes back to the menu, or acts on a random visible window with a click, a key, a
 * dropped text or a wait on the virtual clock. Modal windows the test platform cannot answer by
 * script come back through the improvise hook into the same act(). After every step check() tests
 * the invariants: some window is open, no hidden window keeps a timer (timers are attributed by
 * the id ranges recorded while the constructor built each window), and each shown game's scores
 * add up. The first broken rule is stored in the tally with seed, step, game and recent actions;
 * from then on playing() is false and every loop winds down.
 */
#include "random_user.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/fastfinger/snap.h"
#include "games/guess-what/guessing.h"
#include "games/hangman/hangman_screen.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "games/matchmaker/memory.h"
#include "games/millionaire/millionaire_screen.h"
#include "games/three-in-a-row/connections.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "shell/readme_viewer.h"
#include "toolkit/text_box.h"
#include "vocabulary/get_words.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

namespace {

// The keys a user presses, besides the letters and digits.
const int otherKeys[] = {Qt::Key_Return,  Qt::Key_Enter, Qt::Key_Escape,    Qt::Key_Tab,
                         Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Left,      Qt::Key_Right,
                         Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Backspace, Qt::Key_Delete};

// Menus, tooltips and popup-type windows are left out because they are transient helpers, not
// screens or dialogs the user acts on or that must keep the program reachable.
bool isWindowOfTheProgram(const QWidget* w)
{
    return w->isVisible() && !qobject_cast<const QMenu*>(w) && w->windowType() != Qt::ToolTip &&
           w->windowType() != Qt::Popup;
}

// The list keeps the order of QApplication::topLevelWidgets(); goBackToMenu relies on that order
// when it takes the last non-menu window as the screen to close.
QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isWindowOfTheProgram(w))
            windows << w;
    return windows;
}

// What a user can click: shown, enabled, with some size, in a window that lets it be reached.
QList<QWidget*> clickable(QWidget& window)
{
    // The w->window() test drops widgets that are windows of their own, so a click never lands on
    // a control of a different window than the one chosen.
    QList<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && !w->rect().isEmpty() && w->window() == &window)
            found << w;
    return found;
}

// Captions must match exactly; a null result lets goBackToMenu try its next caption.
QAbstractButton* visibleButton(QWidget& window, const QString& caption)
{
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text() == caption)
            return b;
    return nullptr;
}

// sendEvent delivers synchronously, so the press and release handlers have both run before this
// returns; the text is the character the key would type, empty for keys that type nothing.
void sendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The buttons that end a game before its end.
bool leavesTheGame(const QWidget* target)
{
    // qobject_cast gives null for anything that is not a button, so labels or pictures with these
    // texts never count.
    const auto* button = qobject_cast<const QAbstractButton*>(target);
    return button && (button->text() == QLatin1String("Stop") || button->text() == QLatin1String("Il Menu"));
}

// A topic game is played while "Stop" shows and "Il prossimo" of the word review does not.
bool inAGame(const TopicGameFrame& frame)
{
    return frame.Command2->isVisible() && !frame.Command9->isVisible();
}

GameScreenBase* shownScreen(App& app, int game)
{
    // A game that was never built, or whose form is not a GameScreenBase, gives null, as does a
    // hidden one, so check() only inspects games on screen.
    auto* screen = dynamic_cast<GameScreenBase*>(app.builtScreen(game));
    return screen && screen->isVisible() ? screen : nullptr;
}

}  // namespace

// Each line's second comma-separated field, trimmed, names a folder; a line without one, such as
// the empty piece after the final newline, is skipped. A folder "Frutta" gets
// Pictures/Frutta/Frutta0.jpg to Frutta8.jpg and the matching wavs; QFile::copy does not
// overwrite, so a folder named twice keeps its first copies.
void writeAllBuiltInTopics(TestApp& t)
{
    // The program's own topic list, every topic with tiny pictures and sounds, so that the
    // games that draw a topic at random find it.
    QFile list(QStringLiteral(RZ_WORDS_FILE));
    // The exception leaves the constructor before any hook or event filter is installed.
    if (!list.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " RZ_WORDS_FILE);
    const QByteArray text = list.readAll();
    writeFile(t.path(QStringLiteral("words_i.txt")), text);
    const QString picture = t.path(QStringLiteral("picture.jpg"));
    const QString sound = t.path(QStringLiteral("sound.wav"));
    writeJpeg(picture, 30, 20);
    writeWav(sound, 20);
    for (const QByteArray& line : text.split('\n')) {
        const QString folder = QString::fromLatin1(line.split(',').value(1)).trimmed();
        if (folder.isEmpty())
            continue;
        QDir().mkpath(t.path(QStringLiteral("Pictures/") + folder));
        QDir().mkpath(t.path(QStringLiteral("Sounds/") + folder));
        for (int n = 0; n < 9; ++n) {
            QFile::copy(picture, t.path(QStringLiteral("Pictures/%1/%1%2.jpg").arg(folder).arg(n)));
            QFile::copy(sound, t.path(QStringLiteral("Sounds/%1/%1%2.wav").arg(folder).arg(n)));
        }
    }
}

RandomUser::RandomUser(GameTestApp& t, std::uint32_t seed) : t_(t), seed_(seed), draw_(seed)
{
    writeAllBuiltInTopics(t_);
    // Its own topic, for "Altri": nine words with their pictures, in a folder of its own.
    const QString folder = t_.path(QStringLiteral("Mie parole/"));
    QByteArray list;
    // Each word line ends in CRLF, and picture n is 40+n pixels wide, so n=0 gives 40×30 and n=10
    // gives 50×30, all of them different in size.
    for (int n = 0; n < 11; ++n) {
        list += "parola" + QByteArray::number(n) + "\r\n";
        writeJpeg(folder + QStringLiteral("animali%1.jpg").arg(n), 40 + n, 30);
    }
    writeFile(folder + QStringLiteral("animali.txt"), list);
    userTopicFile_ = folder + QStringLiteral("animali.txt");

    // From here on every modal window the platform's script does not answer is handed to
    // improvise(), which acts on it like any other window.
    t_.modal.improvise = [this](QWidget& window) { improvise(window); };
    t_.modal.onStuck = [this](const QString& title) {
        fail(QStringLiteral("the modal window '%1' stays open whatever the user does").arg(title));
    };
    // A filter on the whole application sees the Show event of every widget, which is how WinGame
    // appearances are counted without touching its code.
    qApp->installEventFilter(this);
    // Every window is built now, one at a time, so that each timer is known to be its
    // window's. The menu lets its cover animation finish while a game is played, so of its
    // timers only the music's is checked (below).
    auto build = [this](auto makeWindow) {
        // The counter is read before and after one window is built; the pair becomes the half-open
        // range [first, end) that checkTimers uses to tell that window's timers apart.
        const std::uint64_t first = t_.clock.timersMade();
        QWidget& window = makeWindow();
        timersOf_[&window] = {first, t_.clock.timersMade()};
    };
    for (int game = 1; game <= 7; ++game)
        build([&]() -> QWidget& { return t_.app.gameScreen(game)->form(); });
    build([&]() -> QWidget& { return t_.app.form<GetNames>(); });
    build([&]() -> QWidget& { return t_.app.form<GetWords>(); });
    build([&]() -> QWidget& { return t_.app.form<HelpForm>(); });
    build([&]() -> QWidget& { return t_.app.form<NoteForm>(); });
    build([&]() -> QWidget& { return t_.app.form<Options>(); });
    build([&]() -> QWidget& { return t_.app.form<ReadmeViewer>(); });
    build([&]() -> QWidget& { return t_.app.form<WinGame>(); });
    build([&]() -> QWidget& { return t_.app.form<WinPoints>(); });
    build([&]() -> QWidget& { return t_.app.form<MemMatch>(); });
}

RandomUser::~RandomUser()
{
    qApp->removeEventFilter(this);
    t_.modal.improvise = nullptr;
    t_.modal.onStuck = nullptr;
}

// Each time the end-of-game window is shown one finished game is counted; returning false lets the
// event reach the window unchanged.
bool RandomUser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && dynamic_cast<WinGame*>(watched))
        ++tally_.gamesFinished;
    return false;
}

int RandomUser::chance(int below)
{
    // below must be at least 1; chance(1) is always 0. Every random decision of the run goes
    // through this one generator seeded with seed_.
    return std::uniform_int_distribution<int>(0, below - 1)(draw_);
}

void RandomUser::note(const QString& action)
{
    // Entries are stamped with the virtual time; past 25 the oldest is dropped, so a failure
    // message holds at most the last 25 actions.
    recent_.push_back(QStringLiteral("%1 ms: %2").arg(t_.clock.now()).arg(action));
    if (recent_.size() > 25)
        recent_.pop_front();
}

void RandomUser::fail(const QString& what)
{
    // Only the first failure is kept: once failure is set playing() is false and later calls
    // return here.
    if (!playing())
        return;
    tally_.failure = QStringLiteral("seed %1, step %2, game %3: %4\n  the last actions:\n    %5")
                         .arg(seed_)
                         .arg(tally_.steps)
                         .arg(currentGame_)
                         .arg(what, QStringList(recent_.begin(), recent_.end()).join(QStringLiteral("\n    ")));
}

void RandomUser::play(int game, std::int64_t virtualMs)
{
    // The deadline is fixed once; steps keep running until the virtual clock reaches it or a rule
    // breaks, and the user then returns to the menu.
    const std::int64_t end = t_.clock.now() + virtualMs;
    while (playing() && t_.clock.now() < end)
        step(game);
    goBackToMenu();
}

void RandomUser::playGames(int game, int games, long maxSteps)
{
    // Targets are relative to the tallies so far, so calls add up: with 3 games finished and 1000
    // steps made, playGames(g, 5, 2000) stops at 8 finished or at step 3000.
    const int target = tally_.gamesFinished + games;
    const long lastStep = tally_.steps + maxSteps;
    while (playing() && tally_.gamesFinished < target && tally_.steps < lastStep)
        step(game);
    goBackToMenu();
}

void RandomUser::step(int game)
{
    ++tally_.steps;
    forgetRecords();
    try {
        // With the menu shown the user picks a game 8 times in 10; a step that does not pick one
        // falls to the branches below.
        if (t_.app.form<MenuForm>().isVisible() && !visibleWindows().isEmpty() && chance(10) < 8) {
            // Mostly the game under test; now and then another one.
            const int next = chance(5) == 0 ? 1 + chance(7) : game;
            currentGame_ = next;
            note(QStringLiteral("menu: game %1").arg(next));
            QTest::mouseClick(t_.app.form<MenuForm>().SelectGame[next - 1], Qt::LeftButton);
            takeBreath();
        } else if (chance(keen_ ? 20'000 : 400) == 0) {
            goBackToMenu();
        } else {
            const QList<QWidget*> windows = visibleWindows();
            if (windows.isEmpty())
                fail(QStringLiteral("no window is open"));
            else
                act(*windows[chance(static_cast<int>(windows.size()))], 45);
        }
    } catch (const std::exception& e) {
        // An exception from the program becomes the run's failure instead of ending the process,
        // and check() still runs after it.
        fail(QStringLiteral("exception: %1").arg(QString::fromUtf8(e.what())));
    }
    check();
}

void RandomUser::act(QWidget& window, int clickPercent)
{
    // The window is made active first so that the focus widget pressSomeKey looks for belongs to
    // it.
    QApplication::setActiveWindow(&window);
    // A fresh answer is queued before every action, so a file dialog the action opens finds
    // exactly one reply waiting.
    offerFileAnswer();
    // With clickPercent 45 the split is 45 clicks, 35 keys, 20 waits out of 100; with 55 it is 55,
    // 25 and 20.
    const int what = chance(100);
    if (what < clickPercent)
        clickSomething(window);
    else if (what < 80)
        pressSomeKey(window);
    else
        letTimePass();
    // Once a modal window has closed, the program goes on at once with what it asked for.
    if (window.isVisible() || !window.isModal())
        takeBreath();
}

void RandomUser::forgetRecords()
{
    // Nothing here reads what the test platform records of sounds, windows, messages and
    // files; kept over a long run, the records alone would look like a leak.
    t_.sound.played.clear();
    t_.modal.opened.clear();
    t_.messages.shown.clear();
    t_.files.asked.clear();
    t_.urls.opened.clear();
}

// The pause lasts 100 to 249 ms of virtual time.
void RandomUser::takeBreath()
{
    // No hand clicks twice within a tenth of a second.
    t_.clock.advance(100 + chance(150));
}

void RandomUser::letEventsRun()
{
    // While the user waits the program's event loop runs, as it does for a real user: windows
    // are painted, deferred deletions done, posted events delivered instead of piling up.
    // (Not after every click: painting each step would make the long runs crawl.)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions are sent first so that widgets scheduled for deletion are gone before
    // processEvents runs the rest.
    QCoreApplication::processEvents();
}

void RandomUser::improvise(QWidget& window)
{
    // Hiding the window ends its modal loop, so the program's call that opened it returns and the
    // run can unwind.
    if (!playing()) {
        // A broken rule ends the run: close what is open so that the program unwinds.
        window.hide();
        return;
    }
    // A dialog or pop-up offers fewer controls, and mostly asks for a click.
    act(window, 55);
}

void RandomUser::clickSomething(QWidget& window)
{
    QList<QWidget*> targets = clickable(window);
    // Buttons are what a user goes for most.
    if (chance(2) == 0) {
        QList<QWidget*> buttons;
        std::copy_if(targets.begin(), targets.end(), std::back_inserter(buttons),
                     [](QWidget* w) { return qobject_cast<QAbstractButton*>(w) != nullptr; });
        if (!buttons.isEmpty())
            targets = buttons;
    }
    // A window with nothing to click gets a wait instead, so the step still lets time pass.
    if (targets.isEmpty()) {
        letTimePass();
        return;
    }
    QWidget* target = targets[chance(static_cast<int>(targets.size()))];
    // In keen play a leaving button is redrawn 9 times in 10; the one redraw is uniform and may
    // land on it again.
    if (keen_ && leavesTheGame(target) && chance(10) != 0)
        target = targets[chance(static_cast<int>(targets.size()))];
    // The click falls at a random point inside the target; std::max keeps chance's argument at
    // least 1 for a zero-sized side.
    const QPoint at(chance(std::max(1, target->width())), chance(std::max(1, target->height())));
    const auto* button = qobject_cast<QAbstractButton*>(target);
    note(QStringLiteral("click %1 '%2' in '%3'")
             .arg(QString::fromLatin1(target->metaObject()->className()),
                  button ? button->text() : target->objectName(), window.windowTitle()));
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

void RandomUser::pressSomeKey(QWidget& window)
{
    // Keys go to the focused widget when it is in this window, otherwise to the window itself.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = &window;
    auto send = [&](int key, const QString& text) {
        note(QStringLiteral("key %1 '%2' to %3 in '%4'")
                 .arg(key, 0, 16)
                 .arg(text, QString::fromLatin1(target->metaObject()->className()), window.windowTitle()));
        sendKey(target, key, text);
    };
    // Kinds 0–5 send a letter, 6 a digit, 7–8 another key, and 9 drops text, but only on an
    // EditBox; elsewhere 9 also sends another key.
    const int kind = chance(10);
    if (kind < 6) {
        const char letter = static_cast<char>('A' + chance(26));
        const bool capital = chance(2) == 0;
        // The key code is offset from Qt::Key_A while the text carries the case: draws 2 and 1
        // give Key_C with text "c".
        send(Qt::Key_A + (letter - 'A'), QString(QChar(capital ? letter : letter + ('a' - 'A'))));
    } else if (kind < 7) {
        const char digit = static_cast<char>('0' + chance(10));
        send(Qt::Key_0 + (digit - '0'), QString(QChar(digit)));
    } else if (kind < 9 || !dynamic_cast<EditBox*>(target)) {
        // All twelve entries of otherKeys are equally likely.
        const int key = otherKeys[chance(std::size(otherKeys))];
        // Keys that type a character carry it as text; arrows, Backtab and Delete carry none.
        const QString text = key == Qt::Key_Space                            ? QStringLiteral(" ")
                             : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                             : key == Qt::Key_Escape                         ? QString(QChar(27))
                             : key == Qt::Key_Tab                            ? QStringLiteral("\t")
                             : key == Qt::Key_Backspace                      ? QString(QChar(8))
                                                                             : QString();
        send(key, text);
    } else {
        // Text dragged in from elsewhere, accented letters and all.
        static const QStringList drops = {QStringLiteral("mela"), QStringLiteral("perché"), QStringLiteral("l'uva"),
                                          QStringLiteral("città\nnuova"), QStringLiteral("ÀÈ1 2")};
        const QString& text = drops[chance(static_cast<int>(drops.size()))];
        note(QStringLiteral("drop '%1' on %2").arg(text, QString::fromLatin1(target->metaObject()->className())));
        dropText(target, text);
    }
}

void RandomUser::letTimePass()
{
    note(QStringLiteral("wait"));
    // 70 in 100 waits last under 1.5 s, 25 last 1.5 s to 10 s, and 5 last 10 s to 2 minutes;
    // events run after each wait.
    const int span = chance(100);
    if (span < 70)
        t_.clock.advance(chance(1500));
    else if (span < 95)
        t_.clock.advance(1500 + chance(8500));
    else
        t_.clock.advance(10'000 + chance(110'000));
    letEventsRun();
}

void RandomUser::offerFileAnswer()
{
    // Whatever asks for a file next gets the user's own topic or a Cancel.
    t_.files.answers.clear();
    // Half the time the dialog gets the user's own topic file, otherwise std::nullopt, which
    // stands for Cancel.
    if (chance(2) == 0)
        t_.files.answers.push_back(userTopicFile_);
    else
        t_.files.answers.push_back(std::nullopt);
}

void RandomUser::goBackToMenu()
{
    // As a user would: stop what runs, close what asks, then "Il Menu"; a pop-up that comes
    // up meanwhile is answered at random like any other.
    MenuForm& menu = t_.app.form<MenuForm>();
    // Ten virtual minutes; each round advances the clock by a second, so about 600 rounds pass
    // before giving up.
    const std::int64_t giveUp = t_.clock.now() + 10 * 60'000;
    try {
        while (playing() && !menu.isVisible()) {
            if (t_.clock.now() > giveUp) {
                fail(QStringLiteral("the menu cannot be reached again"));
                return;
            }
            // The last non-menu window in top-level order is taken as the one to close.
            QWidget* screen = nullptr;
            for (QWidget* w : visibleWindows())
                if (w != &menu)
                    screen = w;
            QAbstractButton* button = nullptr;
            if (screen) {
                QApplication::setActiveWindow(screen);
                // Captions are tried in this order and the first visible, enabled match wins, so
                // "Il Menu" beats "Stop" on the same window.
                for (const char* caption : {"Il Menu", "Stop", "Finisci", "OK", "Continua"})
                    if (!button)
                        button = visibleButton(*screen, QString::fromLatin1(caption));
            }
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            // Time passes even when no button was found, so timers that close pop-ups can fire and
            // the deadline is eventually reached.
            t_.clock.advance(1000);
        }
    } catch (const std::exception& e) {
        fail(QStringLiteral("exception: %1").arg(QString::fromUtf8(e.what())));
    }
    // The game is reset even after a failure, since the user has left the game either way.
    currentGame_ = 0;
    check();
}

void RandomUser::check()
{
    if (!playing())
        return;
    if (visibleWindows().isEmpty())
        fail(QStringLiteral("no window is open"));
    checkTimers();
    for (int game = 1; game <= 7; ++game)
        if (shownScreen(t_.app, game))
            checkGame(game);
}

void RandomUser::checkTimers()
{
    // A hidden window keeps no timer running: whatever it would do when the tick comes
    // belongs to a screen nobody sees.
    const MenuForm& menu = t_.app.form<MenuForm>();
    // The menu's timers are not in timersOf_, so its music timer alone is checked here.
    if (!menu.isVisible() && menu.MusicTimer.enabled())
        fail(QStringLiteral("the music goes on behind a game"));
    const std::vector<std::uint64_t> running = t_.clock.runningTimers();
    // A running timer whose id falls in a hidden window's range is reported by its index within
    // that range: range [12, 15) with timer 13 running reports timer 1.
    for (const auto& [window, range] : timersOf_) {
        if (window->isVisible())
            continue;
        for (std::uint64_t timer : running)
            if (timer >= range.first && timer < range.second)
                fail(QStringLiteral("the hidden window '%1' keeps its timer %2 running")
                         .arg(window->windowTitle())
                         .arg(timer - range.first));
    }
}

void RandomUser::checkGame(int game)
{
    const AppState& s = t_.app.state;
    auto require = [this](bool holds, const QString& what) {
        if (!holds)
            fail(what);
    };
    switch (game) {
        case 1: {
            // Fastfinger's 50 points are split between both players and the pot, none negative;
            // checked only while a game is under way.
            const int pot = s.pot;
            if (inAGame(static_cast<Snap&>(*t_.app.builtScreen(game))))
                require(s.scoreA + s.scoreB + pot == 50 && std::min({s.scoreA, s.scoreB, pot}) >= 0,
                        QStringLiteral("Fastfinger's points are %1 + %2 + %3, not 50")
                            .arg(s.scoreA)
                            .arg(s.scoreB)
                            .arg(pot));
            break;
        }
        case 2: {
            const auto& memory = static_cast<Memory&>(*t_.app.builtScreen(game));
            // Each won pair marks two boxes Won, so 3 pairs scored means 6 won boxes.
            const auto won = std::count(memory.boxState.begin(), memory.boxState.end(), int(matchmaker::Won));
            if (inAGame(memory))
                require(won == 2 * (s.scoreA + s.scoreB),
                        QStringLiteral("Matchmaker shows %1 won boxes for %2 pairs").arg(won).arg(s.scoreA + s.scoreB));
            break;
        }
        case 3: {
            const auto& board = static_cast<Connections&>(*t_.app.builtScreen(game));
            // Owner 0 marks an empty cell of the nine. At move 6 five squares are claimed, and the
            // first player must hold 2 or 3 of them (|2·3−5| = 1).
            const auto claimed = 9 - std::count(board.cellOwner.begin(), board.cellOwner.end(), 0);
            const auto first = std::count(board.cellOwner.begin(), board.cellOwner.end(), 1);
            if (inAGame(board))
                require(claimed == board.moveNumber - 1 && std::abs(2 * first - claimed) <= 1,
                        QStringLiteral("Three in a Row has %1 squares claimed (%2 by the first player) at move %3")
                            .arg(claimed)
                            .arg(first)
                            .arg(board.moveNumber));
            break;
        }
        case 4: {
            const auto& guessing = static_cast<Guessing&>(*t_.app.builtScreen(game));
            // Every guessed picture scores one point for someone, and a topic has nine pictures.
            const auto guessed = std::count(guessing.guessed.begin(), guessing.guessed.end(), true);
            if (inAGame(guessing))
                require(guessed == s.scoreA + s.scoreB && guessed <= 9,
                        QStringLiteral("Guess What! has %1 pictures guessed for %2 points")
                            .arg(guessed)
                            .arg(s.scoreA + s.scoreB));
            break;
        }
        case 5: {
            const auto& quiz = static_cast<MillionaireScreen&>(*t_.app.builtScreen(game));
            // The ladder is checked whenever the screen is shown, not only during a game.
            require(quiz.rightAnswers >= 0 && quiz.rightAnswers <= quiz.Money.size(),
                    QStringLiteral("Millionaire's ladder is at %1").arg(quiz.rightAnswers));
            break;
        }
        case 6: {
            const auto& hangman = static_cast<HangmanScreen&>(*t_.app.builtScreen(game));
            // Misses stay within 0..8, and the word shown keeps the length of the hidden word.
            require(hangman.misses >= 0 && hangman.misses <= 8,
                    QStringLiteral("Hangman counts %1 misses").arg(hangman.misses));
            require(hangman.shownWord.size() == hangman.hangWord.size(),
                    QStringLiteral("Hangman shows '%1' for '%2'").arg(hangman.shownWord, hangman.hangWord));
            break;
        }
        case 7: {
            const auto& jigsaw = static_cast<JigsawScreen&>(*t_.app.builtScreen(game));
            int open = 0;
            // A hidden cover means its piece of the picture is open.
            for (const auto& [piece, cover] : jigsaw.Cover)
                open += cover->isHidden() ? 1 : 0;
            require(jigsaw.totalPoints >= 0 && jigsaw.totalPoints <= 100 && jigsaw.pictureCount <= 10,
                    QStringLiteral("Jigsaw has %1 points after %2 pictures")
                        .arg(jigsaw.totalPoints)
                        .arg(jigsaw.pictureCount));
            // Only checked while the picture is unsolved and Command1 is hidden; at attempt 1 at
            // most 2 pieces may be open.
            if (!jigsaw.solved && jigsaw.Command1->isHidden())
                // two pieces open with the picture, one more after each wrong answer
                require(open <= jigsaw.attempt + 1,
                        QStringLiteral("Jigsaw shows %1 pieces at attempt %2").arg(open).arg(jigsaw.attempt));
            break;
        }
        default:
            break;
    }
}
