#pragma once

#include <QString>

// The files of a user's topic, all in one folder: "<name>.txt" with the words, and for the
// word on line n (from 0) "<name><n>.jpg" and "<name><n>.wav". The games read them by these
// names and the topic maker writes them by the same.

enum class TopicFile { Words, Picture, Voice };

// The name of one of the topic's files; `number` counts for the picture and the voice only.
QString topicFileName(const QString& name, TopicFile kind, int number = 0);
