/*
 * Holds the teacher's topic draft while it is edited: the word list, which word is current,
 * whether each word's article was picked by hand, and whether anything changed since the last
 * start or open. The editing methods work on the current word through word() and return false when
 * there is none, marking the draft dirty when they change it. Words also carry ids from a running
 * counter, so voices made meanwhile reach their word by id even after it has moved. namesInOrder
 * gives the natural order in which added pictures fill the words.
 */
#include "draft_editor.h"

#include "formats/word_file.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString withoutLeadingZeros(const QString& number)
{
    return QString(number).remove(QRegularExpression(QStringLiteral("^0+")));
}

}  // namespace

// Whatever the locale's collation can do.
bool namesInOrder(const QString& a, const QString& b)
{
    // Compares names as people read numbered names: runs of digits by their value, other
    // characters one at a time without case. Example: "foto2" comes before "foto10" because the
    // run "2" is shorter than "10".
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i, startB = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            // Leading zeros do not count: "foto07" is 7.
            const QString plainA = withoutLeadingZeros(a.mid(startA, i - startA));
            const QString plainB = withoutLeadingZeros(b.mid(startB, j - startB));
            // Once leading zeros are gone, a shorter run is a smaller number; runs of the same
            // length compare digit by digit.
            if (plainA.size() != plainB.size())
                return plainA.size() < plainB.size();
            if (plainA != plainB)
                return plainA < plainB;
            continue;
        }
        const int order = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        ++i;
        ++j;
    }
    // When one name runs out, the one with less left comes first, so "foto" comes before "foto1";
    // names equal so far, like "foto07" and "foto7", fall back to plain comparison.
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b;
}

DraftWord* DraftEditor::word()
{
    // Null when no word is current, as after start() sets -1, or when select() was given an index
    // outside the list.
    return current_ >= 0 && current_ < draft_.words.size() ? &draft_.words[current_] : nullptr;
}

const DraftWord* DraftEditor::word() const
{
    return current_ >= 0 && current_ < draft_.words.size() ? &draft_.words[current_] : nullptr;
}

DraftWord* DraftEditor::wordById(int id)
{
    // Unlike indexes, ids stay with a word through removes and moves.
    for (DraftWord& w : draft_.words)
        if (w.id == id)
            return &w;
    return nullptr;
}

void DraftEditor::restore(State earlier)
{
    draft_ = std::move(earlier.draft);
    articlePicked_ = std::move(earlier.articlePicked);
    current_ = earlier.current;
    // Restoring is itself a change, so the draft is marked dirty.
    dirty_ = true;
}

void DraftEditor::start(const QString& folder)
{
    draft_ = TopicDraft();
    draft_.folder = folder;
    articlePicked_.clear();
    current_ = -1;
    dirty_ = false;
}

void DraftEditor::open(TopicDraft opened)
{
    draft_ = std::move(opened);
    for (DraftWord& w : draft_.words) {
        // Loaded words get fresh ids, and a word that already has a voice is taken to say its
        // present word, so it is not stale on opening.
        w.id = ++lastId_;
        if (w.voice)
            w.voiceSays = w.word();
    }
    // Loaded articles count as picked, so typing a noun does not replace them with proposals.
    articlePicked_ = QList<bool>(draft_.words.size(), true);
    current_ = 0;
    dirty_ = false;
}

void DraftEditor::setFolder(const QString& folder)
{
    draft_.folder = folder;
    dirty_ = true;
}

void DraftEditor::setName(const QString& name)
{
    draft_.name = name.trimmed();
    dirty_ = true;
}

void DraftEditor::select(int index)
{
    current_ = index;
}

void DraftEditor::settleCurrent()
{
    // After a removal: with three words and the last one current, removing it leaves two words and
    // current 1; an empty list leaves -1.
    if (current_ >= draft_.words.size())
        current_ = int(draft_.words.size()) - 1;
    if (current_ < 0 && !draft_.words.isEmpty())
        current_ = 0;
}

DraftWord& DraftEditor::appendWord()
{
    draft_.words.append(DraftWord{});
    draft_.words.back().id = ++lastId_;
    // articlePicked_ stays parallel to words; a new word takes proposed articles until one is
    // chosen.
    articlePicked_.append(false);
    return draft_.words.back();
}

bool DraftEditor::addWord()
{
    if (draft_.words.size() >= maxUserWords)
        return false;
    appendWord();
    current_ = int(draft_.words.size()) - 1;
    dirty_ = true;
    return true;
}

bool DraftEditor::removeWord()
{
    if (!word())
        return false;
    // Both parallel lists lose the same index.
    draft_.words.removeAt(current_);
    articlePicked_.removeAt(current_);
    dirty_ = true;
    settleCurrent();
    return true;
}

