#pragma once

#include "clock.h"
#include "services.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <random>

class QSoundEffect;

// The real services of the program.

class QtSoundOutput : public SoundOutput {
public:
    ~QtSoundOutput() override;
    void play(const QString& path) override;
    void stop() override;
    // Whether the sound of that file is playing now.
    bool isPlaying(const QString& path) const;

private:
    // Decoded sounds stay loaded, so a word played again starts at once.
    QHash<QString, QSoundEffect*> cache_;
    QStringList recent_;
    QSoundEffect* playing_ = nullptr;
};

class QtRandomSource : public RandomSource {
public:
    QtRandomSource() { reseed(); }
    double next() override;
    void reseed() override;

private:
    std::mt19937 generator_;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
};

class QtMessageBox : public MessageBoxService {
public:
    void show(QWidget* owner, const QString& text, const QString& title) override;
};

class QtFileOpenDialog : public FileOpenDialog {
public:
    std::optional<QString> open(QWidget* owner, const QString& title, const QString& filter,
                                const QString& firstFolder) override;
};

// Runs the desktop's opener command with the address as its one argument, never through a
// shell, and takes its exit code as the answer: anything but 0, or no such command, is a
// failure.
class QtUrlOpener : public UrlOpener {
public:
    explicit QtUrlOpener(QString opener = QStringLiteral("xdg-open")) : opener_(std::move(opener)) {}
    void open(const QUrl& url, std::function<void()> failed) override;
    // The opener processes that have not answered yet, as its children.
    const QObject& running() const { return running_; }

private:
    QString opener_;
    QObject running_;
};

class QtModalRunner : public ModalRunner {
public:
    void runUntilHidden(QWidget& window) override;
};

class QtProgramExit : public ProgramExit {
public:
    void exitNow() override;
};

// Everything the program needs of the platform, in one place for main().
struct QtServices {
    QtClock clock;
    QtSoundOutput sound;
    QtRandomSource random;
    QtBeeper beeper;
    QtMessageBox messages;
    QtFileOpenDialog files;
    QtUrlOpener urls;
    QtModalRunner modal;
    QtProgramExit exit;
};
