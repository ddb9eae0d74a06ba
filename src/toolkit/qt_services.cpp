/*
 * Implements the program's platform services: sound through a module loaded on first use, a seeded
 * random source, beeps, message boxes, and a file-open dialog kept away from Qt's settings on
 * disk. It also covers an external URL opener, a nested modal loop and an immediate exit. Most are
 * thin calls into Qt. The sound output keeps a once-only module search, and the URL opener keeps a
 * parent object that owns its processes until they answer.
 */
#include "qt_services.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

QStringList QtSoundOutput::installedModuleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The second folder is the program folder joined with a relative path fixed at build time,
    // cleaned of any ".." steps.
    return {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/" RZ_SOUND_MODULE_FROM_PROGRAM))};
}

QtSoundOutput::QtSoundOutput(QStringList moduleFolders) : moduleFolders_(std::move(moduleFolders)) {}

QtSoundOutput::~QtSoundOutput() = default;

bool QtSoundOutput::loadModule()
{
    // After the first call this only reports the outcome: a failed search is never repeated, so a
    // module that appears later is not looked for again.
    if (player_ || triedToLoad_)
        return player_ != nullptr;
    triedToLoad_ = true;
    QStringList tried;
    // The first folder whose module exports the entry point wins, and each folder that fails adds
    // its reason to the single line printed below.
    for (const QString& folder : std::as_const(moduleFolders_)) {
        const QString path = folder + QStringLiteral("/" RZ_SOUND_MODULE_NAME ".so");
        if (!QFileInfo::exists(path)) {
            tried << path + QStringLiteral(" is missing");
            continue;
        }
        QLibrary module(path);
        const auto create = reinterpret_cast<CreateSoundPlayer>(module.resolve(soundModuleEntry));
        if (create) {
            // player_ takes ownership of what the module's factory returns.
            player_.reset(create());
            return true;
        }
        tried << module.errorString();
    }
    // Said once: the program plays on without sound.
    std::fprintf(stderr, "rerozivevo: no sound: %s\n", qPrintable(tried.join(QStringLiteral("; "))));
    return false;
}

void QtSoundOutput::play(const QString& path)
{
    // Only play triggers loading; stop and isPlaying treat a missing player as nothing playing.
    if (loadModule())
        player_->play(path);
}

void QtSoundOutput::stop()
{
    if (player_)
        player_->stop();
}

bool QtSoundOutput::isPlaying(const QString& path) const
{
    return player_ && player_->isPlaying(path);
}

double QtRandomSource::next()
{
    // generate_canonical fills 53 bits, a double's full mantissa, from as many 32-bit Mersenne
    // twister draws as it needs, giving a value in [0, 1).
    return std::generate_canonical<double, 53>(generator_);
}

void QtRandomSource::reseed()
{
    // The steady clock's tick count, cut to unsigned, becomes the seed.
    generator_.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void QtBeeper::beep()
{
    QApplication::beep();
}

void QtMessageBox::show(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

void keepQtDialogSettingsOffDisk()
{
    // A folder that can never be made: Qt finds no settings there and its writes fail quietly,
    // where an existing folder, even a temporary one, would be written.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

std::optional<QString> QtFileOpenDialog::open(QWidget* owner, const QString& title, const QString& filter,
                                              const QString& firstFolder)
{
    keepQtDialogSettingsOffDisk();
    const QString path = QFileDialog::getOpenFileName(owner, title, firstFolder, filter);
    // An empty path means the dialog was cancelled, which the caller sees as no value.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void QtUrlOpener::open(const QUrl& url, std::function<void()> failed)
{
    // The process lives until it has answered; nothing of its output is wanted.
    auto* process = new QProcess(&running_);
    process->setProgram(opener_);
    // A local file is passed as a plain path, anything else as the full URL text.
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        // FailedToStart, as when the command does not exist, never reaches finished(), so it is
        // answered here.
        if (error != QProcess::FailedToStart)
            return;  // a crash also ends in finished(), which answers for it
        failed();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         // A crash or a nonzero exit calls failed. Either way the process deletes
                         // itself once control returns to the event loop, leaving running_'s
                         // children.
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                         process->deleteLater();
                     });
    process->start();
}

void QtModalRunner::runUntilHidden(QWidget& window)
{
    if (window.isHidden())
        return;
    QEventLoop loop;
    // The window must emit a hidden() signal. Until it does, the caller waits here while events
    // keep flowing.
    QObject::connect(&window, SIGNAL(hidden()), &loop, SLOT(quit()));
    loop.exec();
}

void QtProgramExit::exitNow()
{
    // The program keeps nothing, so there is nothing to tidy: stop at once, wherever the
    // event loops stand.
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers and does not flush stdio, hence the fflush of
    // every open stream just before it.
    std::_Exit(0);
}
