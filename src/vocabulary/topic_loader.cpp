#include "topic_loader.h"

#include "letter_forms.h"
#include "word_file.h"

#include "shell/app.h"
#include "toolkit/pictures.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString topicListName = QStringLiteral("words_i.txt");

// Beep, message box, and no topic.
void reportLoadError(App& app, const QString& message, QWidget* owner)
{
    app.report(message, owner);
    app.state.words[0].clear();
}

// Opens a word file for reading. Only a plain file will do: a folder cannot be read, and a
// pipe or device could keep the reader waiting for ever.
bool openWordFile(QFile& file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

void setLetterForms(AppState& state)
{
    for (int n = 0; n < state.wordCount; ++n) {
        state.words[n] = displayForm(state.words[n]);
        state.wordsUpper[n] = capitalForm(state.words[n]);
    }
}

}  // namespace

QString topicPicturePath(const AppState& state, int word)
{
    return state.picturesFolder + state.topicFolder + QLatin1Char('/') + state.topicFolder + QString::number(word) +
           QStringLiteral(".jpg");
}

QString topicAlternatePicturePath(const AppState& state, int word)
{
    return state.picturesFolder + state.topicFolder + QLatin1Char('/') + state.topicFolder + QString::number(word) +
           QStringLiteral("a.jpg");
}

QString topicSoundName(const AppState& state, int word)
{
    return state.topicFolder + QLatin1Char('/') + state.topicFolder + QString::number(word) + QStringLiteral(".wav");
}

QString userPicturePath(const AppState& state, int number)
{
    return state.userFileFolder + state.topicFolder + QString::number(number) + QStringLiteral(".jpg");
}

QString userSoundPath(const AppState& state, int number)
{
    return state.userFileFolder + state.topicFolder + QString::number(number) + QStringLiteral(".wav");
}

void loadTopic(App& app, QWidget* owner)
{
    AppState& state = app.state;
    state.userFileLoaded = false;
    state.wordFilePath = state.appFolder + topicListName;

    QFile file(state.wordFilePath);
    if (!openWordFile(file)) {
        reportLoadError(app, QStringLiteral("  Topic list not found ! "), owner);
        return;
    }
    TopicRecord record;
    const TopicSearch search = findTopicRecord(file, state.topicTitle, record);
    file.close();
    if (search == TopicSearch::Unreadable) {
        reportLoadError(app, QStringLiteral("  Invalid topic list ! "), owner);
        return;
    }
    if (search == TopicSearch::NotFound) {
        reportLoadError(app, QStringLiteral("  Topic not found ! "), owner);
        return;
    }

    state.topicFolder = record.folder;
    state.wordCount = 9;
    std::copy(record.words.begin(), record.words.end(), state.words.begin());
    setLetterForms(state);
    state.setupCancelled = false;

    for (int n = 0; n < state.wordCount; ++n) {
        if (readPicture(topicPicturePath(state, n)).isNull()) {
            reportLoadError(app, QStringLiteral("  Picture(s) not found ! "), owner);
            return;
        }
    }
}

void loadUserFile(App& app, QWidget* owner)
{
    AppState& state = app.state;

    QFile file(state.wordFilePath);
    std::optional<QStringList> items;
    if (openWordFile(file))
        items = readUserWordFile(file);
    file.close();
    if (!items) {
        reportLoadError(app, QStringLiteral("  Invalid file ! "), owner);
        return;
    }
    state.userFileLineCount = static_cast<int>(items->size());
    for (int i = 0; i < maxUserWords; ++i)
        state.userFileLines[i] = i < state.userFileLineCount ? items->at(i) : QString();

    // Nine different items in random order.
    app.random.reseed();
    for (int k = 0; k < 9; ++k) {
        int r;
        do {
            r = std::min(static_cast<int>(app.random.next() * state.userFileLineCount), state.userFileLineCount - 1);
        } while (std::find(state.pictureNumber.begin(), state.pictureNumber.begin() + k, r) !=
                 state.pictureNumber.begin() + k);
        state.words[k] = state.userFileLines[r];
        state.pictureNumber[k] = r;
        state.soundNumber[k] = r;
    }
    state.wordCount = 9;
    setLetterForms(state);
    state.userFileLoaded = true;

    // The file's folder (with its "/") and its name without ".txt" name the pictures and sounds.
    const QString stem = state.wordFilePath.left(state.wordFilePath.size() - 4);
    const qsizetype slash = stem.lastIndexOf(QLatin1Char('/'));
    state.userFileFolder = stem.left(slash + 1);
    state.topicFolder = stem.mid(slash + 1);

    for (int k = 0; k < 9; ++k) {
        if (readPicture(userPicturePath(state, state.pictureNumber[k])).isNull()) {
            reportLoadError(app, QStringLiteral("  Picture(s) not found ! "), owner);
            return;
        }
    }
}
