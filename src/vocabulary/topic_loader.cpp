#include "topic_loader.h"

#include "letter_forms.h"

#include "formats/topic_names.h"
#include "formats/user_file.h"
#include "formats/word_file.h"
#include "shell/app.h"
#include "toolkit/pictures.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString topicListName = QStringLiteral("words_i.txt");

// Beep, message box, and no topic. The message's first line is the short alarm the program
// has always given; the second says, in Italian, what to mend.
void reportLoadError(App& app, const QString& message, const QString& reason, QWidget* owner)
{
    app.report(message + QLatin1Char('\n') + reason, owner);
    app.state.words[0].clear();
}

// What is wrong with a word file, in the words of a user who made it in an editor.
QString faultReason(const WordFileFault& fault, const QString& fileName)
{
    using Kind = WordFileFault::Kind;
    switch (fault.kind) {
        case Kind::EmptyItem:
            return QStringLiteral(
                       "La riga %1 di %2 contiene una parola vuota (due virgole di seguito, una virgola "
                       "in fondo o \"\").")
                .arg(fault.line)
                .arg(fileName);
        case Kind::ControlCharacter:
            return QStringLiteral(
                       "La riga %1 di %2 contiene un carattere di controllo, per esempio una "
                       "tabulazione: usa gli spazi.")
                .arg(fault.line)
                .arg(fileName);
        case Kind::TooLong:
            return QStringLiteral("La riga %1 di %2 è troppo lunga: una parola ha al massimo %3 caratteri.")
                .arg(fault.line)
                .arg(fileName)
                .arg(WordFileReader::maxItemBytes);
        case Kind::TooFewWords:
            return QStringLiteral("%1 contiene %2 parole: ne servono da %3 a %4.")
                .arg(fileName)
                .arg(fault.wordCount)
                .arg(minUserWords)
                .arg(maxUserWords);
        case Kind::TooManyWords:
            return QStringLiteral("%1 contiene più di %2 parole: ne servono da %3 a %2.")
                .arg(fileName)
                .arg(maxUserWords)
                .arg(minUserWords);
        case Kind::ReadError:
            return QStringLiteral("Non si riesce a leggere %1 fino in fondo.").arg(fileName);
        case Kind::None:
        case Kind::PartRecord:  // a list of topics only
            break;
    }
    return QStringLiteral("Non si riesce ad aprire %1 come file.").arg(fileName);
}

// Why the picture at `path` could not be read: a file that is no picture at all (a pipe, a
// device, a folder) or too large is told so; anything else is missing or unreadable.
QString pictureReason(const QString& path, const QString& name)
{
    QFile probe;
    const UserFileProblem problem = openUserFile(probe, path, maxPictureFileBytes);
    if (problem == UserFileProblem::NotAFile || problem == UserFileProblem::TooLarge)
        return userFileProblemText(problem, name);
    return QStringLiteral("Manca o non si legge l'immagine %1.").arg(name);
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
    return state.userFileFolder + topicFileName(state.topicFolder, TopicFile::Picture, number);
}

QString userSoundPath(const AppState& state, int number)
{
    return state.userFileFolder + topicFileName(state.topicFolder, TopicFile::Voice, number);
}

void loadTopic(App& app, QWidget* owner)
{
    AppState& state = app.state;
    state.userFileLoaded = false;
    state.wordFilePath = state.appFolder + topicListName;

    QFile file(state.wordFilePath);
    if (!openWordFile(file)) {
        reportLoadError(app, QStringLiteral("  Topic list not found ! "),
                        QStringLiteral("Manca il file %1 nella cartella del programma.").arg(topicListName), owner);
        return;
    }
    TopicRecord record;
    WordFileFault fault;
    const TopicSearch search = findTopicRecord(file, state.topicTitle, record, &fault);
    file.close();
    if (search == TopicSearch::Unreadable) {
        reportLoadError(app, QStringLiteral("  Invalid topic list ! "), faultReason(fault, topicListName), owner);
        return;
    }
    if (search == TopicSearch::NotFound) {
        reportLoadError(app, QStringLiteral("  Topic not found ! "),
                        QStringLiteral("L'argomento \"%1\" non è in %2.").arg(state.topicTitle, topicListName), owner);
        return;
    }

    state.topicFolder = record.folder;
    state.wordCount = 9;
    std::copy(record.words.begin(), record.words.end(), state.words.begin());
    setLetterForms(state);
    state.setupCancelled = false;

    for (int n = 0; n < state.wordCount; ++n) {
        const QString picture = topicPicturePath(state, n);
        if (readPicture(picture).isNull()) {
            // named with its topic's folder, as it lies in the pictures folder
            const QString name = state.topicFolder + QLatin1Char('/') + QFileInfo(picture).fileName();
            reportLoadError(app, QStringLiteral("  Picture(s) not found ! "), pictureReason(picture, name), owner);
            return;
        }
    }
}

void loadUserFile(App& app, QWidget* owner)
{
    AppState& state = app.state;

    QFile file(state.wordFilePath);
    const QString fileName = QFileInfo(state.wordFilePath).fileName();
    std::optional<QStringList> items;
    WordFileFault fault;
    if (openWordFile(file))
        items = readUserWordFile(file, &fault);
    file.close();
    if (!items) {
        reportLoadError(app, QStringLiteral("  Invalid file ! "), faultReason(fault, fileName), owner);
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
        const QString picture = userPicturePath(state, state.pictureNumber[k]);
        if (readPicture(picture).isNull()) {
            const QString name = QFileInfo(picture).fileName();
            reportLoadError(app, QStringLiteral("  Picture(s) not found ! "), pictureReason(picture, name), owner);
            return;
        }
    }
}
