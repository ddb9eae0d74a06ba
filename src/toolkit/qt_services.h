#pragma once

#include "clock.h"
#include "services.h"
#include "sound_module.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <random>

// The real services of the program.

// Plays through the sound module (sound_module.h), loaded at the first sound. Without the
// module the program plays on silently, after one line on its error output.
class QtSoundOutput : public SoundOutput {
public:
    // Where an installed program keeps the module: beside it, or in its library folder.
    static QStringList installedModuleFolders();
    // The module is looked for in these folders, in order.
    explicit QtSoundOutput(QStringList moduleFolders = installedModuleFolders());
    ~QtSoundOutput() override;
    void play(const QString& path) override;
    void stop() override;
    // Whether the sound of that file is playing now.
    bool isPlaying(const QString& path) const;
    // Loads the module unless it is loaded; whether the program has sound. Only the first
    // call looks for it.
    bool loadModule();

private:
    QStringList moduleFolders_;
    bool triedToLoad_ = false;
    std::unique_ptr<SoundPlayer> player_;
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

// Qt's own dialogs keep their history and last folder in the user's settings file
// (QtProject.conf). This program keeps nothing about its user, so those settings are read as
// empty and never written. Called before every Qt dialog that has such settings.
void keepQtDialogSettingsOffDisk();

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
    QtServices() = default;
    // For programs run from elsewhere than the program's folder, such as the benchmarks.
    explicit QtServices(QStringList soundModuleFolders) : sound(std::move(soundModuleFolders)) {}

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
