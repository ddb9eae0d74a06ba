/*
 * Builds throwaway inputs for the topic-maker tests: ten fixed article-and-noun words,
 * solid-colour pictures written to disk, synthetic mono voices, and whole drafts made from these.
 * makeDraft splits each word into article and noun, writes word i's picture as photo<i>.png in the
 * sources folder in wordColour(i), and gives it a voice of 400 + i samples, so tests can tell
 * words apart by colour and by voice length.
 */
#include "maker_fixtures.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <stdexcept>

const QStringList& tenWords()
{
    static const QStringList words = {"il gatto",  "lo zio",   "l'albero", "la casa", "i cani",
                                      "gli gnomi", "le sedie", "la città", "l'uva",   "il caffè"};
    return words;
}

QString writeSourcePicture(const QString& path, const QColor& colour, const char* format)
{
    QImage image(400, 240, QImage::Format_RGB32);
    image.fill(colour);
    // Throwing rather than returning an empty path stops the test at the failed write instead of
    // at some later, less clear check.
    if (!image.save(path, format))
        throw std::runtime_error("cannot write fixture " + path.toStdString());
    return path;
}

Voice shortVoice(int samples)
{
    Voice voice;
    voice.rate = 22050;
    voice.channels = 1;
    for (int i = 0; i < samples; ++i)
        voice.samples.append(qint16((i % 50) * 400 - 10000));
    return voice;
}

QColor wordColour(int index)
{
    // The hue moves 37 degrees per index modulo 360, e.g. index 1 gives 37 and index 10 gives 370
    // % 360 = 10; since 37 and 360 share no factor, the first 360 indices get distinct hues.
    return QColor::fromHsv((index * 37) % 360, 255, 200);
}

TopicDraft makeDraft(const QString& folder, const QString& name, const QStringList& words, const QString& sources)
{
    // Creates the sources folder and any missing parents before pictures are written into it.
    QDir().mkpath(sources);
    TopicDraft draft;
    draft.folder = folder;
    draft.name = name;
    for (int i = 0; i < words.size(); ++i) {
        const ArticleAndNoun parts = splitArticle(words[i]);
        DraftWord word;
        word.article = parts.article;
        word.noun = parts.noun;
        word.picturePath =
            writeSourcePicture(QDir(sources).filePath(QStringLiteral("photo%1.png").arg(i)), wordColour(i));
        word.voice = shortVoice(400 + i);
        draft.words << word;
    }
    return draft;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
