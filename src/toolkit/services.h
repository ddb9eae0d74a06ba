#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <span>

class QWidget;

// The outside world behind small interfaces: the program gets the Qt implementations
// (qt_services.h), the tests get doubles that record and answer as scripted.

// Plays one sound at a time; starting a sound cuts off the one playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& path) = 0;
    // Cuts off the sound playing, if any; an output that never plays has nothing to cut off.
    virtual void stop() {}
};

// Uniform random fractions in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Seeds the generator from the clock.
    virtual void reseed() = 0;

    // A whole number 0..n-1, each equally likely: the whole part of n times a fraction (kept
    // below n should a source ever break its [0, 1) promise).
    int below(int n)
    {
        const int drawn = static_cast<int>(n * next());
        return drawn < n ? drawn : n - 1;
    }

    // Fills `out` in order with whole numbers 0..n-1, drawing each again while it equals an
    // earlier one (n must be at least the number of places).
    void drawDistinct(int n, std::span<int> out)
    {
        for (size_t i = 0; i < out.size(); ++i) {
            bool taken;
            do {
                out[i] = below(n);
                taken = false;
                for (size_t earlier = 0; earlier < i; ++earlier)
                    taken = taken || out[earlier] == out[i];
            } while (taken);
        }
    }
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// A modal message box with one OK button; returns when the user has confirmed it.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void show(QWidget* owner, const QString& text, const QString& title) = 0;
};

// The standard file-open dialog: a path, or nothing when the user cancels.
class FileOpenDialog {
public:
    virtual ~FileOpenDialog() = default;
    virtual std::optional<QString> open(QWidget* owner, const QString& title, const QString& filter,
                                        const QString& firstFolder) = 0;
};

// Opens a document or address with the system's default handler. The desktop's answer may
// come later than the call, as its opener runs apart from the program: `failed` runs, at once
// or then, when the system has no way to open it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url, std::function<void()> failed) = 0;
};

// Waits, while events and timers go on, until a window shown modally hides itself.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void runUntilHidden(QWidget& window) = 0;
};

// Stops the whole program at once.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void exitNow() = 0;
};
