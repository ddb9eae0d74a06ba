#include "qt_services.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int soundCacheSize = 24;
}

QtSoundOutput::~QtSoundOutput()
{
    qDeleteAll(cache_);
}

void QtSoundOutput::play(const QString& path)
{
    if (playing_)
        playing_->stop();
    QSoundEffect* effect = cache_.value(path);
    if (!effect) {
        if (recent_.size() >= soundCacheSize) {
            QSoundEffect* oldest = cache_.take(recent_.takeFirst());
            if (oldest == playing_)
                playing_ = nullptr;
            delete oldest;
        }
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
        cache_.insert(path, effect);
    } else {
        recent_.removeOne(path);
    }
    recent_.append(path);
    playing_ = effect;
    // QSoundEffect starts a sound that is still loading as soon as it is ready.
    effect->play();
}

void QtSoundOutput::stop()
{
    if (playing_)
        playing_->stop();
}

bool QtSoundOutput::isPlaying(const QString& path) const
{
    const QSoundEffect* effect = cache_.value(path);
    return effect && effect->isPlaying();
}

double QtRandomSource::next()
{
    return std::generate_canonical<double, 53>(generator_);
}

void QtRandomSource::reseed()
{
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

std::optional<QString> QtFileOpenDialog::open(QWidget* owner, const QString& title, const QString& filter,
                                              const QString& firstFolder)
{
    const QString path = QFileDialog::getOpenFileName(owner, title, firstFolder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void QtUrlOpener::open(const QUrl& url, std::function<void()> failed)
{
    // The process lives until it has answered; nothing of its output is wanted.
    auto* process = new QProcess(&running_);
    process->setProgram(opener_);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // a crash also ends in finished(), which answers for it
        failed();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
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
    QObject::connect(&window, SIGNAL(hidden()), &loop, SLOT(quit()));
    loop.exec();
}

void QtProgramExit::exitNow()
{
    // The program keeps nothing, so there is nothing to tidy: stop at once, wherever the
    // event loops stand.
    std::fflush(nullptr);
    std::_Exit(0);
}
