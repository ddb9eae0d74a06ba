#pragma once

#include "test_platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small topic folders for the vocabulary tests.

// The word file lines of one built-in topic record: title, folder, nine words.
QByteArray topicRecord(const QByteArray& title, const QByteArray& folder, const QList<QByteArray>& words);

// The nine words "<folder> 0" .. "<folder> 8" (enough for most records).
QList<QByteArray> numberedWords(const QByteArray& folder);

// words_i.txt in the program folder.
void writeTopicList(TestApp& t, const QByteArray& text);

// The nine pictures of a built-in topic.
void writeTopicPictures(TestApp& t, const QString& folder);

// The pictures <folder>/<stem><k>.jpg for every k in `numbers`.
void writeUserPictures(const QString& folder, const QString& stem, const QList<int>& numbers);

// A JPEG whose header claims 65535 x 65535 pixels.
void writeHugeJpeg(const QString& path);
