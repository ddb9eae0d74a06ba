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
    QString voiceSays;           // the word as it was when it got its voice; empty when not known
    int id = 0;                  // tells the maker which word a voice made in the background is for

    // A voice made for an earlier spelling of the word.
    bool staleVoice() const { return voice && !voiceSays.isEmpty() && voiceSays != word(); }

    // The word as the games show it.
    QString word() const { return joinArticle(article, noun.trimmed()); }
};

struct TopicDraft {
    QString folder;  // where the word file, pictures and sounds go
    QString name;    // the word file's name without ".txt", and the stem of the other files
    QList<DraftWord> words;
};
