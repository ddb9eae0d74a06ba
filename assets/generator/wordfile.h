#pragma once

// The built-in topic list as the generator wants it, read by the games' own reader
// (formats/word_file.h): a record is title, folder and nine words, in Windows-1252.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace rz::assets {

struct TopicWords {
    QString title;
    QString folder;
    QStringList words;  // nine, with code 146 already turned into an apostrophe, as spoken
};

// Returns false with an error message when the file cannot be read or breaks the format.
bool readWordFile(const QString& path, QList<TopicWords>& topics, QString& error);
QList<TopicWords> parseWordFile(const QByteArray& bytes, QString& error);

}  // namespace rz::assets
