#pragma once

#include "topic_draft.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Reading and writing a topic as the games read it: "<name>.txt" with one word a line,
// "<name><n>.jpg" at 250 x 180 and "<name><n>.wav" as 16-bit PCM, all in one folder.

// What is wrong with a topic's name, in Italian; empty when it will do. A name becomes file
// names: it holds letters, digits, blanks, "-" and "_" only.
QString topicNameProblem(const QString& name);

// What stops the draft from being saved, in Italian; empty when nothing does.
QString draftProblem(const TopicDraft& draft);

// The word file's bytes: Windows-1252, which every version of the games reads, when every word
// fits it; otherwise UTF-8. One word a line, a word with a comma in double quotes.
QByteArray encodeWordFile(const QStringList& words);

// Whether a topic of that name is already in the folder.
bool topicExists(const QString& folder, const QString& name);

// Saves the draft: every file is written into a temporary folder beside the topic and only
// then moved into place, the earlier version set aside until the last file is in. On any
// failure nothing of the new version stays and the earlier version is whole again; the message
// then says what went wrong.
struct SaveResult {
    bool saved = false;
    QString message;
    QString detail;  // the system's own words, when it gave any
};

// The usual reasons the system gives for a file it cannot write, in Italian ("il disco è
// pieno"); empty for the others, whose words go to the detail.
QString systemReason(int error);
// `mayMove`, when given, is asked before each file is moved and makes the move fail by saying
// no: a failing disk, for the tests.
SaveResult saveTopic(const TopicDraft& draft, const std::function<bool(const QString& fileName)>& mayMove = {});

// Opens a topic the games accept, to edit it: its words split into article and noun, its
// pictures as their sources, its voices read in. Nothing, and a message, for a file the games
// would refuse.
std::optional<TopicDraft> openTopic(const QString& wordFilePath, QString& error);

// The files of word `index` of a topic.
QString wordPicturePath(const QString& folder, const QString& name, int index);
QString wordVoicePath(const QString& folder, const QString& name, int index);
