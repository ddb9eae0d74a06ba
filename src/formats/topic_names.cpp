/*
 * Builds one of a topic's file names from the topic name: the words file ignores `number`, while a
 * picture or voice puts it before the extension, so "mare", Picture, 3 gives "mare3.jpg".
 */
#include "topic_names.h"

QString topicFileName(const QString& name, TopicFile kind, int number)
{
    switch (kind) {
        case TopicFile::Words:
            return name + QStringLiteral(".txt");
        case TopicFile::Picture:
            return name + QString::number(number) + QStringLiteral(".jpg");
        case TopicFile::Voice:
            return name + QString::number(number) + QStringLiteral(".wav");
    }
    return {};
}
