#pragma once

#include "voice.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// What the topic maker needs beyond the games' services, behind small interfaces: the program
// gets the Qt implementations (qt_maker_services.h), the tests doubles.

// The standard folder dialog: a folder, or nothing when the user cancels.
class FolderDialog {
public:
    virtual ~FolderDialog() = default;
    virtual std::optional<QString> choose(QWidget* owner, const QString& title, const QString& firstFolder) = 0;
};

// The standard dialog for opening several files at once: their paths, none when the user
// cancels.
class FilesDialog {
public:
    virtual ~FilesDialog() = default;
    virtual QStringList openMany(QWidget* owner, const QString& title, const QString& filter,
                                 const QString& firstFolder) = 0;
};

// A question answered Yes or No.
class Questions {
public:
    virtual ~Questions() = default;
    virtual bool ask(QWidget* owner, const QString& text, const QString& title) = 0;
};

// Records one word from the microphone.
class VoiceRecorder {
public:
    virtual ~VoiceRecorder() = default;
    // Whether there is a microphone; `whyNot` says in English what is missing when not.
    virtual bool available(QString& whyNot) = 0;
    virtual bool recording() const = 0;
    // Starts recording; false, with a message in Italian, when it cannot.
    virtual bool start(QString& error) = 0;
    // Stops; `done` receives the recording, or nothing and a message, once the file is whole.
    virtual void stop(std::function<void(std::optional<Voice> voice, const QString& error)> done) = 0;
};

// A message with the detail behind a button of its own: one Italian sentence for the teacher,
// the tools' or the system's own words for whoever helps them.
class DetailedMessages {
public:
    virtual ~DetailedMessages() = default;
    virtual void show(QWidget* owner, const QString& text, const QString& detail, const QString& title) = 0;
};

// Says words with the synthesiser away from the window, which stays live meanwhile.
class SpeechSynthesis {
public:
    virtual ~SpeechSynthesis() = default;
    // Whether words can be said; `whyNot` says in English what is missing when not.
    virtual bool available(QString& whyNot) const = 0;
    // Starts saying the texts; `done` comes later, on the window's thread, unless `receiver` has
    // gone by then.
    virtual void say(const QStringList& texts, QObject* receiver, std::function<void(const SpokenWords&)> done) = 0;
};

struct MakerServices {
    FolderDialog& folders;
    FilesDialog& pictures;
    Questions& questions;
    VoiceRecorder& recorder;
    SpeechSynthesis& speech;
    DetailedMessages& detailed;
};