bool DraftEditor::moveWord(int by)
{
    // by is an offset: -1 moves the current word up one place, and the word stays current.
    const int to = current_ + by;
    if (!word() || to < 0 || to >= draft_.words.size())
        return false;
    draft_.words.swapItemsAt(current_, to);
    articlePicked_.swapItemsAt(current_, to);
    current_ = to;
    dirty_ = true;
    return true;
}

bool DraftEditor::typeNoun(const QString& text)
{
    DraftWord* w = word();
    if (!w)
        return false;
    w->noun = text;
    // value() gives false for an index outside the list. An empty noun clears the proposed
    // article.
    if (!articlePicked_.value(current_))
        w->article = text.trimmed().isEmpty() ? QString() : proposeArticle(text.trimmed());
    dirty_ = true;
    return true;
}

bool DraftEditor::takeArticleFromNoun()
{
    DraftWord* w = word();
    if (!w)
        return false;
    // Example: the noun "il gatto" becomes article "il" and noun "gatto"; nothing changes unless
    // both parts are there.
    const ArticleAndNoun parts = ::splitArticle(w->noun);
    if (parts.article.isEmpty() || parts.noun.isEmpty())
        return false;
    w->article = parts.article;
    w->noun = parts.noun;
    articlePicked_[current_] = true;
    dirty_ = true;
    return true;
}

bool DraftEditor::chooseArticle(int index)
{
    DraftWord* w = word();
    if (!w)
        return false;
    // An index outside the seven articles gives an empty article, leaving the word without one;
    // either way the choice counts as picked.
    w->article = articles().value(index);
    articlePicked_[current_] = true;
    dirty_ = true;
    return true;
}

bool DraftEditor::setCrop(CropPosition crop)
{
    DraftWord* w = word();
    if (!w)
        return false;
    w->crop = crop;
    dirty_ = true;
    return true;
}

bool DraftEditor::setVoice(std::optional<Voice> voice)
{
    DraftWord* w = word();
    if (!w)
        return false;
    w->voice = std::move(voice);
    // voiceSays records what the voice says, so later edits to the word make the voice stale.
    w->voiceSays = w->voice ? w->word() : QString();
    dirty_ = true;
    return true;
}

DraftEditor::Placed DraftEditor::placePictures(QStringList paths, int first,
                                               const std::function<bool(const QString&, QString&)>& readable)
{
    Placed placed;
    if (paths.isEmpty() || first < 0)
        return placed;
    // Sorted by file name in natural order, so foto2 fills its word before foto10 does.
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return namesInOrder(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
    placed.firstPath = paths[0];
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const int index = first + int(i);
        // Example: with first two below maxUserWords and five paths, two pictures are placed and
        // the message counts 3 left out.
        if (index >= maxUserWords) {
            placed.errors << QStringLiteral("Un tema ha al massimo %1 parole: %2 immagini sono rimaste fuori.")
                                 .arg(maxUserWords)
                                 .arg(paths.size() - i);
            break;
        }
        QString error;
        // An unreadable picture still uses up its index, so the later ones keep their sorted
        // places.
        if (!readable(paths[i], error)) {
            placed.errors << error;
            continue;
        }
        // Words are added up to the index needed; an existing word's picture is replaced and its
        // crop recentred.
        while (index >= draft_.words.size())
            appendWord();
        draft_.words[index].picturePath = paths[i];
        draft_.words[index].crop = centredCrop;
        ++placed.count;
    }
    // The current word moves to the first slot only if something was placed.
    if (placed.count > 0) {
        current_ = first;
        dirty_ = true;
    }
    return placed;
}

int DraftEditor::giveVoices(const QList<QPair<int, QString>>& words, const QList<Voice>& voices, bool onlyUnvoiced)
{
    int last = -1;
    // words holds ids and the text each voice was made from, paired with voices by position; extra
    // entries on either side are ignored.
    for (qsizetype i = 0; i < words.size() && i < voices.size(); ++i) {
        DraftWord* w = wordById(words[i].first);
        if (!w || (onlyUnvoiced && w->voice))
            continue;
        w->voice = voices[i];
        // The word as it was said: if it has been changed meanwhile, the voice is stale at once.
        w->voiceSays = words[i].second;
        dirty_ = true;
        // The index of the last word that was given a voice, or -1 when none was.
        last = int(w - draft_.words.data());
    }
    return last;
}

QStringList DraftEditor::staleVoices() const
{
    QStringList stale;
    for (const DraftWord& w : draft_.words)
        if (w.staleVoice())
            stale << QStringLiteral("%1 dice \"%2\"").arg(w.word(), w.voiceSays);
    return stale;
}

QList<int> DraftEditor::keepStaleVoices()
{
    QList<int> changed;
    // Accepts each stale voice as right for the word as it is now, and returns the indexes
    // changed.
    for (int i = 0; i < draft_.words.size(); ++i)
        if (draft_.words[i].staleVoice()) {
            draft_.words[i].voiceSays = draft_.words[i].word();
            changed << i;
        }
    return changed;
}
