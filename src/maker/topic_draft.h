#pragma once

#include "article.h"
#include "picture_source.h"
#include "voice.h"

#include <QList>
#include <QString>

#include <optional>

// A topic being made: what the teacher has chosen so far, before anything is written.
struct DraftWord {
    QString article;  // one of articles(), or empty for a word shown without one
    QString noun;
    QString picturePath;  // the picture's source file, read again when the topic is saved
    CropPosition crop = centredCrop;
    std::optional<Voice> voice;  // none: the word is shown without being spoken

    // The word as the games show it.
    QString word() const { return joinArticle(article, noun.trimmed()); }
};

struct TopicDraft {
    QString folder;  // where the word file, pictures and sounds go
    QString name;    // the word file's name without ".txt", and the stem of the other files
    QList<DraftWord> words;
};
