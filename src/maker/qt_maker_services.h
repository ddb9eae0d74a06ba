#pragma once

#include "maker_services.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class QAudioInput;
class QCoreApplication;
class QTranslator;
class QMediaCaptureSession;
class QMediaRecorder;

// The real services of the topic maker.

// Puts Qt's own texts (the file dialogs, "Yes" and "No") into Italian with the translations
// Debian's qt6-translations-l10n installs in `folder`. Gives the translator, owned by the
// application, or nothing when the translations are missing: Qt then speaks English.
QTranslator* installQtItalian(QCoreApplication& application, const QString& folder);

class QtFolderDialog : public FolderDialog {
public:
    std::optional<QString> choose(QWidget* owner, const QString& title, const QString& firstFolder) override;
};

class QtFilesDialog : public FilesDialog {
public:
    QStringList openMany(QWidget* owner, const QString& title, const QString& filter,
                         const QString& firstFolder) override;
};

class QtQuestions : public Questions {
public:
    bool ask(QWidget* owner, const QString& text, const QString& title) override;
};

class QtDetailedMessages : public DetailedMessages {
public:
    void show(QWidget* owner, const QString& text, const QString& detail, const QString& title) override;
};

// Runs the synthesiser on a thread of its own for each request; leaving waits for the words
// being said.
class QtSpeechSynthesis : public SpeechSynthesis {
public:
    explicit QtSpeechSynthesis(Synthesiser synthesiser);
    ~QtSpeechSynthesis() override;
    bool available(QString& whyNot) const override;
    void say(const QStringList& texts, QObject* receiver, std::function<void(const SpokenWords&)> done) override;

private:
    Synthesiser synthesiser_;
    QList<QPointer<QThread>> running_;
};

// Records through Qt Multimedia into a WAV file, then reads it as a voice.
class QtVoiceRecorder : public VoiceRecorder {
public:
    QtVoiceRecorder();
    ~QtVoiceRecorder() override;
    bool available(QString& whyNot) override;
    bool recording() const override;
    bool start(QString& error) override;
    void stop(std::function<void(std::optional<Voice> voice, const QString& error)> done) override;

private:
    QTemporaryDir folder_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QAudioInput> input_;
    std::unique_ptr<QMediaRecorder> recorder_;
    int takes_ = 0;
};
