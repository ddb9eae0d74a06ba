/*
 * Reads the built-in topic list through the games' reader readTopicList and turns its records into
 * TopicWords for the generator. parseWordFile wraps raw bytes in a buffer and readWordFile opens a
 * file; both go through readTopics. readTopics maps a reader fault to a message through faultText
 * and turns U+2019 in each word into a straight apostrophe. Failures come back in the error
 * string, and readWordFile adds the path in front and returns false.
 */
#include "wordfile.h"

#include "formats/word_file.h"

#include <QBuffer>
#include <QFile>

namespace rz::assets {

namespace {

// Only faults that carry a line number get a message of their own; every other kind falls through
// to "cannot read".
QString faultText(const WordFileFault& fault)
{
    using Kind = WordFileFault::Kind;
    switch (fault.kind) {
        case Kind::EmptyItem:
            return QStringLiteral("line %1: an empty item").arg(fault.line);
        case Kind::ControlCharacter:
            return QStringLiteral("line %1: a control character").arg(fault.line);
        case Kind::TooLong:
            return QStringLiteral("line %1: an item too long").arg(fault.line);
        case Kind::PartRecord:
            return QStringLiteral("line %1: the items do not make whole records of 11").arg(fault.line);
        case Kind::ReadError:
        case Kind::None:
        case Kind::TooFewWords:
        case Kind::TooManyWords:
            break;
    }
    return QStringLiteral("cannot read");
}

QList<TopicWords> readTopics(QIODevice& device, QString& error)
{
    WordFileFault fault;
    // An empty optional means failure, with fault filled in by the reader.
    const std::optional<QList<TopicRecord>> records = readTopicList(device, &fault);
    if (!records) {
        error = faultText(fault);
        return {};
    }
    QList<TopicWords> topics;
    for (const TopicRecord& record : *records) {
        TopicWords topic{record.title, record.folder, {}};
        for (const QString& word : record.words)
            topic.words << QString(word).replace(QChar(0x2019), u'\'');
        topics << topic;
    }
    return topics;
}

}  // namespace

QList<TopicWords> parseWordFile(const QByteArray& bytes, QString& error)
{
    // QBuffer takes a pointer to a non-const QByteArray, hence the local copy of the const input.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readTopics(buffer, error);
}

bool readWordFile(const QString& path, QList<TopicWords>& topics, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        return false;
    }
    // Success is judged by error staying empty, because readTopics sets it only on failure.
    topics = readTopics(file, error);
    if (!error.isEmpty()) {
        error = QStringLiteral("%1: %2").arg(path, error);
        return false;
    }
    return true;
}

}  // namespace rz::assets
