#include "wordfile.h"

#include <QFile>

namespace rz::assets {

QString decodeWindows1252(const QByteArray& bytes)
{
    // 0x80..0x9F differ from Latin-1; unassigned codes map to themselves.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        text.append(code >= 0x80 && code < 0xA0 ? QChar(high[code - 0x80]) : QChar(code));
    }
    return text;
}

QList<TopicWords> parseWordFile(const QByteArray& bytes, QString& error)
{
    const QString text = decodeWindows1252(bytes);
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        if (i >= n)
            break;
        if (text[i] == u'\r' || text[i] == u'\n') {
            // A blank line holds no item.
            ++i;
            continue;
        }
        QString item;
        if (text[i] == u'"') {
            const qsizetype end = text.indexOf(u'"', i + 1);
            if (end < 0) {
                error = QStringLiteral("unterminated quoted item");
                return {};
            }
            item = text.mid(i + 1, end - i - 1);
            i = end + 1;
            while (i < n && text[i] != u',' && text[i] != u'\n')
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && text[i] != u'\n')
                ++i;
            item = text.mid(start, i - start);
            if (item.endsWith(u'\r'))
                item.chop(1);
        }
        if (i < n)
            ++i;  // the comma or line end
        items << item;
    }
    QList<TopicWords> topics;
    if (items.size() % 11 != 0) {
        error = QStringLiteral("%1 items do not make whole records of 11").arg(items.size());
        return {};
    }
    for (qsizetype r = 0; r < items.size(); r += 11) {
        TopicWords topic;
        topic.title = items[r];
        topic.folder = items[r + 1];
        for (int w = 0; w < 9; ++w)
            topic.words << QString(items[r + 2 + w]).replace(QChar(0x2019), u'\'');
        topics << topic;
    }
    return topics;
}

bool readWordFile(const QString& path, QList<TopicWords>& topics, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        return false;
    }
    topics = parseWordFile(file.readAll(), error);
    if (!error.isEmpty()) {
        error = QStringLiteral("%1: %2").arg(path, error);
        return false;
    }
    return true;
}

}  // namespace rz::assets
