/*
 * Turns a word file into a draft. The folder and name come from the file's path, and each line is
 * split into an article and a noun. Each word takes the picture and voice files whose paths follow
 * from the folder, the name and its index, when those files exist.
 */
#include "topic_files.h"

#include "formats/word_file.h"

#include <QFile>
#include <QFileInfo>

std::optional<TopicDraft> openTopic(const QString& wordFilePath, QString& error)
{
    const QFileInfo info(wordFilePath);
    QFile file(wordFilePath);
    WordFileFault fault;
    std::optional<QStringList> words;
    // Only a .txt file that opens is read; any other file leaves words empty, and the generic
    // message follows.
    if (info.isFile() && info.fileName().endsWith(QStringLiteral(".txt")) && file.open(QIODevice::ReadOnly))
        words = readUserWordFile(file, &fault);
    if (!words) {
        error = fault.kind == WordFileFault::Kind::TooFewWords || fault.kind == WordFileFault::Kind::TooManyWords
                    ? QStringLiteral("%1 non ha da %2 a %3 parole.")
                          .arg(info.fileName())
                          .arg(minUserWords)
                          .arg(maxUserWords)
                    : QStringLiteral("%1 non è un file di parole che i giochi leggono.").arg(info.fileName());
        return std::nullopt;
    }
    TopicDraft draft;
    draft.folder = info.absolutePath();
    // completeBaseName drops only the last suffix: animali.txt gives animali.
    draft.name = info.completeBaseName();
    for (int i = 0; i < words->size(); ++i) {
        const ArticleAndNoun parts = splitArticle(words->at(i));
        DraftWord word;
        word.article = parts.article;
        word.noun = parts.noun;
        const QString picture = wordPicturePath(draft.folder, draft.name, i);
        if (QFileInfo(picture).isFile())
            word.picturePath = picture;
        QString ignored;
        const QString voice = wordVoicePath(draft.folder, draft.name, i);
        // A voice file that fails to import leaves the word without a voice, and its error is
        // dropped.
        if (QFileInfo(voice).isFile())
            word.voice = importWav(voice, ignored);
        draft.words << word;
    }
    return draft;
}
