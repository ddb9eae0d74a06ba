#pragma once

#include "virtual_clock.h"

#include "shell/app.h"
#include "toolkit/services.h"

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

// Test doubles of the platform services: they record what the program asked for and answer
// as the test scripted.

class RecordingSound : public SoundOutput {
public:
    void play(const QString& path) override { played << path; }
    void stop() override { ++stops; }
    QStringList played;
    int stops = 0;  // sounds cut off without a sound of their own
};

// Answers the scripted fractions first, then a fixed-seed sequence.
// The random fraction that draws n of the whole numbers 0..of-1.
inline double drawing(int n, int of)
{
    return (n + 0.5) / of;
}

class ScriptedRandom : public RandomSource {
public:
    double next() override;
    void reseed() override { ++reseeds; }
    std::deque<double> script;
    int reseeds = 0;

private:
    std::mt19937 fallback_{12345};
};

class CountingBeeper : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class RecordingMessages : public MessageBoxService {
public:
    struct Shown {
        QString text;
        QString title;
    };
    void show(QWidget* owner, const QString& text, const QString& title) override;
    std::vector<Shown> shown;
    // Run while the box is open, e.g. to let time pass as a user reads it.
    std::function<void()> whileOpen;
};

class ScriptedFiles : public FileOpenDialog {
public:
    struct Asked {
        QString title;
        QString filter;
        QString firstFolder;
    };
    std::optional<QString> open(QWidget* owner, const QString& title, const QString& filter,
                                const QString& firstFolder) override;
    std::deque<std::optional<QString>> answers;  // nothing scripted: the user cancels
    std::vector<Asked> asked;
};

class RecordingUrls : public UrlOpener {
public:
    void open(const QUrl& url, std::function<void()> failed) override
    {
        opened << url;
        if (answersLater)
            pendingFailure = std::move(failed);
        else if (!canOpen)
            failed();
    }
    QList<QUrl> opened;
    bool canOpen = true;  // false: the desktop has no handler
    // The desktop's opener answers when the test says: it runs `pendingFailure` for a failure.
    bool answersLater = false;
    std::function<void()> pendingFailure;
};

class RecordingExit : public ProgramExit {
public:
    void exitNow() override { ++exits; }
    int exits = 0;
};

// Modal windows in virtual time: while a window shown modally stays open, the runner lets
// time pass and plays the user's scripted actions in order. A modal window still open when
// the script runs out fails the test and is hidden, instead of hanging the test.
class ScriptedModalRunner : public ModalRunner {
public:
    explicit ScriptedModalRunner(VirtualClock& clock) : clock_(clock) {}
    void runUntilHidden(QWidget& window) override;

    struct Step {
        std::int64_t afterMs;
        std::function<void()> action;
    };
    // The user acts `afterMs` of virtual time after the previous step (or the window opened).
    void then(std::function<void()> action, std::int64_t afterMs = 100)
    {
        steps.push_back({afterMs, std::move(action)});
    }
    std::deque<Step> steps;
    QStringList opened;  // window titles, in the order they were shown modally
    // Called for a modal window that waits with no scripted action left; it fails the test.
    std::function<void(const QString& title)> onStuck;
    // When set, a modal window with no scripted action left gets this instead: one unscripted
    // action of the user's per call, until the window closes. A window still open after
    // `improvisationLimit` actions counts as stuck. The first action comes `reactionMs` after
    // the window opened, as a user needs to see it first.
    std::function<void(QWidget& window)> improvise;
    int improvisationLimit = 1000;
    int reactionMs = 100;

private:
    VirtualClock& clock_;
};

// A whole program on test doubles, with its own temporary program folder.
class TestApp {
public:
    TestApp();
    ~TestApp();

    VirtualClock clock;
    RecordingSound sound;
    ScriptedRandom random;
    CountingBeeper beeper;
    RecordingMessages messages;
    ScriptedFiles files;
    RecordingUrls urls;
    ScriptedModalRunner modal{clock};
    RecordingExit exit;
    QTemporaryDir folder;
    App app;

    AppState& state() { return app.state; }
    QString path(const QString& relative) const { return folder.path() + QLatin1Char('/') + relative; }
    // The sounds played, by their name inside the sounds folder where they lie there.
    QStringList soundsPlayed() const;
    // Runs the program's start-up on the temporary folder.
    void start();
};

// Text that arrives without typing, as a user brings it: put on the clipboard and pasted with
// the box's context menu, or dragged from elsewhere and dropped on the box.
void pasteWithContextMenu(QWidget* box, const QString& text);
void dropText(QWidget* box, const QString& text);

// A click as the window system gives it: sent to the shown window at the place of `at` in
// `control`, so whatever widget lies there gets it (a widget lying over the control is caught).
void clickAtPlace(QWidget* control, QPoint at);
// The places of a control a user may click: its centre and near each corner.
QList<QPoint> placesToClick(const QWidget* control);

// A key held down, as an X server hands it over to the control that has the focus in the
// active window: the first press, its repeats, the release. `flagged` repeats come as Qt marks
// them when it sees a repeat; unflagged ones come as a release and a press at one moment each,
// as Qt hands them over when the press was not yet there to be seen with its release. Between
// the calls the test lets the program settle, as it has by the time a key starts repeating.
class HeldKey {
public:
    HeldKey(Qt::Key key, bool flagged) : key_(key), flagged_(flagged) {}
    void press();
    void repeat(int times);
    void release();

private:
    void send(QEvent::Type type, bool flagged);
    Qt::Key key_;
    bool flagged_;
    quint64 time_ = 0;
};

// Small valid files for fixtures.
void writeWav(const QString& path, int milliseconds = 50);
void writeJpeg(const QString& path, int width = 25, int height = 18);
void writeFile(const QString& path, const QByteArray& bytes);
// The effect sounds of the program, as tiny WAVs, in `soundsFolder`.
void writeEffectSounds(const QString& soundsFolder);
