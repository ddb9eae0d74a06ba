#pragma once

#include "topic_draft.h"

#include <QPair>

#include <functional>

// File names in a person's order: the numbers in them by value ("foto2" before "foto10"), the
// rest without regard to case.
bool namesInOrder(const QString& a, const QString& b);

// The topic being made and every edit of it, apart from any window: which word is shown, which
// articles the teacher picked, and whether anything has changed since the topic was saved.
class DraftEditor {
public:
    // What undo brings back.
    struct State {
        TopicDraft draft;
        QList<bool> articlePicked;
        int current = -1;
    };

    const TopicDraft& draft() const { return draft_; }
    int current() const { return current_; }
    bool dirty() const { return dirty_; }
    void markSaved() { dirty_ = false; }
    // The word shown, or none.
    DraftWord* word();
    const DraftWord* word() const;
    DraftWord* wordById(int id);
    // Whether the teacher picked the article of word `index`: then none is proposed for it.
    bool articlePicked(int index) const { return articlePicked_.value(index); }

    State state() const { return {draft_, articlePicked_, current_}; }
    // Brings back an earlier state: a change like any other.
    void restore(State state);

    // An empty topic in `folder`, unchanged.
    void start(const QString& folder);
    // A topic read from its files, unchanged, its first word shown; its articles count as picked.
    void open(TopicDraft opened);
    void setFolder(const QString& folder);
    void setName(const QString& name);
    // Shows word `index` (-1 for none); the edits below act on the word shown.
    void select(int index);
    // The word shown stays within the words: the last one when it was beyond, the first when
    // none was shown.
    void settleCurrent();

    // False when nothing changed.
    bool addWord();
    bool removeWord();
    bool moveWord(int by);
    // The noun as typed: the article is proposed from it unless the teacher picked one.
    bool typeNoun(const QString& text);
    // A noun typed with its article ("lo zio") gives the article to its own place.
    bool takeArticleFromNoun();
    // `index` in articles(), or -1 for a word without one.
    bool chooseArticle(int index);
    bool setCrop(CropPosition crop);
    bool setVoice(std::optional<Voice> voice);

    struct Placed {
        int count = 0;
        QStringList errors;
        QString firstPath;  // the first picture in the names' order
    };
    // Gives the pictures, in their names' order, to word `first` and the ones after it, adding
    // words beyond the last up to the most a topic holds; `readable` tells a picture that can
    // be shown, or says why not.
    Placed placePictures(QStringList paths, int first,
                         const std::function<bool(const QString& path, QString& error)>& readable);

    // Voices said for words (id and the text said); with `onlyUnvoiced`, a word that got a voice
    // meanwhile keeps it. Returns the index of the last word voiced, or -1 for none.
    int giveVoices(const QList<QPair<int, QString>>& words, const QList<Voice>& voices, bool onlyUnvoiced);
    // The words whose voice was made for an earlier spelling, as "word dice \"said\"".
    QStringList staleVoices() const;
    // Those voices now count as the words' own; returns the indexes of the words changed.
    QList<int> keepStaleVoices();

private:
    DraftWord& appendWord();

    TopicDraft draft_;
    QList<bool> articlePicked_;
    int current_ = -1;
    bool dirty_ = false;
    int lastId_ = 0;
};
