#pragma once

#include "formats/word_file.h"
#include "vocabulary/get_words.h"
#include "vocabulary/letter_forms.h"

#include <QFile>
#include <QStringList>

// Every word of the program's own topics (the repository's words_i.txt, given by the build as
// RZ_WORDS_FILE), in the display form the games show; empty when the list cannot be read.
inline QStringList builtInWords()
{
    QStringList words;
    QFile file(QStringLiteral(RZ_WORDS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return words;
    for (const QString& title : topicTitles()) {
        TopicRecord record;
        if (!file.seek(0) || findTopicRecord(file, title, record) != TopicSearch::Found)
            continue;  // the user's own file
        for (const QString& read : record.words)
            words << displayForm(read);
    }
    return words;
}
