#pragma once

#include "maker/topic_draft.h"

#include <QColor>
#include <QString>
#include <QStringList>

// Ten words of a topic, as a teacher would type them.
const QStringList& tenWords();

// A picture source of some size and colour, as a teacher's photo would be.
QString writeSourcePicture(const QString& path, const QColor& colour, const char* format = "PNG");

// A short voice.
Voice shortVoice(int samples = 400);

// A draft of `words` in `folder`, its pictures' sources in `sources` (one colour per word).
TopicDraft makeDraft(const QString& folder, const QString& name, const QStringList& words, const QString& sources);

// The files in a folder, hidden ones too, sorted.
QStringList filesIn(const QString& folder);

// The colour of word `index` in makeDraft.
QColor wordColour(int index);
