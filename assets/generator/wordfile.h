#pragma once

// Reads the built-in topic list (Windows-1252): items end at a comma or a line end,
// a double-quoted item may hold commas; a record is title, folder and nine words.

#include <QList>
#include <QString>
#include <QStringList>

namespace rz::assets {

struct TopicWords {
    QString title;
    QString folder;
    QStringList words;  // nine, with code 146 already turned into an apostrophe
};

QString decodeWindows1252(const QByteArray& bytes);

// Returns false with an error message when the file cannot be read or a record is cut short.
bool readWordFile(const QString& path, QList<TopicWords>& topics, QString& error);
QList<TopicWords> parseWordFile(const QByteArray& bytes, QString& error);

}  // namespace rz::assets
