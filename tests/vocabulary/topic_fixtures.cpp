/*
 * Builds small vocabulary fixtures: topic word-list records, the numbered picture files a topic
 * expects, and a JPEG whose frame header claims a huge size.
 */
#include "topic_fixtures.h"

#include <QFile>

#include <stdexcept>

QByteArray topicRecord(const QByteArray& title, const QByteArray& folder, const QList<QByteArray>& words)
{
    // One record is comma-separated with no quoting and ends in CRLF.
    return title + ',' + folder + ',' + words.join(',') + "\r\n";
}

QList<QByteArray> numberedWords(const QByteArray& folder)
{
    QList<QByteArray> words;
    for (int n = 0; n < 9; ++n)
        words << folder + ' ' + QByteArray::number(n);
    return words;
}

void writeTopicList(TestApp& t, const QByteArray& text)
{
    writeFile(t.state().appFolder + QStringLiteral("words_i.txt"), text);
}

void writeTopicPictures(TestApp& t, const QString& folder)
{
    // Names carry no separator before the index, e.g. folder "cat" gives cat/cat0.jpg to
    // cat/cat8.jpg.
    for (int n = 0; n < 9; ++n)
        writeJpeg(t.state().picturesFolder + folder + '/' + folder + QString::number(n) + ".jpg");
}

void writeUserPictures(const QString& folder, const QString& stem, const QList<int>& numbers)
{
    for (int k : numbers)
        writeJpeg(folder + '/' + stem + QString::number(k) + ".jpg");
}

void writeHugeJpeg(const QString& path)
{
    writeJpeg(path, 8, 8);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open fixture " + path.toStdString());
    QByteArray bytes = file.readAll();
    // the start-of-frame segment: FF C0, length, precision, height, width
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    if (frame < 0)
        throw std::runtime_error("no frame header in " + path.toStdString());
    // Offsets 5–6 hold the height and 7–8 the width, so all-FF bytes make each 65535.
    for (int i = 5; i <= 8; ++i)
        bytes[frame + i] = '\xFF';
    // The byte count is unchanged, so rewriting from the start replaces the file in place.
    file.seek(0);
    file.write(bytes);
}
