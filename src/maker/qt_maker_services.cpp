/*
 * Implements the maker's services with Qt widgets, Qt Multimedia and threads. Dialogs and
 * questions block the caller until answered. Speech runs one QThread per request and hands the
 * result back through a shared buffer and a finished signal tied to the receiver. The service
 * keeps weak pointers to those threads so its destructor can wait for them. Recording builds a
 * fresh capture session for each take and writes numbered WAV files into a temporary folder. It
 * reads a take back only once the recorder reports it has stopped.
 */
#include "qt_maker_services.h"

#include "toolkit/qt_services.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

QTranslator* installQtItalian(QCoreApplication& application, const QString& folder)
{
    // The translator is parented to the application, so it lives as long as the application does.
    // On a failed load or install it is deleted at once, and nullptr tells the caller that Qt
    // stays in English.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_it"), folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

std::optional<QString> QtFolderDialog::choose(QWidget* owner, const QString& title, const QString& firstFolder)
{
    keepQtDialogSettingsOffDisk();
    const QString folder = QFileDialog::getExistingDirectory(owner, title, firstFolder);
    // Qt returns an empty string on cancel, which becomes no folder.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

QStringList QtFilesDialog::openMany(QWidget* owner, const QString& title, const QString& filter,
                                    const QString& firstFolder)
{
    keepQtDialogSettingsOffDisk();
    return QFileDialog::getOpenFileNames(owner, title, firstFolder, filter);
}

bool QtQuestions::ask(QWidget* owner, const QString& text, const QString& title)
{
    // No is the default button, so pressing Enter answers No; only an explicit Yes returns true.
    return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtDetailedMessages::show(QWidget* owner, const QString& text, const QString& detail, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.setDetailedText(detail);
    box.exec();
}

QtSpeechSynthesis::QtSpeechSynthesis(Synthesiser synthesiser) : synthesiser_(std::move(synthesiser)) {}

QtSpeechSynthesis::~QtSpeechSynthesis()
{
    // Each thread deletes itself after finishing, which nulls its QPointer, so only threads not
    // yet deleted are waited for.
    for (const QPointer<QThread>& thread : std::as_const(running_))
        if (thread)
            thread->wait();
}

bool QtSpeechSynthesis::available(QString& whyNot) const
{
    whyNot = synthesiser_.whyNot;
    return synthesiser_.available;
}

void QtSpeechSynthesis::say(const QStringList& texts, QObject* receiver, std::function<void(const SpokenWords&)> done)
{
    // Shared between the thread, which fills it, and the finished handler, which reads it.
    // finished comes after the lambda returns, so the words are complete when read.
    auto spoken = std::make_shared<SpokenWords>();
    QThread* thread =
        QThread::create([synthesiser = synthesiser_, texts, spoken] { *spoken = synthesise(synthesiser, texts); });
    // Drops the entries of threads already deleted, so the list holds only threads that may still
    // be running.
    running_.removeAll(nullptr);
    running_ << thread;
    // Delivered through the receiver's thread, and not at all once it is gone.
    QObject::connect(thread, &QThread::finished, receiver, [spoken, done] { done(*spoken); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

QtVoiceRecorder::QtVoiceRecorder() = default;
QtVoiceRecorder::~QtVoiceRecorder() = default;

bool QtVoiceRecorder::available(QString& whyNot)
{
    if (QMediaDevices::audioInputs().isEmpty()) {
        whyNot = QStringLiteral("No microphone was found.");
        return false;
    }
    if (!folder_.isValid()) {
        whyNot = QStringLiteral("No temporary folder for the recording.");
        return false;
    }
    return true;
}

bool QtVoiceRecorder::recording() const
{
    return recorder_ && recorder_->recorderState() == QMediaRecorder::RecordingState;
}

bool QtVoiceRecorder::start(QString& error)
{
    QString whyNot;
    if (!available(whyNot)) {
        error = QStringLiteral("Non si può registrare: manca un microfono.");
        return false;
    }
    session_ = std::make_unique<QMediaCaptureSession>();
    input_ = std::make_unique<QAudioInput>(QMediaDevices::defaultAudioInput());
    recorder_ = std::make_unique<QMediaRecorder>();
    session_->setAudioInput(input_.get());
    session_->setRecorder(recorder_.get());
    QMediaFormat format(QMediaFormat::Wave);
    format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    recorder_->setMediaFormat(format);
    recorder_->setAudioChannelCount(1);
    recorder_->setAudioSampleRate(22050);
    // Files are numbered take1.wav, take2.wav and so on, so a new take never writes over an
    // earlier file. The temporary folder is removed together with the recorder service.
    recorder_->setOutputLocation(QUrl::fromLocalFile(folder_.filePath(QStringLiteral("take%1.wav").arg(++takes_))));
    recorder_->record();
    if (recorder_->error() != QMediaRecorder::NoError) {
        error = QStringLiteral("La registrazione non parte: %1").arg(recorder_->errorString());
        // Dropping the recorder makes recording() false and makes stop() report that nothing is in
        // progress.
        recorder_.reset();
        return false;
    }
    return true;
}

void QtVoiceRecorder::stop(std::function<void(std::optional<Voice> voice, const QString& error)> done)
{
    if (!recorder_) {
        done(std::nullopt, QStringLiteral("Non c'è nessuna registrazione in corso."));
        return;
    }
    QMediaRecorder* recorder = recorder_.get();
    auto finish = [recorder, done] {
        // Removes every connection on the recorder, the state watcher below included, so done runs
        // once per stop.
        QObject::disconnect(recorder, nullptr, nullptr, nullptr);
        QString error;
        std::optional<Voice> voice;
        if (recorder->error() != QMediaRecorder::NoError)
            error = QStringLiteral("La registrazione non è riuscita: %1").arg(recorder->errorString());
        else if (!(voice = importWav(recorder->actualLocation().toLocalFile(), error)))
            error = QStringLiteral("La registrazione non si legge: %1").arg(error);
        done(std::move(voice), error);
    };
    // A recorder that failed has stopped already; otherwise the file is whole only once the
    // recorder says it has stopped.
    if (recorder->recorderState() == QMediaRecorder::StoppedState) {
        finish();
        return;
    }
    // Connected before stop() so a state change emitted during stop() itself is not missed.
    QObject::connect(recorder, &QMediaRecorder::recorderStateChanged, recorder,
                     [finish](QMediaRecorder::RecorderState state) {
                         if (state == QMediaRecorder::StoppedState)
                             finish();
                     });
    recorder->stop();
}
